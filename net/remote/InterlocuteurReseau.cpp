#include "net/remote/InterlocuteurReseau.h"
#include "core/object/Extensions.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>

namespace kol {

KOL_RS(InterlocuteurReseau_RS_ConnexionClose, u"Tentative d'envoi sur connexion close");

// TInterlocuteurReseau

TInterlocuteurReseau::TInterlocuteurReseau(int32_t numero, uint8_t protocole, TypeClasseComportementCS comportement)
    : TInterlocuteur(numero, comportement), FProtocole(protocole)
{}

bool TInterlocuteurReseau::ConnexionActive()
{
  IPtr<ICommuniquantReseau> c = ObjetCommuniquant();
  if (!c) return false;
  switch (FProtocole) {
  case 0: return c->UdpActif();
  case 1: return c->TcpActif();
  default: return false;
  }
}

bool TInterlocuteurReseau::ModeExclusifActif()
{
  IPtr<ICommuniquantReseau> c = ObjetCommuniquant();
  return c && c->ModeExclusifEnCours();
}

TypeInfosEchange TInterlocuteurReseau::InfosEchange(int32_t numero)
{
  return {numero, TypeGenreEchange::GE_TousConnectes};
}

void TInterlocuteurReseau::Envoyer(bool synchrone, TOrdreReseau* ordre, uint32_t autorisationsSpeciales,
                                   IPtr<IResultat>& resultat)
{
  IPtr<ICommuniquantReseau> c = ObjetCommuniquant();
  if (!c || !c->TcpActif()) {
    resultat = IPtr<IResultat>(Nouveau<TErreur>(ChargerChaineRessource(InterlocuteurReseau_RS_ConnexionClose)));
    return;
  }
  const TypeInfosEchange infos = InfosEchange(ordre ? ordre->IdentConnexionEmetteur() : 0);
  if (synchrone)
    c->EnvoyerOrdreReseauSynchrone(FProtocole, infos, resultat, autorisationsSpeciales, ordre);
  else
    c->EnvoyerOrdreReseauAsynchrone(FProtocole, infos, resultat, autorisationsSpeciales, ordre);
}

void TInterlocuteurReseau::EnvoyerSynchrone(TOrdreReseau* ordre, uint32_t autorisationsSpeciales,
                                            IPtr<IResultat>& resultat)
{
  Envoyer(true, ordre, autorisationsSpeciales, resultat);
}

void TInterlocuteurReseau::EnvoyerAsynchrone(TOrdreReseau* ordre, uint32_t autorisationsSpeciales,
                                             IPtr<IResultat>& resultat)
{
  Envoyer(false, ordre, autorisationsSpeciales, resultat);
}

// TInterlocuteurClient

TInterlocuteurClient::TInterlocuteurClient(int32_t numero, uint8_t protocole, ICommuniquantReseau* communiquant)
    : TInterlocuteurReseau(numero, protocole, TComportementAsynchrone::Classe()), FCommuniquantReseau(communiquant)
{}

TInterlocuteurClient::~TInterlocuteurClient()
{
  FCommuniquantReseau.reset();
}

TInterlocuteurClientUnique::TInterlocuteurClientUnique(int32_t numero, uint8_t protocole,
                                                       ICommuniquantReseau* communiquant, int32_t identConnexion)
    : TInterlocuteurClient(numero, protocole, communiquant), FIdentConnexion(identConnexion)
{}

// TOrdreDeclencherException

TOrdreDeclencherException::TOrdreDeclencherException(bool liberationAutomatique)
    : TCommandeReseau(liberationAutomatique)
{}

TOrdreDeclencherException::TOrdreDeclencherException(const std::exception& exception, IInterlocuteur* interlocuteur)
    : TCommandeReseau(interlocuteur)
{
  // The caught object ends with its handler: the command keeps a copy of its own.
  if (auto* s = dynamic_cast<const EExceptionSerialisable*>(&exception)) {
    FException.reset(static_cast<EExceptionSerialisable*>(s->Cloner()));
    return;
  }
  const auto* e = dynamic_cast<const Exception*>(&exception);
  FException = std::make_unique<EExceptionSerialisable>(e ? e->Message() : QString::fromUtf8(exception.what()));
}

TOrdreDeclencherException::~TOrdreDeclencherException() = default;

void TOrdreDeclencherException::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  if (FException) FException->Relancer();
}

