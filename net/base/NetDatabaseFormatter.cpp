#include "net/base/NetDatabaseFormatter.h"
#include "core/object/Format.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/base/NetBase.h"
#include "net/files/NetFichier.h"
#include "net/format/CommandeModification.h"
#include "net/format/NetFichierObjet.h"
#include <QtEndian>
#include <algorithm>

namespace kol {

KOL_RS(NetDatabaseFormatter_RS_ErreurChargement_S, u"LireEnteteFichier %s : Erreur chargement");
KOL_RS(NetDatabaseFormatter_RS_NombreTablesLues, u"Nombre de tables lues inférieur au nombre de tables écrites");
KOL_RS(NetDatabaseFormatter_RS_NetDonneeInconnue_S,
       u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)");
KOL_RS(NetDatabaseFormatter_RS_DifferenceTaille_S, u"Différence de taille écrite et lue de la netdonnee %s");
KOL_RS(NetDatabaseFormatter_RS_ErreurLireCommande_S, u"LireCommande %s : Erreur chargement");

namespace {

const QString EtiquetteParametres = QStringLiteral("PARAM");
const QString EtiquetteDonnee = QStringLiteral("DATA");
const QString EtiquetteCommande = QStringLiteral("CMD");

} // namespace

TNetFichier* TNetDatabaseFormatter::FichierNet() const
{
  return dynamic_cast<TNetFichier*>(Fichier());
}

TNetBase* TNetDatabaseFormatter::NetBase() const
{
  TNetFichier* f = FichierNet();
  return f ? dynamic_cast<TNetBase*>(f->GetNetBase()) : nullptr;
}

QString TNetDatabaseFormatter::NomFichier() const
{
  TNetFichier* f = FichierNet();
  return f ? f->GetNomFichier() : QString();
}

void TNetDatabaseFormatter::LeverLecture(const TChaineRessource& rs, const QString& argument)
{
  throw EExceptionLectureStream(NouvelleErreur(Format(rs, {argument})));
}

void TNetDatabaseFormatter::LireExactement(void* octets, int64_t n, const TChaineRessource& rs, const QString& argument)
{
  if (OctetsRestants() < n || Read(octets, int32_t(n)) < 0) LeverLecture(rs, argument);
}

// ---- reading ----

void TNetDatabaseFormatter::LireEnteteFichier(IPtr<IResultat>& erreur)
{
  erreur.reset();
  FNombreDonneesLues = 0;
  const QString nom = NomFichier();
  uint8_t octets[TypeEnteteNetFichier::TailleOctets];
  LireExactement(octets, sizeof octets, NetDatabaseFormatter_RS_ErreurChargement_S, nom);
  FEnteteNetFichier.LireOctets(octets);
  FEnteteNetBase = TypeEnteteNetBase();
  if (GereEnteteNetBase()) {
    // Files of format 1.0 hold only the count.
    if (FEnteteNetFichier.VersionFichier != 1 || FEnteteNetFichier.SousVersionFichier != 0) {
      uint8_t base[TypeEnteteNetBase::TailleOctets];
      LireExactement(base, sizeof base, NetDatabaseFormatter_RS_ErreurChargement_S, nom);
      FEnteteNetBase.LireOctets(base);
    } else {
      uint8_t nombre[4];
      LireExactement(nombre, sizeof nombre, NetDatabaseFormatter_RS_ErreurChargement_S, nom);
      FEnteteNetBase.NombreNetDonnees = qFromLittleEndian<int32_t>(nombre);
    }
  }
  if (FConstructeur) FConstructeur->GererEnteteFichier(FEnteteNetFichier, GereEnteteNetBase(), FEnteteNetBase);
  // The parameter file carries the base's identifier and version. A base read from a stream learns its version
  // here and registers that version's data objects before any is read; the other files' headers, read after the
  // parameter file's data, must not register them again.
  TNetBase* base = FConstructeur ? nullptr : NetBase();
  if (base && Supports<INetFichierParametres>(Fichier())) {
    const QString identifiant = FEnteteNetBase.IdentifiantBase.VersChaine();
    if (!identifiant.isEmpty()) base->SetIdentifiantBase(identifiant);
    base->SetVersion(FEnteteNetFichier.VersionBase.VersVersion(), true);
    if (base->Etat(cEtatNetBaseLectureFluxAgrege)) base->ApresChangementVersion();
  }

  const qint64 positionEtiquette = Flux()->pos();
  QString etiquette;
  uint32_t longueur = 0;
  const bool leve = GetLeverExceptions();
  SetLeverExceptions(false);
  const bool lu = Read(etiquette) >= 0 && etiquette == EtiquetteParametres && Read(longueur) >= 0;
  SetLeverExceptions(leve);
  if (!lu || longueur > uint64_t(OctetsRestants())) LeverLecture(NetDatabaseFormatter_RS_ErreurChargement_S, nom);
  const qint64 debut = Flux()->pos();
  if (FConstructeur) {
    FConstructeur->FPositionSignature = positionEtiquette;
    FConstructeur->GererParametresBase(this, longueur, debut - positionEtiquette, positionEtiquette);
  } else if (auto parametres = Supports<INetFichierParametres>(Fichier())) {
    parametres->LireSectionParametres(this, erreur);
  } else {
    Flux()->seek(debut + longueur);
  }
  if (Flux()->pos() - debut != int64_t(longueur)) LeverLecture(NetDatabaseFormatter_RS_ErreurChargement_S, nom);
}

bool TNetDatabaseFormatter::EtiquetteSuivante(const QString& etiquette)
{
  const qint64 position = Flux()->pos();
  QString lue;
  const bool leve = GetLeverExceptions();
  SetLeverExceptions(false);
  const bool lu = Read(lue) >= 0;
  SetLeverExceptions(leve);
  if (lu && lue == etiquette) {
    if (FConstructeur) FConstructeur->FPositionSignature = position;
    return true;
  }
  Flux()->seek(position);
  return false;
}

bool TNetDatabaseFormatter::DonneeSuivante()
{
  if (EtiquetteSuivante(EtiquetteDonnee)) return true;
  if (GereEnteteNetBase() && FNombreDonneesLues != FEnteteNetBase.NombreNetDonnees)
    throw EExceptionLectureStream(NouvelleErreur(ChargerChaineRessource(NetDatabaseFormatter_RS_NombreTablesLues)));
  return false;
}

bool TNetDatabaseFormatter::CommandeSuivante()
{
  if (EtiquetteSuivante(EtiquetteCommande)) return true;
  // Bytes that do not open a command are the tail of a cut or damaged append, not the end of the file; a skeleton
  // keeps them as they are.
  if (!FConstructeur && OctetsRestants() > 0) LeverLecture(NetDatabaseFormatter_RS_ErreurLireCommande_S, NomFichier());
  return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& erreur)
{
  donnee = nullptr;
  erreur.reset();
  const qint64 positionEntete = Flux()->pos();
  QString nom, classe;
  uint32_t longueur = 0;
  Read(nom);
  Read(classe);
  Read(longueur);
  const qint64 debut = Flux()->pos();
  if (longueur > uint64_t(OctetsRestants())) LeverLecture(NetDatabaseFormatter_RS_DifferenceTaille_S, nom);
  if (FConstructeur) {
    FConstructeur->GererNetDonnee(this, nom, longueur, debut - positionEntete, positionEntete);
    ++FNombreDonneesLues;
    return;
  }
  TNetFichier* fichier = FichierNet();
  QString nomCourant = nom;
  // Names are those of the version the base was read with.
  if (auto* infos = fichier ? dynamic_cast<IInfosNetBase*>(fichier->GetNetBase()) : nullptr)
    TraduireNomNetDonnee(nom, infos->GetVersionOrigine(), nomCourant);
  else if (fichier && fichier->GetNetBase())
    TraduireNomNetDonnee(nom, fichier->GetNetBase()->GetVersion(), nomCourant);
  for (int32_t i = 0; fichier && !donnee && i < fichier->NombreNetDonnees(); ++i)
    if (fichier->GetNetDonnee(i)->Nom() == nomCourant) donnee = fichier->GetNetDonnee(i);
  if (donnee) {
    try {
      donnee->Deserialiser(this, TFSComplet::Classe());
    } catch (EExceptionDeserializationNetDonnee& e) {
      erreur = e.GetResultat();
    }
  } else {
    Flux()->seek(debut + longueur);
    erreur = NouvelleErreur(Format(NetDatabaseFormatter_RS_NetDonneeInconnue_S, {nom}));
  }
  ++FNombreDonneesLues;
  if (Flux()->pos() - debut != int64_t(longueur)) LeverLecture(NetDatabaseFormatter_RS_DifferenceTaille_S, nom);
}

void TNetDatabaseFormatter::LireCommande(TCommandeModification*& commande, IPtr<IResultat>& erreur)
{
  commande = nullptr;
  erreur.reset();
  const QString nom = NomFichier();
  const qint64 positionEntete = Flux()->pos();
  uint8_t octets[4];
  LireExactement(octets, sizeof octets, NetDatabaseFormatter_RS_ErreurLireCommande_S, nom);
  const uint32_t longueur = qFromLittleEndian<uint32_t>(octets);
  const qint64 debut = Flux()->pos();
  if (longueur > uint64_t(OctetsRestants())) LeverLecture(NetDatabaseFormatter_RS_ErreurLireCommande_S, nom);
  if (FConstructeur) {
    FConstructeur->GererCommande(this, longueur, debut - positionEntete, positionEntete);
    return;
  }
  Possede<TObject> lu(LireObjet(TFSFichierCommandes::Classe(), TCommandeModification::Classe()));
  if (Flux()->pos() - debut != int64_t(longueur)) LeverLecture(NetDatabaseFormatter_RS_ErreurLireCommande_S, nom);
  commande = dynamic_cast<TCommandeModification*>(lu.get());
  if (commande) lu.release();
}

int32_t TNetDatabaseFormatter::LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit)
{
  produit = GenreProduitFormatter();
  QIODevice* flux = Flux();
  if (!flux) return -1;
  const qint64 position = flux->pos();
  int32_t r = -1;
  try {
    if (flux->seek(0)) {
      const QByteArray octets = flux->read(TypeEnteteNetFichier::TailleOctets);
      if (octets.size() == TypeEnteteNetFichier::TailleOctets) {
        version = TypeEnteteNetFichier::DepuisOctets(octets).VersionBase.VersVersion();
        r = 1;
      }
    }
  } catch (const Exception&) {
    r = -1;
  }
  flux->seek(position);
  return r;
}

