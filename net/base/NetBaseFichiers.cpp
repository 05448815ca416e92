#include "net/base/NetBase.h"
#include "core/object/Journaux.h"
#include "core/object/ListeNetBases.h"
#include "core/object/Format.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/xi/Courant.h"
#include "net/base/Verificateur.h"
#include "net/files/VHFile.h"
#include "platform/files/FichierPartage.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/VHFactoryGUID.h"
#include "net/platform/ObjRegistre.h"
#include "net/remote/NetNotifiantReseau.h"
#include "core/serial/ProxyServiceInvocable.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "net/base/NetBaseOutils.h"
namespace kol {

using netbase::EstFichierParametres;
using netbase::Trois;

// ---- file identification ----

TIdentificateurFichiers::TIdentificateurFichiers(const IPtr<IListeNetFormatterClass>& liste,
                                                 TypeProduitVarnholt produit, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), FListe(liste), FProduit(produit)
{}

namespace {
// A recognised file whose version goes beyond the program's is left for the base to refuse.
int32_t CodeIdentification(int32_t lu, const TypeVersion& version)
{
  if (lu != 1) return lu < 0 ? lu : -1;
  TypeVersion programme;
  if (auto info = GetInformationApplication()) info->GetVersion(programme);
  return Trois(version) > Trois(programme) ? 1 : 0;
}
} // namespace

int32_t TIdentificateurFichiers::IdentifierFichier(const QString& nomFichier, TypeClasseNetFormatter& classe,
                                                   TypeProduitVarnholt& produit, TypeVersion& version)
{
  classe = nullptr;
  if (!FListe) return -1;
  return CodeIdentification(FListe->LireVersion(nomFichier, classe, produit, version), version);
}

int32_t TIdentificateurFichiers::IdentifierFlux(IFormatter* formatter, const QString& extension,
                                                TypeClasseNetFormatter& classe, TypeProduitVarnholt& produit,
                                                TypeVersion& version)
{
  classe = nullptr;
  if (!FListe) return -1;
  return CodeIdentification(FListe->LireVersionFlux(formatter, extension, produit, version, classe), version);
}

void TNetBase::OuvrirFichiers(const TypeModesOuverture& AModes, uint32_t AFiltre,
                              IGestionnaireResultatVerrouillage* AReceveur)
{
  IGestionnaireResultatVerrouillage* receveur = AReceveur ? AReceveur : FGestionnaireResultatVerrouillage.get();
  const bool creationOuCopie = Etat(cEtatNetBaseCreation) || Etat(cEtatNetBaseEnregistrerSous);
  for (size_t k = 0; k < AModes.size(); ++k) {
    const TypeModeOuvertureFichier mode = AModes[k];
    QStringList echecs, absents;
    std::vector<TNetFichier*> crees;
    for (TNetFichier* f : ListeFichiers()) {
      if ((AFiltre & 1u) && EstFichierParametres(f)) continue;
      if ((AFiltre & 2u) && f->GetFichierReseau()) continue;
      f->Fermer();
      IPtr<IResultat> erreur;
      auto creer = [&] {
        try {
          f->Creer(int32_t(mode), erreur);
        } catch (const Exception& e) {
          erreur = NouvelleErreur(e.Message());
        }
        if (erreur)
          echecs.append(f->GetNomFichier());
        else
          crees.push_back(f);
      };
      if (creationOuCopie) {
        if (f->Existe()) {
          f->Ouvrir(int32_t(mode), false, erreur);
          if (erreur) echecs.append(f->GetNomFichier());
        } else {
          creer();
        }
      } else if (f->Existe()) {
        f->Ouvrir(int32_t(mode), false, erreur);
        if (erreur) echecs.append(f->GetNomFichier());
      } else if (f->LisibleDansVersion()) {
        if (Etat(cEtatNetBaseEcriture))
          creer();
        else
          absents.append(f->GetNomFichier());
      }
    }
    if (!absents.isEmpty()) FichiersAbsents(absents);
    if (echecs.isEmpty()) {
      FModeOuverture = mode;
      if (receveur) receveur->OuvertureReussie(this, mode);
      return;
    }
    FermerFichiers();
    for (TNetFichier* f : crees) f->Supprimer();
    if (receveur)
      receveur->EchecOuverture(this, mode, echecs,
                               k + 1 < AModes.size() ? AModes[k + 1] : TypeModeOuvertureFichier::GOF_Aucun);
  }
}

void TNetBase::ListeFichiersComplementaires(int32_t, QStringList& AListe)
{
  AListe.clear();
}

void TNetBase::FichiersAbsents(const QStringList&) {}

void TNetBase::SupprimerFichiers(const QStringList& AChemins)
{
  for (const QString& chemin : AChemins) {
    const QFileInfo info(chemin);
    // A link to a folder goes as a link; the folder it leads to stays.
    if (info.isSymLink() && info.isDir())
      QFile::remove(chemin);
    else if (info.exists() || info.isSymLink())
      TFile::Delete(chemin);
  }
}

bool TNetBase::SetNomFichier(const QString& ANom, bool ANomSeul)
{
  const QString ancien = FNomFichier;
  const QString complet = ANom.isEmpty() ? QString() : TFile::ExpandName(ANom);
  bool resultat = true;
  if (ANomSeul) {
    FNomFichier = complet;
  } else {
    const QString ancienPremier = FFichierPrincipal->GetNomFichier();
    try {
      FFichierPrincipal->SetNomFichier(complet, true);
    } catch (const Exception&) {
      FFichierPrincipal->SetNomFichier(ancienPremier);
      return false;
    }
    // The others go in the same folder as the first, whatever the current folder later is.
    for (TNetFichier* f : ListeFichiers()) {
      if (f == FFichierPrincipal) continue;
      try {
        f->SetNomFichier(complet, false);
      } catch (const Exception&) {
        resultat = false;
      }
    }
    if (resultat) FNomFichier = FFichierPrincipal->GetNomFichier();
  }
  if (resultat && FNomFichier != ancien) Notifier(TypeEvenementNetBase::evt_NomBaseChange);
  return resultat;
}

void TNetBase::FichierDetruit(TNetFichier* AFichier)
{
  if (AFichier == FFichierPrincipal) FFichierPrincipal = nullptr;
}

QString TNetBase::ConserverOctetsCoupes(const QString& ANomFichier, int64_t APosition, const QByteArray& AOctets)
{
  int code = 0;
  const QString copie = kol::ConserverOctetsCoupes(ANomFichier, AOctets, &code);
  if (copie.isEmpty())
    throw EExceptionEcritureFichier(
        NouvelleErreur(Format(NetBase_RS_OctetsCoupesNonConserves_S_S, {ANomFichier, qt_error_string(code)})));
  if (auto journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(
        QStringLiteral("Base"), PrioriteJournal::Anomalie(), ChargerChaineRessource(NetBase_RS_FinDeFichierCoupee),
        Format(NetBase_RS_OctetsCoupesConserves_S_D_D_S, {ANomFichier, int64_t(AOctets.size()), APosition, copie}), 1);
  return copie;
}

void TNetBase::TerminerTraitementReseau()
{
  FTraitementReseauEnCours = false;
  if (FNotifiant) FNotifiant->TerminerTraitementReseau();
  try {
    for (TNetFichier* f : ListeFichiers())
      if (f->GetEcrit()) f->ViderTampons();
  } catch (const EExceptionEcritureFichierPhysique&) {
    if (auto journaux = GetJournauxEvenements())
      journaux->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Anomalie(),
                                ChargerChaineRessource(NetBase_RS_ErreurEcritureFichierFermeture),
                                ChargerChaineRessource(NetBase_RS_FlushEnErreur), 1);
    FermerBase();
    throw EExceptionArretServeurNecessaire(
        NouvelleErreur(ChargerChaineRessource(NetBase_RS_ErreurEcritureFichierFlush)));
  }
}

void TNetBase::IdentifierFichier(const QString& ANomFichier, TypeClasseNetFormatter& AClasse,
                                 TypeProduitVarnholt& AProduit, TypeVersion& AVersion)
{
  AClasse = nullptr;
  AVersion = TypeVersion();
  const int32_t code = FIdentificateurFichiers
                           ? FIdentificateurFichiers->IdentifierFichier(ANomFichier, AClasse, AProduit, AVersion)
                           : -1;
  LeverErreurIdentification(code, AClasse, AVersion);
}

void TNetBase::LeverErreurIdentification(int32_t ACode, TypeClasseNetFormatter AClasse, const TypeVersion& AVersion)
{
  IPtr<IResultat> erreur;
  if (!VerifierVersionFichier(ACode, AClasse, erreur, AVersion)) {
    switch (ACode) {
    case -3: erreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_FichierInexistant)); break;
    case -2: erreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_FichierAccesImpossible)); break;
    case -1:
    case 1: erreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_FichierInvalide)); break;
    default: break;
    }
  }
  if (erreur) throw EExceptionNet(erreur);
}

