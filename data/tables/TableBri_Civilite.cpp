#include "data/tables/TableBri_Civilite.h"
#include "data/tables/RechercheSansAccents.h"
#include "core/text/Utilitaires.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_RS(TableBri_Civilite_RS_Monsieur, u"M.");
KOL_RS(TableBri_Civilite_RS_Mademoiselle, u"Mlle");
KOL_RS(TableBri_Civilite_RS_Madame, u"Mme");
KOL_RS(TableBri_Civilite_RS_MonsieurMadame, u"M. et Mme");

KOL_TABLE_BRI_INSTANCIEE(TypeCivilite)

namespace {

bool EgauxSansCasse(const QString& a, const QString& b)
{
  int32_t r = 0;
  return !ComparerTextes(a, b, r);
}

} // namespace

TXiCivilite_Base::TXiCivilite_Base()
{
  TriNom = DeclarerIndex(true, {"Nom"});
  DeclarerOrigineCreation();
}

void TXiCivilite::Vider()
{
  TXiCivilite_Base::Vider();
  FCivilitesProtegees = {};
}

uint32_t TXiCivilite::NumeroParNom(const QString& ANom)
{
  TypeCivilite clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef);
}

uint32_t TXiCivilite::CiviliteParNom(const QString& ANom, bool AViaAscii)
{
  TypeCivilite clef;
  if (!AViaAscii) {
    clef.Nom = ANom;
    return TriNom->Chercher(clef, 1);
  }
  return NumeroSansAccents(*this, TriNom, std::array{&TypeCivilite::Nom}, {ANom}, TypeRognage::Rogner);
}

void TXiCivilite::NomCivilite(uint32_t ANumero, QString& ATexte) const
{
  const TypeCivilite* c = EnregistrementType(ANumero);
  ATexte = c ? c->Nom : QString();
}

bool TXiCivilite::CiviliteRenseignee(uint32_t ANumero) const
{
  const TypeCivilite* c = EnregistrementType(ANumero);
  return c && !Rogner(c->Nom).isEmpty();
}

TypeOrigineCreationCivilite TXiCivilite::OrigineDepuisNom(const QString& ANom, TypeProduitVarnholt AProduit,
                                                          TypeInfoBasePaysDistribution APays)
{
  using enum TypeOrigineCreationCivilite;
  struct Titres {
    const char16_t* Monsieur;
    const char16_t* Mademoiselle;
    const char16_t* Madame;
    const char16_t* Couple;
  };
  static constexpr Titres italie{u"Prof.", u"Prof.ssa", u"Sig", u"Prof., Prof.ssa"};
  static constexpr Titres angleterre{u"Mr", u"Ms", u"Ms", u"Mr, Mrs"};
  static constexpr Titres autres{u"M.", u"Mlle", u"Mme", u"M,Mme"};
  const Titres& t = APays == TypeInfoBasePaysDistribution::IBP_ITALIE       ? italie
                    : APays == TypeInfoBasePaysDistribution::IBP_ANGLETERRE ? angleterre
                                                                            : autres;
  const QString nom = Rogner(ANom);
  if (EgauxSansCasse(nom, QString::fromUtf16(t.Monsieur))) return OCC_Pre_Monsieur;
  if (EgauxSansCasse(nom, QString::fromUtf16(t.Mademoiselle))) return OCC_Pre_Mademoiselle;
  if (EgauxSansCasse(nom, QString::fromUtf16(t.Madame))) return OCC_Pre_Madame;
  if (AProduit == TypeProduitVarnholt::PVH_KOLVANE && EgauxSansCasse(nom, QStringLiteral("M. et Mme")))
    return OCC_Pre_MonsieurMadame;
  if (AProduit == TypeProduitVarnholt::PVH_ZRT && EgauxSansCasse(nom, QString::fromUtf16(t.Couple)))
    return OCC_Pre_MonsieurMadame;
  return OCC_Utilisateur;
}

void TGestionnaireArticlesInitiauxCivilite::GererArticlesStandards(bool ARechercheSeule)
{
  using enum TypeOrigineCreationCivilite;
  struct Integree {
    TypeOrigineCreationCivilite Origine;
    const TChaineRessource& Nom;
  };
  const Integree integrees[] = {{OCC_Pre_Monsieur, TableBri_Civilite_RS_Monsieur},
                                {OCC_Pre_Mademoiselle, TableBri_Civilite_RS_Mademoiselle},
                                {OCC_Pre_Madame, TableBri_Civilite_RS_Madame},
                                {OCC_Pre_MonsieurMadame, TableBri_Civilite_RS_MonsieurMadame}};
  for (const Integree& i : integrees) {
    uint32_t numero = FTable->ArticleDOrigine(i.Origine);
    if (numero == 0 && !ARechercheSeule) {
      TypeCivilite c;
      FTable->InitialiserEnregistrementType(c);
      c.OrigineCreation = i.Origine;
      c.Nom = ChargerChaineRessource(i.Nom);
      try {
        numero = FTable->CreerArticle(c);
      } catch (const Exception&) {
        // a user's civility holds the name: the others are still made
      }
    }
    if (numero != 0) FTable->ProtegerCivilite(numero);
  }
}

} // namespace kol
