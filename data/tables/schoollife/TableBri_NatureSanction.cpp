#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "core/values/Comparateurs.h"
#include "data/tables/ArticlesPredefinis.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_RS(TableBri_NatureSanction_RS_Avertissement, u"Avertissement");
KOL_RS(TableBri_NatureSanction_RS_Blame, u"Blâme");
KOL_RS(TableBri_NatureSanction_RS_ExclusionTemporaire, u"Exclusion temporaire");
KOL_RS(TableBri_NatureSanction_RS_ExclusionDefinitive, u"Exclusion définitive");
KOL_RS(TableBri_NatureSanction_RS_ExclusionInternat, u"Exclusion Internat");
KOL_RS(TableBri_NatureSanction_RS_ExclusionDP, u"Exclusion DP");

KOL_TABLE_BRI_INSTANCIEE(TypeNatureSanction)

namespace {

using enum TypeOrigineCreationNatureSanction;
using enum TypeGenreSanction;

struct Predefinie {
  TypeOrigineCreationNatureSanction Origine;
  const TChaineRessource& Libelle;
  TypeGenreSanction Genre;
};
const Predefinie cNaturesSanctionPredefinies[] = {
    {OCNS_Pre_Avertissement, TableBri_NatureSanction_RS_Avertissement, GS_Avertissement},
    {OCNS_Pre_Blame, TableBri_NatureSanction_RS_Blame, GS_Blame},
    {OCNS_Pre_ExclusionTemporaire, TableBri_NatureSanction_RS_ExclusionTemporaire, GS_ExclusionTemporaire},
    {OCNS_Pre_ExclusionDefinitive, TableBri_NatureSanction_RS_ExclusionDefinitive, GS_ExclusionDefinitive},
    {OCNS_Pre_ExclusionInternat, TableBri_NatureSanction_RS_ExclusionInternat, GS_ExclusionInternat},
    {OCNS_Pre_ExclusionDP, TableBri_NatureSanction_RS_ExclusionDP, GS_ExclusionDP}};

} // namespace

TXiNatureSanction_Base::TXiNatureSanction_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriGenreSanctionLibelle = DeclarerIndex(true, {"GenreSanction", "Libelle"});
  DeclarerOrigineCreation();
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiNatureSanction_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiNatureSanction_Base::NaturesDeLaLettreType(uint32_t ALettreType) const
{
  TypeNatureSanction clef;
  clef.NumeroLettreType = ALettreType;
  return TriLettreType->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiNatureSanction_Base::NaturesDuSMSType(uint32_t ASMSType) const
{
  TypeNatureSanction clef;
  clef.NumeroSMSType = ASMSType;
  return TriSMSType->ListeNumerosCle(clef);
}

bool TXiNatureSanction::ArticleModifiable(uint32_t ANumero)
{
  const TypeNatureSanction* n = EnregistrementType(ANumero);
  return n && n->OrigineCreation == OCNS_Utilisateur;
}

bool TXiNatureSanction::ArticleSupprimable(uint32_t ANumero)
{
  return ArticleModifiable(ANumero);
}

void TXiNatureSanction::LibelleDeLaNature(uint32_t ANumero, QString& ALibelle) const
{
  const TypeNatureSanction* n = EnregistrementType(ANumero);
  ALibelle = n ? n->Libelle : QString();
}

TypeOrigineCreationNatureSanction TXiNatureSanction::OrigineParLibelle(const QString& ALibelle)
{
  for (const Predefinie& p : cNaturesSanctionPredefinies) {
    int32_t r = 0;
    if (!ComparerTextes(ALibelle, ChargerChaineRessource(p.Libelle), r)) return p.Origine;
  }
  return OCNS_Utilisateur;
}

void TGestionnaireArticlesInitiauxNatureSanction::GererArticlesFixes(bool ASansCreation)
{
  for (const Predefinie& p : cNaturesSanctionPredefinies) {
    TypeNatureSanction n;
    FTable->InitialiserEnregistrementType(n);
    n.OrigineCreation = p.Origine;
    n.Libelle = ChargerChaineRessource(p.Libelle);
    n.GenreSanction = p.Genre;
    articlespredefinis::AssurerArticlePredefini(*FTable, p.Origine, FTable->TriLibelle, n, ASansCreation,
                                                articlespredefinis::TypeArticleTrouveParLibelle::PrendLOrigine);
  }
}

} // namespace kol
