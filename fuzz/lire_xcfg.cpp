// Fuzz target: a parameters file (".xcfg", ".mxcfg") read as the start-up reads it, then its groups read and sorted
// as the screens do. Every input ends read or refused; nothing else.
#include "app/configuration/XMLUtils.h"
#include "platform/xml/DocumentXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille > (1 << 16)) return 0;
  kol::DocumentXml d;
  if (!d.Charger(QByteArray(reinterpret_cast<const char*>(data), qsizetype(taille)))) return 0;
  kol::NoeudXml racine = d.Racine();
  if (racine.Nom() != QLatin1String("ROOT")) return 0;
  for (kol::NoeudXml g = racine.PremierEnfant(); g; g = g.Suivant()) {
    kol::LireEntier(g, QStringLiteral("@VERSION"), 1);
    QString texte;
    kol::LireTexteDef(g, QStringLiteral("*[1]"), {}, texte);
  }
  kol::TXMLFormateur::TrierNoeudsFils(racine, QStringLiteral("NOM"));
  kol::NoeudXml n;
  kol::TXMLFormateur::AjouterElement(racine, QStringLiteral("NOUVEAU"), -1, n);
  d.EnOctets();
  return 0;
}
