#include "data/tables/forecast/TableBri_Nature.h"
#include "core/text/Utilitaires.h"
#include "core/values/Comparateurs.h"
#include "data/tables/ArticlesPredefinis.h"

namespace kol {

KOL_RS(TableBri_Nature_RS_Apprentissage, u"Apprentissage");
KOL_RS(TableBri_Nature_RS_Passage, u"Passage");
KOL_RS(TableBri_Nature_RS_Redoublement, u"Redoublement");
KOL_RS(TableBri_Nature_RS_ReOrientation, u"Réorientation");
KOL_RS(TableBri_Nature_RS_VieActive, u"Vie active");

KOL_TABLE_BRI_INSTANCIEE(TypeNature)

using enum TypeOrigineCreationNature;

namespace natureorientation {
constexpr TypeOrigineCreationNature cPredefinies[] = {OCN_Pre_Apprentissage, OCN_Pre_Passage, OCN_Pre_Redoublement,
                                                      OCN_Pre_ReOrientation, OCN_Pre_VieActive};
} // namespace natureorientation

TXiNature_Base::TXiNature_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriOrdreLibelle = DeclarerIndex(false, {"Ordre", "Libelle"});
  // origins 1 to 5, each once
  DeclarerOrigineCreation();
}

bool TXiNature::EstNatureUtilisateur(uint32_t ANumero) const
{
  const TypeNature* n = EnregistrementType(ANumero);
  return n && n->OrigineCreation == OCN_Utilisateur;
}

uint32_t TXiNature::NumeroParLibelle(const QString& ALibelle)
{
  TypeNature clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

QString TXiNature::LibelleDOrigine(TypeOrigineCreationNature AOrigine)
{
  switch (AOrigine) {
  case OCN_Pre_Apprentissage: return ChargerChaineRessource(TableBri_Nature_RS_Apprentissage);
  case OCN_Pre_Passage: return ChargerChaineRessource(TableBri_Nature_RS_Passage);
  case OCN_Pre_Redoublement: return ChargerChaineRessource(TableBri_Nature_RS_Redoublement);
  case OCN_Pre_ReOrientation: return ChargerChaineRessource(TableBri_Nature_RS_ReOrientation);
  case OCN_Pre_VieActive: return ChargerChaineRessource(TableBri_Nature_RS_VieActive);
  default: return QString();
  }
}

TypeOrigineCreationNature TXiNature::OrigineParLibelle(const QString& ALibelle)
{
  const QString libelle = Rogner(ALibelle);
  for (const auto origine : natureorientation::cPredefinies) {
    int32_t r = 0;
    if (!ComparerTextes(libelle, LibelleDOrigine(origine), r)) return origine;
  }
  return OCN_Utilisateur;
}

void TGestionnaireArticlesInitiauxNature::GererArticlesFixes(bool ASansCreation)
{
  uint32_t ordre = 0;
  for (const auto origine : natureorientation::cPredefinies) {
    TypeNature n;
    FTable->InitialiserEnregistrementType(n);
    n.OrigineCreation = origine;
    n.Libelle = TXiNature::LibelleDOrigine(origine);
    n.Ordre = ++ordre;
    articlespredefinis::AssurerArticlePredefini(*FTable, origine, FTable->TriLibelle, n, ASansCreation,
                                                articlespredefinis::TypeArticleTrouveParLibelle::PrendLOrigine);
  }
}

} // namespace kol
