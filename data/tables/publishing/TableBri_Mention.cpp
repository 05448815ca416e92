#include "data/tables/publishing/TableBri_Mention.h"
#include "data/tables/ArticlesPredefinis.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_RS(TableBri_Mention_RS_Felicitations, u"Félicitations");
KOL_RS(TableBri_Mention_RS_Encouragements, u"Encouragements");
KOL_RS(TableBri_Mention_RS_AvertissementDeTravail, u"Avertissement de travail");
KOL_RS(TableBri_Mention_RS_AvertissementDeConduite, u"Avertissement de conduite");

KOL_TABLE_BRI_INSTANCIEE(TypeMention)

using enum TypeOrigineCreationMention;

namespace mention {

constexpr TypeOrigineCreationMention cExemples[] = {OCMent_Expl_Felicitations, OCMent_Expl_Encouragements,
                                                    OCMent_Expl_AvertissementDeTravail,
                                                    OCMent_Expl_AvertissementDeConduite};

TypeModeIndexation FiltreOrigineMention(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiMention_Base*>(ATable)->FiltreOrigineCreation(
      *static_cast<const TypeMention*>(AEnregistrement));
}

} // namespace mention

TXiMention_Base::TXiMention_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation(TFiltreIndex{&mention::FiltreOrigineMention, this});
}

TypeModeIndexation TXiMention::FiltreOrigineCreation(const TypeMention& AEnregistrement) const
{
  const auto o = AEnregistrement.OrigineCreation;
  return o >= OCMent_Expl_Felicitations && o <= OCMent_Expl_AvertissementDeConduite ? TypeModeIndexation::modeUnique
                                                                                    : TypeModeIndexation::modeNonIndexe;
}

bool TXiMention::EstMention(uint32_t ANumero) const
{
  const TypeMention* m = EnregistrementType(ANumero);
  return m && uint8_t(m->OrigineCreation) <= uint8_t(OCMent_Expl_AvertissementDeConduite);
}

QString TXiMention::LibelleMention(uint32_t ANumero) const
{
  const TypeMention* m = EnregistrementType(ANumero);
  return m ? m->Libelle : QString();
}

QString TXiMention::LibelleDOrigine(TypeOrigineCreationMention AOrigine)
{
  switch (AOrigine) {
  case OCMent_Expl_Felicitations: return ChargerChaineRessource(TableBri_Mention_RS_Felicitations);
  case OCMent_Expl_Encouragements: return ChargerChaineRessource(TableBri_Mention_RS_Encouragements);
  case OCMent_Expl_AvertissementDeTravail: return ChargerChaineRessource(TableBri_Mention_RS_AvertissementDeTravail);
  case OCMent_Expl_AvertissementDeConduite: return ChargerChaineRessource(TableBri_Mention_RS_AvertissementDeConduite);
  default: return QString();
  }
}

TypeOrigineCreationMention TXiMention::OrigineDuLibelle(const QString& ALibelle)
{
  for (auto origine : mention::cExemples) {
    int32_t r = 0;
    if (!ComparerTextes(ALibelle, LibelleDOrigine(origine), r)) return origine;
  }
  return OCMent_Utilisateur;
}

void TGestionnaireArticlesInitiauxMention::CreerArticlesSiTableVide(int32_t ANombreArticles)
{
  if (ANombreArticles != 0) return;
  for (auto origine : mention::cExemples) {
    TypeMention m;
    FTable->InitialiserEnregistrementType(m);
    m.Libelle = TXiMention::LibelleDOrigine(origine);
    articlespredefinis::AssurerArticlePredefini(*FTable, origine, FTable->TriLibelle, m, false,
                                                articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine);
  }
}

} // namespace kol
