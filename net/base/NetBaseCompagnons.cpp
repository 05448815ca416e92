// The files that travel with a base besides its network files (same-name files and the users folder), copies of a
// base written elsewhere, the move of a base to new files, and the per-user parameter files.
#include "core/object/Format.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/base/NetBase.h"
#include "net/files/VHFile.h"
#include "net/format/BinaryFormatter.h"
#include "net/platform/InfosDisque.h"
#include "net/platform/ObjRegistre.h"
#include "platform/files/FichierPartage.h"
#include "platform/paths/Chemins.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace kol {

KOL_RS(NetBase_RS_ChargementParametresUtilisateur, u"Chargement des paramètres utilisateur");
KOL_RS(NetBase_RS_EnregistrementParametreUtilisateur, u"Enregistrement des paramètres utilisateurs");
KOL_RS(NetBase_RS_RefusVersionUlterieure, u"Cette base est illisible car enregistrée avec une version ultérieure !");
KOL_RS(NetBase_RS_RefusBaseMalCompactee,
       u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version de %s "
       u"pour pouvoir l'ouvrir dans %s.");
KOL_RS(NetBase_RS_ErreurCopieFichier, u"Erreur de copie du fichier %s en %s");
KOL_RS(NetBase_RS_CopieSurLaBaseSource, u"Appel EnregistrerUneCopieSous avec même fichier que la base source");
KOL_RS(NetBase_RS_SuppressionHomonymesImpossible, u"Impossible de supprimer les fichiers de meme nom avant écriture");
KOL_RS(NetBase_RS_ExceptionLectureParametresUtilisateurs, u"Exception (%s) en lisant les paramètres utilisateurs.");
KOL_RS(NetBase_RS_ExceptionLectureFluxParametresUtilisateurs,
       u"Exception (%s) en lisant le flux des paramètres utilisateurs.");

namespace {

const QString cUtilisateurs = QStringLiteral("UTILISATEURS");

QString Disque(const QString& chemin)
{
  return platform::VersCheminDisque(chemin);
}

// Where the file name starts: after the last "\", "/" or drive colon.
qsizetype DebutNom(const QString& chemin)
{
  qsizetype i = chemin.size();
  while (i > 0 && chemin[i - 1] != u'\\' && chemin[i - 1] != u'/' && chemin[i - 1] != u':') --i;
  return i;
}

QString DossierDe(const QString& chemin)
{
  return chemin.left(DebutNom(chemin));
}

QString SansExtension(const QString& chemin)
{
  return chemin.left(chemin.size() - TListeNetFormatterClass::ExtensionDe(chemin).size());
}

QString Absolu(const QString& chemin)
{
  return chemin.isEmpty() ? QString() : QDir::cleanPath(TFile::ExpandName(Disque(chemin)));
}

// Two names of the same file, the way the bases compare them: ignoring case.
bool MemeNom(const QString& a, const QString& b)
{
  return Absolu(a).compare(Absolu(b), Qt::CaseInsensitive) == 0;
}

// True when a folder or the file on the way from `racine` down to `chemin` is a symbolic link or "..", or when
// `chemin` does not lie under `racine` at all.
bool PasseParUnLien(const QString& racine, const QString& chemin)
{
  const QString r = Disque(racine), c = Disque(chemin);
  if (!c.startsWith(r)) return true;
  QString courant = r;
  for (const QString& partie : c.mid(r.size()).split(u'/', Qt::SkipEmptyParts)) {
    if (partie == QLatin1String("..")) return true;
    if (!courant.isEmpty() && !courant.endsWith(u'/')) courant += u'/';
    courant += partie;
    if (QFileInfo(courant).isSymLink()) return true;
  }
  return false;
}

// The regular files of a folder, in the order the system lists them; links are left out.
QStringList FichiersDe(const QString& dossier)
{
  QStringList r;
  const QDir d(dossier.isEmpty() ? QStringLiteral(".") : Disque(dossier));
  for (const QFileInfo& i : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted))
    r.append(i.fileName());
  return r;
}

bool EstFichierDe(const std::vector<TNetFichier*>& fichiers, const QString& chemin)
{
  for (TNetFichier* f : fichiers)
    if (f && MemeNom(f->GetNomFichier(), chemin)) return true;
  return false;
}

