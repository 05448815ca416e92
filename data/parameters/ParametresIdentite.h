#pragma once
// The establishment's identity images kept in the base: the head's and the deputy's signatures and the stamp. They
// travel as the bytes of a bitmap file in a serialisable stream, and are decoded within bounds.
#include "core/xi/Publication.h"
#include <QByteArray>
#include <QImage>
#include <array>
#include <cstdint>

namespace kol {

// The bytes of a bitmap file; an empty image gives no bytes.
QByteArray EcrireImageIdentite(const QImage& image);
// Bitmap files only, of at most TailleMaxImageIdentite bytes and DimensionMaxImageIdentite pixels a side, decoded
// under an allocation limit. No bytes give an empty image. False, the image emptied, for anything else.
bool LireImageIdentite(const QByteArray& octets, QImage& image);
inline constexpr int64_t TailleMaxImageIdentite = 48 * 1024 * 1024;
inline constexpr int32_t DimensionMaxImageIdentite = 4096;

class TParametresIdentite : public TParametresBase {
  KOL_CLASSE(TParametresIdentite, TParametresBase)
  TParametresIdentite();

  // Three empty images.
  void InitialiserValeursParDefaut() override;
  // Under the unnamed value, a stream holding a bitmap file; without that value nothing changes. A value that is not a
  // stream, a stream that is no readable bitmap within bounds, or an unknown property raise
  // EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  // 15, 16, 17: the image stored as it travels (a bitmap file read back) and sent, without comparison; one larger than
  // the bounds raises EModificationParametresIncorrecte.
  void ModifierBitmapSignature(const QImage& image);
  void ModifierBitmapSignatureAdj(const QImage& image);
  void ModifierBitmapCachet(const QImage& image);

  const QImage& BitmapSignature() const { return FImages[0]; }
  const QImage& BitmapSignatureAdj() const { return FImages[1]; }
  const QImage& BitmapCachet() const { return FImages[2]; }

private:
  void ModifierImage(std::size_t indice, const QImage& image);
  std::array<QImage, 3> FImages;
};

} // namespace kol
