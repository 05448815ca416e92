#include "data/tables/assessment/TableBri_ElementPilierDeCompetence.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Palier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeElementPilierDeCompetence)

TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base(TXiPalier* APaliers,
                                                                     TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers)
{
  TriPilierPalierOrdre = DeclarerIndex(true, {"NumeroPilierDeCompetence", "NumeroPalier", "Ordre"});
  TriPilier = DeclarerIndex(false, {"NumeroPilierDeCompetence"});
  TriPalier = DeclarerIndex(false, {"NumeroPalier"});
}

void TXiElementPilierDeCompetence_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPalier", FPaliers, false);
  DeclarerReference("NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiElementPilierDeCompetence::NumeroParPilierPalierOrdre(uint32_t APilier, uint32_t APalier,
                                                                  int32_t AOrdre) const
{
  TypeElementPilierDeCompetence clef;
  clef.NumeroPilierDeCompetence = APilier;
  clef.NumeroPalier = APalier;
  clef.Ordre = AOrdre;
  return TriPilierPalierOrdre->Chercher(clef);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ElementsDuPilier(uint32_t APilier) const
{
  TypeElementPilierDeCompetence clef;
  clef.NumeroPilierDeCompetence = APilier;
  return TriPilier->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ElementsDuPalier(uint32_t APalier) const
{
  TypeElementPilierDeCompetence clef;
  clef.NumeroPalier = APalier;
  return TriPalier->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ElementsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const
{
  TypeElementPilierDeCompetence clef;
  clef.NumeroPilierDeCompetence = APilier;
  clef.NumeroPalier = APalier;
  return TriPilierPalierOrdre->ListeNumerosCle(clef, 2);
}

int32_t TXiElementPilierDeCompetence::OrdreMaxDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const
{
  const std::vector<uint32_t> elements = ElementsDuPilierEtPalier(APilier, APalier);
  return elements.empty() ? 0 : OrdreDeLElement(elements.back());
}

int32_t TXiElementPilierDeCompetence::OrdreDeLElement(uint32_t ANumero) const
{
  const TypeElementPilierDeCompetence* e = EnregistrementType(ANumero);
  return e ? e->Ordre : 0;
}

uint32_t TXiElementPilierDeCompetence::PilierDeLElement(uint32_t ANumero) const
{
  const TypeElementPilierDeCompetence* e = EnregistrementType(ANumero);
  return e ? e->NumeroPilierDeCompetence : 0;
}

uint32_t TXiElementPilierDeCompetence::PalierDeLElement(uint32_t ANumero) const
{
  const TypeElementPilierDeCompetence* e = EnregistrementType(ANumero);
  return e ? e->NumeroPalier : 0;
}

QString TXiElementPilierDeCompetence::CodeReferenceDeLElement(uint32_t ANumero) const
{
  const TypeElementPilierDeCompetence* e = EnregistrementType(ANumero);
  return e ? e->CodeReference : QString();
}

QString TXiElementPilierDeCompetence::CodeReferenceParDefaut(uint32_t APilier) const
{
  TypePilierDeCompetence pilier;
  FPiliers->LireArticleExistant(APilier, pilier);
  return pilier.Code + QLatin1Char('.') + QString::number(uint64_t(CompteurIdent()) + 1);
}

bool TXiElementPilierDeCompetence::ArticleModifiable(uint32_t ANumero)
{
  const TypeElementPilierDeCompetence* e = EnregistrementType(ANumero);
  return e && FPiliers->ArticleModifiable(e->NumeroPilierDeCompetence);
}

bool TXiElementPilierDeCompetence::ArticleSupprimable(uint32_t ANumero)
{
  const TypeElementPilierDeCompetence* e = EnregistrementType(ANumero);
  return e && FPiliers->ArticleSupprimable(e->NumeroPilierDeCompetence);
}

} // namespace kol
