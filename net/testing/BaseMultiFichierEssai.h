#pragma once
// A school base in the older one-file-per-table layouts, shared by the tests and the fuzz targets: one table whose
// raw wire record (332 bytes) is large enough to hold the 316-byte header in its first slot, the product formatters
// of the three layouts, and the writer of such files.
#include "core/xi/BaseXi.h"
#include "net/base/NetBase.h"
#include "net/base/NetXiCommunProduits.h"
#include "net/base/NetXiMultiFichierFormatter.h"
#include "net/testing/NetXiEssai.h"
#include "net/base/SqueletteNetFichier.h"
#include "net/format/ChaineCourte.h"
#include <QBuffer>
#include <QtEndian>

namespace kol::multifichier_test {

using namespace kol::netxi_test;

struct TypeNetFicheAncienne {
  uint32_t Ident = 0;
  int32_t Valeur = 0;
  uint32_t Parent = 0;
  TChaineCourteAnsi<255> Nom;
  TChaineCourteAnsi<63> Reserve;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetFicheAncienne, (Ident)(Valeur)(Parent)(Nom)(Reserve))

constexpr int32_t cTailleFicheAncienne = 332;

// Stands for the school base of the data layer, which the net tables know by its class name.
class TBaseXiBri : public TBaseXi {
  KOL_CLASSE(TBaseXiBri, TBaseXi)

protected:
  using TBaseXi::TBaseXi;
};

class TBaseEcoleEssai : public TBaseXiBri {
  KOL_CLASSE(TBaseEcoleEssai, TBaseXiBri)
  explicit TBaseEcoleEssai(int32_t ANumero) : TBaseXiBri(ANumero) {}
  void CreerTables() override { Fiches = AjouterTable(new TXiFicheEssai); }
  TXiFicheEssai* Fiches = nullptr;
};

class TNetXiFicheAncienne : public TNetXiBriType<TypeFicheEssai, TypeNetFicheAncienne, TNetXiBri> {
  KOL_SERIALISABLE(TNetXiFicheAncienne, TNetXiBri)
  TNetXiFicheAncienne(TObject* p, const TypeVersion& v, int32_t n, const QString& nom, TXiClientServeur_* t, TBaseXi* b)
      : TNetXiBriType(p, v, n, nom, t, b)
  {}

protected:
  void VersMemoire(const TypeNetFicheAncienne& r, TypeFicheEssai& m, IPtr<IResultat>& erreur, TypeNetCommande) override
  {
    m.Ident = r.Ident;
    m.Valeur = r.Valeur;
    try {
      m.Nom = r.Nom.VersChaine();
    } catch (const Exception& e) {
      ErreurConversionDeserialisation(erreur, e.Message());
    }
  }
  void VersReseau(const TypeFicheEssai& m, TypeNetFicheAncienne& r, IPtr<IResultat>&, uint32_t, uint8_t) override
  {
    r.Ident = m.Ident;
    r.Valeur = m.Valeur;
    r.Nom = m.Nom;
  }
};

// Version 8 stored the table in a file of its own.
class TNetBaseAncienneEssai : public TNetBase {
  KOL_CLASSE(TNetBaseAncienneEssai, TNetBase)
  using TNetBase::TNetBase;
  void InstancierDonnees() override
  {
    TNetBase::InstancierDonnees();
    AjouterTable(ClasseNetXi<TNetXiFicheAncienne>(), TXiFicheEssai::Classe(), 3, {8, 0, 0}, QStringLiteral(".fic"),
                 QStringLiteral("FICHES"));
  }
};

class TFormatterSansEnteteEssai : public TNetXiMultiFichierSansEnteteFormatter {
  KOL_CLASSE(TFormatterSansEnteteEssai, TNetXiMultiFichierSansEnteteFormatter)
  using TNetXiMultiFichierSansEnteteFormatter::TNetXiMultiFichierSansEnteteFormatter;
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
};

class TFormatterAvecEnteteEssai : public TNetXiMultiFichierAvecEnteteFormatter {
  KOL_CLASSE(TFormatterAvecEnteteEssai, TNetXiMultiFichierAvecEnteteFormatter)
  using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;
  static constexpr uint16_t SignatureClasse = 0x4641;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == SignatureClasse; }
  uint16_t Signature() override { return SignatureClasse; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
};

class TFormatterAvecCompteurEssai : public TNetXiMultiFichierAvecEnteteEtCompteurFormatter {
  KOL_CLASSE(TFormatterAvecCompteurEssai, TNetXiMultiFichierAvecEnteteEtCompteurFormatter)
  using TNetXiMultiFichierAvecEnteteEtCompteurFormatter::TNetXiMultiFichierAvecEnteteEtCompteurFormatter;
  static constexpr uint16_t SignatureClasse = 0x4643;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == SignatureClasse; }
  uint16_t Signature() override { return SignatureClasse; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
};

class TListeAncienneEssai : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClassesLecture = {ClasseNetFormatter<TFormatterSansEnteteEssai>(), ClasseNetFormatter<TFormatterAvecEnteteEssai>(),
                       ClasseNetFormatter<TFormatterAvecCompteurEssai>()};
  }
};

