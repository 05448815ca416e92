#pragma once
// A small table and its network form, shared by the network-table tests and the fuzz target: the in-memory record
// holds its parent by number, the wire records by ident; the typed wire record carries a name, the raw one does not.
#include "core/xi/BaseXi.h"
#include "net/base/NetXi.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <vector>

namespace kol::netxi_test {

struct TypeFicheEssai {
  uint32_t Ident = 0;
  QString Nom;
  int32_t Valeur = 0;
  uint32_t Parent = 0; // article number
};
KOL_DECRIRE_ENREGISTREMENT(TypeFicheEssai, (Ident)(Nom)(Valeur)(Parent))

struct TypeNetFicheEssai {
  uint32_t Ident = 0;
  QString Nom;
  int32_t Valeur = 0;
  uint32_t Parent = 0; // ident
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetFicheEssai, (Ident)(Nom)(Valeur)(Parent))

struct TypeNetFicheBrute {
  uint32_t Ident = 0;
  int32_t Valeur = 0;
  uint32_t Parent = 0; // ident
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetFicheBrute, (Ident)(Valeur)(Parent))

inline TypeFicheEssai Fiche(uint32_t ident, const QString& nom, int32_t valeur, uint32_t parent = 0)
{
  TypeFicheEssai f;
  f.Ident = ident;
  f.Nom = nom;
  f.Valeur = valeur;
  f.Parent = parent;
  return f;
}

// The plain conversions, for fixtures whose records carry no parent.
inline void FicheVersMemoire(const TypeNetFicheEssai& r, TypeFicheEssai& m)
{
  m.Ident = r.Ident;
  m.Nom = r.Nom;
  m.Valeur = r.Valeur;
}
inline void FicheVersReseau(const TypeFicheEssai& m, TypeNetFicheEssai& r)
{
  r.Ident = m.Ident;
  r.Nom = m.Nom;
  r.Valeur = m.Valeur;
}

// Values that make the conversions fail, to reach the error paths.
constexpr int32_t cValeurAbandon = -7;         // reading drops the article
constexpr int32_t cValeurNonSerialisable = -2; // writing cannot convert it

// A unique index on Valeur, so that hooks can refuse.
class TXiFicheEssai : public TXiClientServeur<TypeFicheEssai> {
  KOL_CLASSE(TXiFicheEssai, TXiClientServeur_)
public:
  TXiFicheEssai() { FIndexValeur = DeclarerIndex(true, {"Valeur"}); }
  TIndexComparaison<TypeFicheEssai>* FIndexValeur;
};

// A base of that one table.
class TBaseXiFiches : public TBaseXi {
  KOL_CLASSE(TBaseXiFiches, TBaseXi)
  void CreerTables() override { Fiches = AjouterTable(new TXiFicheEssai); }
  TXiFicheEssai* Fiches = nullptr;

protected:
  friend class TBaseXi;
  TBaseXiFiches() : TBaseXi(0) {}
};

// The owner net base as far as a network table sees it.
class TSessionEssai : public TObjetInterfacable, public virtual ISessionDeTravail {
  KOL_CLASSE(TSessionEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ISessionDeTravail)
  TSessionEssai() : TObjetInterfacable(false) {}
  void Terminer() override {}
  void Demarrer() override { ++Demarrages; }
  bool Demarree() override { return Demarrages > 0; }
  int Demarrages = 0;
};

class TProprietaireEssai : public TObjetInterfacable, public virtual IEtatsNetBase {
  KOL_CLASSE(TProprietaireEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IEtatsNetBase)
  explicit TProprietaireEssai(uint32_t AEtats = 0) : TObjetInterfacable(false), Etats(AEtats) {}
  uint32_t GetEtats() override { return Etats; }
  IPtr<ISessionDeTravail> GetSessionDeTravail() override
  {
    return IPtr<ISessionDeTravail>(static_cast<ISessionDeTravail*>(&Session));
  }
  uint32_t Etats;
  TSessionEssai Session;
};

// Both wire forms share the conversions and the header (last ident, count) of a single-file table.
template <class TNet>
class TNetXiFicheCommun : public TNetXiBriType<TypeFicheEssai, TNet> {
  using TBase = TNetXiBriType<TypeFicheEssai, TNet>;

public:
  TNetXiFicheCommun(TObject* AProprietaire, TXiClientServeur_* ATable, const TypeOptionsNetTable& AOptions,
                    TBaseXi* ABase = nullptr)
      : TBase(AProprietaire, TypeVersion(), 0, QStringLiteral("FICHE"), ATable, ABase), FOptions(AOptions)
  {}
  void Options(TypeOptionsNetTable& options) override { options = FOptions; }

