#pragma once
// The placement diagnostics of the automatic timetable calculator, one byte each, and their sets.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

// clang-format off
KOL_ENUMERATION(TypeDiagnostic, uint8_t,
    (DiagAucun)(DiagVoeuCours)(DiagVoeuRessource)(DiagRepartitionQuinzaine)
    (DiagMaximumHoraireRessourceJourneeAB)(DiagMaximumHoraireRessourceMatinAB)
    (DiagMaximumHoraireRessourceSoirAB)(DiagMaximumHoraireRessourceMatinOuSoirAB)
    (DiagMaximumHoraireRessourceJourneeQ)(DiagMaximumHoraireRessourceMatinQ)(DiagMaximumHoraireRessourceSoirQ)
    (DiagMaximumHoraireRessourceMatinOuSoirQ)(DiagPlageHoraireGarantie)(DiagDemiJourneeTravaillee)
    (DiagSuccessionMatiere)(DiagMatieresIncompatiblesJournee)(DiagMatieresIncompatiblesMatin)
    (DiagMatieresIncompatiblesSoir)(DiagMatieresIncompatiblesMatinOuSoir)(DiagMatieresIncompatiblesDeuxJours)
    (DiagRecreation)(DiagMaximumHoraireMatiereJourneeAB)(DiagMaximumHoraireMatiereMatinAB)
    (DiagMaximumHoraireMatiereSoirAB)(DiagMaximumHoraireMatiereMatinOuSoirAB)(DiagMaximumHoraireMatiereJourneeQ)
    (DiagMaximumHoraireMatiereMatinQ)(DiagMaximumHoraireMatiereSoirQ)(DiagMaximumHoraireMatiereMatinOuSoirQ)
    (DiagIndisponibiliteSoupleClasse)(DiagIndisponibiliteSoupleProf)(DiagIndisponibiliteSoupleSalle)
    (DiagIndisponibiliteSoupleCours)(DiagPoidsPedagogiquesJournee)(DiagPoidsPedagogiquesMatin)
    (DiagPoidsPedagogiquesSoir)(DiagPoidsPedagogiquesMatinOuSoir)(DiagSitesIncompatiblesHeureTransition)
    (DiagSitesIncompatiblesDureeTrajet)(DiagSitesIncompatiblesNbTransitions)(DiagDemiPensionPasDeService)
    (DiagDemiPensionMaximaDepasses)(DiagIndisponibiliteCours)(DiagChoixSemaineCours)
    (DiagIndisponibiliteDureRessource)(DiagPicOccupation)(DiagOccupeCoursPrioritaire)(DiagOccupe)
    (DiagOrdreHebdo)(DiagOccupeVerrouilleDure)(DiagProblemeSurSalle)(DiagPeriodeCloturee)
    (DiagIndisponibiliteEtablissement)(DiagHorsGrille)(DiagJoursEcourtesGarantis)(DiagAbsenceRessource)
    (DiagRemplacementHorsTrou)(DiagRemplacementHorsJourneePresence)(DiagRemplacementHorsDemiJourneePresence)
    (DiagRemplacementHorsPriorite1)(DiagRemplacementHorsPriorite2)(DiagJourFerie)(DiagPresenceConseil)
    (DiagEnchainementImposeJournee)(DiagEnchainementImposeDemiJournee)(DiagChangementSemaineGAEV))
// clang-format on
using TypeDiagnostics = TEnsemble<TypeDiagnostic>;

} // namespace kol
