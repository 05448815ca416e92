#include "data/tables/assessment/TableBri_Competence.h"
#include "core/object/Sources.h"
#include "data/tables/assessment/TableBri_ElementPilierDeCompetence.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCompetence)

namespace {

TypeModeIndexation FiltreIdLPCCompetence(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiCompetence_Base*>(ATable)->FiltreIdLPC(
             *static_cast<const TypeCompetence*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

} // namespace

TXiCompetence_Base::TXiCompetence_Base(TXiElementPilierDeCompetence* AElements) : FElements(AElements)
{
  TriElementOrdre = DeclarerIndex(true, {"NumeroElementPilierDeCompetence", "Ordre"});
  TriElementCode = DeclarerIndex(false, {"NumeroElementPilierDeCompetence", "CodeReference"});
  TriIdCompetence = DeclarerIndex(true, {"IdCompetence"});
  TriIdLPC = DeclarerIndexFiltre({"IdLPC"}, TFiltreIndex{&FiltreIdLPCCompetence, this}, nullptr);
}

void TXiCompetence_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroElementPilierDeCompetence", FElements, false);
}

uint32_t TXiCompetence::NumeroParElementEtOrdre(uint32_t AElement, int32_t AOrdre) const
{
  TypeCompetence clef;
  clef.NumeroElementPilierDeCompetence = AElement;
  clef.Ordre = AOrdre;
  return TriElementOrdre->Chercher(clef);
}

uint32_t TXiCompetence::NumeroParIdCompetence(const QString& AIdCompetence) const
{
  TypeCompetence clef;
  clef.IdCompetence = AIdCompetence;
  return TriIdCompetence->Chercher(clef, 1);
}

uint32_t TXiCompetence::NumeroParIdLPC(const QString& AIdLPC) const
{
  if (AIdLPC.isEmpty()) return 0;
  TypeCompetence clef;
  clef.IdLPC = AIdLPC;
  return TriIdLPC->Chercher(clef, 1);
}

std::vector<uint32_t> TXiCompetence::CompetencesDeLElement(uint32_t AElement) const
{
  TypeCompetence clef;
  clef.NumeroElementPilierDeCompetence = AElement;
  return TriElementCode->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCompetence::CompetencesDeLElementParIndexPropre(uint32_t AElement) const
{
  TypeCompetence clef;
  clef.NumeroElementPilierDeCompetence = AElement;
  return TriElementOrdre->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCompetence::CompetencesDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const
{
  std::vector<uint32_t> liste;
  for (uint32_t element : FElements->ElementsDuPilierEtPalier(APilier, APalier)) {
    const std::vector<uint32_t> competences = CompetencesDeLElementParIndexPropre(element);
    liste.insert(liste.end(), competences.begin(), competences.end());
  }
  return liste;
}

int32_t TXiCompetence::OrdreMaxDeLElement(uint32_t AElement) const
{
  const std::vector<uint32_t> competences = CompetencesDeLElementParIndexPropre(AElement);
  return competences.empty() ? 0 : OrdreDeLaCompetence(competences.back());
}

int32_t TXiCompetence::OrdreDeLaCompetence(uint32_t ANumero) const
{
  const TypeCompetence* c = EnregistrementType(ANumero);
  return c ? c->Ordre : 0;
}

uint32_t TXiCompetence::PilierDeLaCompetence(uint32_t ANumero) const
{
  const TypeCompetence* c = EnregistrementType(ANumero);
  return c ? FElements->PilierDeLElement(c->NumeroElementPilierDeCompetence) : 0;
}

uint32_t TXiCompetence::PalierDeLaCompetence(uint32_t ANumero) const
{
  const TypeCompetence* c = EnregistrementType(ANumero);
  return c ? FElements->PalierDeLElement(c->NumeroElementPilierDeCompetence) : 0;
}

QString TXiCompetence::CodeReferenceParDefaut(uint32_t AElement) const
{
  TypeElementPilierDeCompetence element;
  FElements->LireArticleExistant(AElement, element);
  return element.CodeReference + QLatin1Char('.') + QString::number(uint64_t(CompteurIdent()) + 1);
}

QString TXiCompetence::NouvelIdCompetence()
{
  return GuidEnTexte(NouveauGuid());
}

bool TXiCompetence::ArticleModifiable(uint32_t ANumero)
{
  const TypeCompetence* c = EnregistrementType(ANumero);
  return c && FElements->ArticleModifiable(c->NumeroElementPilierDeCompetence);
}

bool TXiCompetence::ArticleSupprimable(uint32_t ANumero)
{
  const TypeCompetence* c = EnregistrementType(ANumero);
  return c && FElements->ArticleSupprimable(c->NumeroElementPilierDeCompetence);
}

bool TXiCompetence::CompetencesEgales(const TypeCompetence& A, const TypeCompetence& B)
{
  return A.Ident == B.Ident && A.NumeroElementPilierDeCompetence == B.NumeroElementPilierDeCompetence &&
         A.Ordre == B.Ordre && A.CodeReference == B.CodeReference && A.Libelle == B.Libelle &&
         A.IdCompetence == B.IdCompetence && A.IdLPC == B.IdLPC;
}

} // namespace kol
