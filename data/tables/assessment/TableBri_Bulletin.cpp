#include "data/tables/assessment/TableBri_Bulletin.h"
#include "core/values/Comparateurs.h"
#include "data/tables/TableCP_Entete.h"

namespace kol {

KOL_RS(TableBri_Bulletin_RS_TitreParDefaut, u"Bulletin du <<Période>>");
KOL_RS(TableBri_Bulletin_RS_Entete, u"VARNHOLT");
KOL_RS(TableBri_Bulletin_RS_Appreciations, u"Appréciations");
KOL_RS(TableBri_Bulletin_RS_Progression, u"Progression");
KOL_RS(TableBri_Bulletin_RS_Conseils, u"Conseil");
KOL_RS(TableBri_Bulletin_RS_Assiduite, u"Assiduité");
KOL_RS(TableBri_Bulletin_RS_Autonomie, u"Autonomie");
KOL_RS(TableBri_Bulletin_RS_AppreciationGlobale, u"Appréciation globale");
KOL_RS(TableBri_Bulletin_RS_Commentaire1, u"Compliments - Encouragements - Félicitations");
KOL_RS(TableBri_Bulletin_RS_Commentaire2, u"Avertissement - Blâme");
KOL_RS(TableBri_Bulletin_RS_CommentaireBul, u"Commentaire");
KOL_RS(TableBri_Bulletin_RS_AppreciationDuCPE, u"Appréciation CPE");
KOL_RS(TableBri_Bulletin_RS_Mention, u"Mentions");
KOL_RS(TableBri_Bulletin_RS_SignataireChefEtablissement, u"Le Chef d'Etablissement");
KOL_RS(TableBri_Bulletin_RS_SignataireChefEtablissementAdjoint, u"Le Chef d'Etablissement-Adjoint");
KOL_RS(Chaines_ClientsServeurs_RS_KolBulletinAttestationSecuriteASSR1, u"Attestation Scolaire de Sécurité Routière ");
KOL_RS(Chaines_ClientsServeurs_RS_KolBulletinB2I, u"Brevet Informatique et Internet");
KOL_RS(Chaines_ClientsServeurs_RS_KolBulletinAFPS,
       u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"");
KOL_RS(NetTableBri_Bulletin_RS_Standard, u"Standard");

KOL_TABLE_BRI_INSTANCIEE(TypeBulletin)

namespace bulletin {

TypeModeIndexation FiltreOrigineBulletin(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiBulletin_Base*>(ATable)->FiltreOrigineCreation(
      *static_cast<const TypeBulletin*>(AEnregistrement));
}

TypeIntituleBulletin Intitule(const TChaineRessource& ARessource, bool AAffiche)
{
  return {ChargerChaineRessource(ARessource), AAffiche};
}

} // namespace bulletin

TXiBulletin_Base::TXiBulletin_Base(TXiEnteteCP* AEntetes) : FEntetes(AEntetes)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  DeclarerOrigineCreation(TFiltreIndex{&bulletin::FiltreOrigineBulletin, this});
  TriEntete = DeclarerIndex(false, {"NumeroEntete"});
}

void TXiBulletin_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEntete", FEntetes, false);
}

uint32_t TXiBulletin_Base::NumeroParOrigine(TypeOrigineCreationBulletin AOrigine) const
{
  TypeBulletin clef;
  clef.OrigineCreation = AOrigine;
  return FiltreOrigineCreation(clef) == TypeModeIndexation::modeNonIndexe ? 0 : TriOrigine->Chercher(clef);
}

std::vector<uint32_t> TXiBulletin_Base::BulletinsDeLEntete(uint32_t AEntete) const
{
  TypeBulletin clef;
  clef.NumeroEntete = AEntete;
  return TriEntete->ListeNumerosCle(clef);
}

