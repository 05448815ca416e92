#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeNiveauDAcquisition)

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

} // namespace kol
