#pragma once
// The formatters of the product's base files, as the net-base cache and the client's bases choose among them. Only
// the current single-file base is read and written here.
#include "net/base/NetDatabaseFormatter.h"

namespace kol {

// The current single-file base of the product: the container recognised by its leading word 2896.
class TKolFormatterKOLMonoFichier : public TNetDatabaseFormatter {
  KOL_CLASSE(TKolFormatterKOLMonoFichier, TNetDatabaseFormatter)
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static constexpr uint16_t SignatureClasse = 0x0B50;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == SignatureClasse; }
  uint16_t Signature() override { return SignatureClasse; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
  TypeProduitVarnholt GenreProduitFormatter() override { return GenreProduit(); }
};

class TListeNetFormatterClassKolVane : public TListeNetFormatterClass {
  KOL_CLASSE(TListeNetFormatterClassKolVane, TListeNetFormatterClass)
  using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
  void Remplir() override;
};

} // namespace kol
