#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/configuration/XMLUtils.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/ListeNetBases.h"
#include "core/object/Sources.h"
#include "net/client/VhClient.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace kol {

namespace {

TControleurActiviteUtilisateur* ControleurCourant = nullptr;

std::function<bool()>& FonctionApplicationActive()
{
  static std::function<bool()> f;
  return f;
}

bool ApplicationActive()
{
  if (FonctionApplicationActive()) return FonctionApplicationActive()();
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

std::function<TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique()>& LectureParametres()
{
  static std::function<TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique()> f;
  return f;
}

} // namespace

// Every input event of the application passes here before its receiver; none is stopped.
class TControleurActiviteUtilisateur::TFiltre : public QObject {
public:
  explicit TFiltre(TControleurActiviteUtilisateur& AControleur) : FControleur(AControleur) {}

  bool eventFilter(QObject*, QEvent* AEvenement) override
  {
    switch (AEvenement->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: FControleur.EntreeRecue(TypeEntreeUtilisateur::Clavier); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: FControleur.EntreeRecue(TypeEntreeUtilisateur::BoutonSouris); break;
    case QEvent::MouseMove: {
      const QPointF p = static_cast<QMouseEvent*>(AEvenement)->globalPosition();
      FControleur.EntreeRecue(TypeEntreeUtilisateur::DeplacementSouris, int32_t(p.x()), int32_t(p.y()));
      break;
    }
    default: break;
    }
    return false;
  }

private:
  TControleurActiviteUtilisateur& FControleur;
};

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(const TConfigurationControleurActivite* AConfiguration,
                                                               int32_t ADelai, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique)
{
  if (AConfiguration) FConfiguration = std::make_unique<TConfigurationControleurActivite>(*AConfiguration);
  ControleurCourant = this;
  FHeureExpiration = Maintenant();
  FFiltre = std::make_unique<TFiltre>(*this);
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(FFiltre.get());
  FTimer = std::make_unique<QTimer>();
  QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] {
    // nothing crosses the event loop
    try {
      SurTimer();
    } catch (const std::exception& e) {
      if (TApplicationVarnholt* app = GetInstanceApplication()) app->GererException(e);
    }
  });
  if (ADelai != 0)
    FDelai = ADelai;
  else
    FDelai = cDelaiParDefaut;
  LireConfiguration();
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur()
{
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(FFiltre.get());
  if (ControleurCourant == this) ControleurCourant = nullptr;
}

TControleurActiviteUtilisateur* TControleurActiviteUtilisateur::Courant()
{
  return ControleurCourant;
}

void TControleurActiviteUtilisateur::DefinirApplicationActive(std::function<bool()> AFonction)
{
  FonctionApplicationActive() = std::move(AFonction);
}

void TControleurActiviteUtilisateur::Arreter()
{
  if (FTimer->isActive()) FTimer->stop();
}

void TControleurActiviteUtilisateur::Demarrer()
{
  const int32_t delai = GetDelai();
  if (delai <= 0) {
    Arreter();
    return;
  }
  // a QTimer counts in int milliseconds; setting the interval restarts a running timer, so only a new one is set
  const int intervalle = int(std::min<int64_t>(int64_t(delai) * 1000, INT32_MAX));
  if (FTimer->interval() != intervalle) FTimer->setInterval(intervalle);
  if (!FTimer->isActive()) SignalerActivite();
}

void TControleurActiviteUtilisateur::SetDelai(int32_t aSecondes)
{
  FDelai = aSecondes;
  if (!FConfiguration || !FConfiguration->Noeud) return;
  platform::DocumentXml* document = FConfiguration->Noeud.Document();
  platform::NoeudXml element = document->CreerElement(QStringLiteral("ControleurActiviteUtilisateur"));
  platform::NoeudXml delai;
  AjouterNoeudEntier(element, QStringLiteral("Delai"), FDelai, delai);
  FConfiguration->Noeud.Inserer(element);
  if (!FConfiguration->Fichier.isEmpty()) document->EnregistrerFichier(FConfiguration->Fichier);
}

