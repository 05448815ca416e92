#pragma once
// The symptoms recorded at the infirmary; seven are built in and cannot be changed.
#include "core/object/Ressources.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationSymptomeMedical, uint8_t,
    (OCSM_Utilisateur)(OCSM_Pre_Brulure)(OCSM_Pre_Coupure)(OCSM_Pre_Fievre)(OCSM_Pre_Foulure)(OCSM_Pre_MauxDeTete)(OCSM_Pre_MauxDeVentre)(OCSM_Pre_MembreCasse))

struct TypeSymptomeMedical {
  uint32_t Ident = 0;
  TypeOrigineCreationSymptomeMedical OrigineCreation = TypeOrigineCreationSymptomeMedical::OCSM_Utilisateur;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSymptomeMedical, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeSymptomeMedical)

class TXiSymptomeMedical_Base : public TXiBri<TypeSymptomeMedical> {
  KOL_CLASSE(TXiSymptomeMedical_Base, TXiClientServeur_)
  TXiSymptomeMedical_Base();
  TIndexComparaison<TypeSymptomeMedical>* TriLibelle;
};

class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
  KOL_CLASSE(TXiSymptomeMedical, TXiSymptomeMedical_Base)
  // Only a live symptom of the user's.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override { return ArticleModifiable(ANumero); }
  // The built-in symptom that a label of an older base names (case ignored); the user's origin otherwise.
  static TypeOrigineCreationSymptomeMedical OrigineParLibelle(const QString& ALibelle);
  // The built-in label of an origin.
  static QString LibelleDOrigine(TypeOrigineCreationSymptomeMedical AOrigine);
};

// Makes the built-in symptoms that are missing (not on a downloaded base).
class TGestionnaireArticlesInitiauxSymptomeMedical : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxSymptomeMedical, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxSymptomeMedical(TXiSymptomeMedical* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ARechercheSeule) override;

private:
  TXiSymptomeMedical* FTable;
};

} // namespace kol
