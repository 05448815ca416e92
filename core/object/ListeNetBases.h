#pragma once
// The open net bases of the application, one per base number, and the number of the current base. The list is
// declared here and filled by the layers that make net bases.
#include "core/object/Objet.h"
#include "core/object/Singleton.h"
#include <cstdint>
#include <map>

namespace kol {

class TListeNetBases : public TObject {
  KOL_CLASSE(TListeNetBases, TObject)
  TListeNetBases() = default;
  ~TListeNetBases() override;
  TListeNetBases(const TListeNetBases&) = delete;
  TListeNetBases& operator=(const TListeNetBases&) = delete;

  // Takes the base over; one already filed under the number is freed first.
  void AssignerNetBase(int32_t ANumero, TObject* ANetBase);
  // nullptr when none is filed under the number.
  TObject* NetBaseNumero(int32_t ANumero) const;
  bool NetBaseAssignee(int32_t ANumero) const;
  // Frees the base filed under the number and removes it.
  void FreeNetBase(int32_t ANumero);
  // Frees every base, highest number first.
  void Vider();
  int32_t Nombre() const { return int32_t(FNetBases.size()); }

private:
  std::map<int32_t, Possede<TObject>> FNetBases;
};

struct TSingletonListeNetBases : TClasseFinalisable {
  // Made on first use, freed at program end.
  static TListeNetBases* GetListeNetBases();
};

void SetNumeroBaseCourante(int32_t ANumero);
int32_t GetNumeroBaseCourante();

} // namespace kol
