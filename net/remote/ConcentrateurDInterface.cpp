#include "net/remote/ConcentrateurDInterface.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"

namespace kol {

KOL_RS(ConcentrateurDInterface_RS_IndiceMethodeInvalide_D, u"L'indice de méthode %d est invalide");

namespace {
// A concentrator known only by its GUID answers IInterface alone.
class TTalonIInterface final : public TTalon<IInterface> {
public:
  using TTalon<IInterface>::TTalon;
};
} // namespace

TConcentrateurDInterface::TConcentrateurDInterface(const TGUID& guid, bool liberationAutomatique, IInterface* conteneur,
                                                   int32_t numeroMax, std::vector<uint16_t> taillesPile,
                                                   TFabriqueTalon fabrique)
    : TObjetInterfacable(conteneur, liberationAutomatique), FGuid(guid), FTaillesPile(std::move(taillesPile))
{
  FTaillesPile.resize(std::size_t(std::max(numeroMax, 2) + 1), 0);
  FTalon = fabrique ? fabrique(this) : TTalon<IInterface>::Creer<TTalonIInterface>(this);
}

TConcentrateurDInterface::~TConcentrateurDInterface() = default;

int32_t TConcentrateurDInterface::TailleAppel(int32_t numero) const
{
  if (numero < 0 || numero >= int32_t(FTaillesPile.size())) return 0;
  return int32_t(FTaillesPile[std::size_t(numero)]) + 8;
}

void TConcentrateurDInterface::MethodeInvalide(int32_t numero)
{
  throw Exception(Format(ConcentrateurDInterface_RS_IndiceMethodeInvalide_D, {numero}));
}

void TConcentrateurDInterface::Appeler(int32_t numero, int32_t, void** valeurs)
{
  int32_t& resultat = *static_cast<int32_t*>(valeurs[0]);
  switch (numero) {
  case 0: resultat = QueryInterface(*static_cast<const TGUID*>(valeurs[1]), static_cast<void**>(valeurs[2])); break;
  case 1: resultat = _AddRef(); break;
  case 2: resultat = _Release(); break;
  default: MethodeInvalide(numero);
  }
}

int32_t TConcentrateurDInterface::QueryInterface(const TGUID& iid, void** obj)
{
  if (iid == FGuid && FTalon) {
    *obj = FTalon->Interface();
    _AddRef();
    return S_OK_;
  }
  return TObjetInterfacable::QueryInterface(iid, obj);
}

} // namespace kol