void TControleurActiviteUtilisateur::LireConfiguration()
{
  if (!FConfiguration || !FConfiguration->Noeud) return;
  const platform::NoeudXml noeud =
      FConfiguration->Noeud.SelectionnerPremier(QStringLiteral("ControleurActiviteUtilisateur"));
  if (!noeud) return;
  QString texte;
  LireValeurNoeud(noeud, QStringLiteral("Delai/text()"), texte);
  bool ok = false;
  const uint32_t delai = texte.trimmed().toUInt(&ok);
  if (ok && delai <= uint32_t(INT32_MAX)) FDelai = int32_t(delai);
}

bool TControleurActiviteUtilisateur::EstActif()
{
  return FTimer->isActive();
}

void TControleurActiviteUtilisateur::EntreeRecue(TypeEntreeUtilisateur AGenre, int32_t AX, int32_t AY)
{
  if (!FTimer->isActive()) return;
  if (AGenre == TypeEntreeUtilisateur::DeplacementSouris) {
    // the message's position held two 16-bit words
    const auto x = int16_t(AX), y = int16_t(AY);
    if (!ApplicationActive() || (x == FDernierX && y == FDernierY)) return;
    FDernierX = x;
    FDernierY = y;
  }
  SignalerActivite();
}

void TControleurActiviteUtilisateur::SignalerActivite()
{
  FTimer->stop();
  FTimer->start();
  FHeureExpiration = TDateTime(Maintenant().Valeur + double(GetDelai()) / 86400.0);
}

void TControleurActiviteUtilisateur::SurTimer()
{
  // stopped whatever the expiry did
  const auto arret = qScopeGuard([this] { FTimer->stop(); });
  SurExpiration();
}

// ---- secondary windows ----

namespace fenetres_secondaires {
namespace {
std::vector<IFenetreSecondaire*>& Fenetres()
{
  static std::vector<IFenetreSecondaire*> f;
  return f;
}
} // namespace

void Ajouter(IFenetreSecondaire* AFenetre)
{
  if (AFenetre && std::find(Fenetres().begin(), Fenetres().end(), AFenetre) == Fenetres().end())
    Fenetres().push_back(AFenetre);
}

void Retirer(IFenetreSecondaire* AFenetre)
{
  std::erase(Fenetres(), AFenetre);
}

void FermerFenetresSecondaires()
{
  // a window closed may close or open others: each one still registered is asked once
  std::vector<IFenetreSecondaire*> demandees;
  for (bool fichiers : {true, false})
    for (;;) {
      IFenetreSecondaire* suivante = nullptr;
      for (auto it = Fenetres().rbegin(); it != Fenetres().rend() && !suivante; ++it)
        if ((*it)->EstDialogueFichier() == fichiers &&
            std::find(demandees.begin(), demandees.end(), *it) == demandees.end())
          suivante = *it;
      if (!suivante) break;
      demandees.push_back(suivante);
      suivante->Fermer();
    }
}
} // namespace fenetres_secondaires

// ---- the client's controller ----

void TControleurActiviteUtilisateurClient::DefinirLectureParametres(
    std::function<TypeDeconnexionAutomatique()> ALecture)
{
  LectureParametres() = std::move(ALecture);
}

int32_t TControleurActiviteUtilisateurClient::GetDelai()
{
  if (!listenetbases::EstNetBaseChargee(GetNumeroBaseCourante()) || !LectureParametres()) return 0;
  const TypeDeconnexionAutomatique p = LectureParametres()();
  return p.Active ? std::max(p.Delai, 0) : 0;
}

void TControleurActiviteUtilisateurClient::SurExpiration()
{
  // this client holds the base alone: nobody is logged out
  if (IPtr<IGestionClient> client = GetExtensionDe<IGestionClient>())
    if (TVhClientDonnees* donnees = client->ClientDonnees(); donnees && donnees->ModeExclusifEnCours()) return;
  fenetres_secondaires::FermerFenetresSecondaires();
  Arreter();
  if (IPtr<IMachineAEtatsKolvaneClient> machine = GetExtensionDe<IMachineAEtatsKolvaneClient>())
    machine->DeloguerPourInactivite();
}

} // namespace kol
