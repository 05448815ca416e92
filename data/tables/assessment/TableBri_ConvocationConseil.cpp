#include "data/tables/assessment/TableBri_ConvocationConseil.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/schoollife/TableBri_Responsable.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeConvocationConseil)

namespace {

TypeModeIndexation FiltreConseilGenre(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiConvocationConseil_Base*>(ATable)->DeclarationIndexConseilGenre(
      *static_cast<const TypeConvocationConseil*>(AEnregistrement));
}

TypeConvocationConseil ClefConvocation(TypeGenreConvocationConseil AGenre, uint32_t AConvoque, uint32_t AConseil)
{
  TypeConvocationConseil c;
  c.GenreConvoque = AGenre;
  c.NumeroConvoque = AConvoque;
  c.NumeroConseil = AConseil;
  return c;
}

} // namespace

TXiConvocationConseil_Base::TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiResponsable* AResponsables,
                                                       TXiPersonnel* APersonnels, TXiEleve* AEleves)
    : FConseils(AConseils), FResponsables(AResponsables), FPersonnels(APersonnels), FEleves(AEleves)
{
  TriGenreConvoqueConseil = DeclarerIndex(true, {"GenreConvoque", "NumeroConvoque", "NumeroConseil"});
  TriConseilGenre =
      DeclarerIndexFiltre({"NumeroConseil", "GenreConvoque"}, TFiltreIndex{&FiltreConseilGenre, this}, nullptr);
}

void TXiConvocationConseil_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroConseil", FConseils, false);
  DeclarerReferenceParGenre<TypeGenreConvocationConseil>(false, false, "GenreConvoque", "NumeroConvoque");
}

uint32_t TXiConvocationConseil_Base::NumeroConvocation(TypeGenreConvocationConseil AGenre, uint32_t AConvoque,
                                                       uint32_t AConseil) const
{
  return TriGenreConvoqueConseil->Chercher(ClefConvocation(AGenre, AConvoque, AConseil), 3);
}

TypeModeIndexation
TXiConvocationConseil::DeclarationIndexConseilGenre(const TypeConvocationConseil& AEnregistrement) const
{
  return AEnregistrement.GenreConvoque == TypeGenreConvocationConseil::GCC_President
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonUnique;
}

bool TXiConvocationConseil::ChercherConvocation(TypeGenreConvocationConseil AGenre, uint32_t AConvoque,
                                                uint32_t AConseil, uint32_t& ANumero) const
{
  ANumero = NumeroConvocation(AGenre, AConvoque, AConseil);
  return ANumero != 0;
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDuConseil(uint32_t AConseil) const
{
  TypeConvocationConseil clef;
  clef.NumeroConseil = AConseil;
  return TriConseilGenre->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDuConseilParGenre(uint32_t AConseil,
                                                                           TypeGenreConvocationConseil AGenre) const
{
  TypeConvocationConseil clef;
  clef.NumeroConseil = AConseil;
  clef.GenreConvoque = AGenre;
  return TriConseilGenre->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDuConvoque(TypeGenreConvocationConseil AGenre,
                                                                    uint32_t AConvoque) const
{
  return TriGenreConvoqueConseil->ListeNumerosCle(ClefConvocation(AGenre, AConvoque, 0), 2);
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDuConvoqueDansLaSession(uint32_t ASession,
                                                                                 TypeGenreConvocationConseil AGenre,
                                                                                 uint32_t AConvoque) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ConvocationsDuConvoque(AGenre, AConvoque)) {
    TypeConseilDeClasse conseil;
    if (FConseils->LireArticle(EnregistrementType(n)->NumeroConseil, conseil) && conseil.NumeroSession == ASession)
      r.push_back(n);
  }
  return r;
}

} // namespace kol
