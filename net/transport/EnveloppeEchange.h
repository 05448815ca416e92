#pragma once
// The exchange envelope: AES-128-CBC content whose key and vector travel in a block wrapped with an RSA key pair,
// sealed with its private part and opened with its public part:
//   0    256 bytes  RSA (PKCS#1 v1.5, private-key operation) of the AES key then the vector (16 + 16 bytes)
//   256  u32        size N of the cipher text
//   260  N bytes    AES-128-CBC, PKCS#7 padded
// The pair is shared by every copy of the program, so the envelope hides files from a casual look only: what it
// seals is kept in the user's own folders as well.
#include "core/object/Ressources.h"
#include <QByteArray>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(EnveloppeEchange_RS_ProblemeDechiffrementCleAES);
KOL_RS_DECLARER(EnveloppeEchange_RS_EnveloppeInvalide);
KOL_RS_DECLARER(EnveloppeEchange_RS_CleRSAInvalide);

constexpr int32_t TailleBlocCleEnveloppe = 256;
constexpr int32_t TailleEnteteEnveloppe = TailleBlocCleEnveloppe + 4;

// The key pair, PEM text of its private part: a setting, the program's own pair unless set.
QByteArray CleEnveloppeEchange();
// Raises Exception "Paire de clés RSA invalide" unless the text holds a private RSA key of 2048 bits; an empty text
// restores the program's own pair.
void DefinirCleEnveloppeEchange(const QByteArray& pem);

// Raises EExceptionChiffrement when the library fails.
QByteArray ScellerEnveloppe(const QByteArray& clair);
// "Problème déchiffrement clé AES" when the key block does not open; "Enveloppe chiffrée invalide" when the sizes
// disagree with the bytes or the cipher text is refused. Nothing is read beyond the bytes given.
QByteArray OuvrirEnveloppe(const QByteArray& enveloppe);

} // namespace kol
