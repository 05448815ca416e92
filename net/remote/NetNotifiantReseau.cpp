#include "net/remote/NetNotifiantReseau.h"
#include "net/files/TraceSimple.h"
#include "net/format/CommandesComposites.h"
#include "net/format/NetFichierObjet.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QElapsedTimer>

namespace kol {

TNetNotifiantReseau::TNetNotifiantReseau(int32_t aSeuil, uint32_t aAutorisationsSpeciales, int32_t aNbNotifications)
    : FAutorisationsSpeciales(aAutorisationsSpeciales)
{
  SetSeuil(aSeuil);
  SetNbNotifications(aNbNotifications);
}

TNetNotifiantReseau::~TNetNotifiantReseau() = default;

void TNetNotifiantReseau::SetSeuil(int32_t aSeuil)
{
  if (aSeuil <= 0) return;
  FSeuil = aSeuil;
  if (FSeuil < FNbNotifications) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(int32_t aNbNotifications)
{
  if (aNbNotifications > 0 && aNbNotifications <= FSeuil) FNbNotifications = aNbNotifications;
}

void TNetNotifiantReseau::RemettreCompteurs()
{
  FTempsNotification = 0;
  FNbModifications = 0;
}

void TNetNotifiantReseau::Envoyer(int32_t n)
{
  QElapsedTimer chrono;
  chrono.start();
  if (n == 1) {
    if (!FBuffer.empty()) {
      Possede<TCommandeReseau> ordre = std::move(FBuffer.front());
      FBuffer.pop_front();
      IPtr<IResultat> resultat;
      ordre->Executer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales, resultat);
      ++FNbModifications;
    }
  } else if (!FBuffer.empty()) {
    IPtr<IInterlocuteur> interlocuteur;
    if (IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs()) g->Chercher(1, interlocuteur);
    Possede<TNotificationsReseau> composite(Nouveau<TNotificationsReseau>(interlocuteur.get()));
    for (int32_t i = 0; (n == 0 || i < n) && !FBuffer.empty(); ++i) {
      composite->AjouterCommande(FBuffer.front().release());
      FBuffer.pop_front();
      ++FNbModifications;
    }
    IPtr<IResultat> resultat;
    composite->Executer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales, resultat);
  }
  FTempsNotification += int32_t(chrono.elapsed());
}

void TNetNotifiantReseau::Rapporter()
{
  TTraceSimple::FormatterEtTracer(QStringLiteral("LenteursImportZrt"),
                                  QStringLiteral("Temps passé à notifier les clients de %d modifications : %d ms"),
                                  {FNbModifications, FTempsNotification}, 1);
  RemettreCompteurs();
}

void TNetNotifiantReseau::AjouterCommandesModif(std::vector<Possede<TCommandeReseau>> aCommandes)
{
  if (!FTraitementReseauEnCours) RemettreCompteurs();
  for (auto& c : aCommandes) {
    if (!c) continue;
    FBuffer.push_back(std::move(c));
    if (int32_t(FBuffer.size()) > FSeuil) Envoyer(FNbNotifications);
  }
  if (!FTraitementReseauEnCours) {
    Envoyer(0);
    Rapporter();
  }
}

void TNetNotifiantReseau::CommencerTraitementReseau()
{
  FTraitementReseauEnCours = true;
  RemettreCompteurs();
}

void TNetNotifiantReseau::TerminerTraitementReseau()
{
  Envoyer(0);
  FTraitementReseauEnCours = false;
  Rapporter();
}

} // namespace kol