// Emptying an existing target is the check that it can be written; the source must not be emptied with it.
void VerifierCible(TNetFichier* fichier, const QString& cible)
{
  const auto echec = [&] {
    return EStreamError(Format(NetFichier_RS_ImpossibleCopier_S_S, {fichier->GetNomFichier(), cible}));
  };
  if (MemeNom(fichier->GetNomFichier(), cible)) throw echec();
  const QFileInfo info(cible);
  if (info.exists() && (info.isDir() || !platform::RemplacerFichier(cible, QByteArray()))) throw echec();
}

void Ajouter(IPtr<IResultat>& AErreur, const IPtr<IResultat>& AAutre)
{
  if (!AAutre) return;
  if (!AErreur)
    AErreur = AAutre;
  else
    AErreur->AjouterSousResultat(AAutre.get());
}

} // namespace

// ---- naming ----

QString TNetBase::DossierAnnexes(const QString& ANomFichierBase)
{
  return SoucheBase(ANomFichierBase);
}

QString TNetBase::DossierUtilisateurs(const QString& ANomFichierBase)
{
  const QString annexes = DossierAnnexes(ANomFichierBase);
  return annexes.isEmpty() ? QString() : annexes + u'\\' + cUtilisateurs;
}

void TNetBase::ExtensionsExclues(QStringList& AListe)
{
  AListe = {QStringLiteral(".sem"), QStringLiteral(".bak"), QStringLiteral(".tmp"),  QStringLiteral(".zip"),
            QStringLiteral(".sav"), QStringLiteral(".ivb"), QStringLiteral(".arch"), QStringLiteral(".cfg")};
}

void TNetBase::CheminParametresUtilisateur(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, QString& AChemin)
{
  AChemin = FichierUtilisateurBase(FNomFichier, uint8_t(AGenreUtilisateur), AIdentUtilisateur);
}

void TNetBase::CheminParametresImpression(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, QString& AChemin)
{
  AChemin = FichierImpressionBase(FNomFichier, uint8_t(AGenreUtilisateur), AIdentUtilisateur);
}

bool TNetBase::MessageRefusLecture(int32_t ACode, int32_t, QString& ATexte, QString& ADetail)
{
  ATexte.clear();
  ADetail.clear();
  switch (ACode) {
  case 3: ATexte = ChargerChaineRessource(NetBase_RS_RefusVersionUlterieure); return true;
  case 10: ATexte = ChargerChaineRessource(NetBase_RS_RefusBaseMalCompactee); return true;
  default: return false;
  }
}

// ---- companion files ----

QStringList TNetBase::ListerFichiersAnnexes(const QString& ANomFichierBase, const QStringList& AExtensions,
                                            const std::vector<TNetFichier*>* AFichiers, bool AAvecDossierUtilisateurs,
                                            bool AExclusion)
{
  QStringList r;
  const QString dossier = DossierDe(ANomFichierBase);
  const QString annexes = DossierAnnexes(ANomFichierBase);
  if (annexes.isEmpty()) return r;
  const QString nom = annexes.mid(dossier.size());
  if (AExclusion || !AExtensions.isEmpty()) {
    for (const QString& entree : FichiersDe(dossier)) {
      if (SansExtension(entree) != nom) continue;
      const bool listee = AExtensions.contains(TListeNetFormatterClass::ExtensionDe(entree), Qt::CaseInsensitive);
      if (listee == AExclusion) continue;
      const QString chemin = dossier + entree;
      if (AFichiers && EstFichierDe(*AFichiers, chemin)) continue;
      r.append(chemin);
    }
  }
  if (AAvecDossierUtilisateurs) {
    const QString utilisateurs = DossierUtilisateurs(ANomFichierBase);
    if (!PasseParUnLien(dossier, utilisateurs))
      for (const QString& entree : FichiersDe(utilisateurs)) r.append(utilisateurs + u'\\' + entree);
  }
  return r;
}

