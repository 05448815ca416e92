#pragma once
// The people convoked to a class council: its president, pupils, guardians and other staff.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreConvocationConseil.h"

namespace kol {

class TXiConseilDeClasse;
class TXiEleve;
class TXiPersonnel;
class TXiResponsable;

struct TypeConvocationConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = TypeGenreConvocationConseil::GCC_President;
  uint32_t NumeroConvoque = 0; // in the table the base associates with GenreConvoque
  bool EstObligatoire = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeConvocationConseil,
                           (Ident)(NumeroConseil)(GenreConvoque)(NumeroConvoque)(EstObligatoire))
KOL_TABLE_BRI_EXTERNE(TypeConvocationConseil)

class TXiConvocationConseil_Base : public TXiBri<TypeConvocationConseil> {
  KOL_CLASSE(TXiConvocationConseil_Base, TXiClientServeur_)
  TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiResponsable* AResponsables, TXiPersonnel* APersonnels,
                             TXiEleve* AEleves);
  void DeclarerReferencements() override;
  // Whether a convocation enters the (council, kind) index as unique or repeatable.
  virtual TypeModeIndexation DeclarationIndexConseilGenre(const TypeConvocationConseil& AEnregistrement) const = 0;
  // 0 when none.
  uint32_t NumeroConvocation(TypeGenreConvocationConseil AGenre, uint32_t AConvoque, uint32_t AConseil) const;
  TIndexComparaison<TypeConvocationConseil>* TriGenreConvoqueConseil;
  TIndexComparaison<TypeConvocationConseil>* TriConseilGenre;

protected:
  TXiConseilDeClasse* FConseils;
  TXiResponsable* FResponsables;
  TXiPersonnel* FPersonnels;
  TXiEleve* FEleves;
};

class TXiConvocationConseil : public TXiConvocationConseil_Base {
  KOL_CLASSE(TXiConvocationConseil, TXiConvocationConseil_Base)
  using TXiConvocationConseil_Base::TXiConvocationConseil_Base;
  // One president per council; any number of the other kinds.
  TypeModeIndexation DeclarationIndexConseilGenre(const TypeConvocationConseil& AEnregistrement) const override;
  bool ChercherConvocation(TypeGenreConvocationConseil AGenre, uint32_t AConvoque, uint32_t AConseil,
                           uint32_t& ANumero) const;
  // The president first, then by kind, then by article number.
  std::vector<uint32_t> ConvocationsDuConseil(uint32_t AConseil) const;
  std::vector<uint32_t> ConvocationsDuConseilParGenre(uint32_t AConseil, TypeGenreConvocationConseil AGenre) const;
  // By council number.
  std::vector<uint32_t> ConvocationsDuConvoque(TypeGenreConvocationConseil AGenre, uint32_t AConvoque) const;
  std::vector<uint32_t> ConvocationsDuConvoqueDansLaSession(uint32_t ASession, TypeGenreConvocationConseil AGenre,
                                                            uint32_t AConvoque) const;
};

} // namespace kol
