#include "data/tables/care/TableBri_SymptomeMedical.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_RS(TableBri_SymptomeMedical_RS_Brulure, u"Brûlure");
KOL_RS(TableBri_SymptomeMedical_RS_Coupure, u"Coupure");
KOL_RS(TableBri_SymptomeMedical_RS_Fievre, u"Fièvre");
KOL_RS(TableBri_SymptomeMedical_RS_Foulure, u"Foulure");
KOL_RS(TableBri_SymptomeMedical_RS_MauxDeTete, u"Maux de tête");
KOL_RS(TableBri_SymptomeMedical_RS_MauxDeVentre, u"Maux de ventre");
KOL_RS(TableBri_SymptomeMedical_RS_MembreCasse, u"Membre cassé");

KOL_TABLE_BRI_INSTANCIEE(TypeSymptomeMedical)

namespace {

// In the order of the origins, from the first built-in one.
const TChaineRessource* const cLibellesSymptomes[] = {
    &TableBri_SymptomeMedical_RS_Brulure,    &TableBri_SymptomeMedical_RS_Coupure,
    &TableBri_SymptomeMedical_RS_Fievre,     &TableBri_SymptomeMedical_RS_Foulure,
    &TableBri_SymptomeMedical_RS_MauxDeTete, &TableBri_SymptomeMedical_RS_MauxDeVentre,
    &TableBri_SymptomeMedical_RS_MembreCasse};
// The labels of older bases, fixed whatever the language.
const char16_t* const cLibellesAnciens[] = {u"Brûlure",      u"Coupure",        u"Fièvre",      u"Foulure",
                                            u"Maux de tête", u"Maux de ventre", u"Membre cassé"};

} // namespace

TXiSymptomeMedical_Base::TXiSymptomeMedical_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

bool TXiSymptomeMedical::ArticleModifiable(uint32_t ANumero)
{
  const TypeSymptomeMedical* s = EnregistrementType(ANumero);
  return s && s->OrigineCreation == TypeOrigineCreationSymptomeMedical::OCSM_Utilisateur;
}

TypeOrigineCreationSymptomeMedical TXiSymptomeMedical::OrigineParLibelle(const QString& ALibelle)
{
  for (size_t i = 0; i < std::size(cLibellesAnciens); ++i) {
    int32_t r = 0;
    if (!ComparerTextes(ALibelle, QString::fromUtf16(cLibellesAnciens[i]), r))
      return TypeOrigineCreationSymptomeMedical(i + 1);
  }
  return TypeOrigineCreationSymptomeMedical::OCSM_Utilisateur;
}

QString TXiSymptomeMedical::LibelleDOrigine(TypeOrigineCreationSymptomeMedical AOrigine)
{
  const size_t i = size_t(AOrigine);
  return i >= 1 && i <= std::size(cLibellesSymptomes) ? ChargerChaineRessource(*cLibellesSymptomes[i - 1]) : QString();
}

void TGestionnaireArticlesInitiauxSymptomeMedical::GererArticlesStandards(bool ARechercheSeule)
{
  if (ARechercheSeule) return;
  for (size_t i = 1; i <= std::size(cLibellesSymptomes); ++i) {
    const auto origine = TypeOrigineCreationSymptomeMedical(i);
    if (FTable->ArticleDOrigine(origine) != 0) continue;
    TypeSymptomeMedical s;
    FTable->InitialiserEnregistrementType(s);
    s.OrigineCreation = origine;
    s.Libelle = TXiSymptomeMedical::LibelleDOrigine(origine);
    try {
      FTable->CreerArticle(s);
    } catch (const Exception&) {
      // a user's symptom holds the label: the others are still made
    }
  }
}

} // namespace kol
