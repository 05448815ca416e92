#pragma once
// The client's net-base cache on disk: the last stream received for each base and login mode, kept sealed in the
// exchange envelope under the user's cache folder, so that the next download brings only the blocks that changed.
// The fingerprints, skeleton and rebuilding are those of the lower-level cache, fed from the file.
#include "net/base/GestionCacheNetBase.h"
#include "net/transfert/CompressionFlux.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace kol {

class TNetBase;
class IProgressionNetBase;
struct IInformationApplication;
enum class TypeEvenementNetBase : uint8_t;

KOL_RS_DECLARER(GestionCacheNetBaseClient_RS_CacheSupprime);
KOL_RS_DECLARER(GestionCacheNetBaseClient_RS_CacheSupprime_S_S);

// Above this, a cache file is not read: no base of a school comes near it.
constexpr int64_t TailleMaxFichierCacheNetBase = int64_t(1) << 30;

// A name from server data usable as one file name inside a folder of ours: not empty, no separator, no ".." and
// no control character.
bool NomFichierAcceptable(const QString& ANom);
// False when the file is missing or cannot be opened; otherwise its bytes, or none with the reason when it is beyond
// the bound or reads short.
bool LireFichierBorne(const QString& AChemin, int64_t ATailleMax, QByteArray& AOctets, QString& ARaison);

class TGestionCacheNetBaseClient : public TObjetInterfacable, public virtual IGestionCacheNetBase {
  KOL_CLASSE(TGestionCacheNetBaseClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionCacheNetBase)
public:
  // The connected person's login mode (ML_*), asked at each use: part of the file name.
  using TSourceModeDeLogin = std::function<uint8_t()>;
  TGestionCacheNetBaseClient(IPtr<IInformationApplication> AInformationApplication,
                             IPtr<IListeNetFormatterClass> AFormatters, TSourceModeDeLogin AModeDeLogin);
  ~TGestionCacheNetBaseClient() override;

  // A file that cannot be opened, deciphered or read as a base is deleted and reported to the event journals.
  bool LireCache(const QString& ANomBase, QByteArray& AEmpreintes, std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                 Possede<TBinaryFormatter>& AFormatter) override;
  // The copy in a cache file's bytes; false, with the reason, when they hold no usable copy.
  bool LireCopie(const QString& ANomBase, const QByteArray& AOctets, QByteArray& AEmpreintes,
                 std::unique_ptr<TSqueletteNetFichier>& ASquelette, Possede<TBinaryFormatter>& AFormatter,
                 QString& ARaison);
  // When the copy last read does not rebuild the stream, its file is deleted too.
  void ReconstituerFlux(const QByteArray& AFluxMinimal, IFormatter* AFormatter, const TSqueletteNetFichier& ASquelette,
                        QByteArray& AFlux) override;
  // The base's copy is written when the base is closed (loaded flag cleared) with a version.
  void SurveillerNetBase(TNetBase* ANetBase);
  void EcrireCache(TNetBase* ANetBase, IProgressionNetBase* AProgression);
  QString GetNomFichierCache(TNetBase* ANetBase);
  // A stream as the net base writes it (its first 4 bytes left out), sealed into the file of that base name. False
  // when no file could be written.
  bool EcrireFlux(const QString& ANomBase, const QByteArray& AFlux);
  // The base's file name without its folder and extension.
  static QString NomBase(TNetBase* ANetBase);
  // Empty when there is no cache for that name: no folder, or a name that cannot name a file of ours.
  QString NomFichierCache(const QString& ANomBase);

  int64_t TailleMaxFichier = TailleMaxFichierCacheNetBase;
  int64_t TailleMaxFlux = TailleMaxFluxDecompresse;

private:
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  void Supprimer(const QString& AChemin, const QString& ARaison);

  IPtr<IInformationApplication> FInformationApplication;
  TSourceModeDeLogin FModeDeLogin;
  Possede<TGestionCacheNetBase> FMemoire;
  // The file behind the formatter LireCache gave last, deleted when it does not rebuild the stream.
  QString FDernierFichierLu;
  std::vector<TNetBase*> FSurveillees;
};

} // namespace kol