void TNetBase::CopierFichiersAnnexes(const QString& ASource, const QString& ACible, IPtr<IResultat>& AErreur,
                                     bool ACopieDepuisDisque, const QStringList* AAnnexes,
                                     const std::vector<TNetFichier*>* AFichiers)
{
  AErreur.reset();
  try {
    if (AFichiers && !AFichiers->empty()) {
      // Several files each keep their own extension under the target's name.
      const bool relatif = AFichiers->size() > 1;
      const QString cible = Disque(ACible);
      const auto cibleDe = [&](TNetFichier* f) { return relatif ? SansExtension(cible) + f->GetExtension() : cible; };
      for (TNetFichier* f : *AFichiers) VerifierCible(f, cibleDe(f));
      for (TNetFichier* f : *AFichiers) f->Copier(cible, ACopieDepuisDisque ? 1 : 0, relatif);
    }
    if (AAnnexes) {
      const QString source = DossierAnnexes(ASource), cible = DossierAnnexes(ACible);
      if (source.isEmpty() || cible.isEmpty()) return;
      for (const QString& chemin : *AAnnexes) {
        // Only what lies under the source's companion name, without a link or ".." on the way, is copied.
        if (!chemin.startsWith(source) || PasseParUnLien(DossierDe(ASource), chemin)) continue;
        if (!QFileInfo::exists(Disque(chemin))) continue;
        const QString destination = cible + chemin.mid(source.size());
        const QString dossier = Disque(DossierDe(destination));
        const auto echec = [&] { return Exception(Format(NetBase_RS_ErreurCopieFichier, {chemin, destination})); };
        if (PasseParUnLien(DossierDe(ACible), DossierDe(destination))) throw echec();
        if (!dossier.isEmpty() && !QDir().mkpath(dossier)) throw echec();
        if (!CopierFichier(Disque(chemin), Disque(destination), true)) throw echec();
      }
    }
  } catch (const Exception& e) {
    AErreur = NouvelleErreur(e.Message());
  }
}

bool TNetBase::AjouterFichiersAZip(const QString& ANomFichierBase, TCompresseurZip* AZip, const QStringList* AAnnexes,
                                   const std::vector<TNetFichier*>* AFichiers)
{
  bool r = true;
  try {
    if (AFichiers)
      for (TNetFichier* f : *AFichiers) r = f->AjouterAZip(AZip) && r;
    if (AAnnexes)
      for (const QString& chemin : *AAnnexes)
        r = !PasseParUnLien(DossierDe(ANomFichierBase), chemin) && AZip->AjouterFichier(Disque(chemin), true) && r;
  } catch (const Exception& e) {
    throw EExceptionNet(NouvelleErreur(e.Message()));
  }
  return r;
}

bool TNetBase::AjouterFichiersBaseAZip(const QString& ANomFichierBase, TCompresseurZip* AZip, bool AExclusion,
                                       bool AAvecDossierUtilisateurs, const QStringList& AExtensions)
{
  const QStringList annexes =
      ListerFichiersAnnexes(ANomFichierBase, AExtensions, nullptr, AAvecDossierUtilisateurs, AExclusion);
  return AjouterFichiersAZip(ANomFichierBase, AZip, &annexes, nullptr);
}

void TNetBase::CopierFichiers(const QString& ACible, IPtr<IResultat>& AErreur)
{
  const std::vector<TNetFichier*> fichiers = ListeFichiers();
  const bool depuisDisque = FModeOuverture != TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
  CopierFichiersAnnexes(FNomFichier, ACible, AErreur, depuisDisque, nullptr, &fichiers);
}

bool TNetBase::AjouterAZip(TCompresseurZip* AZip, const QStringList& AExtensions, bool AAvecDossierUtilisateurs,
                           bool AExclusion)
{
  const std::vector<TNetFichier*> fichiers = ListeFichiers();
  const QStringList annexes =
      ListerFichiersAnnexes(FNomFichier, AExtensions, &fichiers, AAvecDossierUtilisateurs, AExclusion);
  return AjouterFichiersAZip(FNomFichier, AZip, &annexes, &fichiers);
}

bool TNetBase::SupprimerFichiersBase()
{
  for (TNetFichier* f : ListeFichiers())
    if (!f->Supprimer()) return false;
  return true;
}

bool TNetBase::SupprimerBase()
{
  if (!SupprimerFichiersBase()) return false;
  const QString utilisateurs = DossierUtilisateurs(FNomFichier);
  // A users folder reached through a link is somebody else's folder.
  if (utilisateurs.isEmpty() || PasseParUnLien(DossierDe(FNomFichier), utilisateurs)) return true;
  QStringList chemins;
  const QDir d(Disque(utilisateurs));
  for (const QFileInfo& i :
       d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted))
    if (i.isSymLink() || !i.isDir()) chemins.append(i.filePath());
  SupprimerFichiers(chemins);
  return true;
}

