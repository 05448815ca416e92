#include "data/tables/TableBri_ExamenScolaire.h"
#include "core/xi/ChampsMaintenus.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeExamenScolaire)

using enum TypeOrigineCreationExamenScolaire;

TXiExamenScolaire_Base::TXiExamenScolaire_Base()
{
  TriAbreviation = DeclarerIndex(true, {"Abreviation", "LibelleLong"});
  DeclarerOrigineCreation();
}

TXiExamenScolaire::TXiExamenScolaire() : FExamensProteges(std::make_unique<TEnsembleNumerosArticles>(this)) {}

TXiExamenScolaire::~TXiExamenScolaire() = default;

void TXiExamenScolaire::InitialiserEnregistrementType(TypeExamenScolaire& AEnregistrement)
{
  TXiExamenScolaire_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = OCES_Utilisateur;
}

bool TXiExamenScolaire::ArticleModifiable(uint32_t ANumero)
{
  return !FExamensProteges->Contains(ANumero);
}

bool TXiExamenScolaire::ArticleSupprimable(uint32_t ANumero)
{
  return !FExamensProteges->Contains(ANumero);
}

uint32_t TXiExamenScolaire::NumeroExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) const
{
  return ArticleDOrigine(AOrigine);
}

void TXiExamenScolaire::ProtegerExamen(uint32_t AExamen)
{
  FExamensProteges->Add(AExamen);
}

bool TXiExamenScolaire::OrigineParmi(uint32_t AExamen,
                                     std::initializer_list<TypeOrigineCreationExamenScolaire> AOrigines) const
{
  const TypeExamenScolaire* e = EnregistrementType(AExamen);
  return e && std::find(AOrigines.begin(), AOrigines.end(), e->OrigineCreation) != AOrigines.end();
}

bool TXiExamenScolaire::EstSerieGrecOuDecouvertePro(uint32_t AExamen) const
{
  return OrigineParmi(AExamen, {OCES_Pre_BrevetSCLV2_GREC, OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
                                OCES_Pre_BrevetSCDPRO_GREC});
}

bool TXiExamenScolaire::EstSerieProfessionnelleSCP(uint32_t AExamen) const
{
  return OrigineParmi(AExamen, {OCES_Pre_BrevetSP_SCP, OCES_Pre_BrevetSPDPRO_SCP});
}

bool TXiExamenScolaire::EstSerieHistoireDesArts(uint32_t AExamen) const
{
  return OrigineParmi(AExamen, {OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS});
}

uint32_t TXiExamenScolaire::NumeroExamenHistoireDesArtsLV2() const
{
  return NumeroExamenPredefini(OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS);
}

uint32_t TXiExamenScolaire::NumeroExamenHistoireDesArtsDPro() const
{
  return NumeroExamenPredefini(OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
}

void TGestionnaireArticlesInitiauxExamenScolaire::GererArticlesFixes(bool ASansCreation)
{
  for (const TypeExamenPredefini& p : ExamensPredefinis()) {
    uint32_t n = FTable->NumeroExamenPredefini(p.Origine);
    if (n == 0 && !ASansCreation) {
      TypeExamenScolaire e;
      FTable->InitialiserEnregistrementType(e);
      e.OrigineCreation = p.Origine;
      e.Abreviation = QString::fromUtf16(p.Abreviation);
      e.LibelleCourt = QString::fromUtf16(p.LibelleCourt);
      e.LibelleLong = QString::fromUtf16(p.LibelleLong);
      e.LibelleOption = QString::fromUtf16(p.LibelleOption);
      n = FTable->CreerArticle(e);
    }
    if (n != 0) FTable->ProtegerExamen(n);
  }
}

} // namespace kol
