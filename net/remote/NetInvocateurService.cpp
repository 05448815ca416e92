#include "net/remote/NetInvocateurService.h"
#include "net/remote/OrdreInvocationService.h"

namespace kol {

TNetInvocateurService::TNetInvocateurService(IInterlocuteur* interlocuteur, const TGUID& identifiantListe,
                                             uint32_t typesClient)
    : TObjetInterfacable(true), FInterlocuteur(interlocuteur), FIdentifiantListe(identifiantListe),
      FTypesClient(typesClient)
{}

void TNetInvocateurService::GetContexte(IPtr<IInterface>& contexte)
{
  contexte.reset();
  if (FInterlocuteur) FInterlocuteur->GetContexte(contexte);
}

void TNetInvocateurService::Invoquer(const TGUID& service, int32_t methode, const QByteArray& parametres,
                                     uint32_t options, QByteArray& resultat)
{
  Possede<TOrdreInvocationService> ordre(Nouveau<TOrdreInvocationService>(FInterlocuteur.get()));
  ordre->IdentifiantListe = FIdentifiantListe;
  ordre->GUIDService = service;
  ordre->NumeroMethode = methode;
  ordre->OctetsParametres = parametres;
  if (FGestionDonneesAnnexes) FGestionDonneesAnnexes->DonneesAnnexes(ordre->DonneesAnnexes);
  IPtr<IResultat> r;
  ordre->Executer(TComportementSynchrone::Classe(), FAutorisationsSpeciales | options, r);
  resultat = ordre->OctetsResultat;
}

IPtr<IInvocateurService> CreerInvocateurService(IInterlocuteur* interlocuteur, const TGUID& identifiantListe,
                                                uint32_t typesClient)
{
  return NouvelleInterface<IInvocateurService, TNetInvocateurService>(interlocuteur, identifiantListe, typesClient);
}

IPtr<IInvocateurService> CreerInvocateurServiceLocal(IInterlocuteur* interlocuteur, uint32_t typesClient)
{
  return CreerInvocateurService(interlocuteur, TGUID(), typesClient);
}

} // namespace kol
