#include "data/tables/assessment/TableBri_AvisChefDEtablissement.h"
#include "data/tables/ArticlesPredefinis.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAvisChefDEtablissement)

using enum TypeOrigineCreationAvisChefDEtablissement;

namespace {

TypeModeIndexation FiltreOrigineAvisChefDEtablissement(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiAvisChefDEtablissement_Base*>(ATable)->FiltreOrigineCreation(
             *static_cast<const TypeAvisChefDEtablissement*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

} // namespace

TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriOrdre = DeclarerIndex(false, {"Ordre"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOrigineAvisChefDEtablissement, this});
}

uint32_t TXiAvisChefDEtablissement::NumeroParLibelle(const QString& ALibelle) const
{
  TypeAvisChefDEtablissement clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

void TXiAvisChefDEtablissement::ProtegerArticle(uint32_t ANumero)
{
  if (NumeroValide(ANumero)) FProteges.insert(ANumero);
}

void TXiAvisChefDEtablissement::Vider()
{
  TXiAvisChefDEtablissement_Base::Vider();
  FProteges.clear();
}

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::GererArticlesStandards(bool ARechercheSeule)
{
  for (TypeOrigineCreationAvisChefDEtablissement origine :
       {OCACDE_TresFavorable, OCACDE_Favorable, OCACDE_DoitFaireSesPreuves, OCACDE_CasSoumisAuJury,
        OCACDE_Defavorable}) {
    TypeAvisChefDEtablissement a;
    FTable->InitialiserEnregistrementType(a);
    a.Libelle = LibellesOrigineAvisChefDEtablissement(origine);
    a.Ordre = FTable->NombreArticles() + 1;
    a.Actif = true;
    FTable->ProtegerArticle(
        articlespredefinis::AssurerArticlePredefini(*FTable, origine, FTable->TriLibelle, a, ARechercheSeule,
                                                    articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine));
  }
}

} // namespace kol
