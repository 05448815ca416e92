#pragma once
// Driver of the stream-piece fuzz target, shared with the test that replays its kept inputs. Whatever the bytes, a
// reader ends with a value or a read error (Exception), and a piece never holds more bytes than its input did.
#include "net/testing/LectureFuzz.h"
#include "net/transfert/CommandesTransfertFlux.h"
#include "net/transfert/CompressionFlux.h"
#include "net/files/InfosTransfert.h"

namespace kol::fuzz {

// Byte 0: bit 0 LeverExceptions; bits 1-3 the reader: the reply to a piece request, a piece sent, the reply and the
// request of the stream description, a whole order by class name in request or in reply form, a stream-information
// object by class name, a compressed stream (capped at 1 MiB).
inline void LireMorceauFlux(const uint8_t* data, std::size_t taille)
{
  if (taille < 1) return;
  QByteArray octets(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto f = FormatterSur(&flux, false, data[0] & 1);
  const int lecteur = (data[0] >> 1) & 7;
  try {
    switch (lecteur) {
    case 0: {
      TCommandeDemanderFlux c(nullptr, 1, 0, 65536);
      c.DeserialiserReponse(f.get(), TFSModeReponse::Classe());
      if (c.Octets.size() > octets.size()) __builtin_trap();
      break;
    }
    case 1: {
      TCommandeEnvoyerFlux c;
      c.DeserialiserRequete(f.get(), TFSModeRequete::Classe());
      if (c.Octets.size() > octets.size()) __builtin_trap();
      break;
    }
    case 2: {
      TCommandeDemanderInfosFlux c(nullptr, nullptr);
      c.DeserialiserReponse(f.get(), TFSModeReponse::Classe());
      break;
    }
    case 3: {
      TCommandeEnvoyerInfosFlux c;
      c.DeserialiserRequete(f.get(), TFSModeRequete::Classe());
      break;
    }
    case 4:
    case 5: {
      const TypeClasseFormatSerialisation forme = lecteur == 4 ? TFSModeRequete::Classe() : TFSModeReponse::Classe();
      Possede<TObject> o(f->LireObjet(forme, TOrdreReseau::Classe()));
      if (o && !o->InheritsFrom(TOrdreReseau::Classe())) __builtin_trap();
      break;
    }
    case 6: {
      Possede<TObject> o(f->LireObjet(TFSComplet::Classe(), TInfosFlux::Classe()));
      if (o && !o->InheritsFrom(TInfosFlux::Classe())) __builtin_trap();
      break;
    }
    default:
      if (DecompresserFlux(octets, 1 << 20).size() > (1 << 20)) __builtin_trap();
      break;
    }
  } catch (const Exception&) {}
}

} // namespace kol::fuzz
