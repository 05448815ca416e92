#pragma once
// The network tables shared by the maker's products: their stored layout (tags, typed records, empty 0xFF slots)
// follows the product kind and the version of the base being read. The school base's tables also count the articles
// of the older layouts where each table lived in a file of its own.
#include "core/values/InformationApplication.h"
#include "net/base/NetXiTrans.h"

namespace kol {

KOL_RS_DECLARER(NetXiCommunProduits_RS_ErreurLectureEnteteDonnee_S);

// The older formatter of the sibling marks product: it knows how many articles each data object holds.
struct IFormatterMarvikAncien : virtual IInterface {
  KOL_IID("{EAF31D3A-D585-4864-993E-1DE9AE09BC14}");
  virtual uint32_t NombreArticlesDonnee(const QString& ANomDonnee) = 0;

protected:
  ~IFormatterMarvikAncien() = default;
};

class TNetXiCommunProduits : public TNetXiMonoFichier {
  KOL_SERIALISABLE(TNetXiCommunProduits, TNetXiMonoFichier)
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // The defaults, then bytes 1 to 3 from the owner net base's product kind and version.
  void Options(TypeOptionsNetTable& options) override;
  // Bytes 1 to 3 for a product kind and a base version; the other bytes are left as they are.
  static void OptionsProduit(TypeProduitVarnholt AProduit, const TypeVersion& AVersion, TypeOptionsNetTable& options);
};

class TNetXiBri : public TNetXiCommunProduits {
  KOL_SERIALISABLE(TNetXiBri, TNetXiCommunProduits)
  // The school base is kept when the base given is one.
  TNetXiBri(TObject* AProprietaire, const TypeVersion& AVersion, int32_t ANombreNumeros, const QString& ANom,
            TXiClientServeur_* ATable, TBaseXi* ABase);

  // The entry count (and, with a counter, the last ident) of a single-file table, of the marks product's older
  // files, or of a one-file-per-table layout; counts never exceed what the stream still holds.
  void LireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override;

  // The owner's base when it is a school base (a TBaseXiBri), else nil.
  TBaseXi* BaseXiBri() const { return FBaseXiBri; }

private:
  TBaseXi* FBaseXiBri = nullptr;
};

} // namespace kol
