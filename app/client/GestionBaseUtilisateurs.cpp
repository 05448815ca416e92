#include "app/client/GestionBaseUtilisateurs.h"
#include "core/object/Format.h"
#include "core/serial/Formatter.h"
#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/base/NetBaseUtilisateurs.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>

namespace kol {

KOL_RS(GestionBaseUtilisateurs_RS_LectureImpossible_S, u"Lecture de la base utilisateurs %s impossible");

std::unique_ptr<TBaseXiUtilisateurs> TInstanciateurBaseUTIKOLClient::CreerBase(int32_t AGenre) const
{
  auto b = TBaseXi::Creer<TBaseXiUtilisateurs>(AGenre);
  b->XiProfilServeur()->FixerModeMonoProfil(true);
  DeclarerArticlesInitiauxUtilisateursKOL(*b);
  return b;
}

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const QString& ANomFichier, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique)
{
  if (!ANomFichier.isEmpty()) FNomFichier = QDir(QCoreApplication::applicationDirPath()).filePath(ANomFichier);
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() = default;

TBaseXi* TGestionBaseUtilisateurs::BaseUtilisateurs()
{
  return FBase.get();
}

void TGestionBaseUtilisateurs::CreerBase()
{
  FBase = FInstanciateur.CreerBase(0);
}

void TGestionBaseUtilisateurs::LibererBase()
{
  FBase.reset();
}

void TGestionBaseUtilisateurs::Ecrire(QIODevice* AFlux, bool)
{
  if (!FBase) CreerBase();
  EcrireFluxBaseUtilisateurs(*FBase, AFlux);
}

void TGestionBaseUtilisateurs::Lire(QIODevice* AFlux, bool)
{
  if (!AFlux || !AFlux->seek(0)) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  const qint64 taille = AFlux->bytesAvailable();
  if (taille > cTailleMaxBaseUtilisateurs) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  const QByteArray octets = AFlux->read(taille);
  if (octets.size() != taille) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  LireDansBaseTemporaire(octets);
}

void TGestionBaseUtilisateurs::LireDansBaseTemporaire(QByteArrayView AOctets)
{
  std::unique_ptr<TBaseXiUtilisateurs> temporaire = CreerBaseTemporaire();
  LireBaseUtilisateurs(AOctets, *temporaire);
  if (!FBase) CreerBase();
  FBase->MarquerNonSynchronises();
  FBase->SynchroniserDepuis(*temporaire);
  // the built-in articles recognised and protected again, none created
  FBase->GererArticlesInitiaux(nullptr, true);
  FBase->SupprimerNonSynchronises();
}

bool TGestionBaseUtilisateurs::ChargerFichier(bool)
{
  FDernierMessage.clear();
  if (FNomFichier.isEmpty()) return false;
  try {
    QFile f(FNomFichier);
    if (!f.open(QIODevice::ReadOnly))
      throw Exception(Format(GestionBaseUtilisateurs_RS_LectureImpossible_S, {FNomFichier}));
    Lire(&f, false);
    return true;
  } catch (const Exception&) {
    FDernierMessage = Format(GestionBaseUtilisateurs_RS_LectureImpossible_S, {FNomFichier});
    return false;
  }
}

} // namespace kol
