#include "data/tables/TableBri_MaquetteReleve.h"
#include "core/values/Comparateurs.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/UtilitaireFormatage.h"

namespace kol {

KOL_RS(TableBri_MaquetteReleve_RS_TitreParDefaut, u"Relevé du <<Période>>");
KOL_RS(TableBri_MaquetteReleve_RS_EnTete, u"VARNHOLT");
KOL_RS(TableBri_MaquetteReleve_RS_SignataireChefEtablissementAdjoint, u"Le Chef d'Etablissement-Adjoint");
KOL_RS(TableBri_MaquetteReleve_RS_SignataireChefEtablissement, u"Le Chef d'établissement");

KOL_TABLE_BRI_INSTANCIEE(TypeMaquetteReleve)

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base(TXiEntete* AEntetes) : FEntetes(AEntetes)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
  TriEntete = DeclarerIndex(false, {"NumeroEntete"});
}

void TXiMaquetteReleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEntete", FEntetes, false);
}

void TXiMaquetteReleve::InitialiserEnregistrementType(TypeMaquetteReleve& m)
{
  TXiMaquetteReleve_Base::InitialiserEnregistrementType(m);
  m.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
  m.TitreReleve = ChargerChaineRessource(TableBri_MaquetteReleve_RS_TitreParDefaut);
  m.AfficherEnteteEtablissement = true;
  m.NomEntete = ChargerChaineRessource(TableBri_MaquetteReleve_RS_EnTete);
  m.AfficherNaissance = true;
  m.AfficherEffectif = true;
  m.AfficherDestinataire = TypeAffichageDestinataire::AD_AfficherAdresse;
  m.AfficherCommentaire = true;
  m.AfficherCoefficients = true;
  m.AfficherAbsence = true;
  m.AfficherRetard = true;
  m.AfficherSignature = false;
  m.AfficherNomCoSignataire = false;
  m.NomCoSignataire = ChargerChaineRessource(TableBri_MaquetteReleve_RS_SignataireChefEtablissementAdjoint);
  m.AfficherCoSignature = false;
  m.OrientationPortrait = true;
  m.NomSignataire = ChargerChaineRessource(TableBri_MaquetteReleve_RS_SignataireChefEtablissement);
  for (TypeEsthetiqueReleve& e : m.EsthetiqueReleve.Elements) e = {false, 16777215}; // white, unframed
  m.NumeroEntete = FEntetes->EnteteParDefaut();
}

bool TXiMaquetteReleve::ArticleModifiable(uint32_t ANumero)
{
  const TypeMaquetteReleve* m = EnregistrementType(ANumero);
  return m && m->OrigineCreation == TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
}

void TXiMaquetteReleve::Vider()
{
  const uint32_t standard = MaquetteStandard();
  TXiMaquetteReleve_Base::Vider();
  RetenirArticle(standard);
}

std::vector<uint32_t> TXiMaquetteReleve::MaquettesDeLEntete(uint32_t AEntete) const
{
  TypeMaquetteReleve clef;
  clef.NumeroEntete = AEntete;
  return TriEntete->ListeNumerosCle(clef, 1);
}

bool TXiMaquetteReleve::EstLibelleStandard(const QString& ALibelle)
{
  int32_t r = 0;
  return !ComparerTextes(utilitaireformatage::Trim(ALibelle), QStringLiteral("Standard"), r);
}

bool TXiMaquetteReleve::AvecAppreciations(uint32_t AMaquette) const
{
  const TypeMaquetteReleve* m = EnregistrementType(AMaquette);
  return m && m->AfficherAppreciations;
}

bool TXiMaquetteReleve::AvecAppreciationPiedDeReleve(uint32_t AMaquette) const
{
  const TypeMaquetteReleve* m = EnregistrementType(AMaquette);
  return m && m->AfficherAppreciationPiedDeReleve;
}

} // namespace kol
