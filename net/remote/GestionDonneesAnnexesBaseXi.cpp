#include "net/remote/GestionDonneesAnnexesBaseXi.h"

namespace kol {

KOL_RS(GestionDonneesAnnexesBaseXi_RS_FormatInconnu, u"Le serveur a reçu des données dans un format inconnu");

namespace {
const QByteArray& Simulation()
{
  static const QByteArray s = QByteArrayLiteral("SIMULATION");
  return s;
}
} // namespace

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  FBase.reset();
  IPtr<IContexteSerialisation> contexte = formatter->GetContexte();
  if (!contexte) return;
  TObject* base = nullptr;
  try {
    base = contexte->ObjetParNom(QStringLiteral("BaseXi"));
  } catch (const EListError&) {
    return;
  }
  FBase = Supports<IBaseTrans>(dynamic_cast<IInterface*>(base));
}

void TGestionDonneesAnnexesBaseXi::DonneesAnnexes(QByteArray& donnees)
{
  donnees = FBase && FBase->EstEnSimulation() ? Simulation() : QByteArray();
}

void TGestionDonneesAnnexesBaseXi::DebuterInvocation(const QByteArray& donnees, IPtr<IInterface>& contexte)
{
  contexte.reset();
  bool simulation = false;
  if (donnees == Simulation())
    simulation = true;
  else if (!donnees.isEmpty())
    throw Exception(GestionDonneesAnnexesBaseXi_RS_FormatInconnu);
  if (!FBase) return;
  IPtr<ITransactionBase> transaction;
  FBase->DemarrerTransaction(simulation, transaction);
  contexte = IPtr<IInterface>(transaction.identite());
}

void TGestionDonneesAnnexesBaseXi::TerminerInvocation(IInterface* contexte, bool succes)
{
  IPtr<ITransactionBase> transaction = Supports<ITransactionBase>(contexte);
  if (!transaction) return;
  if (succes && !transaction->EstSimulation())
    transaction->Commit();
  else
    transaction->Rollback();
}

void InitialiserGestionDonneesAnnexesBaseXi()
{
  TGestionDonneesAnnexesBaseXi::DeclarerMetaInfoClasse();
}

} // namespace kol
