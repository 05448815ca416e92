#include "data/tables/schoollife/TableBri_EtiquetteCours.h"
#include "data/tables/ArticlesPredefinis.h"
#include "core/text/Utilitaires.h"
#include "core/xi/ChampsMaintenus.h"

namespace kol {

KOL_RS(TableBri_EtiquetteCours_RS_RaisonAbsProfMotifAdmn, u"motif administratif");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfAbsProfMotifAdmn, u"Abs administrative");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseAbsProfMotifAdmn, u"Prof. absent");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleAbsProfMotifAdmn, u"Prof. absent");
KOL_RS(TableBri_EtiquetteCours_RS_CodeAbsProfMotifAdmn, u"AB");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonAbsProfMotifPerso, u"motif personnel");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfAbsProfMotifPerso, u"Abs personnelle");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseAbsProfMotifPerso, u"Prof. absent");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleAbsProfMotifPerso, u"Prof. absent");
KOL_RS(TableBri_EtiquetteCours_RS_CodeAbsProfMotifPerso, u"AB");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonAbsProfMotifAcc, u"motif accompagnateur");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfAbsProfMotifAcc, u"Accompagnement");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseAbsProfMotifAcc, u"Prof. absent");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleAbsProfMotifAcc, u"Prof. absent");
KOL_RS(TableBri_EtiquetteCours_RS_CodeAbsProfMotifAcc, u"AB");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonAbsenceClasse, u"Absence de classe");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfAbsenceClasse, u"Classe absente");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseAbsenceClasse, u"Absente");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleAbsenceClasse, u"Classe absente");
KOL_RS(TableBri_EtiquetteCours_RS_CodeAbsenceClasse, u"AB");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonAnnuleParConseil, u"Conseil de classe");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfAnnuleParConseil, u"Conseil de classe");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseAnnuleParConseil, u"Conseil de classe");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleAnnuleParConseil, u"Conseil de classe");
KOL_RS(TableBri_EtiquetteCours_RS_CodeAnnuleParConseil, u"CC");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonAnnule, u"Annulation de séance");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfAnnule, u"Cours annulé");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseAnnule, u"Cours annulé");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleAnnule, u"Cours annulé");
KOL_RS(TableBri_EtiquetteCours_RS_CodeAnnule, u"CA");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonDeplace, u"Déplacement de séance");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfDeplace, u"Cours déplacé");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseDeplace, u"Cours déplacé");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleDeplace, u"Cours déplacé");
KOL_RS(TableBri_EtiquetteCours_RS_CodeDeplace, u"DP");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonExceptionnel, u"Création d'une séance");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfExceptionnel, u"Exceptionnel");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseExceptionnel, u"Exceptionnel");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleExceptionnel, u"Exceptionnel");
KOL_RS(TableBri_EtiquetteCours_RS_CodeExceptionnel, u"EX");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonMaintenu, u"Maintien de séance");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfMaintenu, u"Cours maintenu");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseMaintenu, u"Cours maintenu");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleMaintenu, u"Cours maintenu");
KOL_RS(TableBri_EtiquetteCours_RS_CodeMaintenu, u"MN");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonModifie, u"Modification de séance");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfModifie, u"Cours modifié");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseModifie, u"Cours modifié");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleModifie, u"Cours modifié");
KOL_RS(TableBri_EtiquetteCours_RS_CodeModifie, u"MD");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonPermanence, u"Permanence");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfPermanence, u"Permanence");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClassePermanence, u"Permanence");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSallePermanence, u"Permanence");
KOL_RS(TableBri_EtiquetteCours_RS_CodePermanence, u"PM");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonRemplacement, u"Remplacement");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfRemplacement, u"Remplacement");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseRemplacement, u"Remplacement");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleRemplacement, u"Remplacement");
KOL_RS(TableBri_EtiquetteCours_RS_CodeRemplacement, u"RP");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonATraiter, u"Autres");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfATraiter, u"?");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseATraiter, u"?");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleATraiter, u"?");
KOL_RS(TableBri_EtiquetteCours_RS_CodeATraiter, u"?");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonReporte, u"Reporté");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfReporte, u"Reporté");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseReporte, u"Reporté");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleReporte, u"Reporté");
KOL_RS(TableBri_EtiquetteCours_RS_CodeReporte, u"RT");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonReport, u"Report");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfReport, u"Report");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseReport, u"Report");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleReport, u"Report");
KOL_RS(TableBri_EtiquetteCours_RS_CodeReport, u"RT");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonReservationSalle, u"Réservation de salle");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfReservationSalle, u"Réservation de salle");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseReservationSalle, u"Réservation de salle");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleReservationSalle, u"Réservation de salle");
KOL_RS(TableBri_EtiquetteCours_RS_CodeReservationSalle, u"RS");
KOL_RS(TableBri_EtiquetteCours_RS_RaisonChangementSalle, u"Changement de salle");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleProfChangementSalle, u"Changement de salle");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleClasseChangementSalle, u"Changement de salle");
KOL_RS(TableBri_EtiquetteCours_RS_LibelleSalleChangementSalle, u"Changement de salle");
KOL_RS(TableBri_EtiquetteCours_RS_CodeChangementSalle, u"CS");