class TPersonnalisationAncienneEssai : public TCustomInstanciateurBase {
public:
  TPersonnalisationAncienneEssai()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeAncienneEssai>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
  void GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& i) override { i = Identificateur; }
  IPtr<IIdentificateurFichiers> Identificateur;
};

// A school base read as a Kolvane base of the given version.
struct TMondeAncien {
  std::unique_ptr<TBaseEcoleEssai> BaseXi = TBaseXi::Creer<TBaseEcoleEssai>(0);
  IPtr<IPersonnalisationNetBase> Personnalisation{
      static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationAncienneEssai>())};
  Possede<TNetBaseAncienneEssai> Net;
  explicit TMondeAncien(TTableauOuvert<uint8_t> version = {10, 0, 0, 0},
                        TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_KOLVANE)
      : Net(Nouveau<TNetBaseAncienneEssai>(0, nullptr, nullptr, nullptr, Personnalisation, nullptr, 0u, BaseXi.get()))
  {
    Net->SetGenreProduit(produit);
    Net->SetVersion(TypeVersion::Creer(version), true);
  }
  TNetXiFicheAncienne* Table() const
  {
    return dynamic_cast<TNetXiFicheAncienne*>(Net->TableParNom(QStringLiteral("FICHES")));
  }
  TNetFichier* Fichier() const { return Net->FichierParExtension(QStringLiteral(".fic")); }
};

enum class TypeDisposition : uint8_t { SansEntete, AvecEntete, AvecEnteteEtCompteur };

// One raw wire record of the table.
inline QByteArray FicheAncienne(uint32_t ident, int32_t valeur, const QString& nom)
{
  QByteArray o(cTailleFicheAncienne, '\0');
  auto* p = reinterpret_cast<uchar*>(o.data());
  qToLittleEndian<uint32_t>(ident, p);
  qToLittleEndian<int32_t>(valeur, p + 4);
  TChaineCourteAnsi<255>(nom).EcrireOctets(p + 12);
  return o;
}

inline QByteArray SlotVide()
{
  return QByteArray(cTailleFicheAncienne, char(0xFF));
}

// The 316-byte header: the base file header with the layout's signature, then the base identifier.
inline QByteArray EnteteAncien(uint16_t signature, const QString& identifiant)
{
  TypeEnteteNetFichier entete;
  entete.Signature = signature;
  return entete.EnOctets() + TChaineCourteAnsi<39>(identifiant).EnOctets();
}

// A whole file in the layout, its slots holding the records given.
inline QByteArray FichierAncien(TypeDisposition disposition, const QString& identifiant, uint32_t dernierIdent,
                                const std::vector<QByteArray>& enregistrements)
{
  QByteArray o;
  switch (disposition) {
  case TypeDisposition::SansEntete: o = QByteArray(4, char(0xFF)); break;
  case TypeDisposition::AvecEntete: o = EnteteAncien(TFormatterAvecEnteteEssai::SignatureClasse, identifiant); break;
  case TypeDisposition::AvecEnteteEtCompteur:
    o = EnteteAncien(TFormatterAvecCompteurEssai::SignatureClasse, identifiant);
    o.append(4, '\0');
    qToLittleEndian<uint32_t>(dernierIdent, o.data() + cTailleEnteteMultiFichier);
    o.append(cTailleFicheAncienne, '\0');
    break;
  }
  if (disposition != TypeDisposition::AvecEnteteEtCompteur) o.append(cTailleFicheAncienne - o.size(), '\0');
  for (const QByteArray& e : enregistrements) o.append(e);
  return o;
}

// Reads the bytes as the table's file, from memory: the read's errors, raised or returned.
inline IPtr<IResultat> LireEnMemoire(TMondeAncien& monde, const QByteArray& octets)
{
  auto* flux = new QBuffer;
  flux->setData(octets);
  flux->open(QIODevice::ReadOnly);
  TNetFichier* fichier = monde.Fichier();
  fichier->SetFichierReseau(
      Possede<TFichierReseau>(Nouveau<TFichierReseau>(flux, ClasseFormatter<TBinaryFormatter>(), true)));
  IPtr<IResultat> erreur;
  try {
    fichier->Lire(nullptr, nullptr, erreur);
  } catch (EResultat& e) {
    erreur = e.GetResultat();
  }
  fichier->Fermer();
  return erreur;
}

} // namespace kol::multifichier_test
