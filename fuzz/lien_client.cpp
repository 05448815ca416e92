// Fuzz target: frames from a server fed to the client link's connection component, plain and enciphered, with every
// order of the client registered (login replies, exclusive mode, messages, answers, pushed orders). Every input ends
// with its orders handled or dropped; nothing else.
#include "net/client/VhClient.h"
#include "net/transport/BufferDynamique.h"
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 2 || taille > (1 << 20)) return 0;
  static kol::TVhClientDonnees* client = [] {
    auto* c = new kol::TVhClientDonnees();
    c->DebuterRequete(); // modification commands are held as well as processed
    return c;
  }();
  kol::TCommunicationTcpClient& tcp = *client->Tcp();
  tcp.Actif = true;
  kol::TypeContexteCanal contexte;
  if (data[0] & 1) {
    contexte.Format = 2;
    contexte.Cle = QStringLiteral("cle de fuzz");
  }
  const size_t morceau = size_t(data[1]) + 1;
  kol::TBufferDynamique buffer;
  const kol::TypeAdresseDistant adresse{};
  for (size_t i = 2; i < taille && tcp.Actif; i += morceau) {
    buffer.Put(data + i, int32_t(std::min(morceau, taille - i)));
    try {
      tcp.TraiterTrames(buffer, adresse, QStringLiteral("fuzz"), contexte);
    } catch (const kol::Exception&) {
      // What the socket notification would have caught.
    }
    if (!buffer.Check()) std::abort();
  }
  // The end of a login runs right after the notification.
  QCoreApplication::processEvents();
  // Held commands are replayed, and the next input starts a new request.
  client->TerminerRequete();
  client->DebuterRequete();
  kol::InitialiserContextesCanal(tcp.ContextesCanal);
  return 0;
}