std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur)
{
  auto squelette = std::make_unique<TSqueletteNetFichier>();
  TConstructeurSquelette constructeur(squelette.get(), decoupeur);
  QIODevice* flux = Flux();
  const qint64 position = flux->pos();
  FConstructeur = &constructeur;
  try {
    flux->seek(0);
    IPtr<IResultat> erreur;
    LireEnteteFichier(erreur);
    while (DonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      LireNetDonnee(donnee, erreur);
    }
    while (CommandeSuivante()) {
      TCommandeModification* commande = nullptr;
      LireCommande(commande, erreur);
    }
  } catch (...) {
    FConstructeur = nullptr;
    Flux()->seek(position);
    throw;
  }
  FConstructeur = nullptr;
  // Through Flux(): the reads above reach the stream's own position only then.
  Flux()->seek(position);
  return squelette;
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(const TSqueletteNetFichier& squelette, IFormatter* cible,
                                                  const TypeGenresElementSquelette& genres, const QStringList& nomsOmis)
{
  using G = TypeGenreElementSquelette;
  const auto voulu = [&](G genre) { return genres.EstVide() || genres.Contient(genre); };
  const auto omis = [&](const TElementSquelette& e) {
    return !voulu(e.FGenre) || (e.FGenre == G::GES_NetDonnee && nomsOmis.contains(e.FNom));
  };
  const auto ecrire = [&](const char* octets, int64_t n) {
    if (cible->Write(octets, int32_t(n)) < 0)
      throw EExceptionEcritureFichier(NouvelleErreur(Format(NetFichier_RS_ErreurSurEcriture_S, {NomFichier()})));
  };
  QIODevice* flux = Flux();
  const qint64 position = flux->pos();
  try {
    if (voulu(G::GES_EnteteNetFichier)) {
      const QByteArray entete = squelette.FEnteteNetFichier.EnOctets();
      ecrire(entete.constData(), entete.size());
    }
    if (voulu(G::GES_EnteteNetBase) && squelette.FGestionEnteteNetBase) {
      TypeEnteteNetBase base = squelette.FEnteteNetBase;
      base.NombreNetDonnees = 0;
      for (const auto& e : squelette.FElementsSquelette)
        if (e->FGenre == G::GES_NetDonnee && !omis(*e)) ++base.NombreNetDonnees;
      // Files of format 1.0 hold only the count, as their reader expects.
      if (squelette.FEnteteNetFichier.VersionFichier == 1 && squelette.FEnteteNetFichier.SousVersionFichier == 0) {
        uint8_t nombre[4];
        qToLittleEndian<int32_t>(base.NombreNetDonnees, nombre);
        ecrire(reinterpret_cast<const char*>(nombre), sizeof nombre);
      } else {
        const QByteArray octets = base.EnOctets();
        ecrire(octets.constData(), octets.size());
      }
    }
    constexpr int64_t TailleCopie = 1 << 16;
    QByteArray tampon;
    for (const auto& e : squelette.FElementsSquelette) {
      if (omis(*e)) continue;
      if (e->FDebut < 0 || e->FTaille < 0 || e->FDebut > flux->size() || e->FTaille > flux->size() - e->FDebut ||
          !flux->seek(e->FDebut))
        throw EExceptionEcritureFichier(NouvelleErreur(Format(NetFichier_RS_ErreurSurEcriture_S, {NomFichier()})));
      for (int64_t reste = e->FTaille; reste > 0;) {
        tampon = flux->read(std::min(reste, TailleCopie));
        if (tampon.isEmpty())
          throw EExceptionEcritureFichier(NouvelleErreur(Format(NetFichier_RS_ErreurSurEcriture_S, {NomFichier()})));
        ecrire(tampon.constData(), tampon.size());
        reste -= tampon.size();
      }
    }
  } catch (...) {
    flux->seek(position);
    throw;
  }
  flux->seek(position);
}

// ---- writing ----

template <class Corps>
void TNetDatabaseFormatter::EcrireAvecLongueur(Corps&& corps)
{
  const qint64 position = Flux()->pos();
  Write(uint32_t(0));
  // Through Flux() each time: the writes reach the stream's own position only then.
  const auto patcher = [&] {
    const qint64 fin = Flux()->pos();
    if (!Flux()->seek(position) || Write(uint32_t(fin - position - 4)) < 0 || !Flux()->seek(fin))
      throw EExceptionEcritureFichier(NouvelleErreur(Format(NetFichier_RS_ErreurSurEcriture_S, {NomFichier()})));
  };
  try {
    corps();
  } catch (...) {
    patcher();
    throw;
  }
  patcher();
}

void TNetDatabaseFormatter::EcrireEnteteFichier(IPtr<IResultat>& erreur)
{
  erreur.reset();
  TNetFichier* fichier = FichierNet();
  try {
    TypeEnteteNetFichier entete;
    entete.Signature = Signature();
    entete.VersionFichier = 1;
    entete.SousVersionFichier = 1;
    if (fichier && fichier->GetNetBase())
      entete.VersionBase = TypeNetVersion::DepuisVersion(fichier->GetNetBase()->VersionProgramme());
    const QByteArray octets = entete.EnOctets();
    Write(octets.constData(), int32_t(octets.size()));
    if (GereEnteteNetBase()) {
      TypeEnteteNetBase base;
      base.NombreNetDonnees = fichier ? fichier->NombreNetDonnees() : 0;
      // Empty when the written base must not pass for the original.
      if (TNetBase* netBase = NetBase()) {
        QString identifiant;
        netBase->IdentifiantPourCopie(identifiant);
        base.IdentifiantBase = identifiant;
      }
      const QByteArray b = base.EnOctets();
      Write(b.constData(), int32_t(b.size()));
    }
    // Every file has the section, which the reader requires; only the parameter file fills it.
    Write(EtiquetteParametres);
    EcrireAvecLongueur([&] {
      if (auto parametres = Supports<INetFichierParametres>(Fichier()))
        parametres->EcrireSectionParametres(this, erreur);
    });
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const Exception& e) {
    throw EExceptionEcritureFichier(NouvelleErreur(e.Message()));
  }
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IResultat>& erreur)
{
  erreur.reset();
  Write(EtiquetteDonnee);
  Write(donnee->Nom());
  Write(donnee->ClassName());
  EcrireAvecLongueur([&] {
    try {
      donnee->Serialiser(this, TFSComplet::Classe());
    } catch (EExceptionSerializationNetDonnee& e) {
      erreur = e.GetResultat();
    }
  });
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* commande, IPtr<IResultat>& erreur)
{
  erreur.reset();
  try {
    Flux()->seek(Flux()->size());
    Write(EtiquetteCommande);
    EcrireAvecLongueur([&] { EcrireObjet(static_cast<TObject*>(commande), TFSFichierCommandes::Classe()); });
  } catch (const EExceptionEcritureCommande&) {
    throw;
  } catch (const Exception& e) {
    throw EExceptionEcritureCommande(NouvelleErreur(e.Message()));
  }
}

} // namespace kol
