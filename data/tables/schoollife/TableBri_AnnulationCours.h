#pragma once
// The cancellations of courses: a course does not happen in a set of weeks, for a cause (an absence of a resource, a
// manual cancellation, making room, a council ...). The cause is an article of the table the base associates with its
// kind, when there is one.
#include "core/serial/Domaine.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"

namespace kol {

class TXiAbsenceRessource;
class TXiCours;

KOL_ENUMERATION(
    TypeCauseAnnulationCours, uint8_t,
    (cacAbsence)(cacManuelle)(cacPourFairePlace)(cacTemporaire)(cacSubstitut)(cacSessionConseil)(cacConseilDeClasse)(cacJourFerie))

using TypeGenresRessource = TEnsemble<TypeGenreRessource>;

struct TypeAnnulationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0; // never 0
  TypeCauseAnnulationCours GenreCauseAnnulation = TypeCauseAnnulationCours::cacAbsence;
  uint32_t NumeroCauseAnnulation = 0; // in the table of the kind of cause
  TypeDomaine DomaineAnnulation;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAnnulationCours,
                           (Ident)(NumeroCours)(GenreCauseAnnulation)(NumeroCauseAnnulation)(DomaineAnnulation))
KOL_TABLE_BRI_EXTERNE(TypeAnnulationCours)

class TXiAnnulationCours_Base : public TXiBri<TypeAnnulationCours> {
  KOL_CLASSE(TXiAnnulationCours_Base, TXiClientServeur_)
  TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeAnnulationCours>* TriCoursCause;
  TIndexComparaison<TypeAnnulationCours>* TriCause;

protected:
  TXiAbsenceRessource* FAbsences;
  TXiCours* FCours;
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
  KOL_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base)
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

  // The kinds of cause DomaineAnnuleDuCours can select, bit i for the kind of ordinal i.
  static constexpr uint8_t cMasqueGenresSelectionnables = 0x0F;

  // 0 when none.
  uint32_t NumeroAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause) const;
  std::vector<uint32_t> NumerosAnnulationsDuCours(uint32_t ACours) const;
  // The cancellations caused by that resource absence.
  std::vector<uint32_t> NumerosAnnulationsDeLAbsence(uint32_t AAbsence) const;
  std::vector<uint32_t> NumerosAnnulationsDeLAbsenceParParcours(uint32_t AAbsence) const;
  bool EstAnnulationPourAbsence(uint32_t ANumero) const;
  // The empty domain when the number is no cancellation.
  TypeDomaine DomaineDeLAnnulation(uint32_t ANumero) const;
  std::vector<uint32_t> AnnulationsDuCoursDansDomaine(uint32_t ACours, const TypeDomaine& ASemaines) const;
  bool CoursAnnuleParAbsence(uint32_t ACours, const TypeDomaine& ASemaines, uint32_t AAbsence) const;
  // In number order.
  std::vector<uint32_t> AnnulationsDansDomaine(const TypeDomaine& ASemaines) const;
  // The weeks cancelled by the kinds of cause of the mask (bit 0 cacAbsence ... bit 3 cacTemporaire).
  TypeDomaine DomaineAnnuleDuCours(uint32_t ACours, uint8_t AGenres) const;
  // The resource absences of those genres behind the course's cancellations that meet the weeks, in the order of its
  // cancellations, and the weeks they cancel among ASemaines.
  void AbsencesAnnulantLeCours(uint32_t ACours, const TypeDomaine& ASemaines, const TypeGenresRessource& AGenres,
                               std::vector<uint32_t>& AAbsences, TypeDomaine& ASemainesAnnulees) const;
  void AbsencesAnnulantLeCours(uint32_t ACours, const TypeDomaine& ASemaines, const TypeGenresRessource& AGenres,
                               std::vector<uint32_t>& AAbsences) const;
  // The same for one genre, and one resource of it unless ARessource is 0.
  std::vector<uint32_t> AbsencesAnnulantLeCoursPourRessource(uint32_t ACours, const TypeDomaine& ASemaines,
                                                             uint32_t ARessource, TypeGenreRessource AGenre) const;
  // The cancellations by absences of resources of that genre (and that resource unless 0) meeting the weeks, of that
  // course unless 0, in course order.
  std::vector<uint32_t> AnnulationsParAbsencesDeRessources(const TypeDomaine& ASemaines, TypeGenreRessource AGenre,
                                                           uint32_t ACours, uint32_t ARessource) const;
};

} // namespace kol