void TNetBase::IdentifierFichierOuvert(int32_t& AResultat, TypeVersion& AVersion, TypeClasseNetFormatter* AClasse)
{
  AVersion = TypeVersion();
  if (AClasse) *AClasse = nullptr;
  if (!FFichierPrincipal) {
    AResultat = -3;
    return;
  }
  TFichierReseau* objet = FFichierPrincipal->GetFichierReseau();
  if (!objet || !FIdentificateurFichiers) {
    AResultat = -1;
    return;
  }
  TypeClasseNetFormatter classe = nullptr;
  TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
  AResultat = FIdentificateurFichiers->IdentifierFlux(objet->Formatter(), FFichierPrincipal->GetExtension(), classe,
                                                      produit, AVersion);
  if (AClasse) *AClasse = classe;
}

bool TNetBase::EstLisible(const QString& ANomFichier)
{
  bool lisible = false;
  try {
    TypeClasseNetFormatter classe = nullptr;
    TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
    TypeVersion version;
    IdentifierFichier(ANomFichier, classe, produit, version);
    SetVersion(version, true);
    SetNomFichier(ANomFichier, false);
    OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, 0, nullptr);
    if (PremierFichierOuvert()) {
      CreerTables();
      auto liste =
          FIdentificateurFichiers ? FIdentificateurFichiers->ListeFormatterClass() : IPtr<IListeNetFormatterClass>();
      TypeClasseNetFormatter lecture =
          liste ? liste->ClasseLecturePourFlux(FFichierPrincipal->GetFichierReseau()->Formatter(),
                                               FFichierPrincipal->GetExtension())
                : nullptr;
      if (!lecture)
        throw EExceptionFormatFichierInconnu(NouvelleErreur(ChargerChaineRessource(NetFichier_RS_FormatInconnu)));
      Possede<TNetFormatter> lecteur(lecture->CreerSurFichier(FFichierPrincipal));
      IPtr<IResultat> erreur;
      lecteur->LireEnteteFichier(erreur);
      if (erreur) throw EExceptionLectureFichier(erreur);
      lisible = true;
    }
  } catch (const Exception&) {
    lisible = false;
  }
  FermerFichiers();
  return lisible;
}

