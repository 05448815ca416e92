#pragma once
// Formatters: objects that write and read primitive values, class references and whole serialisable objects to and
// from a stream. Every operation answers the number of bytes moved (size words included), or -1 when it failed and
// the formatter does not raise. Serialisation formats decide which part of an object a write or read covers.
#include "core/object/Exception.h"
#include "core/object/MetaInfo.h"
#include "core/serial/InfoType.h"
#include "core/object/Ressources.h"
#include "core/object/DateTime.h"
#include "core/values/Extended.h"
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>

namespace kol {

KOL_RS_DECLARER(Serialisation_RS_ErreurLectureFlux);
KOL_RS_DECLARER(Serialisation_RS_ErreurEcritureFlux);
KOL_RS_DECLARER(Serialisation_RS_MetaInfoManquante_S);
KOL_RS_DECLARER(Serialisation_RS_EcritureTypeInconnu_SS);
KOL_RS_DECLARER(Serialisation_RS_LectureTypeInconnu_SS);
KOL_RS_DECLARER(Serialisation_RS_ClasseInattendue_SS);

// Text encoding of a formatter's strings: UTF-8 on the wire and in network files, the system's ANSI code page
// (Windows-1252) in older base-file layouts.
enum class TEncodage : uint8_t { UTF8, Ansi };

struct IFormatter;
class TCustomFormatSerialisation;
// A format "class": one stateless instance per format (TFSComplet::Classe() ...).
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// Objects and interfaces by name, handed by a formatter to what it reads. Names are compared exactly.
struct IContexteSerialisation : virtual IInterface {
  KOL_IID("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  virtual TObject* ObjetParNom(const QString& nom) = 0;                  // EListError "Elément introuvable"
  virtual void EnregistrerObjet(const QString& nom, TObject* objet) = 0; // nil removes the name
  virtual IPtr<IInterface> InterfaceParNom(const QString& nom) = 0;
  virtual void EnregistrerInterface(const QString& nom, IInterface* intf) = 0;

protected:
  ~IContexteSerialisation() = default;
};

struct IFormatterTypesSimples : virtual IInterface {
  KOL_IID("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");
  // Integer is LongInt (int32_t), Cardinal is LongWord (uint32_t), Real is Double: one overload each.
  // Reads store into the variable only when they succeed.
  virtual int32_t Write(bool v) = 0;
  virtual int32_t Read(bool& v) = 0;
  virtual int32_t Write(QChar v) = 0;
  virtual int32_t Read(QChar& v) = 0;
  virtual int32_t Write(int8_t v) = 0;
  virtual int32_t Read(int8_t& v) = 0;
  virtual int32_t Write(int16_t v) = 0;
  virtual int32_t Read(int16_t& v) = 0;
  virtual int32_t Write(int32_t v) = 0;
  virtual int32_t Read(int32_t& v) = 0;
  virtual int32_t Write(int64_t v) = 0;
  virtual int32_t Read(int64_t& v) = 0;
  virtual int32_t Write(uint8_t v) = 0;
  virtual int32_t Read(uint8_t& v) = 0;
  virtual int32_t Write(uint16_t v) = 0;
  virtual int32_t Read(uint16_t& v) = 0;
  virtual int32_t Write(uint32_t v) = 0;
  virtual int32_t Read(uint32_t& v) = 0;
  virtual int32_t Write(float v) = 0;
  virtual int32_t Read(float& v) = 0;
  virtual int32_t Write(double v) = 0;
  virtual int32_t Read(double& v) = 0;
  virtual int32_t Write(const TExtended& v) = 0;
  virtual int32_t Read(TExtended& v) = 0;
  virtual int32_t Write(TDateTime v) = 0;
  virtual int32_t Read(TDateTime& v) = 0;
  virtual int32_t Write(const QString& v) = 0;
  virtual int32_t Read(QString& v) = 0;
  virtual int32_t Write(TClasse v) = 0;
  virtual int32_t Read(TClasse& v) = 0;
  virtual int32_t Write(const TGUID& v) = 0;
  virtual int32_t Read(TGUID& v) = 0;
  // Raw buffer of n bytes.
  virtual int32_t Write(const void* buffer, int32_t n) = 0;
  virtual int32_t Read(void* buffer, int32_t n) = 0;
  // A value described by its type information.
  virtual int32_t Write(const void* adresse, const TInfoType& info) = 0;
  virtual int32_t Read(void* adresse, const TInfoType& info) = 0;
  virtual int32_t OuvrirBlocEcriture(const QString& nom) = 0;
  virtual int32_t OuvrirBlocLecture(const QString& nom) = 0;
  virtual int32_t FermerBlocEcriture() = 0;
  virtual int32_t FermerBlocLecture() = 0;
  virtual QIODevice* Flux() = 0;
  // The stream's position and the bytes it still holds, as Flux()->pos() and Flux()->bytesAvailable() would say,
  // without handing the stream out (a formatter may keep a memory stream's position to itself until then).
  virtual int64_t PositionFlux() = 0;
  virtual int64_t OctetsRestants() = 0;
  // The next n raw bytes where they lie, taken, when the formatter reads them from memory as they stand; null
  // otherwise, with nothing taken (they are then read the usual way). Valid until the next operation.
  virtual const char* OctetsEnPlace(int32_t n) = 0;
  virtual TEncodage GetEncodage() = 0;
  virtual void SetEncodage(TEncodage e) = 0;
  virtual bool GetLeverExceptions() = 0;
  virtual void SetLeverExceptions(bool lever) = 0;

