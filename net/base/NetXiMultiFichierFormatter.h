#pragma once
// The formatters of the older layouts where each table lived in a file of its own, made of fixed-size record slots:
// without header (the first slot begins with four 0xFF bytes), with a 316-byte header inside the first slot, or with
// that header followed by the table's last ident and one empty slot. The table counts its own articles; the files
// carry no readable version.
#include "net/format/NetFormatter.h"

namespace kol {

KOL_RS_DECLARER(NetXiMultiFichierFormatter_RS_IdentifiantBaseDifferent_S);

class TNetBase;
class TNetFichier;

// The base file header (276 bytes), then the base identifier as an ANSI short string of 40 bytes.
constexpr int32_t cTailleEnteteMultiFichier = 316;
constexpr int32_t cPositionIdentifiantMultiFichier = 276;

// A file whose header is followed by the table's last ident (u32) and one record slot that holds no article.
struct INetXiMultiFichierAvecEnteteEtCompteur : virtual IInterface {
  KOL_IID("{E36C11E5-1189-48E5-A729-F89118467A6A}");

protected:
  ~INetXiMultiFichierAvecEnteteEtCompteur() = default;
};

class TNetXiMultiFichierFormatter : public TNetFormatter {
  KOL_CLASSE(TNetXiMultiFichierFormatter, TNetFormatter)
  using TNetFormatter::TNetFormatter;

  static TEncodage EncodageParDefaut() { return TEncodage::Ansi; }

  void LireEnteteFichier(IPtr<IResultat>& erreur) override;
  // Each file holds one table: true the first time only.
  bool DonneeSuivante() override;
  // The file's first data object, read in the complete format; its read errors are returned.
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& erreur) override;
  int32_t LireVersionFichier(TypeVersion&, TypeProduitVarnholt&) override { return -4; }

protected:
  TNetFichier* FichierNet() const;
  TNetBase* NetBase() const;
  QString NomFichier() const;

private:
  int32_t FNombreDonnees = 0;
};

class TNetXiMultiFichierSansEnteteFormatter : public TNetXiMultiFichierFormatter {
  KOL_CLASSE(TNetXiMultiFichierSansEnteteFormatter, TNetXiMultiFichierFormatter)
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;

  // The format word 0xFFFF, and the first four bytes of the stream all 0xFF (the position is kept).
  static bool FormatReconnu(uint16_t motFormat, const QString& extension, IFormatter* formatter);
};

// Product formatters give their signature: SignatureClasse, Signature, and FormatReconnu comparing the format word
// with it.
class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter {
  KOL_CLASSE(TNetXiMultiFichierAvecEnteteFormatter, TNetXiMultiFichierFormatter)
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;

  virtual uint16_t Signature() = 0;
  // A short header raises; a base identifier other than the owner base's is returned as the error.
  void LireEnteteFichier(IPtr<IResultat>& erreur) override;
  int32_t TailleEnteteFichier() override { return cTailleEnteteMultiFichier; }
};

class TNetXiMultiFichierAvecEnteteEtCompteurFormatter : public TNetXiMultiFichierAvecEnteteFormatter,
                                                        public virtual INetXiMultiFichierAvecEnteteEtCompteur {
  KOL_CLASSE(TNetXiMultiFichierAvecEnteteEtCompteurFormatter, TNetXiMultiFichierAvecEnteteFormatter)
  KOL_INTERFACES(TNetXiMultiFichierAvecEnteteFormatter, INetXiMultiFichierAvecEnteteEtCompteur)
  using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;
};

} // namespace kol
