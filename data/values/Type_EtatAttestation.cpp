#include "data/values/Type_EtatAttestation.h"

namespace kol {

KOL_RS(Type_EtatAttestation_RS_AttestationDelivree, u"Délivrée");
KOL_RS(Type_EtatAttestation_RS_AttestationNonDelivree, u"Non délivrée");
KOL_RS(Type_EtatAttestation_RS_AttestationAucune, u"Non renseigné");

void EtatAttestationEnChaine(TypeEtatAttestation AEtat, QString& ATexte)
{
  switch (AEtat) {
  case TypeEtatAttestation::ATT_Delivree:
    ATexte = ChargerChaineRessource(Type_EtatAttestation_RS_AttestationDelivree);
    break;
  case TypeEtatAttestation::ATT_NonDelivree:
    ATexte = ChargerChaineRessource(Type_EtatAttestation_RS_AttestationNonDelivree);
    break;
  default: ATexte = ChargerChaineRessource(Type_EtatAttestation_RS_AttestationAucune); break;
  }
}

TypeEtatAttestation EtatAttestationDeChaine(const QString& ATexte)
{
  if (ATexte == ChargerChaineRessource(Type_EtatAttestation_RS_AttestationDelivree))
    return TypeEtatAttestation::ATT_Delivree;
  if (ATexte == ChargerChaineRessource(Type_EtatAttestation_RS_AttestationNonDelivree))
    return TypeEtatAttestation::ATT_NonDelivree;
  return TypeEtatAttestation::ATT_NonRempli;
}

} // namespace kol
