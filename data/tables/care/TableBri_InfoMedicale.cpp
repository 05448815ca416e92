#include "data/tables/care/TableBri_InfoMedicale.h"

namespace kol {

KOL_RS(TableBri_InfoMedicale_RS_Tetanos, u"Tétanos");
KOL_RS(TableBri_InfoMedicale_RS_BCG, u"BCG");
KOL_RS(TableBri_InfoMedicale_RS_HepatiteB, u"Hépatite B");
KOL_RS(TableBri_InfoMedicale_RS_ROR, u"ROR");
KOL_RS(TableBri_InfoMedicale_RS_DTPolio, u"DTPolio");
KOL_RS(TableBri_InfoMedicale_RS_Arachide, u"Arachide");
KOL_RS(TableBri_InfoMedicale_RS_Oeuf, u"Oeuf");
KOL_RS(TableBri_InfoMedicale_RS_Lait, u"Lait");
KOL_RS(TableBri_InfoMedicale_RS_Soja, u"Soja");
KOL_RS(TableBri_InfoMedicale_RS_Poisson, u"Poisson");
KOL_RS(TableBri_InfoMedicale_RS_Gluten, u"Gluten");
KOL_RS(TableBri_InfoMedicale_RS_FruitsCoques, u"Fruits à coques");
KOL_RS(TableBri_InfoMedicale_RS_Crustaces, u"Crustacés");
KOL_RS(TableBri_InfoMedicale_RS_Acariens, u"Acariens");
KOL_RS(TableBri_InfoMedicale_RS_Graminees, u"Graminées");
KOL_RS(TableBri_InfoMedicale_RS_Pollens, u"Pollens");
KOL_RS(TableBri_InfoMedicale_RS_Aspirine, u"Aspirine");
KOL_RS(TableBri_InfoMedicale_RS_Chlore, u"Chlore");
KOL_RS(TableBri_InfoMedicale_RS_Peniciline, u"Pénicilline");
KOL_RS(TableBri_InfoMedicale_RS_Cortisone, u"Cortisone");
KOL_RS(TableBri_InfoMedicale_RS_Casher, u"Casher");
KOL_RS(TableBri_InfoMedicale_RS_Halal, u"Halâl");
KOL_RS(TableBri_InfoMedicale_RS_Vegetarien, u"Végétarien");

KOL_TABLE_BRI_INSTANCIEE(TypeInfoMedicale)

TXiInfoMedicale_Base::TXiInfoMedicale_Base()
{
  TriTypeLibelle = DeclarerIndex(true, {"TypeInfo", "Libelle"});
  DeclarerOrigineCreation();
}

void TXiInfoMedicale::Vider()
{
  TXiInfoMedicale_Base::Vider();
  FArticlesProteges = {};
}

void TGestionnaireArticlesInitiauxInfoMedicale::GererArticlesStandards(bool ARechercheSeule)
{
  using enum TypeGenreInfoMedicale;
  struct Integree {
    const TChaineRessource& Libelle;
    TypeGenreInfoMedicale Genre;
    bool Alimentaire;
  };
  // In the order of the origins, from the first built-in one.
  const Integree integrees[] = {{TableBri_InfoMedicale_RS_Tetanos, IFM_Vaccination, false},
                                {TableBri_InfoMedicale_RS_BCG, IFM_Vaccination, false},
                                {TableBri_InfoMedicale_RS_HepatiteB, IFM_Vaccination, false},
                                {TableBri_InfoMedicale_RS_ROR, IFM_Vaccination, false},
                                {TableBri_InfoMedicale_RS_DTPolio, IFM_Vaccination, false},
                                {TableBri_InfoMedicale_RS_Arachide, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_Oeuf, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_Lait, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_Soja, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_Poisson, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_Gluten, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_FruitsCoques, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_Crustaces, IFM_Allergie, true},
                                {TableBri_InfoMedicale_RS_Acariens, IFM_Allergie, false},
                                {TableBri_InfoMedicale_RS_Graminees, IFM_Allergie, false},
                                {TableBri_InfoMedicale_RS_Pollens, IFM_Allergie, false},
                                {TableBri_InfoMedicale_RS_Aspirine, IFM_Allergie, false},
                                {TableBri_InfoMedicale_RS_Chlore, IFM_Allergie, false},
                                {TableBri_InfoMedicale_RS_Peniciline, IFM_Allergie, false},
                                {TableBri_InfoMedicale_RS_Cortisone, IFM_Allergie, false},
                                {TableBri_InfoMedicale_RS_Casher, IFM_Restriction, false},
                                {TableBri_InfoMedicale_RS_Halal, IFM_Restriction, false},
                                {TableBri_InfoMedicale_RS_Vegetarien, IFM_Restriction, false}};
  for (size_t i = 0; i < std::size(integrees); ++i) {
    const auto origine = TypeOrigineCreationInfoMedicale(i + 1);
    uint32_t numero = FTable->ArticleDOrigine(origine);
    if (numero == 0 && !ARechercheSeule) {
      TypeInfoMedicale m;
      FTable->InitialiserEnregistrementType(m);
      m.Libelle = ChargerChaineRessource(integrees[i].Libelle);
      m.TypeInfo = integrees[i].Genre;
      m.Alimentaire = integrees[i].Alimentaire;
      try {
        if (const uint32_t existant = FTable->TriTypeLibelle->Chercher(m)) {
          TypeInfoMedicale e = *FTable->EnregistrementType(existant);
          e.OrigineCreation = origine;
          FTable->ModifierArticle(existant, e);
          numero = existant;
        } else {
          m.OrigineCreation = origine;
          numero = FTable->CreerArticle(m);
        }
      } catch (const Exception&) {
        // the others are still made
      }
    }
    if (numero != 0) FTable->ProtegerArticle(numero);
  }
}

} // namespace kol
