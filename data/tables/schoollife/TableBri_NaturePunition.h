#pragma once
// The natures of punishments (class exclusion, detention, community work, extra homework, or a user's own), each of
// a kind and with the letter and SMS templates proposed for it. The four predefined natures are fixed.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenrePunition.h"

namespace kol {

class TXiLettreType;
class TXiSMSType;

KOL_RS_DECLARER(TableBri_NaturePunition_RS_ExclusionCours);
KOL_RS_DECLARER(TableBri_NaturePunition_RS_Retenue);
KOL_RS_DECLARER(TableBri_NaturePunition_RS_TIG);
KOL_RS_DECLARER(TableBri_NaturePunition_RS_DevoirsSupplementaires);

KOL_ENUMERATION(TypeOrigineCreationNaturePunition, uint8_t,
                (OCNP_Utilisateur)(OCNP_Pre_ExclusionCours)(OCNP_Pre_Retenue)(OCNP_Pre_TIG)(OCNP_Pre_DevoirsSupp))

struct TypeNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = TypeOrigineCreationNaturePunition::OCNP_Utilisateur;
  QString Libelle; // unique
  TypeGenrePunition GenrePunition = TypeGenrePunition::GP_ExclusionCours;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNaturePunition,
                           (Ident)(OrigineCreation)(Libelle)(GenrePunition)(NumeroLettreType)(NumeroSMSType))
KOL_TABLE_BRI_EXTERNE(TypeNaturePunition)

class TXiNaturePunition_Base : public TXiBri<TypeNaturePunition> {
  KOL_CLASSE(TXiNaturePunition_Base, TXiClientServeur_)
  TXiNaturePunition_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;
  std::vector<uint32_t> NaturesDeLaLettreType(uint32_t ALettreType) const;
  std::vector<uint32_t> NaturesDuSMSType(uint32_t ASMSType) const;

  TIndexComparaison<TypeNaturePunition>* TriLibelle;
  TIndexComparaison<TypeNaturePunition>* TriGenrePunitionLibelle;
  TIndexComparaison<TypeNaturePunition>* TriLettreType;
  TIndexComparaison<TypeNaturePunition>* TriSMSType;

protected:
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiNaturePunition : public TXiNaturePunition_Base {
  KOL_CLASSE(TXiNaturePunition, TXiNaturePunition_Base)
  using TXiNaturePunition_Base::TXiNaturePunition_Base;
  void InitialiserEnregistrementType(TypeNaturePunition& AEnregistrement) override;
  // Only a live nature made by a user.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // 0 for the user's origin, or when the predefined nature is missing.
  uint32_t NumeroParOrigine(TypeOrigineCreationNaturePunition AOrigine) const { return ArticleDOrigine(AOrigine); }
  uint32_t NumeroNatureExclusionCours() const;
  // GP_Autre when the number is no nature.
  TypeGenrePunition GenreDeLaNature(uint32_t ANumero) const;
  uint32_t LettreTypeDeLaNature(uint32_t ANumero) const;
  uint32_t SMSTypeDeLaNature(uint32_t ANumero) const;
  // The origin that a label of an older base names, case ignored; OCNP_Utilisateur for any other label.
  static TypeOrigineCreationNaturePunition OrigineParLibelle(const QString& ALibelle);
};

// Makes sure of the four predefined natures: found by origin, else by label (which takes the origin), else made.
class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxNaturePunition, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxNaturePunition(TXiNaturePunition* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiNaturePunition* FTable;
};

} // namespace kol