KOL_TABLE_BRI_INSTANCIEE(TypeEtiquetteCours)

namespace {

using enum TypeOrigineCreationEtiquetteCours;

struct EtiquettePredefinie {
  TypeOrigineCreationEtiquetteCours Origine;
  const TChaineRessource& Raison;
  const TChaineRessource& LibelleProf;
  const TChaineRessource& LibelleClasse;
  const TChaineRessource& LibelleSalle;
  const TChaineRessource& Code;
};
#define KOL_ETIQUETTE(Nom)                                                                                             \
  {                                                                                                                    \
    OCEC_Pre_##Nom, TableBri_EtiquetteCours_RS_Raison##Nom, TableBri_EtiquetteCours_RS_LibelleProf##Nom,               \
        TableBri_EtiquetteCours_RS_LibelleClasse##Nom, TableBri_EtiquetteCours_RS_LibelleSalle##Nom,                   \
        TableBri_EtiquetteCours_RS_Code##Nom                                                                           \
  }
const EtiquettePredefinie cEtiquettesPredefinies[] = {
    KOL_ETIQUETTE(AbsProfMotifAdmn), KOL_ETIQUETTE(AbsProfMotifPerso), KOL_ETIQUETTE(AbsProfMotifAcc),
    KOL_ETIQUETTE(AbsenceClasse),    KOL_ETIQUETTE(AnnuleParConseil),  KOL_ETIQUETTE(Annule),
    KOL_ETIQUETTE(Deplace),          KOL_ETIQUETTE(Exceptionnel),      KOL_ETIQUETTE(Maintenu),
    KOL_ETIQUETTE(Modifie),          KOL_ETIQUETTE(Permanence),        KOL_ETIQUETTE(Remplacement),
    KOL_ETIQUETTE(ATraiter),         KOL_ETIQUETTE(Reporte),           KOL_ETIQUETTE(Report),
    KOL_ETIQUETTE(ReservationSalle), KOL_ETIQUETTE(ChangementSalle),
};
#undef KOL_ETIQUETTE

} // namespace

TXiEtiquetteCours_Base::TXiEtiquetteCours_Base()
{
  TriRaison = DeclarerIndex(true, {"Raison"});
  DeclarerOrigineCreation();
}

TXiEtiquetteCours::TXiEtiquetteCours() : FArticlesProteges(std::make_unique<TEnsembleNumerosArticles>(this)) {}

TXiEtiquetteCours::~TXiEtiquetteCours() = default;

bool TXiEtiquetteCours::ArticleSupprimable(uint32_t ANumero)
{
  return !EstArticleProtege(ANumero);
}

uint32_t TXiEtiquetteCours::NumeroParRaison(const QString& ARaison) const
{
  TypeEtiquetteCours clef;
  clef.Raison = ARaison;
  return TriRaison->Chercher(clef);
}

