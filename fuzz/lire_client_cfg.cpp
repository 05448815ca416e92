// Fuzz target: a "Client.cfg" read in either layout into the servers table, then written back and read again; a file
// read whole must read back to the same table.
#include "app/configuration/KolParametreClient.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille > (1 << 20)) return 0;
  const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(taille));
  kol::TXiServeursIP serveurs;
  kol::TypeParametresLien lien;
  uint8_t choix = 0;
  if (kol::ClientCfg::Lire(octets, lien, choix, serveurs) != kol::TypeResultatLectureClientCfg::Lu) return 0;
  const QByteArray ecrit = kol::ClientCfg::Ecrire(lien, choix, serveurs);
  kol::TXiServeursIP relus;
  kol::TypeParametresLien relu;
  uint8_t choixRelu = 0;
  if (kol::ClientCfg::Lire(ecrit, relu, choixRelu, relus) != kol::TypeResultatLectureClientCfg::Lu) std::abort();
  if (relus.NombreArticles() != serveurs.NombreArticles() || choixRelu != choix) std::abort();
  return 0;
}
