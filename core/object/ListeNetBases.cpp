#include "core/object/ListeNetBases.h"
#include "core/object/Singleton.h"

namespace kol {

namespace {
int32_t NumeroBaseCourante = 0;
}

TListeNetBases::~TListeNetBases() { Vider(); }

void TListeNetBases::AssignerNetBase(int32_t ANumero, TObject* ANetBase)
{
  Possede<TObject> nouvelle(ANetBase);
  FreeNetBase(ANumero);
  if (nouvelle) FNetBases.emplace(ANumero, std::move(nouvelle));
}

TObject* TListeNetBases::NetBaseNumero(int32_t ANumero) const
{
  auto it = FNetBases.find(ANumero);
  return it == FNetBases.end() ? nullptr : it->second.get();
}

bool TListeNetBases::NetBaseAssignee(int32_t ANumero) const { return FNetBases.count(ANumero) != 0; }

void TListeNetBases::FreeNetBase(int32_t ANumero)
{
  auto it = FNetBases.find(ANumero);
  if (it == FNetBases.end()) return;
  // Taken out first: a base being freed may look at the list.
  Possede<TObject> base = std::move(it->second);
  FNetBases.erase(it);
  base.reset();
}

void TListeNetBases::Vider()
{
  while (!FNetBases.empty()) FreeNetBase(std::prev(FNetBases.end())->first);
}

TListeNetBases* TSingletonListeNetBases::GetListeNetBases() { return &TSingleton<TListeNetBases>::Instance(); }

void SetNumeroBaseCourante(int32_t ANumero) { NumeroBaseCourante = ANumero; }

int32_t GetNumeroBaseCourante() { return NumeroBaseCourante; }

} // namespace kol
