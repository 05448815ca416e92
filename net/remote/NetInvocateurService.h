#pragma once
// The invoker of remote proxies: each call becomes an invocation order sent synchronously to the interlocutor, and the
// order's result bytes are the call's.
#include "core/serial/Interlocuteur.h"

namespace kol {

class TNetInvocateurService : public TObjetInterfacable, public virtual IInvocateurService {
  KOL_CLASSE(TNetInvocateurService, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInvocateurService)
  TNetInvocateurService(IInterlocuteur* interlocuteur, const TGUID& identifiantListe, uint32_t typesClient);

  // The special authorisations of the order are the invoker's combined (or) with the method's options; the order's
  // own processing result is not looked at: without an answer the result bytes stay empty.
  void Invoquer(const TGUID& service, int32_t methode, const QByteArray& parametres, uint32_t options,
                QByteArray& resultat) override;
  uint32_t GetTypesClient() override { return FTypesClient; }
  uint32_t GetAutorisationsSpeciales() override { return FAutorisationsSpeciales; }
  void SetAutorisationsSpeciales(uint32_t autorisations) override { FAutorisationsSpeciales = autorisations; }
  void GetContexte(IPtr<IInterface>& contexte) override;
  void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& gestion) override { gestion = FGestionDonneesAnnexes; }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* gestion) override
  {
    FGestionDonneesAnnexes = IPtr<IGestionDonneesAnnexes>(gestion);
  }

  IInterlocuteur* Interlocuteur() const { return FInterlocuteur.get(); }
  const TGUID& IdentifiantListe() const { return FIdentifiantListe; }

private:
  IPtr<IInterlocuteur> FInterlocuteur;
  TGUID FIdentifiantListe;
  uint32_t FTypesClient;
  uint32_t FAutorisationsSpeciales = 0;
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
};

IPtr<IInvocateurService> CreerInvocateurService(IInterlocuteur* interlocuteur, const TGUID& identifiantListe,
                                                uint32_t typesClient);
// The interlocutor's own list (the all-zero identity).
IPtr<IInvocateurService> CreerInvocateurServiceLocal(IInterlocuteur* interlocuteur, uint32_t typesClient);

} // namespace kol
