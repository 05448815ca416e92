#pragma once
// Parent-teacher meeting sessions: a day and a span of time in which teachers meet guardians in short meetings.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"

namespace kol {

class TParametresAnnee;
class TXiPeriodeCalendrier;

KOL_ENUMERATION(TypeGenreChoixMatiereRencontre, uint8_t,
                (GCMR_LaPlusEnseignee)(GCMR_Toutes)(GCMR_PreferentielleProf)(GCMR_NMatieresNRencontres))

// Times are minutes from midnight, durations minutes.
struct TypeSessionRencontre {
  uint32_t Ident = 0;
  QString Libelle;
  TDateTime Jour;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = TypeGenreChoixMatiereRencontre::GCMR_LaPlusEnseignee;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeSessionRencontre,
    (Ident)(Libelle)(Jour)(DebutSession)(Duree)(NumeroPeriodeCalendrier)(DureeRencontreParDefaut)(DureeInterRencontresProfesseurs)(DureeInterRencontresResponsables)(DoublerDureeRencontreParDefaut)(ChoixMatiereRencontre))
KOL_TABLE_BRI_EXTERNE(TypeSessionRencontre)

class TXiSessionRencontre_Base : public TXiBri<TypeSessionRencontre> {
  KOL_CLASSE(TXiSessionRencontre_Base, TXiClientServeur_)
  TXiSessionRencontre_Base(TParametresAnnee* AAnnee, TXiPeriodeCalendrier* APeriodesCalendrier);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSessionRencontre>* TriLibelle;
  TIndexComparaison<TypeSessionRencontre>* TriPeriodeCalendrier;

protected:
  TParametresAnnee* FAnnee;
  TXiPeriodeCalendrier* FPeriodesCalendrier;
};

class TXiSessionRencontre : public TXiSessionRencontre_Base {
  KOL_CLASSE(TXiSessionRencontre, TXiSessionRencontre_Base)
  using TXiSessionRencontre_Base::TXiSessionRencontre_Base;
  static constexpr uint32_t cDebutParDefaut = 1020; // 17:00
  // Today within the school year, from 17:00 for two hours, meetings of five minutes, over the whole year's
  // calendar period.
  void InitialiserEnregistrementType(TypeSessionRencontre& AEnregistrement) override;
  std::vector<uint32_t> SessionsDeLaPeriode(uint32_t APeriode) const;
  // Raises EExceptionArticleInexistant when ASession is not an article.
  TDateTime JourDeLaSession(uint32_t ASession) const;
};

} // namespace kol
