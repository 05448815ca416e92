#include "net/base/NetTransaction.h"
#include "core/object/Journaux.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/platform/ObjRegistre.h"
#include "net/remote/NetNotifiantReseau.h"
#include <QScopeGuard>

namespace kol {

KOL_RS(NetBaseTrans_RS_EvtEcritureArticle, u"Erreur écriture article mode client/serveur");
KOL_RS(NetBaseTrans_RS_ArretEcritureCommande, u"EExceptionEcritureCommande");
KOL_RS(NetBaseTrans_RS_ArretReconnexionEnEchec, u"TentativeReconnexion en échec");
KOL_RS(NetBaseTrans_RS_ArretExceptionInattendue, u"Exception inattendue sur CommitCommandes");

namespace {

const QString cOubliFinTransaction = QStringLiteral("GestionOubliFinTransaction");

[[noreturn]] void LeverArretServeur(const QString& AMessage)
{
  throw EExceptionArretServeurNecessaire(NouvelleErreur(AMessage));
}

void JournaliserEchecEcriture(const QString& ADetail)
{
  IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  const QString titre = ChargerChaineRessource(NetBaseTrans_RS_EvtEcritureArticle);
  journaux->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Anomalie(), titre, ADetail, 1);
}

} // namespace

// ---- TTransactionBaseMemoire ----

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi)
    : TObjetInterfacable(true), FBase(ABase), FSimulation(ASimulation), FBaseXi(ABaseXi)
{}

TTransactionBaseMemoire::~TTransactionBaseMemoire()
{
  TSetupBaseXi::AbandonnerTransactionTables(FTransactionBaseXi);
}

void TTransactionBaseMemoire::Ouvrir()
{
  FNiveau = 0;
  FBase->GetTransaction(FTransactionParente);
  FBase->SetTransaction(this);
  if (FTransactionParente) FNiveau = FTransactionParente->Niveau() + 1;
  if (!FSimulation) FSimulation = FTransactionParente && FTransactionParente->EstSimulation();
  if (FBaseXi) TSetupBaseXi::DemarrerTransactionTables(FBaseXi, FTransactionBaseXi);
}

bool TTransactionBaseMemoire::DansChaineDeLaBase()
{
  IPtr<ITransactionBase> t;
  FBase->GetTransaction(t);
  while (t) {
    if (t.identite() == AsIInterface()) return true;
    IPtr<ITransactionBase> parente;
    t->GetTransactionParente(parente);
    t = parente;
  }
  return false;
}

void TTransactionBaseMemoire::GestionOubliFinTransaction()
{
  if (!FBase) throw Exception(cOubliFinTransaction);
  IPtr<ITransactionBase> courante;
  FBase->GetTransaction(courante);
  if (courante && courante.identite() == AsIInterface()) return;
  // Ended already, or after its parent: the chain is someone else's now and stays as it is.
  if (!DansChaineDeLaBase()) throw Exception(cOubliFinTransaction);
  IPtr<ITransactionBase> garde(this);
  while (courante && courante.identite() != AsIInterface()) {
    try {
      courante->Rollback();
    } catch (const Exception&) {
      // the inner level has popped itself all the same
    }
    IPtr<ITransactionBase> suivante;
    FBase->GetTransaction(suivante);
    if (suivante.identite() == courante.identite()) break; // a level that does not pop: stop rather than loop
    courante = suivante;
  }
  Rollback();
  throw Exception(cOubliFinTransaction);
}

void TTransactionBaseMemoire::Commit()
{
  GestionOubliFinTransaction();
  IPtr<ITransactionBase> garde(this);
  // The failure of the work is the one that goes on.
  auto fin = qScopeGuard([&] {
    try {
      EtapeFin();
    } catch (const Exception&) {}
  });
  TravailCommit();
  fin.dismiss();
  EtapeFin();
}

void TTransactionBaseMemoire::Rollback()
{
  GestionOubliFinTransaction();
  IPtr<ITransactionBase> garde(this);
  // The failure of the work is the one that goes on.
  auto fin = qScopeGuard([&] {
    try {
      EtapeFin();
    } catch (const Exception&) {}
  });
  TravailRollback();
  fin.dismiss();
  EtapeFin();
}

void TTransactionBaseMemoire::TravailCommit()
{
  TSetupBaseXi::CommitTables(FTransactionBaseXi);
  for (auto& i : FInfosSupplementaires) i->Commit();
}

