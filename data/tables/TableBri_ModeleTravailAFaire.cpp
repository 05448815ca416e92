#include "data/tables/TableBri_ModeleTravailAFaire.h"
#include "core/values/Comparateurs.h"
#include "data/tables/TableBri_Professeur.h"

namespace kol {

KOL_RS(TableBri_ModeleTravailAFaire_RS_LeconDuJour, u"Leçon du jour");
KOL_RS(TableBri_ModeleTravailAFaire_RS_Revision, u"Révisions");
KOL_RS(TableBri_ModeleTravailAFaire_RS_Chapitre, u"Chapitre");
KOL_RS(TableBri_ModeleTravailAFaire_RS_Exercices, u"Exercices n°");
KOL_RS(TableBri_ModeleTravailAFaire_RS_Redaction, u"Rédaction");

KOL_TABLE_BRI_INSTANCIEE(TypeModeleTravailAFaire)

using enum TypeOrigineCreationModeleTravailAFaire;

TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs)
{
  TriProfesseurLibelle = DeclarerIndex(true, {"NumeroProfesseur", "Libelle"});
  DeclarerOrigineCreation();
}

void TXiModeleTravailAFaire_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
}

uint32_t TXiModeleTravailAFaire::ModeleDuProfesseur(uint32_t AProfesseur, const QString& ALibelle)
{
  TypeModeleTravailAFaire clef;
  clef.NumeroProfesseur = AProfesseur;
  clef.Libelle = ALibelle;
  return TriProfesseurLibelle->Chercher(clef, 2);
}

void TXiModeleTravailAFaire::ModelesDuProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& ANumeros)
{
  TypeModeleTravailAFaire clef;
  clef.NumeroProfesseur = AProfesseur;
  ANumeros = TriProfesseurLibelle->ListeNumerosCle(clef, 1);
}

bool TXiModeleTravailAFaire::EstModeleUtilisateur(uint32_t ANumero) const
{
  const TypeModeleTravailAFaire* m = EnregistrementType(ANumero);
  return m && m->OrigineCreation == OCMTAF_Utilisateur;
}

QString TXiModeleTravailAFaire::LibelleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine)
{
  switch (AOrigine) {
  case OCMTAF_Pre_LeconDuJour: return ChargerChaineRessource(TableBri_ModeleTravailAFaire_RS_LeconDuJour);
  case OCMTAF_Pre_Revision: return ChargerChaineRessource(TableBri_ModeleTravailAFaire_RS_Revision);
  case OCMTAF_Pre_Chapitre: return ChargerChaineRessource(TableBri_ModeleTravailAFaire_RS_Chapitre);
  case OCMTAF_Pre_Exercices: return ChargerChaineRessource(TableBri_ModeleTravailAFaire_RS_Exercices);
  case OCMTAF_Pre_Redaction: return ChargerChaineRessource(TableBri_ModeleTravailAFaire_RS_Redaction);
  default: return QString();
  }
}

TypeOrigineCreationModeleTravailAFaire TXiModeleTravailAFaire::OrigineDuLibelle(const QString& ALibelle)
{
  for (auto origine :
       {OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction}) {
    int32_t r = 0;
    if (!ComparerTextes(ALibelle, LibelleDOrigine(origine), r)) return origine;
  }
  return OCMTAF_Utilisateur;
}

void TGestionnaireArticlesInitiauxModeleTravailAFaire::GererArticlesFixes(bool ASansCreation)
{
  if (ASansCreation) return;
  std::vector<uint32_t> communs;
  FTable->ModelesDuProfesseur(0, communs);
  for (uint32_t n : communs) {
    TypeModeleTravailAFaire m;
    if (!FTable->LireArticle(n, m) || m.OrigineCreation != OCMTAF_Utilisateur) continue;
    const auto origine = TXiModeleTravailAFaire::OrigineDuLibelle(m.Libelle);
    if (origine == OCMTAF_Utilisateur || FTable->ArticleDOrigine(origine)) continue;
    m.OrigineCreation = origine;
    FTable->ModifierArticle(n, m);
  }
  for (auto origine :
       {OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction}) {
    if (FTable->ArticleDOrigine(origine)) continue;
    TypeModeleTravailAFaire m;
    FTable->InitialiserEnregistrementType(m);
    m.OrigineCreation = origine;
    m.Libelle = TXiModeleTravailAFaire::LibelleDOrigine(origine);
    FTable->CreerArticle(m);
  }
}

} // namespace kol
