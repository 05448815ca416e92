#pragma once
// The natures of sanctions (warning, reprimand, exclusions, or a user's own), each of a kind and with the letter and
// SMS templates proposed for it. The six predefined natures are fixed.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

class TXiLettreType;
class TXiSMSType;

KOL_RS_DECLARER(TableBri_NatureSanction_RS_Avertissement);
KOL_RS_DECLARER(TableBri_NatureSanction_RS_Blame);
KOL_RS_DECLARER(TableBri_NatureSanction_RS_ExclusionTemporaire);
KOL_RS_DECLARER(TableBri_NatureSanction_RS_ExclusionDefinitive);
KOL_RS_DECLARER(TableBri_NatureSanction_RS_ExclusionInternat);
KOL_RS_DECLARER(TableBri_NatureSanction_RS_ExclusionDP);

KOL_ENUMERATION(
    TypeOrigineCreationNatureSanction, uint8_t,
    (OCNS_Utilisateur)(OCNS_Pre_Avertissement)(OCNS_Pre_Blame)(OCNS_Pre_ExclusionTemporaire)(OCNS_Pre_ExclusionDefinitive)(OCNS_Pre_ExclusionInternat)(OCNS_Pre_ExclusionDP))
KOL_ENUMERATION(
    TypeGenreSanction, uint8_t,
    (GS_Avertissement)(GS_Blame)(GS_ExclusionTemporaire)(GS_ExclusionDefinitive)(GS_Autre_Exclusion)(GS_ExclusionInternat)(GS_ExclusionDP)(GS_Autre_Sanction))

struct TypeNatureSanction {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation = TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  QString Libelle; // unique
  TypeGenreSanction GenreSanction = TypeGenreSanction::GS_Avertissement;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNatureSanction,
                           (Ident)(OrigineCreation)(Libelle)(GenreSanction)(NumeroLettreType)(NumeroSMSType))
KOL_TABLE_BRI_EXTERNE(TypeNatureSanction)

class TXiNatureSanction_Base : public TXiBri<TypeNatureSanction> {
  KOL_CLASSE(TXiNatureSanction_Base, TXiClientServeur_)
  TXiNatureSanction_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;
  std::vector<uint32_t> NaturesDeLaLettreType(uint32_t ALettreType) const;
  std::vector<uint32_t> NaturesDuSMSType(uint32_t ASMSType) const;

  TIndexComparaison<TypeNatureSanction>* TriLibelle;
  TIndexComparaison<TypeNatureSanction>* TriGenreSanctionLibelle;
  TIndexComparaison<TypeNatureSanction>* TriLettreType;
  TIndexComparaison<TypeNatureSanction>* TriSMSType;

protected:
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiNatureSanction : public TXiNatureSanction_Base {
  KOL_CLASSE(TXiNatureSanction, TXiNatureSanction_Base)
  using TXiNatureSanction_Base::TXiNatureSanction_Base;
  // Only a live nature made by a user.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  uint32_t NumeroParOrigine(TypeOrigineCreationNatureSanction AOrigine) const { return ArticleDOrigine(AOrigine); }
  // Empty when the number is no nature.
  void LibelleDeLaNature(uint32_t ANumero, QString& ALibelle) const;
  // The origin that a label of an older base names, case ignored but accents not; OCNS_Utilisateur otherwise.
  static TypeOrigineCreationNatureSanction OrigineParLibelle(const QString& ALibelle);
};

// Makes sure of the six predefined natures: found by origin, else by label (which takes the origin), else made.
class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxNatureSanction, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxNatureSanction(TXiNatureSanction* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiNatureSanction* FTable;
};

} // namespace kol