// ---- copies and moves ----

void TNetBase::EnregistrerUneCopieSous(const QString& ACible, bool ASupprimerHomonymes, IPtr<IResultat>& AErreur)
{
  EnregistrerUneCopieSous(ACible, QStringList(), AErreur, ASupprimerHomonymes, false, false);
}

void TNetBase::EnregistrerUneCopieSous(const QString& ACible, const QStringList& AExtensions, IPtr<IResultat>& AErreur,
                                       bool ASupprimerHomonymes, bool AAvecDossierUtilisateurs, bool AExclusion)
{
  AErreur.reset();
  if (MemeNom(ACible, FNomFichier)) {
    AErreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_CopieSurLaBaseSource));
    return;
  }
  const QString cible = Absolu(ACible);
  QString message;
  if (!TDisqueInfos::LeDisqueEstPret(cible, false, &message)) {
    AErreur = NouvelleErreur(message);
    return;
  }
  Possede<TNetBase> copie(CreerCopie());
  copie->SetNomFichier(cible, false);
  if (ASupprimerHomonymes && !copie->SupprimerBase()) {
    AErreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_SuppressionHomonymesImpossible));
    return;
  }
  for (TNetFichier* f : copie->ListeFichiers()) {
    f->Creer(int32_t(TypeModeOuvertureFichier::GOF_LectureEcriture), AErreur);
    if (AErreur) return;
  }
  // A copy that could not be written is no copy: its errors are the answer.
  for (TNetFichier* f : copie->ListeFichiers()) {
    IPtr<IResultat> erreur;
    f->Ecrire(nullptr, nullptr, erreur);
    Ajouter(AErreur, erreur);
  }
  if (AErreur) return;
  if (PremierFichierOuvert() &&
      !MemeNom(SansExtension(cible) + TListeNetFormatterClass::ExtensionDe(FNomFichier), FNomFichier)) {
    const std::vector<TNetFichier*> fichiers = ListeFichiers();
    const QStringList annexes =
        ListerFichiersAnnexes(FNomFichier, AExtensions, &fichiers, AAvecDossierUtilisateurs, AExclusion);
    IPtr<IResultat> ignoree;
    CopierFichiersAnnexes(FNomFichier, cible, ignoree, false, &annexes, nullptr);
  }
  AErreur.reset();
}

