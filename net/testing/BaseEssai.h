#pragma once
// A small net base shared by the net-base tests and the fuzz target: an in-memory base of two tables, a settings
// block, a file layout of its own and the customisation that identifies its files. Version 10 keeps an older block
// in a file of its own; the second table exists from version 11.
#include "core/values/InformationApplication.h"
#include "net/base/NetBase.h"
#include "net/testing/NetXiEssai.h"
#include "net/testing/Fichiers.h"

namespace kol::netbase_test {

using namespace kol::netxi_test;

class TXiAutreEssai : public TXiClientServeur<TypeFicheEssai> {
  KOL_CLASSE(TXiAutreEssai, TXiClientServeur_)
};

class TBaseEssai : public TBaseXi {
  KOL_CLASSE(TBaseEssai, TBaseXi)
  explicit TBaseEssai(int32_t ANumero) : TBaseXi(ANumero) {}
  void CreerTables() override
  {
    Fiches = AjouterTable(new TXiFicheEssai);
    Autres = AjouterTable(new TXiAutreEssai);
  }
  TXiFicheEssai* Fiches = nullptr;
  TXiAutreEssai* Autres = nullptr;
};

// A table stored as its last ident, its count and typed wire records; it records the state flags it is told of.
class TNetXiEssai : public TNetXiBriType<TypeFicheEssai, TypeNetFicheEssai>, public virtual INotificationEtatNetBase {
  KOL_SERIALISABLE(TNetXiEssai, TNetXi)
  KOL_INTERFACES(TNetXi, INotificationEtatNetBase)
  TNetXiEssai(TObject* p, const TypeVersion& v, int32_t n, const QString& nom, TXiClientServeur_* t, TBaseXi* b)
      : TNetXiBriType(p, v, n, nom, t, b)
  {}
  void Options(TypeOptionsNetTable& options) override { options = {0, 1, 1, 0}; }
  void LireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override
  {
    erreur.reset();
    uint32_t dernier = 0, compte = 0;
    if (formatter->Read(dernier) < 0 || formatter->Read(compte) < 0) return;
    if (Table()) Table()->FixerCompteurIdent(dernier);
    SetCompte(compte);
  }
  void EcrireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override
  {
    erreur.reset();
    formatter->Write(Table() ? Table()->CompteurIdent() : 0u);
    formatter->Write(Compte());
  }
  void EnregistrerChangement(TypeNetCommande, uint32_t) override {}
  void AvantActivationEtat(int32_t AEtat) override { Activations.push_back(AEtat); }
  void ApresDesactivationEtat(int32_t AEtat) override { Desactivations.push_back(AEtat); }
  std::vector<int32_t> Activations, Desactivations;

protected:
  void VersMemoire(const TypeNetFicheEssai& r, TypeFicheEssai& m, IPtr<IResultat>&, TypeNetCommande) override
  {
    FicheVersMemoire(r, m);
  }
  void VersReseau(const TypeFicheEssai& m, TypeNetFicheEssai& r, IPtr<IResultat>&, uint32_t, uint8_t) override
  {
    FicheVersReseau(m, r);
  }
};

// A settings block: one text and one number.
class TParametresEssai : public TCustomNetDonnee {
  KOL_SERIALISABLE(TParametresEssai, TCustomNetDonnee)
  TParametresEssai(TObject* proprietaire, const QString& nom) : TCustomNetDonnee(proprietaire, nom) {}
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void LireDonnee(IFormatter* f, IPtr<IResultat>& e) override
  {
    e.reset();
    f->Read(Texte);
    f->Read(Nombre);
  }
  void EcrireDonnee(IFormatter* f, IPtr<IResultat>& e) override
  {
    e.reset();
    f->Write(Texte);
    f->Write(Nombre);
  }
  void DebutEnvoiPartiel() override { ++Debuts; }
  void FinEnvoiPartiel() override { ++Fins; }
  QString Texte;
  int32_t Nombre = 0;
  int Debuts = 0, Fins = 0;
};

// The layout: "KL", four version numbers, then per data object the byte 1, its name and its form; the byte 2 opens
// the commands.
class TFormatterBaseEssai : public netfichier_essai::TFormatterEssai {
  KOL_CLASSE(TFormatterBaseEssai, netfichier_essai::TFormatterEssai)
  using TFormatterEssai::TFormatterEssai;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == 0x4C4B; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
  int32_t LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit) override
  {
    Flux()->seek(0);
    uint16_t mot = 0;
    uint8_t n[4] = {};
    if (Read(mot) < 0 || mot != 0x4C4B) return -1;
    for (uint8_t& x : n)
      if (Read(x) < 0) return -1;
    version = TypeVersion::Creer({n[0], n[1], n[2], n[3]});
    produit = TypeProduitVarnholt::PVH_KOLVANE;
    return 1;
  }
  void EcrireEnteteFichier(IPtr<IResultat>& e) override
  {
    e.reset();
    // Written through a memory formatter: the base comes from the context.
    auto* base = dynamic_cast<TNetBase*>(GetContexte()->ObjetParNom(QStringLiteral("NetBase")));
    const TypeVersion v = TypeVersion::CopierTronque(base->GetVersion(), 4);
    Write(uint16_t(0x4C4B));
    for (uint8_t x : v.Numeros) Write(x);
  }
  void LireEnteteFichier(IPtr<IResultat>& e) override
  {
    TypeVersion v;
    TypeProduitVarnholt p;
    e.reset();
    if (LireVersionFichier(v, p) != 1) e = NouvelleErreur(QStringLiteral("entête"));
  }
  bool DonneeSuivante() override
  {
    FMarque = 0;
    if (OctetsRestants() <= 0) return false;
    Read(FMarque);
    return FMarque == 1;
  }
  bool CommandeSuivante() override { return FMarque == 2; }

private:
  uint8_t FMarque = 0;
};