  // A literal would otherwise go to Write(bool).
  int32_t Write(const char*) = delete;
  int32_t Write(const char16_t*) = delete;

protected:
  ~IFormatterTypesSimples() = default;
};

struct IFormatter : virtual IFormatterTypesSimples {
  KOL_IID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  using IFormatterTypesSimples::Read;
  using IFormatterTypesSimples::Write;
  virtual IPtr<IContexteSerialisation> GetContexte() = 0;
  virtual void SetContexte(const IPtr<IContexteSerialisation>& contexte) = 0;
  // Class meta-information name then the object's own form in the format; "NIL" for none.
  virtual void EcrireObjet(IInterface* objet, TypeClasseFormatSerialisation format) = 0;
  // The object named by the stream, made only when its class derives from `attendue`; empty for "NIL".
  virtual void LireObjet(TypeClasseFormatSerialisation format, IPtr<IInterface>& objet,
                         TClasse attendue = TObject::Classe()) = 0;
  virtual void EcrireObjet(TObject* objet, TypeClasseFormatSerialisation format) = 0;
  // The object read as a plain reference owned by the caller (nil for "NIL").
  virtual TObject* LireObjet(TypeClasseFormatSerialisation format, TClasse attendue = TObject::Classe()) = 0;

protected:
  ~IFormatter() = default;
};

// The abstract formatter: typed dispatch, class references, objects; subclasses give the values their bytes.
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  KOL_CLASSE(TCustomFormatter, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IFormatterTypesSimples, IFormatter)
  // Nesting of objects (and blocks) read from a stream stops there: a read error.
  static constexpr int ProfondeurMaximale = 64;
  // Without a stream the formatter makes an in-memory one (QBuffer, open read-write) and owns it.
  TCustomFormatter(TEncodage encodage, bool leverExceptions, QIODevice* flux = nullptr, bool fluxPossede = false,
                   IInterface* conteneur = nullptr);
  explicit TCustomFormatter(bool liberationAutomatique = false);
  ~TCustomFormatter() override;

  using IFormatter::Read;
  using IFormatter::Write;

