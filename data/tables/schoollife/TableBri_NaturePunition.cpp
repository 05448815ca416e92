#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "core/values/Comparateurs.h"
#include "data/tables/ArticlesPredefinis.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_RS(TableBri_NaturePunition_RS_ExclusionCours, u"Exclusion de cours");
KOL_RS(TableBri_NaturePunition_RS_Retenue, u"Retenue");
KOL_RS(TableBri_NaturePunition_RS_TIG, u"TIG");
KOL_RS(TableBri_NaturePunition_RS_DevoirsSupplementaires, u"Devoirs supplémentaires");

KOL_TABLE_BRI_INSTANCIEE(TypeNaturePunition)

TXiNaturePunition_Base::TXiNaturePunition_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriGenrePunitionLibelle = DeclarerIndex(true, {"GenrePunition", "Libelle"});
  DeclarerOrigineCreation();
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiNaturePunition_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiNaturePunition_Base::NaturesDeLaLettreType(uint32_t ALettreType) const
{
  TypeNaturePunition clef;
  clef.NumeroLettreType = ALettreType;
  return TriLettreType->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiNaturePunition_Base::NaturesDuSMSType(uint32_t ASMSType) const
{
  TypeNaturePunition clef;
  clef.NumeroSMSType = ASMSType;
  return TriSMSType->ListeNumerosCle(clef);
}

void TXiNaturePunition::InitialiserEnregistrementType(TypeNaturePunition& AEnregistrement)
{
  TXiNaturePunition_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.GenrePunition = TypeGenrePunition::GP_Autre;
}

bool TXiNaturePunition::ArticleModifiable(uint32_t ANumero)
{
  const TypeNaturePunition* n = EnregistrementType(ANumero);
  return n && n->OrigineCreation == TypeOrigineCreationNaturePunition::OCNP_Utilisateur;
}

bool TXiNaturePunition::ArticleSupprimable(uint32_t ANumero)
{
  return ArticleModifiable(ANumero);
}

uint32_t TXiNaturePunition::NumeroNatureExclusionCours() const
{
  return NumeroParOrigine(TypeOrigineCreationNaturePunition::OCNP_Pre_ExclusionCours);
}

TypeGenrePunition TXiNaturePunition::GenreDeLaNature(uint32_t ANumero) const
{
  const TypeNaturePunition* n = EnregistrementType(ANumero);
  return n ? n->GenrePunition : TypeGenrePunition::GP_Autre;
}

uint32_t TXiNaturePunition::LettreTypeDeLaNature(uint32_t ANumero) const
{
  const TypeNaturePunition* n = EnregistrementType(ANumero);
  return n ? n->NumeroLettreType : 0;
}

uint32_t TXiNaturePunition::SMSTypeDeLaNature(uint32_t ANumero) const
{
  const TypeNaturePunition* n = EnregistrementType(ANumero);
  return n ? n->NumeroSMSType : 0;
}

TypeOrigineCreationNaturePunition TXiNaturePunition::OrigineParLibelle(const QString& ALibelle)
{
  using enum TypeOrigineCreationNaturePunition;
  // the texts older bases wrote, the last one as they spelt it
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationNaturePunition Origine;
  } anciens[] = {{u"Exclusion de cours", OCNP_Pre_ExclusionCours},
                 {u"Retenue", OCNP_Pre_Retenue},
                 {u"TIG", OCNP_Pre_TIG},
                 {u"Devoir supplémentaires", OCNP_Pre_DevoirsSupp}};
  for (const auto& a : anciens) {
    int32_t r = 0;
    if (!ComparerTextes(ALibelle, QString::fromUtf16(a.Libelle), r)) return a.Origine;
  }
  return OCNP_Utilisateur;
}

void TGestionnaireArticlesInitiauxNaturePunition::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationNaturePunition;
  using enum TypeGenrePunition;
  struct Predefinie {
    TypeOrigineCreationNaturePunition Origine;
    const TChaineRessource& Libelle;
    TypeGenrePunition Genre;
  };
  const Predefinie predefinies[] = {
      {OCNP_Pre_ExclusionCours, TableBri_NaturePunition_RS_ExclusionCours, GP_ExclusionCours},
      {OCNP_Pre_Retenue, TableBri_NaturePunition_RS_Retenue, GP_Retenues},
      {OCNP_Pre_TIG, TableBri_NaturePunition_RS_TIG, GP_TIG},
      {OCNP_Pre_DevoirsSupp, TableBri_NaturePunition_RS_DevoirsSupplementaires, GP_Devoir}};
  for (const Predefinie& p : predefinies) {
    TypeNaturePunition n;
    FTable->InitialiserEnregistrementType(n);
    n.OrigineCreation = p.Origine;
    n.Libelle = ChargerChaineRessource(p.Libelle);
    n.GenrePunition = p.Genre;
    articlespredefinis::AssurerArticlePredefini(*FTable, p.Origine, FTable->TriLibelle, n, ASansCreation,
                                                articlespredefinis::TypeArticleTrouveParLibelle::PrendLOrigine);
  }
}

} // namespace kol
