#pragma once
// Binary formatters: the byte form of everything the client stores or sends. Values are raw, little-endian, with no
// alignment and no type tag; the sized variant puts a u32 size before every raw value and turns named blocks into
// nested length-prefixed sub-streams.
#include "core/serial/Formatter.h"
#include <QBuffer>
#include <QtEndian>
#include <memory>
#include <vector>

namespace kol {

KOL_RS_DECLARER(BinaryFormatter_RS_TypeElementsInconnu_S);

struct IBinaryFormatter : virtual IFormatter {
  KOL_IID("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  using IFormatter::Read;
  using IFormatter::Write;
  // u32 size, then the stream's whole content from its first byte (the source is left at its end).
  virtual int32_t Write(QIODevice* flux) = 0;
  // u32 count, then that many bytes into the stream at its current position.
  virtual int32_t Read(QIODevice* flux) = 0;

protected:
  ~IBinaryFormatter() = default;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  KOL_CLASSE(TBinaryFormatter, TCustomFormatter)
  KOL_INTERFACES(TCustomFormatter, IBinaryFormatter)
  TBinaryFormatter(TEncodage encodage, bool leverExceptions, QIODevice* flux = nullptr, bool fluxPossede = false,
                   IInterface* conteneur = nullptr)
      : TCustomFormatter(encodage, leverExceptions, flux, fluxPossede, conteneur), FFluxActif(FFlux)
  {}
  explicit TBinaryFormatter(bool liberationAutomatique = false)
      : TCustomFormatter(liberationAutomatique), FFluxActif(FFlux)
  {}
  // Puts a memory stream's position back in step before it is left to its owner.
  ~TBinaryFormatter() override;

  using IBinaryFormatter::Read;
  using IBinaryFormatter::Write;

  // On a plain memory stream (QBuffer) the formatters move through its bytes themselves and put its own position in
  // step only when someone may look at it: here, when another stream is taken, and when the formatter goes. A caller
  // that holds the stream itself asks for it here again before reading its position or moving it.
  QIODevice* Flux() override;

  int32_t Write(bool v) override;
  int32_t Read(bool& v) override;
  int32_t Write(QChar v) override;
  int32_t Read(QChar& v) override;
  int32_t Write(int8_t v) override;
  int32_t Read(int8_t& v) override;
  int32_t Write(int16_t v) override;
  int32_t Read(int16_t& v) override;
  int32_t Write(int32_t v) override;
  int32_t Read(int32_t& v) override;
  int32_t Write(int64_t v) override;
  int32_t Read(int64_t& v) override;
  int32_t Write(uint8_t v) override;
  int32_t Read(uint8_t& v) override;
  int32_t Write(uint16_t v) override;
  int32_t Read(uint16_t& v) override;
  int32_t Write(uint32_t v) override;
  int32_t Read(uint32_t& v) override;
  int32_t Write(float v) override;
  int32_t Read(float& v) override;
  int32_t Write(double v) override;
  int32_t Read(double& v) override;
  int32_t Write(const TExtended& v) override;
  int32_t Read(TExtended& v) override;
  int32_t Write(TDateTime v) override { return Write(v.Valeur); }
  int32_t Read(TDateTime& v) override { return TCustomFormatter::Read(v); }
  int32_t Write(const QString& v) override;
  int32_t Read(QString& v) override;
  int32_t Write(TClasse v) override { return TCustomFormatter::Write(v); }
  int32_t Read(TClasse& v) override { return TCustomFormatter::Read(v); }
  int32_t Write(const TGUID& v) override;
  int32_t Read(TGUID& v) override;
  int32_t Write(const void* buffer, int32_t n) override { return EcrireOctets(buffer, n); }
  int32_t Read(void* buffer, int32_t n) override { return LireOctets(buffer, n); }
  // Adds enumerations, sets and dynamic arrays to the base's dispatch.
  int32_t Write(const void* adresse, const TInfoType& info) override;
  int32_t Read(void* adresse, const TInfoType& info) override;
  int32_t Write(QIODevice* flux) override;
  int32_t Read(QIODevice* flux) override;
  int32_t OuvrirBlocEcriture(const QString&) override { return 0; }
  int32_t OuvrirBlocLecture(const QString&) override { return 0; }
  int32_t FermerBlocEcriture() override { return 0; }
  int32_t FermerBlocLecture() override { return 0; }

  // Checked moves to and from the stream: a short write or read raises (LeverExceptions) or gives -1.
  int32_t EcrireOctets(const void* octets, int32_t n);
  int32_t LireOctets(void* octets, int32_t n);
  int64_t PositionFlux() override;
  // Bytes that Flux() can still deliver.
  int64_t OctetsRestants() override;
  // From a plain memory stream, without the sized variant's prefixes.
  const char* OctetsEnPlace(int32_t n) override;

protected:
  // A read error: raised with LeverExceptions, else -1.
  int32_t EchecLecture();
  int32_t EchecEcriture();
  // The stream as a plain memory stream, whose bytes the formatter may move itself; null for any other stream.
  QBuffer* Memoire(QIODevice* flux) { return flux == FFluxReconnu ? FMemoireReconnue : ReconnaitreMemoire(flux); }
  // The stream values go to (a block's buffer in the sized variant), its position not put in step.
  QIODevice* FluxActif() const { return FFluxActif; }
  // Leaves the stream to someone else: in step, and taken again at the next value.
  static void RelacherMemoire();

  QIODevice* FFluxActif;
  // A u32 size before every raw value (the sized variant).
  bool FAvecTaille = false;

private:
  template <class T>
  int32_t EcrireLE(T v);
  template <class T>
  int32_t LireLE(T& v);
  void RendreTexte();
  QBuffer* ReconnaitreMemoire(QIODevice* flux);

  QIODevice* FFluxReconnu = nullptr;
  QBuffer* FMemoireReconnue = nullptr;
  // Encoded text on its way to or from a stream that is not in memory, kept for the next string.
  QByteArray FTexte;
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
  KOL_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
  TBinaryFormatterWithSize(TEncodage encodage, bool leverExceptions, QIODevice* flux = nullptr,
                           bool fluxPossede = false, IInterface* conteneur = nullptr)
      : TBinaryFormatter(encodage, leverExceptions, flux, fluxPossede, conteneur)
  {
    FAvecTaille = true;
  }
  explicit TBinaryFormatterWithSize(bool liberationAutomatique = false) : TBinaryFormatter(liberationAutomatique)
  {
    FAvecTaille = true;
  }
  ~TBinaryFormatterWithSize() override;

  using TBinaryFormatter::Read;
  using TBinaryFormatter::Write;

  // Flux() is the buffer of the innermost open block, or the formatter's stream.
  int32_t TailleEnteteValeur() override { return 4; }
  // u32 n then the n bytes; a stored size other than n raises, or skips the stored value and gives -1.
  int32_t Write(const void* buffer, int32_t n) override;
  int32_t Read(void* buffer, int32_t n) override;
  int32_t OuvrirBlocEcriture(const QString& nom) override;
  int32_t OuvrirBlocLecture(const QString& nom) override;
  int32_t FermerBlocEcriture() override;
  int32_t FermerBlocLecture() override;
  int Profondeur() const { return FProfondeur; }

private:
  QBuffer* BufferProfondeur(int profondeur); // made or cleared
  void ChangerProfondeur(int profondeur);
  std::vector<std::unique_ptr<QBuffer>> FBuffers;
  int FProfondeur = 0;
};

// The abstract writer of zip archives; concrete writers live elsewhere.
class TCompresseurZip : public TObject {
  KOL_CLASSE(TCompresseurZip, TObject)
  TCompresseurZip() = default;
  // Create (name): called by the writer once constructed, since a constructor cannot reach its override.
  void Initialiser(const QString& nomFichierZip)
  {
    if (!nomFichierZip.isEmpty()) DefinirNomFichierZip(nomFichierZip);
  }
  virtual void DefinirNomFichierZip(const QString& nom) = 0;
  virtual bool AjouterFichier(const QString& nomFichier, bool avecBaseDirectory,
                              const QString& nomFichierDisque = QString()) = 0;
  virtual bool AjouterFichierDepuisStream(const QString&, QIODevice*, bool) { return false; }
};

// A UTF-8 formatter that raises, over a memory stream of its own holding the bytes (read from the start), under the
// serialisation context when one is given.
Possede<TBinaryFormatter> FormatterMemoire(const QByteArray& octets = {}, IInterface* contexte = nullptr);
// The bytes written to a formatter made by FormatterMemoire.
inline QByteArray OctetsMemoire(TBinaryFormatter& f)
{
  return static_cast<QBuffer*>(f.Flux())->data();
}

} // namespace kol