class TListeEssai : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<TFormatterBaseEssai>()};
  }
};

class TFichierParametresEssai : public TNetFichierParametres {
  KOL_CLASSE(TFichierParametresEssai, TNetFichierParametres)
  TFichierParametresEssai(INetBaseDuFichier* b, TypeClasseFormatter f, const QString&)
      : TNetFichierParametres(b, f, QStringLiteral(".kol"))
  {}
};

// Version 10 keeps an older block in a file of its own; the second table exists from version 11.
class TNetBaseEssai : public TNetBase {
  KOL_CLASSE(TNetBaseEssai, TNetBase)
  using TNetBase::TNetBase;
  void InstancierParametres() override
  {
    AjouterNetDonneeAuFichier(QStringLiteral(".kol"), Nouveau<TParametresEssai>(this, QStringLiteral("PARAMETRES")));
  }
  void InstancierDonnees() override
  {
    TNetBase::InstancierDonnees();
    AjouterTable(ClasseNetXi<TNetXiEssai>(), TXiFicheEssai::Classe(), 3, {10, 0, 0}, QStringLiteral(".tab"),
                 QStringLiteral("FICHES"));
    AjouterTable(ClasseNetXi<TNetXiEssai>(), TXiAutreEssai::Classe(), 3, {11, 0, 0}, QStringLiteral(".tab"),
                 QStringLiteral("AUTRES"));
    if (GetVersion() < TypeVersion::Creer({11}))
      AjouterNetDonneeAuFichier(QStringLiteral(".anc"), Nouveau<TParametresEssai>(this, QStringLiteral("ANCIEN")));
  }
  void FichiersAbsents(const QStringList& AFichiers) override { Absents = AFichiers; }
  QStringList Absents;
  TParametresEssai* Parametres() const
  {
    return dynamic_cast<TParametresEssai*>(NetDonnee(QStringLiteral("PARAMETRES")));
  }
};

class TPersonnalisationEssai : public TCustomInstanciateurBase {
public:
  TPersonnalisationEssai()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeEssai>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
  void GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& i) override { i = Identificateur; }
  void TablesCreees(TNetBase*) override { ++Creations; }
  IPtr<IIdentificateurFichiers> Identificateur;
  int Creations = 0;
};

// The program's information (Kolvane 11.0.0.0) registered while the object lives, so that bases have their tables;
// its version can be changed.
class TProgrammeEssai {
public:
  TProgrammeEssai() { TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FRef.get()); }
  ~TProgrammeEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
  TProgrammeEssai(const TProgrammeEssai&) = delete;
  TProgrammeEssai& operator=(const TProgrammeEssai&) = delete;
  void Version(const TypeVersion& v) { FInfo->Fixer(v); }

private:
  class TInfo : public TInformationApplication {
  public:
    TInfo() : TInformationApplication(QStringLiteral("Kolvane"), TypeVersion::Creer({11, 0, 0, 0})) {}
    void Fixer(const TypeVersion& v) { FVersion = v; }
  };
  TInfo* FInfo = Nouveau<TInfo>();
  IPtr<IInformationApplication> FRef{static_cast<IInformationApplication*>(FInfo)};
};

} // namespace kol::netbase_test
