#pragma once
// The bases the stand-in server hands out as streams: its published base (only the blocks that changed when the
// client sends the fingerprints of its copy), bases of previous years (nothing when the client's copy is current),
// archives and backups; and the previous-year bases clients send it.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include "net/transfert/GenreBaseDemandee.h"
#include "server/serveur/ScriptServeur.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace kol {
struct IListeNetFormatterClass;
} // namespace kol

namespace kol::serveur {

class TGestionnaireTransfertFluxServeur;

KOL_RS_DECLARER(BasesServeur_RS_AucuneBasePubliee);

struct TBaseServie {
  QString NomBase;
  // The year's label of a previous year's base, the date of an archive.
  QString Libelle;
  // The mark of the version a client keeps (previous years).
  QString Marque;
  QByteArray Octets;
};

// A previous-year base received, with what its request said.
struct TBaseAnneePrecedenteRecue {
  QString Nom;
  QString Texte;
  int64_t Valeur1 = 0;
  int64_t Valeur2 = 0;
  QByteArray Octets;
};

class TBasesServeur {
public:
  // Declares the producers of the three kinds of base and the consumer of previous-year bases. The script's
  // "empreinte-corrompue" spoils the next minimal stream; a request for the published base when none is published
  // raises "Aucune base publiée".
  void Installer(TGestionnaireTransfertFluxServeur& aTransferts, TScriptServeur& aScript);

  // The published base: its name and the base stream as the net base writes it without its first 4 bytes, cut
  // into blocks by the formatters given.
  void PublierBase(const QString& aNom, const QByteArray& aOctets, const IPtr<IListeNetFormatterClass>& aFormatters);
  const QString& NomPubliee() const { return FNomPubliee; }
  void AjouterBaseAnneePrecedente(const QString& aIdentifiant, const TBaseServie& aBase);
  void AjouterArchive(const QString& aIdentifiant, TypeGenreBaseDemandee aGenre, const TBaseServie& aBase);

  // What the last request for the published base asked, and how it was answered.
  QByteArray DernieresEmpreintes;
  QStringList DernieresTablesOmises;
  bool DernierFluxMinimal = false;
  // The marks the previous-year requests carried, in order.
  std::vector<QString> MarquesRecues;
  std::vector<TBaseAnneePrecedenteRecue> BasesRecues;

private:
  void ProduireBasePubliee(const QByteArray& aEmpreintes, const QStringList& aOmises, QByteArray& aOctets,
                           bool& aMinimal);

  TScriptServeur* FScript = nullptr;
  QString FNomPubliee;
  QByteArray FPubliee;
  IPtr<IListeNetFormatterClass> FFormatters;
  std::map<QString, TBaseServie> FAnneesPrecedentes;
  std::map<std::pair<QString, int>, TBaseServie> FArchives;
};

} // namespace kol::serveur
