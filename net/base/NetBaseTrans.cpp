#include "net/base/NetBaseTrans.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/base/NetParametresBase.h"
#include <QBuffer>

namespace kol {

TNetBaseTrans::TNetBaseTrans(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                             TypeClasseNetFichier AClassePremierFichier,
                             TMulticastEventsManager* AGestionnaireEvenementsApplication,
                             const IPtr<IPersonnalisationNetBase>& APersonnalisation,
                             TypeClasseFormatter AClasseFormatter, uint32_t AEtats, TBaseXi* ABaseXi)
    : TNetBase(ANumeroBase, AClasseSessionDeTravail, AClassePremierFichier, AGestionnaireEvenementsApplication,
               APersonnalisation, AClasseFormatter, AEtats, ABaseXi)
{
  Installer(BaseXi(), true);
}

TNetBaseTrans::~TNetBaseTrans()
{
  // The transactions and the in-memory base would otherwise keep pointing at a freed net base.
  while (IPtr<ITransactionNetBase> t = FTransactionCourante) {
    try {
      t->Rollback();
    } catch (...) {}
    if (auto* transaction = dynamic_cast<TTransactionBaseMemoire*>(t.get())) transaction->OublierBase();
    if (FTransactionCourante.identite() == t.identite()) FTransactionCourante = nullptr;
  }
  Installer(BaseXi(), false);
  FCanalCommandes = nullptr;
}

void TNetBaseTrans::Installer(TBaseXi* ABaseXi, bool AInstaller)
{
  if (!ABaseXi || Etat(cEtatNetBaseCopie)) return;
  if (AInstaller)
    TSetupBaseXi::FixerTransactions(ABaseXi, IPtr<IBaseTrans>(static_cast<IBaseTrans*>(this)));
  else if (ABaseXi->Transactions().identite() == AsIInterface())
    TSetupBaseXi::FixerTransactions(ABaseXi, {});
}

void TNetBaseTrans::DemarrerTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction)
{
  auto* t = Nouveau<TNetTransaction>(static_cast<INetBaseTrans*>(this), ASimulation, BaseXi());
  ATransaction = IPtr<ITransactionBase>(static_cast<ITransactionBase*>(t));
  t->Ouvrir();
  if (auto* parametres = dynamic_cast<TNetDonneeParametresBase*>(NetDonnee(QStringLiteral("PARAMBASE"))))
    t->AjouterInfosSupplementaires({new TInfosRollbackParametresBase(&parametres->DictionnaireParametres())});
}

void TNetBaseTrans::SetTransaction(ITransactionBase* ATransaction)
{
  FTransactionCourante = Supports<ITransactionNetBase>(static_cast<IInterface*>(ATransaction));
}

bool TNetBaseTrans::EstEnSimulation()
{
  return NumeroBase() != 0 || (FTransactionCourante && FTransactionCourante->EstSimulation());
}

void TNetBaseTrans::DebuterSimulation()
{
  ++FCompteurSimulation;
  RafraichirProxies();
}

void TNetBaseTrans::TerminerSimulation()
{
  if (FCompteurSimulation > 0) --FCompteurSimulation;
  RafraichirProxies();
}

void TNetBaseTrans::CommitCommandes(TListeCommandesModif& ACommandes, bool AReconnexionAutorisee,
                                    bool AEcrireEtAbandonner)
{
  CommitCommandesSur(*this, ACommandes, AReconnexionAutorisee, AEcrireEtAbandonner);
}

void TNetBaseTrans::NotifierModificationParametreBase(const QString&, int32_t, const TTableauParametres&, bool, int32_t)
{}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi)
{
  Installer(BaseXi(), false);
  TNetBase::SetBaseXi(ABaseXi);
  Installer(ABaseXi, true);
}

void TNetBaseTrans::AvantLecture(IPtr<IResultat>& AErreur)
{
  if (BaseXi() && BaseXi()->Publisher()) BaseXi()->Publisher()->ViderAbonnes();
  TNetBase::AvantLecture(AErreur);
}

void TNetBaseTrans::FichierDetruit(TNetFichier* AFichier)
{
  TNetBase::FichierDetruit(AFichier);
  if (AFichier == FCanalCommandes) FCanalCommandes = nullptr;
}

void TNetBaseTrans::AnnulerTransactions()
{
  while (IPtr<ITransactionNetBase> t = FTransactionCourante) {
    t->Rollback();
    if (FTransactionCourante.identite() == t.identite()) break; // a level that does not end: stop rather than loop
  }
}

void TNetBaseTrans::Fermeture()
{
  AnnulerTransactions();
  TNetBase::Fermeture();
}

void TNetBaseTrans::EcrireSurCanalCommandes(const std::vector<TCommandeModification*>& ACommandes)
{
  if (!FCanalCommandes) throw Exception(QStringLiteral("CanalCommandes"));
  IPtr<IResultat> erreur;
  FCanalCommandes->EcrireCommandes(ACommandes, erreur);
  // an error given back instead of raised still means the commands are not in the file
  if (erreur) throw EExceptionEcritureFichier(erreur);
}

void TNetBaseTrans::ReouvrirCanalCommandes()
{
  if (!FCanalCommandes) throw Exception(QStringLiteral("CanalCommandes"));
  FCanalCommandes->Reouvrir(true);
}

} // namespace kol
