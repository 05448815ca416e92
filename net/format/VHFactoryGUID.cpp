#include "net/format/VHFactoryGUID.h"
#include "core/object/Ressources.h"
#include "core/object/Exception.h"
#include "core/object/Sources.h"
#include "net/platform/Cryptage.h"

namespace kol {

KOL_RS(VHFactoryGUID_RS_EchecGenerateur, u"Le générateur de GUID a échoué");

TGUID TVHFactoryGUID::CreateTGUID()
{
  const TGUID g = NouveauGuid();
  if (g.isNull()) throw EOSError(ChargerChaineRessource(VHFactoryGUID_RS_EchecGenerateur));
  return g;
}

QString TVHFactoryGUID::CreateGUID()
{
  return GuidEnTexte(CreateTGUID());
}

QString TVHFactoryGUID::CreateGUIDHexa()
{
  return GUIDEnHexa(CreateTGUID());
}

QString TVHFactoryGUID::GUIDEnHexa(const TGUID& g)
{
  uint8_t o[16];
  for (int i = 0; i < 4; ++i) o[i] = uint8_t(g.data1 >> (8 * i));
  o[4] = uint8_t(g.data2);
  o[5] = uint8_t(g.data2 >> 8);
  o[6] = uint8_t(g.data3);
  o[7] = uint8_t(g.data3 >> 8);
  for (int i = 0; i < 8; ++i) o[8 + i] = g.data4[i];
  return OctetsEnHexa(o, 16);
}

} // namespace kol
