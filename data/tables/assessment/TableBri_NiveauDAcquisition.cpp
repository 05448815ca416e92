#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "core/object/Ressources.h"
#include "data/tables/ArticlesPredefinis.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeNiveauDAcquisition)

KOL_RS(TableBri_NiveauDAcquisition_RS_Expert, u"Expert");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationExpert, u"A+");
KOL_RS(TableBri_NiveauDAcquisition_RS_Acquis, u"Acquis");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationAcquis, u"A");
KOL_RS(TableBri_NiveauDAcquisition_RS_PresqueAcquis, u"Presque acquis");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationPresqueAcquis, u"B");
KOL_RS(TableBri_NiveauDAcquisition_RS_EnCoursAcquisition, u"En cours d'acquisition");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationEnCoursAcquisition, u"C");
KOL_RS(TableBri_NiveauDAcquisition_RS_DebutAcquisition, u"Début d'acquisition");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationDebutAcquisition, u"D");
KOL_RS(TableBri_NiveauDAcquisition_RS_NonAcquis, u"Non acquis");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationNonAcquis, u"N");
KOL_RS(TableBri_NiveauDAcquisition_RS_Absent, u"Absent");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationAbsent, u"Abs");
KOL_RS(TableBri_NiveauDAcquisition_RS_NonEvalue, u"Non évalué");
KOL_RS(TableBri_NiveauDAcquisition_RS_AbreviationNonEvalue, u"Ne");

using enum TypeOrigineCreationNiveauDAcquisition;
using enum TypeGenreValidationCompetence;

namespace {

TypeModeIndexation FiltreOrigineNiveauDAcquisition(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiNiveauDAcquisition_Base*>(ATable)->FiltreOrigineCreation(
             *static_cast<const TypeNiveauDAcquisition*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

struct TypeImagesNiveau {
  const char16_t* Image;
  const char16_t* Impression;
  const char16_t* ImpressionNoirEtBlanc;
};

// By origin, from OCNDA_Expert on.
constexpr TypeImagesNiveau cImagesNiveau[] = {
    {u"CompetenceItemExpert", u"CompetenceItemImpExpert", u"CompetenceItemImpN&BExpert"},
    {u"CompetenceItemAcquis", u"CompetenceItemImpAcquis", u"CompetenceItemImpN&BAcquis"},
    {u"CompetenceItemPresque", u"CompetenceItemImpPresque", u"CompetenceItemImpN&BPresque"},
    {u"CompetenceItemEnCours", u"CompetenceItemImpEnCours", u"CompetenceItemImpN&BEnCours"},
    {u"CompetenceItemDebut", u"CompetenceItemImpDebut", u"CompetenceItemImpN&BDebut"},
    {u"CompetenceItemNonAcquis", u"CompetenceItemImpNonAcquis", u"CompetenceItemImpN&BNonAcquis"},
    {u"CompetenceAbsent", u"CompetenceAbsent", u"CompetenceAbsentImpN&B"},
    {u"CompetenceItemNonEvalue", u"CompetenceItemImpNonEvalue", u""},
};

// Null for a user level (or an origin out of range).
const TypeImagesNiveau* ImagesDe(TypeOrigineCreationNiveauDAcquisition AOrigine)
{
  const size_t i = size_t(AOrigine);
  return i >= 1 && i <= std::size(cImagesNiveau) ? &cImagesNiveau[i - 1] : nullptr;
}

} // namespace

TXiNiveauDAcquisition_Base::TXiNiveauDAcquisition_Base()
{
  TriOrdre = DeclarerIndex(true, {"Ordre"});
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOrigineNiveauDAcquisition, this});
}

bool TXiNiveauDAcquisition::ArticleModifiable(uint32_t ANumero)
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n && n->Modifiable;
}

uint32_t TXiNiveauDAcquisition::NumeroParLibelle(const QString& ALibelle) const
{
  TypeNiveauDAcquisition clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

TypeOrigineCreationNiveauDAcquisition TXiNiveauDAcquisition::OrigineDuNiveau(uint32_t ANumero) const
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n ? n->OrigineCreation : OCNDA_Utilisateur;
}

int32_t TXiNiveauDAcquisition::OrdreDuNiveau(uint32_t ANumero) const
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n ? n->Ordre : 0;
}

QString TXiNiveauDAcquisition::LibelleDuNiveau(uint32_t ANumero) const
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n ? n->Libelle : QString();
}

QString TXiNiveauDAcquisition::AbreviationDuNiveau(uint32_t ANumero) const
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n ? n->Abreviation : QString();
}

TypeChoixValidationCompetence TXiNiveauDAcquisition::ActifPourDuNiveau(uint32_t ANumero) const
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n ? n->ActifPour : TypeChoixValidationCompetence{};
}

bool TXiNiveauDAcquisition::EstAcquis(uint32_t ANumero) const
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n && (n->OrigineCreation == OCNDA_Expert || n->OrigineCreation == OCNDA_Acquis);
}

bool TXiNiveauDAcquisition::EstNonAcquis(uint32_t ANumero) const
{
  const TypeNiveauDAcquisition* n = EnregistrementType(ANumero);
  return n && n->OrigineCreation == OCNDA_NonAcquis;
}

int32_t TXiNiveauDAcquisition::OrdreMax() const
{
  const uint32_t nombre = NombreArticles();
  return nombre ? OrdreDuNiveau(TriOrdre->NumeroDeRang(nombre)) : 0;
}

template <class F>
std::vector<uint32_t> TXiNiveauDAcquisition::NiveauxOu(F ACondition) const
{
  std::vector<uint32_t> liste;
  for (uint32_t n : TriOrdre->ListeNumeros())
    if (const TypeNiveauDAcquisition* e = EnregistrementType(n); e && ACondition(*e)) liste.push_back(n);
  return liste;
}

