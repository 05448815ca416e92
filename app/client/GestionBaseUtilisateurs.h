#pragma once
// The users base of the process: created empty at start-up, then replaced by the one the server sends or a file
// holds. A stream is read into a temporary base first and taken over article by article, so a stream that fails
// leaves the live base as it was.
#include "core/object/Ressources.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/base/NetBaseInterfaces.h"
#include "net/client/UtilisateurConnecte.h"
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace kol {

class TBaseXiUtilisateurs;
class TNetBaseUtilisateurs;
class TInstanciateurBaseUTI;

KOL_RS_DECLARER(GestionBaseUtilisateurs_RS_LectureImpossible_S);
KOL_RS_DECLARER(GestionBaseUtilisateurs_RS_LectureSeule_S);
KOL_RS_DECLARER(GestionBaseUtilisateurs_RS_EnCoursDUtilisation_S);
KOL_RS_DECLARER(GestionBaseUtilisateurs_RS_DroitsEcriture_S);
KOL_RS_DECLARER(GestionBaseUtilisateurs_RS_RelectureApresRemplacement);

// What to say when the users-base file cannot be opened in any mode asked: raises EExceptionVerrouillageFichier
// about the first file that failed.
class TGestionnaireResultatVerrouillageFichierUTI : public TObjetInterfacable,
                                                    public virtual IGestionnaireResultatVerrouillage {
  KOL_CLASSE(TGestionnaireResultatVerrouillageFichierUTI, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireResultatVerrouillage)
  explicit TGestionnaireResultatVerrouillageFichierUTI(bool liberationAutomatique = true)
      : TObjetInterfacable(liberationAutomatique)
  {}
  void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, const QStringList& AEchecs,
                      TypeModeOuvertureFichier ASuivant) override;
  void OuvertureReussie(TNetBase*, TypeModeOuvertureFichier) override {}
  // The text for that file: read-only, in use, or not writable at all.
  static QString TexteEchec(const QString& AFichier);
};

// Builds the users bases of the product's client: kind 0 the live base, 1 a temporary one.
class TInstanciateurBaseUTIKOLClient {
public:
  explicit TInstanciateurBaseUTIKOLClient(uint8_t AGenreClient = 2) : GenreClient(AGenreClient) {}
  // Single-profile, with the product's initial-articles managers.
  std::unique_ptr<TBaseXiUtilisateurs> CreerBase(int32_t AGenre) const;
  uint8_t GenreClient;
};

class TGestionBaseUtilisateurs : public TObjetInterfacable,
                                 public virtual IGestionBaseUtilisateurs,
                                 public virtual IGestionNetBaseUtilisateurs {
  KOL_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
  // A file name is taken in the program's folder; none leaves NomFichier empty.
  explicit TGestionBaseUtilisateurs(const QString& ANomFichier = {}, bool liberationAutomatique = true);
  ~TGestionBaseUtilisateurs() override;

  TBaseXi* BaseUtilisateurs() override;
  TBaseXiUtilisateurs* GetBase() const { return FBase.get(); }
  void CreerBase() override;
  // Idempotent.
  void LibererBase() override;
  std::unique_ptr<TBaseXiUtilisateurs> CreerBaseTemporaire() const { return FInstanciateur.CreerBase(1); }

  // In the current layout: the whole base, or only its tables of users and rights.
  void Ecrire(QIODevice* AFlux, bool APartiel) override;
  // From the stream's start, at most cTailleMaxBaseUtilisateurs bytes; direct or not, through a temporary base.
  void Lire(QIODevice* AFlux, bool ADirect) override;
  // A partial stream holds the tables of users and rights only.
  void LireDansBaseTemporaire(QByteArrayView AOctets, bool APartiel = false);

  const QString& NomFichier() const { return FNomFichier; }
  void SetNomFichier(const QString& ANom) { FNomFichier = ANom; }
  // False without a file name, or when the file cannot be read or created (DernierMessage then says why, and an
  // error box showed it). A missing file is created in the current layout. With the check, the file must also be
  // writable when it was opened for writing.
  bool ChargerFichier(bool AVerifier);
  // True when the file was opened read-only (or read in the older layout), else when writing it once succeeds.
  bool VerifierEcriture();
  // The given file becomes the users-base file (written in the current layout), then the base is read again from
  // it; raises with the failure's message.
  bool RemplacerFichier(const QString& ANomFichier);
  TNetBaseUtilisateurs* GetNetBase() const { return FNetBase.get(); }
  const QString& DernierMessage() const { return FDernierMessage; }

private:
  bool OuvrirFichier(const QString& ANomFichier, const TypeModesOuverture& AModes, QString& AMessage);
  TNetBaseUtilisateurs& NetBaseFichier();

  TInstanciateurBaseUTIKOLClient FInstanciateur;
  IPtr<TInstanciateurBaseUTI> FInstanciateurNet;
  IPtr<IGestionnaireResultatVerrouillage> FVerrouillage;
  QString FNomFichier;
  QString FDernierMessage;
  std::unique_ptr<TBaseXiUtilisateurs> FBase;
  Possede<TNetBaseUtilisateurs> FNetBase;
};

} // namespace kol