  QIODevice* Flux() override { return FFlux; }
  int64_t PositionFlux() override;
  int64_t OctetsRestants() override;
  const char* OctetsEnPlace(int32_t) override { return nullptr; }
  virtual int32_t EcrireMetaInfo(IMetaInfo* metaInfo);
  virtual int32_t LireMetaInfo(IPtr<IMetaInfo>& metaInfo);
  virtual int32_t TailleEnteteValeur() { return 0; }

  int32_t Write(TDateTime v) override { return Write(v.Valeur); }
  int32_t Read(TDateTime& v) override;
  int32_t Write(TClasse v) override;
  int32_t Read(TClasse& v) override;
  int32_t Write(const void* buffer, int32_t n) override;
  int32_t Read(void* buffer, int32_t n) override;
  int32_t Write(const void* adresse, const TInfoType& info) override;
  int32_t Read(void* adresse, const TInfoType& info) override;

  TEncodage GetEncodage() override { return FEncodage; }
  void SetEncodage(TEncodage e) override { FEncodage = e; }
  bool GetLeverExceptions() override { return FLeverExceptions; }
  void SetLeverExceptions(bool lever) override { FLeverExceptions = lever; }

  IPtr<IContexteSerialisation> GetContexte() override { return FContexte; }
  void SetContexte(const IPtr<IContexteSerialisation>& contexte) override { FContexte = contexte; }
  void EcrireObjet(IInterface* objet, TypeClasseFormatSerialisation format) override;
  void LireObjet(TypeClasseFormatSerialisation format, IPtr<IInterface>& objet,
                 TClasse attendue = TObject::Classe()) override;
  void EcrireObjet(TObject* objet, TypeClasseFormatSerialisation format) override;
  TObject* LireObjet(TypeClasseFormatSerialisation format, TClasse attendue = TObject::Classe()) override;

  static EReadError ErreurLecture();
  static EWriteError ErreurEcriture();

  // Sums step results; once a step failed (-1) the whole is -1.
  static void CumulerResultat(int32_t& total, int32_t etape)
  {
    if (total >= 0) total = etape < 0 ? -1 : total + etape;
  }

protected:
  // The common dispatch by type kind (ordinals, floats, class references, Int64, strings).
  int32_t WriteTypeBase(const void* adresse, const TInfoType& info);
  int32_t ReadTypeBase(void* adresse, const TInfoType& info);
  // Makes the object named by the meta-information (without automatic release); nil without an instanciator.
  // Raises EReadError when its class does not derive from `attendue`, before anything is made when the class is known.
  Possede<TObject> InstancierVerifie(const IPtr<IMetaInfo>& metaInfo, TClasse attendue);

private:
  // Makes the in-memory stream (QBuffer, open read-write) the formatter owns.
  void FluxMemoire();

protected:
  QIODevice* FFlux = nullptr;
  std::unique_ptr<QIODevice> FFluxPossede; // the stream, when the formatter frees it with itself
  bool FLeverExceptions = true;
  TEncodage FEncodage = TEncodage::UTF8;
  IPtr<IContexteSerialisation> FContexte;
  int FProfondeurObjets = 0;
};

// Serialisation formats: used as classes, never as objects of their own. Each asks the object for its interface
// and calls it with (formatter, format class).
class TCustomFormatSerialisation {
public:
  virtual ~TCustomFormatSerialisation() = default;
  virtual void Serialiser(IInterface* objet, IFormatter* formatter) const = 0;
  virtual void Deserialiser(IInterface* objet, IFormatter* formatter) const = 0;
  virtual const char* NomFormat() const = 0;

  // Through the object's IInterface; an object without one is skipped.
  static void SerialiserObjet(TypeClasseFormatSerialisation format, TObject* objet, IFormatter* formatter);
  static void DeserialiserObjet(TypeClasseFormatSerialisation format, TObject* objet, IFormatter* formatter);
};

// Unit finalisations call it with "Finalisation du module <unit>."; it does nothing.
void TracerFinalisationModule(const QString& texte);

} // namespace kol