void TTransactionBaseMemoire::TravailRollback()
{
  TSetupBaseXi::RollbackTables(FTransactionBaseXi);
  for (auto& i : FInfosSupplementaires) i->Rollback();
}

void TTransactionBaseMemoire::EtapeFin()
{
  if (FBase) FBase->SetTransaction(FTransactionParente.get());
}

void TTransactionBaseMemoire::DemarrerSousTransaction(IPtr<ITransactionBase>& ATransaction)
{
  ATransaction = nullptr;
  if (FBase) FBase->DemarrerTransaction(false, ATransaction);
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(std::vector<TInfosTransactionSupplementaire*> AInfos)
{
  for (TInfosTransactionSupplementaire* i : AInfos) FInfosSupplementaires.emplace_back(i);
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaires(const QString& ANom)
{
  for (auto& i : FInfosSupplementaires)
    if (i && i->Nom() == ANom) return i.get();
  return nullptr;
}

// ---- TNetTransaction ----

TNetTransaction::TNetTransaction(INetBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi)
    : TTransactionBaseMemoire(ABase, ASimulation, ABaseXi), FBaseTrans(ABase)
{}

void TNetTransaction::Ouvrir()
{
  TTransactionBaseMemoire::Ouvrir();
  if (EstSimulation()) FBaseTrans->DebuterSimulation();
}

void TNetTransaction::OublierBase()
{
  TTransactionBaseMemoire::OublierBase();
  FBaseTrans = nullptr;
}

void TNetTransaction::AjouterCommandes(TListeCommandesModif ACommandes)
{
  for (auto& c : ACommandes) FCommandes.push_back(std::move(c));
}

void TNetTransaction::TravailCommit()
{
  TTransactionBaseMemoire::TravailCommit();
  if (FCommandes.empty()) return;
  if (TransactionParente()) {
    if (IPtr<ITransactionNetBase> parente = Supports<ITransactionNetBase>(TransactionParente())) {
      parente->AjouterCommandes(std::move(FCommandes));
      FCommandes.clear();
      return;
    }
  }
  if (FBaseTrans) FBaseTrans->CommitCommandes(FCommandes, true, false);
}

void TNetTransaction::TravailRollback()
{
  TTransactionBaseMemoire::TravailRollback();
  FCommandes.clear();
}

void TNetTransaction::EtapeFin()
{
  TTransactionBaseMemoire::EtapeFin();
  if (EstSimulation() && FBaseTrans) FBaseTrans->TerminerSimulation();
}

// ---- committing commands ----

void CommitCommandesSur(IDestinationCommandes& ADestination, TListeCommandesModif& ACommandes,
                        bool AReconnexionAutorisee, bool AEcrireEtAbandonner)
{
  if (ACommandes.empty()) return;
  const bool diffusion = ADestination.DiffusionCommandesActive();
  const bool abandonner = AEcrireEtAbandonner && !diffusion;
  if (!diffusion && !abandonner) return;

  std::vector<TCommandeModification*> vue;
  vue.reserve(ACommandes.size());
  for (auto& c : ACommandes) vue.push_back(c.get());
  try {
    ADestination.EcrireSurCanalCommandes(vue);
  } catch (const EExceptionEcritureCommande&) {
    LeverArretServeur(ChargerChaineRessource(NetBaseTrans_RS_ArretEcritureCommande));
  } catch (EExceptionEcritureFichier& e) {
    IPtr<IResultat> resultat = e.GetResultat();
    JournaliserEchecEcriture(resultat ? resultat->Message()
                                      : ChargerChaineRessource(NetBaseTrans_RS_EvtEcritureArticle));
    if (!AReconnexionAutorisee) throw;
    try {
      ADestination.ReouvrirCanalCommandes();
      CommitCommandesSur(ADestination, ACommandes, false, false);
      ACommandes.clear();
    } catch (...) {
      LeverArretServeur(ChargerChaineRessource(NetBaseTrans_RS_ArretReconnexionEnEchec));
    }
    return;
  } catch (...) {
    LeverArretServeur(ChargerChaineRessource(NetBaseTrans_RS_ArretExceptionInattendue));
  }

  if (abandonner) {
    ACommandes.clear();
    return;
  }
  if (TNetNotifiantReseau* notifiant = ADestination.NotifiantCommandes()) {
    std::vector<Possede<TCommandeReseau>> passees;
    passees.reserve(ACommandes.size());
    for (auto& c : ACommandes) passees.emplace_back(c.release());
    ACommandes.clear();
    notifiant->AjouterCommandesModif(std::move(passees));
  }
}

} // namespace kol