std::vector<uint32_t> TXiNiveauDAcquisition::NiveauxActifsPourEvaluation() const
{
  return NiveauxOu([](const TypeNiveauDAcquisition& e) { return e.ActifPour.Contient(tGVC_Evaluation); });
}

std::vector<uint32_t> TXiNiveauDAcquisition::NiveauxActifsPourItem() const
{
  return NiveauxOu([](const TypeNiveauDAcquisition& e) { return e.ActifPour.Contient(tGVC_Item); });
}

std::vector<uint32_t> TXiNiveauDAcquisition::NiveauxActifsPourCompetence() const
{
  return NiveauxOu([](const TypeNiveauDAcquisition& e) { return e.ActifPour.Contient(tGVC_Competence); });
}

std::vector<uint32_t> TXiNiveauDAcquisition::NiveauxActifsPourEvaluationOuItem() const
{
  return NiveauxOu([](const TypeNiveauDAcquisition& e) {
    return e.ActifPour.Contient(tGVC_Evaluation) || e.ActifPour.Contient(tGVC_Item);
  });
}

std::vector<uint32_t> TXiNiveauDAcquisition::NiveauxAcquis() const
{
  return NiveauxOu([](const TypeNiveauDAcquisition& e) {
    return e.OrigineCreation == OCNDA_Expert || e.OrigineCreation == OCNDA_Acquis;
  });
}

std::vector<uint32_t> TXiNiveauDAcquisition::NiveauxAcquisNonAcquisAbsent() const
{
  return NiveauxOu([](const TypeNiveauDAcquisition& e) {
    return e.OrigineCreation == OCNDA_Acquis || e.OrigineCreation == OCNDA_NonAcquis ||
           e.OrigineCreation == OCNDA_Absent;
  });
}

QString TXiNiveauDAcquisition::NomImage(uint32_t ANumero) const
{
  const TypeImagesNiveau* i = ImagesDe(OrigineDuNiveau(ANumero));
  return i ? QString::fromUtf16(i->Image) : QStringLiteral("ImageVide16x16");
}

QString TXiNiveauDAcquisition::NomImageImpression(uint32_t ANumero, bool ANoirEtBlanc) const
{
  const TypeImagesNiveau* i = ImagesDe(OrigineDuNiveau(ANumero));
  return i ? QString::fromUtf16(ANoirEtBlanc ? i->ImpressionNoirEtBlanc : i->Impression) : QString();
}

// ---- initial articles ----

void TGestionnaireArticlesInitiauxNiveauDAcquisition::GererArticlesFixes(bool ASansCreation)
{
  struct NiveauPredefini {
    TypeOrigineCreationNiveauDAcquisition Origine;
    const TChaineRessource& Libelle;
    const TChaineRessource& Abreviation;
    int32_t Couleur; // 0x00BBGGRR
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
  };
  const TypeChoixValidationCompetence evaluation{tGVC_Evaluation};
  const TypeChoixValidationCompetence tous{tGVC_Evaluation, tGVC_Item, tGVC_Competence};
  const NiveauPredefini predefinis[] = {
      {OCNDA_Expert, TableBri_NiveauDAcquisition_RS_Expert, TableBri_NiveauDAcquisition_RS_AbreviationExpert, 0x008000,
       evaluation, true},
      {OCNDA_Acquis, TableBri_NiveauDAcquisition_RS_Acquis, TableBri_NiveauDAcquisition_RS_AbreviationAcquis, 0x008000,
       tous, false},
      {OCNDA_PresqueAcquis, TableBri_NiveauDAcquisition_RS_PresqueAcquis,
       TableBri_NiveauDAcquisition_RS_AbreviationPresqueAcquis, 0x008000, evaluation, true},
      {OCNDA_EnCoursAcquisition, TableBri_NiveauDAcquisition_RS_EnCoursAcquisition,
       TableBri_NiveauDAcquisition_RS_AbreviationEnCoursAcquisition, 0x00FFFF, evaluation, true},
      {OCNDA_DebutAcquisition, TableBri_NiveauDAcquisition_RS_DebutAcquisition,
       TableBri_NiveauDAcquisition_RS_AbreviationDebutAcquisition, 0x00FFFF, evaluation, true},
      {OCNDA_NonAcquis, TableBri_NiveauDAcquisition_RS_NonAcquis, TableBri_NiveauDAcquisition_RS_AbreviationNonAcquis,
       0x0000FF, tous, false},
      {OCNDA_Absent, TableBri_NiveauDAcquisition_RS_Absent, TableBri_NiveauDAcquisition_RS_AbreviationAbsent, 0xFFFFFF,
       tous, false},
      {OCNDA_NonEvalue, TableBri_NiveauDAcquisition_RS_NonEvalue, TableBri_NiveauDAcquisition_RS_AbreviationNonEvalue,
       0xFFFFFF, TypeChoixValidationCompetence{tGVC_Competence}, false},
  };
  for (const NiveauPredefini& p : predefinis) {
    TypeNiveauDAcquisition n;
    FTable->InitialiserEnregistrementType(n);
    n.Ordre = int32_t(p.Origine);
    n.Libelle = ChargerChaineRessource(p.Libelle);
    n.Abreviation = ChargerChaineRessource(p.Abreviation);
    n.Couleur = p.Couleur;
    n.ActifPour = p.ActifPour;
    n.Modifiable = p.Modifiable;
    // a user's level holding the label (or the order) keeps it: the unique index would refuse the creation anyway
    articlespredefinis::AssurerArticlePredefini(*FTable, p.Origine, FTable->TriLibelle, n, ASansCreation,
                                                articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine);
  }
}

} // namespace kol