  void LireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override
  {
    erreur.reset();
    uint32_t dernier = 0, compte = 0;
    if (formatter->Read(dernier) < 0 || formatter->Read(compte) < 0) return;
    if (this->Table()) this->Table()->FixerCompteurIdent(dernier);
    this->SetCompte(compte);
  }
  void EcrireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override
  {
    erreur.reset();
    formatter->Write(this->Table() ? this->Table()->CompteurIdent() : 0u);
    formatter->Write(this->Compte());
  }
  void EnregistrerChangement(TypeNetCommande AGenre, uint32_t ANumero) override
  {
    Journal.push_back(QStringLiteral("Enregistrer %1 %2").arg(int(AGenre)).arg(ANumero));
  }
  void AvantChangement(TypeNetCommande AGenre, uint32_t ANumero, const void*) override
  {
    Journal.push_back(QStringLiteral("Avant %1 %2").arg(int(AGenre)).arg(ANumero));
  }
  void ApresChangement(TypeNetCommande AGenre, uint32_t ANumero) override
  {
    Journal.push_back(QStringLiteral("Apres %1 %2").arg(int(AGenre)).arg(ANumero));
  }
  void AvantCommande(TypeNetCommande AGenre, uint32_t ANumero) override
  {
    Journal.push_back(QStringLiteral("AvantCommande %1 %2").arg(int(AGenre)).arg(ANumero));
  }
  void ApresCommande(TypeNetCommande AGenre, uint32_t ANumero) override
  {
    Journal.push_back(QStringLiteral("ApresCommande %1 %2").arg(int(AGenre)).arg(ANumero));
  }
  void ApresLectureArticle(const void*, uint32_t ANumero, IPtr<IResultat>& erreur, void*) override
  {
    erreur.reset();
    Journal.push_back(QStringLiteral("ApresLecture %1").arg(ANumero));
  }
  void ArticleRejeteALaLecture(void*) override { Journal.push_back(QStringLiteral("Rejete")); }

  std::vector<QString> Journal;

protected:
  void VersMemoire(const TNet& r, TypeFicheEssai& m, IPtr<IResultat>& erreur, TypeNetCommande) override
  {
    if (r.Valeur == cValeurAbandon) {
      erreur = IPtr<IResultat>(static_cast<IResultat*>(Nouveau<TErreurAbandonLectureArticle>(QStringLiteral("x"))));
      return;
    }
    m.Ident = r.Ident;
    if constexpr (requires { r.Nom; }) m.Nom = r.Nom;
    m.Valeur = r.Valeur;
    m.Parent = r.Parent ? this->Table()->NumeroParIdent(r.Parent) : 0;
    if (r.Parent && !m.Parent) this->ErreurConversionDeserialisation(erreur, QStringLiteral("Ressource inexistante"));
  }
  void VersReseau(const TypeFicheEssai& m, TNet& r, IPtr<IResultat>& erreur, uint32_t, uint8_t) override
  {
    if (m.Valeur == cValeurNonSerialisable) {
      this->ErreurConversionSerialisation(erreur, QStringLiteral("Ressource inexistante"));
      return;
    }
    r.Ident = m.Ident;
    if constexpr (requires { r.Nom; }) r.Nom = m.Nom;
    r.Valeur = m.Valeur;
    r.Parent = m.Parent ? this->Table()->IdentParNumero(m.Parent) : 0;
  }

private:
  TypeOptionsNetTable FOptions;
};

class TNetXiFiche : public TNetXiFicheCommun<TypeNetFicheEssai> {
  KOL_SERIALISABLE(TNetXiFiche, TNetXi)
  TNetXiFiche(TObject* AProprietaire, TXiClientServeur_* ATable, const TypeOptionsNetTable& AOptions = {0, 1, 1, 0},
              TBaseXi* ABase = nullptr)
      : TNetXiFicheCommun(AProprietaire, ATable, AOptions, ABase)
  {}
};

class TNetXiFicheBrute : public TNetXiFicheCommun<TypeNetFicheBrute> {
  KOL_SERIALISABLE(TNetXiFicheBrute, TNetXi)
  TNetXiFicheBrute(TObject* AProprietaire, TXiClientServeur_* ATable,
                   const TypeOptionsNetTable& AOptions = {0, 1, 0, 1})
      : TNetXiFicheCommun(AProprietaire, ATable, AOptions)
  {}
};

inline Possede<TBinaryFormatter> FormatterEcriture()
{
  return Possede<TBinaryFormatter>(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
}

inline QByteArray Octets(TBinaryFormatter& f)
{
  return static_cast<QBuffer*>(f.Flux())->data();
}

} // namespace kol::netxi_test