void TNetBase::EnregistrerSous(const TypeModesOuverture& AModes, IProgressionNetBase* AProgression,
                               IPtr<IResultat>& AErreur, IGestionnaireResultatVerrouillage* AReceveur,
                               const TypeCibleEnregistrerSous* ACible, bool AAvecDossierUtilisateurs, bool AExclusion,
                               const QStringList& AExtensions, uint32_t AIdentUtilisateur, int32_t AGenreUtilisateur)
{
  AErreur.reset();
  Possede<TNetBase> copie(CreerCopie());
  const QString ancien = FNomFichier;
  const bool avaitNom = !ancien.isEmpty();
  QString cheminUtilisateur;
  QStringList annexes;
  if (avaitNom) {
    CheminParametresUtilisateur(AGenreUtilisateur, AIdentUtilisateur, cheminUtilisateur);
    const std::vector<TNetFichier*> fichiers = ListeFichiers();
    annexes = ListerFichiersAnnexes(ancien, AExtensions, &fichiers, AAvecDossierUtilisateurs, AExclusion);
  }
  copie->ActiverEtat(cEtatNetBaseEnregistrerSous);
  TypeModesOuverture modes = AModes;
  if (modes.empty()) copie->ModesOuvertureParDefaut(modes);

  QString cible;
  bool differe = false, extensionSeule = false;
  for (;;) {
    bool supprimer = false;
    if (!ACible || ACible->ModeChoix != 0) {
      QString nom;
      if (!ChoisirFichierEnregistrerSous(ACible ? ACible->NomPropose : ancien, nom, supprimer))
        throw EExceptionAbandonUtilisateur(IPtr<IResultat>());
      cible = nom;
    } else {
      cible = ACible->NomCible;
      supprimer = ACible->SupprimerHomonymes;
    }
    cible = Absolu(cible);
    differe = !MemeNom(cible, ancien);
    if (!differe) break;
    try {
      extensionSeule = avaitNom && MemeNom(SansExtension(cible), SansExtension(ancien));
      copie->SetNomFichier(cible, false);
      // A failed opening is raised by the result receiver, when it wants to; files left closed are opened again by
      // the write.
      copie->OuvrirFichiers(modes, 0, AReceveur);
      if (supprimer) {
        copie->FermerFichiers();
        copie->SupprimerFichiersBase();
        copie->OuvrirFichiers(modes, 0, AReceveur);
      }
      break;
    } catch (const Exception&) {
      copie->FermerFichiers();
      if (ACible && ACible->ModeChoix == 1) continue;
      throw;
    }
  }

  {
    auto fin = qScopeGuard([&] { DesactiverEtat(cEtatNetBaseDeplacement); });
    if (differe) {
      ActiverEtat(cEtatNetBaseDeplacement);
      if (extensionSeule && FFichiersAvantConversion) FFichiersAvantConversion->append(ancien);
      FermerFichiers();
      SetNomFichier(cible, false);
      const std::vector<TNetFichier*> fichiers = ListeFichiers(), copies = copie->ListeFichiers();
      for (size_t i = 0; i < fichiers.size() && i < copies.size(); ++i)
        fichiers[i]->SetFichierReseau(copies[i]->LacherFichierReseau());
      if (FFichiersAvantConversion) {
        for (const QString& nom : *FFichiersAvantConversion)
          annexes.removeIf([&](const QString& a) { return MemeNom(a, nom); });
        if (!extensionSeule) FFichiersAvantConversion.reset();
      }
    }
    // A conversion list still here goes with the next write, together with the former files it names.
    const bool listeConversion = FFichiersAvantConversion != nullptr;
    Enregistrer(AGenreUtilisateur, AIdentUtilisateur, AErreur, AReceveur, 1, AProgression);
    if (avaitNom && differe && !listeConversion) {
      // The user's parameters were just written under the new name.
      if (copie->GereParametresUtilisateur(false))
        annexes.removeIf([&](const QString& a) { return MemeNom(a, cheminUtilisateur); });
      IPtr<IResultat> erreur;
      CopierFichiersAnnexes(ancien, FNomFichier, erreur, true, &annexes, nullptr);
      Ajouter(AErreur, erreur);
    }
    if (differe) ApresEnregistrerSous(ancien, AProgression);
    if (AProgression) AProgression->Terminer();
    if (differe) MemoriserBaseRecente();
    fin.dismiss();
  }
  DesactiverEtat(cEtatNetBaseDeplacement);
}

// ---- user parameters ----

namespace {

// The user parameters are read and written through a network file over an object of the binary formatter class.
Possede<TNetFichier> FichierParametres(INetBaseDuFichier* ANetBase, Possede<TFichierReseau> AObjet, const QString& ANom)
{
  Possede<TNetFichier> f(Nouveau<TNetFichier>(ANetBase, ::kol::ClasseFormatter<TBinaryFormatter>(),
                                              TListeNetFormatterClass::ExtensionDe(ANom)));
  f->SetNomFichier(ANom);
  f->SetFichierReseau(std::move(AObjet));
  return f;
}

Possede<TNetFichier> FichierParametresEnMemoire(INetBaseDuFichier* ANetBase, QBuffer* AMemoire)
{
  return FichierParametres(
      ANetBase,
      Possede<TFichierReseau>(Nouveau<TFichierReseau>(AMemoire, ::kol::ClasseFormatter<TBinaryFormatter>(), false)),
      QString());
}

} // namespace

void TNetBase::ChargerParametresUtilisateur(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                            IProgressionNetBase* AProgression)
{
  if (AProgression) AProgression->SetTitre(ChargerChaineRessource(NetBase_RS_ChargementParametresUtilisateur));
  QString chemin;
  CheminParametresUtilisateur(AGenreUtilisateur, AIdentUtilisateur, chemin);
  IPtr<IResultat> erreur;
  // A file reached through a link is not the base's: as if there were none.
  if (!chemin.isEmpty() && !PasseParUnLien(DossierDe(FNomFichier), chemin) && QFileInfo(Disque(chemin)).isFile()) {
    try {
      const QString disque = Disque(chemin);
      Possede<TNetFichier> f(FichierParametres(
          this,
          Possede<TFichierReseau>(Nouveau<TFichierReseau>(disque, false, false, false,
                                                          ::kol::ClasseFormatter<TBinaryFormatter>(),
                                                          int32_t(TypeModeOuvertureFichier::GOF_LectureSeule))),
          disque));
      LireParametresUtilisateur(f.get(), AProgression, erreur);
      Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    } catch (const Exception&) {}
  } else {
    ParametresUtilisateurParDefaut(erreur);
  }
  Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  ApresParametresUtilisateur(erreur);
}

