#pragma once
// The annex data of remote calls on a base: the caller's side tells whether its base is in simulation; the called side
// runs the call in a base transaction, in simulation or not, committed only when the call succeeded outside
// simulation.
#include "core/serial/ProxyServiceInvocable.h"
#include "core/xi/Transactions.h"

namespace kol {

KOL_RS_DECLARER(GestionDonneesAnnexesBaseXi_RS_FormatInconnu);

class TGestionDonneesAnnexesBaseXi : public TObjetSerialisable, public virtual IGestionDonneesAnnexes {
  KOL_SERIALISABLE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, IGestionDonneesAnnexes)
  explicit TGestionDonneesAnnexesBaseXi(bool liberationAutomatique = true) : TObjetSerialisable(liberationAutomatique)
  {}
  explicit TGestionDonneesAnnexesBaseXi(IBaseTrans* base) : TObjetSerialisable(true), FBase(base) {}

  // Nothing of its own travels; read back, it takes the base from the context's object named "BaseXi".
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The 10 bytes "SIMULATION" when the base is in simulation, else none.
  void DonneesAnnexes(QByteArray& donnees) override;
  // No bytes: a transaction; exactly "SIMULATION": a simulation transaction; anything else raises
  // "Le serveur a reçu des données dans un format inconnu".
  void DebuterInvocation(const QByteArray& donnees, IPtr<IInterface>& contexte) override;
  void TerminerInvocation(IInterface* contexte, bool succes) override;

  IBaseTrans* Base() const { return FBase.get(); }

private:
  IPtr<IBaseTrans> FBase;
};

void InitialiserGestionDonneesAnnexesBaseXi();

} // namespace kol