void TNetBase::FermerFichiers()
{
  for (TNetFichier* f : ListeFichiers()) f->Fermer();
}

bool TNetBase::VerifierFichiersOuverts(bool AReouvrir)
{
  // A file counts as open when its object is there and still answers; reopening is tried when allowed.
  for (TNetFichier* f : ListeFichiers()) {
    try {
      TFichierReseau* objet = f->GetFichierReseau();
      if (objet && (objet->FichierReseauEstValide() || qobject_cast<QBuffer*>(objet->Formatter()->Flux()))) continue;
      if (!AReouvrir) return false;
      f->Fermer();
      IPtr<IResultat> erreur;
      f->Ouvrir(int32_t(FModeOuverture), false, erreur);
      if (erreur) return false;
    } catch (const Exception&) {
      return false;
    }
  }
  return true;
}

void TNetBase::EcrireDansFormatter(IBinaryFormatter* AFormatter, bool AVerifier)
{
  if (AVerifier && !VerifierFichiersOuverts(true))
    throw EExceptionEcritureFichier(NouvelleErreur(ChargerChaineRessource(NetBase_RS_ErreurEcritureBase)));
  for (TNetFichier* f : ListeFichiers()) f->EcrireDansFormatter(AFormatter);
}

// ---- files ----

TNetFichier* TNetBase::Fichier(int32_t APosition) const
{
  return APosition >= 0 && size_t(APosition) < FFichiers.size() ? FFichiers[size_t(APosition)].get() : nullptr;
}

