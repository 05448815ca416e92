#pragma once
// The client's copy of the last stream received for each base. At the next download its fingerprints go to the
// server, which sends only the blocks that changed; the full stream is rebuilt from the copy and that minimal stream.
#include "net/base/NetDatabaseFormatter.h"
#include "net/format/BinaryFormatter.h"
#include <QByteArray>
#include <QHash>
#include <memory>

namespace kol {

struct IListeNetFormatterClass;

struct IGestionCacheNetBase : virtual IInterface {
  KOL_IID("{CD14FF61-FE97-40BB-A1E3-F0A3C7102417}");
  // True when a copy of the base is kept and its layout can be cut into blocks: then the fingerprints, the skeleton
  // and a formatter over the copy. Every output is cleared otherwise.
  virtual bool LireCache(const QString& ANomBase, QByteArray& AEmpreintes,
                         std::unique_ptr<TSqueletteNetFichier>& ASquelette, Possede<TBinaryFormatter>& AFormatter) = 0;
  // The full stream, or an empty array when the minimal stream does not rebuild it (the caller then downloads the
  // whole base).
  virtual void ReconstituerFlux(const QByteArray& AFluxMinimal, IFormatter* AFormatter,
                                const TSqueletteNetFichier& ASquelette, QByteArray& AFlux) = 0;

protected:
  ~IGestionCacheNetBase() = default;
};

// Fingerprints are taken on blocks of this size.
constexpr int32_t TailleBlocCacheNetBase = 32768;

// Keeps the copies in memory, one per base name.
class TGestionCacheNetBase : public TObjetInterfacable, public virtual IGestionCacheNetBase {
  KOL_CLASSE(TGestionCacheNetBase, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionCacheNetBase)
  // AFormatters: the product's formatter classes, which recognise a base stream.
  explicit TGestionCacheNetBase(IPtr<IListeNetFormatterClass> AFormatters);

  bool LireCache(const QString& ANomBase, QByteArray& AEmpreintes, std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                 Possede<TBinaryFormatter>& AFormatter) override;
  void ReconstituerFlux(const QByteArray& AFluxMinimal, IFormatter* AFormatter, const TSqueletteNetFichier& ASquelette,
                        QByteArray& AFlux) override;

  // The stream as the net base writes it, kept as the base's copy.
  void Conserver(const QString& ANomBase, const QByteArray& AFlux);
  void Oublier(const QString& ANomBase) { FCopies.remove(ANomBase); }

private:
  IPtr<IListeNetFormatterClass> FFormatters;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeur;
  QHash<QString, QByteArray> FCopies;
};

} // namespace kol