void TNetBase::EnregistrerParametresUtilisateurDe(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                  IProgressionNetBase* AProgression)
{
  QString chemin;
  CheminParametresUtilisateur(AGenreUtilisateur, AIdentUtilisateur, chemin);
  if (chemin.isEmpty() || PasseParUnLien(DossierDe(FNomFichier), chemin)) return;
  EnregistrerParametresUtilisateur(chemin, AProgression);
}

void TNetBase::EnregistrerParametresUtilisateur(const QString& AChemin, IProgressionNetBase* AProgression)
{
  if (AProgression) AProgression->SetTitre(ChargerChaineRessource(NetBase_RS_EnregistrementParametreUtilisateur));
  const QString chemin = Absolu(AChemin);
  if (chemin.isEmpty() || !TDisqueInfos::LeDisqueEstPret(chemin, false)) return;
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  // Written whole in memory first, so that a failure leaves the former file as it was.
  QBuffer memoire;
  memoire.open(QIODevice::ReadWrite);
  {
    Possede<TNetFichier> f(FichierParametresEnMemoire(this, &memoire));
    IPtr<IResultat> erreur;
    EcrireParametresUtilisateur(f.get(), erreur);
  }
  if (!platform::RemplacerFichier(chemin, memoire.data()))
    throw EExceptionEcritureFichier(NouvelleErreur(Format(NetFichierObjet_RS_ImpossibleCreerFichier_S, {chemin})));
}

void TNetBase::LireInfosUtilisateurDansStream(QIODevice* AFlux, IProgressionNetBase* AProgression,
                                              IPtr<IResultat>& AErreur)
{
  const QString entete = QStringLiteral("TNetBase.LireInfosUtilisateurDansStream");
  AErreur.reset();
  IPtr<IResultat> erreur;
  QBuffer memoire;
  memoire.open(QIODevice::ReadWrite);
  try {
    // The value's length is checked against the bytes left before anything is read.
    Possede<TBinaryFormatterWithSize> source(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, AFlux, false));
    source->Read(static_cast<QIODevice*>(&memoire));
  } catch (const Exception& e) {
    erreur = NouvelleErreur(Format(NetBase_RS_ExceptionLectureFluxParametresUtilisateurs, {e.Message()}));
  }
  const bool vide = memoire.size() == 0;
  if (!erreur && !vide) {
    memoire.seek(0);
    try {
      Possede<TNetFichier> f(FichierParametresEnMemoire(this, &memoire));
      LireParametresUtilisateur(f.get(), AProgression, erreur);
    } catch (const Exception& e) {
      erreur = NouvelleErreur(Format(NetBase_RS_ExceptionLectureParametresUtilisateurs, {e.Message()}));
    }
  }
  AffecterErreur(erreur, AErreur, entete);
  if (erreur || vide) {
    IPtr<IResultat> defaut;
    ParametresUtilisateurParDefaut(defaut);
    AffecterErreur(defaut, AErreur, entete);
  }
  Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  IPtr<IResultat> apres;
  ApresParametresUtilisateur(apres);
}

void TNetBase::EcrireInfosUtilisateurDansStream(QIODevice* AFlux, bool AAvecTaille, IPtr<IResultat>& AErreur)
{
  AErreur.reset();
  QBuffer memoire;
  memoire.open(QIODevice::ReadWrite);
  {
    Possede<TNetFichier> f(FichierParametresEnMemoire(this, &memoire));
    IPtr<IResultat> erreur;
    EcrireParametresUtilisateur(f.get(), erreur);
    AffecterErreur(erreur, AErreur, QStringLiteral("TNetBase.EcrireInfosUtilisateurDansStream"));
  }
  if (AAvecTaille) {
    Possede<TBinaryFormatterWithSize> cible(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, AFlux, false));
    cible->Write(static_cast<QIODevice*>(&memoire));
  } else {
    AFlux->write(memoire.data());
  }
}

} // namespace kol
