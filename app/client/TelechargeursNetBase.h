#pragma once
// The three base downloaders the logged-in state may ask for: the server's published base (through the net-base
// cache), a base of a previous year (with its own sealed copy on the workstation) and an archive or a backup.
#include "app/client/InterfacesConnexion.h"
#include "core/object/Ressources.h"
#include "net/transfert/CompressionFlux.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QStringList>

namespace kol {

struct IGestionCacheNetBase;
struct IGestionnaireTransfertFluxClient;
struct IInformationApplication;

KOL_RS_DECLARER(TelechargeursNetBase_RS_Annee_S);
KOL_RS_DECLARER(TelechargeursNetBase_RS_Archive_S);
KOL_RS_DECLARER(TelechargeursNetBase_RS_Sauvegarde_S);
KOL_RS_DECLARER(TelechargeursNetBase_RS_CopieLocaleAbsente_S);

// Above this, a previous-year cache file is not read.
constexpr int64_t TailleMaxFichierCacheAnneePrecedente = int64_t(1) << 30;

class TTelechargeurNetBaseServeurPublie : public TObjetInterfacable, public virtual ITelechargeurNetBase {
  KOL_CLASSE(TTelechargeurNetBaseServeurPublie, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITelechargeurNetBase)
public:
  // The cache may be nil.
  TTelechargeurNetBaseServeurPublie(IPtr<IGestionCacheNetBase> ACache, const QString& AIdentifiantBase,
                                    const QStringList& ATables);
  // No title.
  void Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                   uint32_t AIdentEtendu, std::unique_ptr<QIODevice>& AFluxBase,
                   std::unique_ptr<QIODevice>& AFluxParametresUtilisateur, QString& ATitre) override;

private:
  IPtr<IGestionCacheNetBase> FCache;
  QString FIdentifiantBase;
  QStringList FTables;
};

class TTelechargeurNetBaseAnneePrecedente : public TObjetInterfacable, public virtual ITelechargeurNetBase {
  KOL_CLASSE(TTelechargeurNetBaseAnneePrecedente, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITelechargeurNetBase)
public:
  // AOption: 0 from the logged-in state, 1 from the previous-years screen.
  TTelechargeurNetBaseAnneePrecedente(IPtr<IGestionnaireTransfertFluxClient> ATransfert,
                                      const QString& AIdentifiantBase, IPtr<IInformationApplication> AInformation,
                                      uint8_t AOption);
  // A copy kept on the workstation that the server says is current is used instead of the bytes; one that cannot
  // be read or opened is deleted and the whole base downloaded, then kept anew. Failures to keep it are ignored.
  void Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                   uint32_t AIdentEtendu, std::unique_ptr<QIODevice>& AFluxBase,
                   std::unique_ptr<QIODevice>& AFluxParametresUtilisateur, QString& ATitre) override;

  // "<cache>/<application>-<v1>-<v2>/<identifier>.cbap"; empty when the identifier cannot name a file of ours or
  // there is no cache folder.
  QString NomFichierCache() const;
  // The copy's file: the mark as a string, a 64-bit length, then the envelope sealed over the zlib-compressed base.
  // The folder is made 0700 and the file 0600. False when nothing was written.
  bool EcrireCache(const QString& AMarque, const QByteArray& ABase) const;

  // The mark a copy's file starts with; empty when it cannot be read.
  static QString MarqueCopie(const QByteArray& AFichier);
  // The base a copy's file holds. Raises Exception on any fault of its layout, envelope or compression; nothing is
  // read beyond the bytes given, nor decompressed beyond ATailleMax.
  static QByteArray BaseCopie(const QByteArray& AFichier, int64_t ATailleMax = TailleMaxFluxDecompresse);

  int64_t TailleMaxFichier = TailleMaxFichierCacheAnneePrecedente;

private:
  // The base from the copy or the server; false when the copy failed and the download must start again without it.
  bool Recuperer(IProgression* AProgression, bool AAvecCache, QString& ANom, QString& ALibelle, QByteArray& ABase);

  IPtr<IGestionnaireTransfertFluxClient> FTransfert;
  QString FIdentifiantBase;
  IPtr<IInformationApplication> FInformation;
  uint8_t FOption = 0;
};

class TTelechargeurNetBaseArchivee : public TObjetInterfacable, public virtual ITelechargeurNetBase {
  KOL_CLASSE(TTelechargeurNetBaseArchivee, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITelechargeurNetBase)
public:
  // AGenre: GBD_BaseArchive or GBD_BaseSauvegarde.
  TTelechargeurNetBaseArchivee(IPtr<IGestionnaireTransfertFluxClient> ATransfert, const QString& AIdentifiant,
                               TypeGenreBaseDemandee AGenre);
  // No bytes: no title and no base stream. The user-parameters stream holds four zero bytes.
  void Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                   uint32_t AIdentEtendu, std::unique_ptr<QIODevice>& AFluxBase,
                   std::unique_ptr<QIODevice>& AFluxParametresUtilisateur, QString& ATitre) override;

private:
  IPtr<IGestionnaireTransfertFluxClient> FTransfert;
  QString FIdentifiant;
  TypeGenreBaseDemandee FGenre;
};

} // namespace kol