TypeModeIndexation TXiBulletin::FiltreOrigineCreation(const TypeBulletin& AEnregistrement) const
{
  return AEnregistrement.OrigineCreation == TypeOrigineCreationBulletin::OCB_Pre_Standard
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

void TXiBulletin::InitialiserEnregistrementType(TypeBulletin& b)
{
  using bulletin::Intitule;
  TXiBulletin_Base::InitialiserEnregistrementType(b);
  b.OrigineCreation = TypeOrigineCreationBulletin::OCB_Utilisateur;
  b.Titre = ChargerChaineRessource(TableBri_Bulletin_RS_TitreParDefaut);
  b.AfficherEnTete = true;
  b.NomEntete = ChargerChaineRessource(TableBri_Bulletin_RS_Entete);
  b.AfficherNaissance = true;
  b.AfficherEffectif = true;
  b.AfficherProfPrincipal = true;
  b.AfficherDestinataire = TypeAffichageDestinataire::AD_AfficherAdresse;
  b.DestinataireFormatEnveloppe = true;
  b.AfficherMoyenneEleve = true;
  b.AfficherMoyenneEleveEnGras = true;
  b.AfficherMoyenneClasse = true;
  b.EvolutionEleve = {false, TypeModeCalculEvolution::ASaisir, 0};
  b.AfficherMoyenneGenerale = true;
  b.Appreciations = {Intitule(TableBri_Bulletin_RS_Appreciations, true),
                     Intitule(TableBri_Bulletin_RS_Progression, false), Intitule(TableBri_Bulletin_RS_Conseils, false)};
  b.NombreAppreciations = 3;
  b.AfficherAbsences_Pied = true;
  b.AfficherRetards_Pied = true;
  using enum TypeGenreOrientation;
  for (TypeGenreOrientation o : {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil})
    b.OrientationVisible[o] = true;
  using enum TypeAppreciationGenerale;
  auto& g = b.AppreciationsGenerales;
  g[AG_Assiduite] = Intitule(TableBri_Bulletin_RS_Assiduite, false);
  g[AG_Autonomie] = Intitule(TableBri_Bulletin_RS_Autonomie, false);
  g[AG_Globale] = Intitule(TableBri_Bulletin_RS_AppreciationGlobale, true);
  g[AG_Commentaire1] = Intitule(TableBri_Bulletin_RS_Commentaire1, false);
  g[AG_Commentaire2] = Intitule(TableBri_Bulletin_RS_Commentaire2, false);
  g[AG_Commentaire3] = Intitule(TableBri_Bulletin_RS_CommentaireBul, false);
  g[AG_CPE] = Intitule(TableBri_Bulletin_RS_AppreciationDuCPE, true);
  g[AG_Mention] = Intitule(TableBri_Bulletin_RS_Mention, false);
  b.NombreAppreciationsGenerales = 3;
  b.ASSR = Intitule(Chaines_ClientsServeurs_RS_KolBulletinAttestationSecuriteASSR1, false);
  b.B2I = Intitule(Chaines_ClientsServeurs_RS_KolBulletinB2I, false);
  b.AFPS = Intitule(Chaines_ClientsServeurs_RS_KolBulletinAFPS, false);
  b.NomSignataire = ChargerChaineRessource(TableBri_Bulletin_RS_SignataireChefEtablissement);
  b.AfficherNomCoSignataire = false;
  b.NomCoSignataire = ChargerChaineRessource(TableBri_Bulletin_RS_SignataireChefEtablissementAdjoint);
  b.AfficherCoSignature = false;
  b.OrientationPortrait = true;
  for (TypeEsthetiqueBulletin& e : b.EsthetiqueBulletin.Elements) e = {false, 0xFFFFFF}; // white, unframed
  b.NumeroEntete = FEntetes->EnteteParDefaut();
}

void TXiBulletin::Vider()
{
  TXiBulletin_Base::Vider();
  FArticlesProteges.Vider();
}

bool TXiBulletin::AucunBulletinAvecECTS() const
{
  TypeParcoursArticles p;
  InitialiserParcoursArticles(this, p);
  while (AvancerParcoursArticles(p))
    if (EnregistrementType(p.Numero)->AfficherECTS) return false;
  return true;
}

bool TXiBulletin::EstNomStandard(const QString& ANom)
{
  int32_t r = 0;
  return !ComparerTextes(ANom, ChargerChaineRessource(NetTableBri_Bulletin_RS_Standard), r);
}

void TGestionnaireArticlesInitiauxBulletin::GererArticlesFixes(bool ASansCreation)
{
  uint32_t n = FTable->NumeroParOrigine(TypeOrigineCreationBulletin::OCB_Pre_Standard);
  TypeBulletin b;
  FTable->InitialiserEnregistrementType(b);
  b.Nom = ChargerChaineRessource(NetTableBri_Bulletin_RS_Standard);
  if (n == 0) n = FTable->TriNom->Chercher(b);
  if (n == 0 && !ASansCreation) {
    b.OrigineCreation = TypeOrigineCreationBulletin::OCB_Pre_Standard;
    n = FTable->CreerArticle(b);
  }
  if (n == 0) return;
  FTable->ProtegerArticle(n);
  FTable->FixerNumeroBulletinStandard(n);
}

} // namespace kol