uint32_t TXiEtiquetteCours::NumeroParRaisonApprochee(const QString& ARaison, bool AApprochee) const
{
  if (!AApprochee) return NumeroParRaison(ARaison);
  TypeEtiquetteCours clef;
  clef.Raison = ReplierAscii(ARaison);
  const uint32_t numero = TriRaison->NumeroALaPlace(clef, 1);
  const TypeEtiquetteCours* e = EnregistrementType(numero);
  return e && MemesSansAccents(e->Raison, ARaison, TypeRognage::Rogner) ? numero : 0;
}

uint32_t TXiEtiquetteCours::NumeroParOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const
{
  return OriginesPredefiniesEtiquetteCours().Contient(AOrigine) ? NumeroPredefini(AOrigine) : 0;
}

QString TXiEtiquetteCours::RaisonDe(uint32_t ANumero) const
{
  const TypeEtiquetteCours* e = EnregistrementType(ANumero);
  return e ? e->Raison : QString();
}

QString TXiEtiquetteCours::LibelleParGenre(uint32_t ANumero, TypeGenreRessource AGenre) const
{
  const TypeEtiquetteCours* e = EnregistrementType(ANumero);
  return e && uint8_t(AGenre) < NombreValeurs<TypeGenreRessource> ? e->Libelles[AGenre] : QString();
}

QString TXiEtiquetteCours::RaisonPredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const
{
  return AOrigine == OCEC_Utilisateur ? QString() : RaisonDe(NumeroPredefini(AOrigine));
}

QString TXiEtiquetteCours::LibellePredefiniParGenre(TypeOrigineCreationEtiquetteCours AOrigine,
                                                    TypeGenreRessource AGenre) const
{
  return AOrigine == OCEC_Utilisateur ? QString() : LibelleParGenre(NumeroPredefini(AOrigine), AGenre);
}

void TXiEtiquetteCours::ProtegerArticle(uint32_t ANumero)
{
  // the set follows the transaction once the table has opened it
  OuvrirTransactionSiDemandee();
  FArticlesProteges->Add(ANumero);
}

bool TXiEtiquetteCours::EstArticleProtege(uint32_t ANumero) const
{
  return FArticlesProteges->Contains(ANumero);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineDuStatutMotif(TypeStatutMotif AStatut)
{
  switch (AStatut) {
  case TypeStatutMotif::Administratif: return OCEC_Pre_AbsProfMotifAdmn;
  case TypeStatutMotif::Personnel: return OCEC_Pre_AbsProfMotifPerso;
  case TypeStatutMotif::Accompagnateur: return OCEC_Pre_AbsProfMotifAcc;
  case TypeStatutMotif::AbsEleve: return OCEC_Pre_AbsenceClasse;
  default: return OCEC_Pre_ATraiter;
  }
}

void TGestionnaireArticlesInitiauxEtiquetteCours::GererArticlesFixes(bool ASansCreation)
{
  for (const EtiquettePredefinie& p : cEtiquettesPredefinies) {
    using enum TypeGenreRessource;
    TypeEtiquetteCours modele;
    FTable->InitialiserEnregistrementType(modele);
    modele.Raison = ChargerChaineRessource(p.Raison);
    modele.Code = ChargerChaineRessource(p.Code);
    modele.Libelles[Professeur] = ChargerChaineRessource(p.LibelleProf);
    modele.Libelles[Classe] = ChargerChaineRessource(p.LibelleClasse);
    modele.Libelles[Salle] = ChargerChaineRessource(p.LibelleSalle);
    const uint32_t numero =
        articlespredefinis::AssurerArticlePredefini(*FTable, p.Origine, FTable->TriRaison, modele, ASansCreation,
                                                    articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine);
    // a predefined label found by its origin takes the reason of this version back
    TypeEtiquetteCours e;
    if (!ASansCreation && FTable->LireArticle(numero, e) && e.OrigineCreation == p.Origine &&
        e.Raison != modele.Raison) {
      e.Raison = modele.Raison;
      try {
        FTable->ModifierArticle(numero, e);
      } catch (const Exception&) {
        // a user's label holds that reason: this one keeps its own
      }
    }
    if (numero != 0) FTable->ProtegerArticle(numero);
  }
}

} // namespace kol