void TOrdreDeclencherException::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->EcrireObjet(static_cast<TObject*>(FException.get()), TFSComplet::Classe());
}

void TOrdreDeclencherException::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  LireException(formatter);
}

void TOrdreDeclencherException::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserReponse(formatter, format);
  formatter->EcrireObjet(static_cast<TObject*>(FException.get()), TFSComplet::Classe());
}

void TOrdreDeclencherException::DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserReponse(formatter, format);
  LireException(formatter);
}

void TOrdreDeclencherException::LireException(IFormatter* formatter)
{
  TObject* o = formatter->LireObjet(TFSComplet::Classe(), EExceptionSerialisable::Classe());
  FException.reset(dynamic_cast<EExceptionSerialisable*>(o));
  if (o && !FException) o->Free();
}

// TGestionnaireInterlocuteurs

IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs()
{
  return GetExtensionDe<IGestionnaireInterlocuteurs>();
}

TListeProxiesServicesInvocables* ProxiesDeLaBase(int32_t numeroBase)
{
  IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  if (!gestionnaire) return nullptr;
  IPtr<IInterlocuteur> interlocuteur;
  if (!gestionnaire->Chercher(numeroBase, interlocuteur) || !interlocuteur) return nullptr;
  return interlocuteur->ListeProxies();
}

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs()
{
  Vider();
}

void TGestionnaireInterlocuteurs::Ajouter(const std::vector<int32_t>& numeros, IInterlocuteur* interlocuteur)
{
  for (int32_t n : numeros)
    if (!FInterlocuteurs.emplace(n, IPtr<IInterlocuteur>(interlocuteur)).second)
      throw EListError(Extensions_RS_DoublonsNonAutorises);
}

bool TGestionnaireInterlocuteurs::Chercher(int32_t numero, IPtr<IInterlocuteur>& interlocuteur)
{
  auto it = FInterlocuteurs.find(numero);
  if (it == FInterlocuteurs.end()) {
    interlocuteur.reset();
    return false;
  }
  interlocuteur = it->second;
  return true;
}

void TGestionnaireInterlocuteurs::Vider()
{
  // Released outside the map: an interlocutor that goes may look at the manager.
  std::map<int32_t, IPtr<IInterlocuteur>> anciens;
  anciens.swap(FInterlocuteurs);
  anciens.clear();
}

TGestionnaireInterlocuteurs* InstallerGestionnaireInterlocuteurs()
{
  auto* g = Nouveau<TGestionnaireInterlocuteurs>(true);
  IPtr<IInterface> garde(g->AsIInterface());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, g->AsIInterface());
  return g;
}

void RetirerGestionnaireInterlocuteurs()
{
  if (auto g = GetExtensionDe<IGestionnaireInterlocuteurs>())
    if (auto* t = dynamic_cast<TGestionnaireInterlocuteurs*>(g.get())) t->Vider();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

// Elevated start

bool LancerProgrammeEnAdministrateur(const QString& programme, const QStringList& parametres, uint32_t delaiMs)
{
  const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
  if (pkexec.isEmpty() || programme.isEmpty()) return false;
  // Detached, so that the program outlives this call; its end is watched by its process number.
  qint64 pid = 0;
  if (!QProcess::startDetached(pkexec, QStringList{programme} + parametres, QString(), &pid) || pid <= 0) return false;
  if (delaiMs == 0) return true;
  QElapsedTimer chrono;
  chrono.start();
  while (chrono.elapsed() < qint64(delaiMs)) {
    // An elevated process cannot be signalled but still exists (EPERM).
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) break;
    QThread::msleep(20);
  }
  return true;
}

void InitialiserInterlocuteurReseau()
{
  TOrdreDeclencherException::DeclarerMetaInfoClasse();
}

} // namespace kol
