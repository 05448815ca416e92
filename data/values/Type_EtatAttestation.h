#pragma once
// The three states of a pupil's attestation and their texts.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_RS_DECLARER(Type_EtatAttestation_RS_AttestationDelivree);
KOL_RS_DECLARER(Type_EtatAttestation_RS_AttestationNonDelivree);
KOL_RS_DECLARER(Type_EtatAttestation_RS_AttestationAucune);

KOL_ENUMERATION(TypeEtatAttestation, uint8_t, (ATT_NonRempli)(ATT_Delivree)(ATT_NonDelivree))

// "Non renseigné" for any value but the two delivered states.
void EtatAttestationEnChaine(TypeEtatAttestation AEtat, QString& ATexte);
// Exact (case included); any other text, "Non renseigné" too, gives ATT_NonRempli.
TypeEtatAttestation EtatAttestationDeChaine(const QString& ATexte);

} // namespace kol
