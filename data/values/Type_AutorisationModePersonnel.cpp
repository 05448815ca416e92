#include "data/values/Type_AutorisationModePersonnel.h"

namespace kol {

namespace {

void ConvertirAbsenceEtVieAvant21(const TypeNETAutorisationAbsenceAvant21& S,
                                  const TypeNETAutorisationVieEtablissementAvant21& V, TypeRubriqueAutorisation& D)
{
  auto& a = D.AutAbsence;
  a.AutoriserSaisie_Absence = S.AutoriserSaisie_Absence;
  a.ModifierMotifs_Absence = S.ModifierMotifs_Absence;
  a.AutoriserSaisie_AbsenceRepas = S.AutoriserSaisie_AbsenceRepas;
  a.AutoriserSaisie_AbsenceInternat = S.AutoriserSaisie_AbsenceInternat;
  a.AutoriserSaisie_FeuilleAppel = S.AutoriserSaisie_FeuilleAppel;
  a.SaisieSimplifiee_FeuilleAppel = S.SaisieSimplifiee_FeuilleAppel;
  a.AutoriserEnvoi_Courrier = S.AutoriserEnvoi_Courrier;
  a.AutoriserEnvoi_SMS = S.AutoriserEnvoi_SMS;
  D.AutVieEtablissement.ConsulterActualites = V.ConsulterActualites;
  D.AutVieEtablissement.ConsulterAgenda = V.ConsulterAgenda;
  D.AutVieEtablissement.ConsulterMenus = V.ConsulterMenus;
}

} // namespace

TypeRubriqueAutorisation ConvertirRubriqueAutorisationAvant21(const TypeNETRubriqueAutorisationAvant21& AAncienne)
{
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = AAncienne.SaisieAutorisee;
  ConvertirAbsenceEtVieAvant21(AAncienne.AutAbsence, AAncienne.AutVieEtablissement, r);
  r.AutCompetence = AAncienne.AutCompetence;
  return r;
}

TypeRubriqueAutorisation
ConvertirRubriqueAutorisationAvantBrivel(const TypeNetRubriqueAutorisationAvantBrivel& AAncienne)
{
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = AAncienne.SaisieAutorisee;
  ConvertirAbsenceEtVieAvant21(AAncienne.AutAbsence, AAncienne.AutVieEtablissement, r);
  return r;
}

} // namespace kol
