// Fuzz target: deciphering an envelope from outside bytes ends with the clear text, false, or an
// EExceptionChiffrement, nothing else; and what is enciphered deciphers back unchanged.
#include "net/transport/Chiffreur.h"
#include <QByteArray>
#include <QtEndian>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 1 || taille > (1 << 20)) return 0;
  const uint8_t mode = data[0];
  QByteArray enveloppe(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  // Half the inputs get a consistent header, so that the cipher text and digest checks are reached too.
  if ((mode & 1) && enveloppe.size() >= 56) {
    const int32_t n = int32_t(enveloppe.size() - 56) / 16 * 16 + (mode >> 4);
    const int32_t t = kol::TChiffreurClientServeur::TailleApresChiffrement(n);
    enveloppe.resize(t);
    qToLittleEndian<uint32_t>(uint32_t(t), enveloppe.data() + 32);
    qToLittleEndian<uint32_t>(uint32_t(n), enveloppe.data() + 36);
  }
  kol::TChiffreurClientServeur chiffreur(QStringLiteral("cle de fuzz"));
  try {
    const int32_t n =
        kol::TChiffreurClientServeur::TailleApresDechiffrement(enveloppe.constData(), int32_t(enveloppe.size()));
    QByteArray clair(n, '\0');
    chiffreur.TryDechiffrer(enveloppe.constData(), int32_t(enveloppe.size()), n, clair.data());
  } catch (const kol::EExceptionChiffrement&) {}
  if (mode & 2) {
    const QByteArray source(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
    if (chiffreur.Dechiffrer(chiffreur.Chiffrer(source)) != source) std::abort();
  }
  return 0;
}