TNetFichier* TNetBase::FichierParExtension(const QString& AExtension) const
{
  for (const auto& f : FFichiers)
    if (f->GetExtension().compare(AExtension, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

void TNetBase::NomsFichiers(QStringList& ANoms) const
{
  ANoms.clear();
  for (const auto& f : FFichiers) ANoms.append(f->GetNomFichier());
}

std::vector<TNetFichier*> TNetBase::ListeFichiers() const
{
  std::vector<TNetFichier*> r;
  r.reserve(FFichiers.size());
  for (const auto& f : FFichiers) r.push_back(f.get());
  return r;
}

int32_t TNetBase::NombreFichiersAbsents() const
{
  int32_t n = 0;
  for (const auto& f : FFichiers)
    if (!f->Existe()) ++n;
  return n;
}

void TNetBase::DeplacerFichierApres(const QString& AExtension, const QString& AExtensionSuivie)
{
  TNetFichier* deplace = FichierParExtension(AExtension);
  TNetFichier* suivi = FichierParExtension(AExtensionSuivie);
  if (!deplace || !suivi || deplace == suivi) return;
  auto it = std::find_if(FFichiers.begin(), FFichiers.end(), [&](const auto& f) { return f.get() == deplace; });
  Possede<TNetFichier> tenu = std::move(*it);
  FFichiers.erase(it);
  auto apres = std::find_if(FFichiers.begin(), FFichiers.end(), [&](const auto& f) { return f.get() == suivi; });
  FFichiers.insert(apres + 1, std::move(tenu));
}

void TNetBase::GarderPremiersFichiers(int32_t ANombre)
{
  while (FFichiers.size() > size_t(std::max(ANombre, 0))) {
    Possede<TNetFichier> f = std::move(FFichiers.back());
    FFichiers.pop_back();
    f.reset();
  }
}

void TNetBase::AjouterNetDonneeAuFichier(const QString& AExtension, TCustomNetDonnee* ADonnee)
{
  TNetFichier* fichier = FichierParExtension(AExtension);
  // Files set aside by a version change come back in the order the new version asks for them.
  for (auto it = FFichiersEcartes.begin(); !fichier && it != FFichiersEcartes.end(); ++it)
    if ((*it)->GetExtension().compare(AExtension, Qt::CaseInsensitive) == 0) {
      fichier = it->get();
      FFichiers.push_back(std::move(*it));
      FFichiersEcartes.erase(it);
      break;
    }
  if (!fichier) {
    FFichiers.emplace_back(Nouveau<TNetFichier>(this, FClasseFormatter, AExtension));
    fichier = FFichiers.back().get();
    PreparerFichier(fichier);
  }
  if (ADonnee) {
    EnregistrerNetDonnee(ADonnee);
    fichier->AjouterNetDonnee(ADonnee);
  }
}

void TNetBase::PreparerFichier(TNetFichier* AFichier)
{
  if (auto* parametres = dynamic_cast<TNetFichierParametres*>(AFichier))
    parametres->SetGestionnaireEvenements(FGestionnaireEvenementsApplication);
  if (FIdentificateurFichiers) AFichier->SetListeFormatterClass(FIdentificateurFichiers->ListeFormatterClass());
  if (!FNomFichier.isEmpty()) AFichier->SetNomFichier(FNomFichier);
}

void TNetBase::SupprimerTemporairesEcriture()
{
  for (const auto& f : FFichiers)
    if (!f->GetNomFichier().isEmpty()) platform::SupprimerTemporairesRemplacement(f->GetNomFichier());
}

bool TNetBase::PremierFichierOuvert() const
{
  return FFichierPrincipal && FFichierPrincipal->GetFichierReseau() &&
         FFichierPrincipal->GetFichierReseau()->FichierReseauEstValide();
}

} // namespace kol
