#pragma once
// The users base of the process: created empty at start-up, then replaced by the one the server sends or a file
// holds. A stream is read into a temporary base first and taken over article by article, so a stream that fails
// leaves the live base as it was.
#include "core/object/Ressources.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/UtilisateurConnecte.h"
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace kol {

class TBaseXiUtilisateurs;

KOL_RS_DECLARER(GestionBaseUtilisateurs_RS_LectureImpossible_S);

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

  // The whole base in the current layout, partial or not.
  void Ecrire(QIODevice* AFlux, bool APartiel) override;
  // From the stream's start, at most cTailleMaxBaseUtilisateurs bytes; direct or not, through a temporary base.
  void Lire(QIODevice* AFlux, bool ADirect) override;
  void LireDansBaseTemporaire(QByteArrayView AOctets);

  const QString& NomFichier() const { return FNomFichier; }
  void SetNomFichier(const QString& ANom) { FNomFichier = ANom; }
  // False without a file name, or when the file cannot be read (DernierMessage then says why).
  bool ChargerFichier(bool AVerifier);
  const QString& DernierMessage() const { return FDernierMessage; }

private:
  TInstanciateurBaseUTIKOLClient FInstanciateur;
  QString FNomFichier;
  QString FDernierMessage;
  std::unique_ptr<TBaseXiUtilisateurs> FBase;
};

} // namespace kol
