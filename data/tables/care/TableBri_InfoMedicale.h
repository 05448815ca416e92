#pragma once
// The medical information of pupils' record sheets (vaccinations, allergies, dietary restrictions). Sensitive: never
// traced. The built-in ones are kept from changes.
#include "core/object/Ressources.h"
#include "core/values/EnsembleCardinal.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

// clang-format off
KOL_ENUMERATION(
    TypeOrigineCreationInfoMedicale, uint8_t,
    (OCIFM_Utilisateur)(OCIFM_Pre_Vaccin_Tetanos)(OCIFM_Pre_Vaccin_BCG)(OCIFM_Pre_Vaccin_HepatiteB)(OCIFM_Pre_Vaccin_ROR)(OCIFM_Pre_Vaccin_DTPolio)(OCIFM_Pre_Allergene_Arachide)(OCIFM_Pre_Allergene_Oeuf)(OCIFM_Pre_Allergene_Lait)(OCIFM_Pre_Allergene_Soja)(OCIFM_Pre_Allergene_Poisson)(OCIFM_Pre_Allergene_Gluten)(OCIFM_Pre_Allergene_FruitsCoques)(OCIFM_Pre_Allergene_Crustaces)(OCIFM_Pre_Allergene_Acariens)(OCIFM_Pre_Allergene_Graminees)(OCIFM_Pre_Allergene_Pollens)(OCIFM_Pre_Allergene_Aspirine)(OCIFM_Pre_Allergene_Chlore)(OCIFM_Pre_Allergene_Peniciline)(OCIFM_Pre_Allergene_Cortisone)(OCIFM_Pre_Restriction_Casher)(OCIFM_Pre_Restriction_Halal)(OCIFM_Pre_Restriction_Vegetarien))
// clang-format on

KOL_ENUMERATION(TypeGenreInfoMedicale, uint8_t, (IFM_Vaccination)(IFM_Allergie)(IFM_Restriction))

struct TypeInfoMedicale {
  uint32_t Ident = 0;
  TypeOrigineCreationInfoMedicale OrigineCreation = TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
  QString Libelle; // unique within its kind
  TypeGenreInfoMedicale TypeInfo = TypeGenreInfoMedicale::IFM_Vaccination;
  bool Alimentaire = false; // concerns food
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfoMedicale, (Ident)(OrigineCreation)(Libelle)(TypeInfo)(Alimentaire))
KOL_TABLE_BRI_EXTERNE(TypeInfoMedicale)

class TXiInfoMedicale_Base : public TXiBri<TypeInfoMedicale> {
  KOL_CLASSE(TXiInfoMedicale_Base, TXiClientServeur_)
  TXiInfoMedicale_Base();
  TIndexComparaison<TypeInfoMedicale>* TriTypeLibelle;
};

class TXiInfoMedicale : public TXiInfoMedicale_Base {
  KOL_CLASSE(TXiInfoMedicale, TXiInfoMedicale_Base)
  // Only the protected articles are kept from changes.
  bool ArticleModifiable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  // Nothing stays protected.
  void Vider() override;
  void ProtegerArticle(uint32_t ANumero) { FArticlesProteges.Ajouter(ANumero); }
  const TypeEnsembleCardinal& ArticlesProteges() const { return FArticlesProteges; }

private:
  TypeEnsembleCardinal FArticlesProteges;
};

// Makes the built-in information that is missing (found by origin, else by kind and label, which then takes the
// origin; nothing made on a downloaded base) and protects every one found or made.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxInfoMedicale, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxInfoMedicale(TXiInfoMedicale* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ARechercheSeule) override;

private:
  TXiInfoMedicale* FTable;
};

} // namespace kol
