#include "data/tables/schoollife/TableBri_AnnulationCours.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/schoollife/TableBri_AbsenceRessource.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAnnulationCours)

namespace {

bool SeCroisent(const TypeDomaine& A, const TypeDomaine& B)
{
  return !(A * B).EstVide();
}

} // namespace

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours)
    : FAbsences(AAbsences), FCours(ACours)
{
  TriCoursCause = DeclarerIndex(true, {"NumeroCours", "GenreCauseAnnulation", "NumeroCauseAnnulation"});
  TriCause = DeclarerIndex(false, {"GenreCauseAnnulation", "NumeroCauseAnnulation"});
}

void TXiAnnulationCours_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCours", FCours, false);
  DeclarerReferenceParGenre<TypeCauseAnnulationCours>(false, false, "GenreCauseAnnulation", "NumeroCauseAnnulation");
}

uint32_t TXiAnnulationCours::NumeroAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause) const
{
  TypeAnnulationCours clef;
  clef.NumeroCours = ACours;
  clef.GenreCauseAnnulation = AGenre;
  clef.NumeroCauseAnnulation = ACause;
  return TriCoursCause->Chercher(clef);
}

std::vector<uint32_t> TXiAnnulationCours::NumerosAnnulationsDuCours(uint32_t ACours) const
{
  TypeAnnulationCours clef;
  clef.NumeroCours = ACours;
  return TriCoursCause->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiAnnulationCours::NumerosAnnulationsDeLAbsence(uint32_t AAbsence) const
{
  TypeAnnulationCours clef;
  clef.GenreCauseAnnulation = TypeCauseAnnulationCours::cacAbsence;
  clef.NumeroCauseAnnulation = AAbsence;
  return TriCause->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiAnnulationCours::NumerosAnnulationsDeLAbsenceParParcours(uint32_t AAbsence) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : ListeNumeros()) {
    const TypeAnnulationCours* a = EnregistrementType(n);
    if (a->GenreCauseAnnulation == TypeCauseAnnulationCours::cacAbsence && a->NumeroCauseAnnulation == AAbsence)
      r.push_back(n);
  }
  return r;
}

bool TXiAnnulationCours::EstAnnulationPourAbsence(uint32_t ANumero) const
{
  const TypeAnnulationCours* a = EnregistrementType(ANumero);
  return a && a->GenreCauseAnnulation == TypeCauseAnnulationCours::cacAbsence;
}

TypeDomaine TXiAnnulationCours::DomaineDeLAnnulation(uint32_t ANumero) const
{
  const TypeAnnulationCours* a = EnregistrementType(ANumero);
  return a ? a->DomaineAnnulation : TypeDomaine{};
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDuCoursDansDomaine(uint32_t ACours,
                                                                        const TypeDomaine& ASemaines) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : NumerosAnnulationsDuCours(ACours))
    if (SeCroisent(EnregistrementType(n)->DomaineAnnulation, ASemaines)) r.push_back(n);
  return r;
}

bool TXiAnnulationCours::CoursAnnuleParAbsence(uint32_t ACours, const TypeDomaine& ASemaines, uint32_t AAbsence) const
{
  for (const uint32_t n : AnnulationsDuCoursDansDomaine(ACours, ASemaines)) {
    const TypeAnnulationCours* a = EnregistrementType(n);
    if (a->GenreCauseAnnulation == TypeCauseAnnulationCours::cacAbsence && a->NumeroCauseAnnulation == AAbsence)
      return true;
  }
  return false;
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDansDomaine(const TypeDomaine& ASemaines) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : ListeNumeros())
    if (SeCroisent(EnregistrementType(n)->DomaineAnnulation, ASemaines)) r.push_back(n);
  return r;
}

TypeDomaine TXiAnnulationCours::DomaineAnnuleDuCours(uint32_t ACours, uint8_t AGenres) const
{
  const uint8_t genres = AGenres & cMasqueGenresSelectionnables;
  TypeDomaine r;
  for (const uint32_t n : NumerosAnnulationsDuCours(ACours)) {
    const TypeAnnulationCours* a = EnregistrementType(n);
    const auto g = uint8_t(a->GenreCauseAnnulation);
    if (g < 8 && (genres >> g) & 1u) r = r + a->DomaineAnnulation;
  }
  return r;
}

void TXiAnnulationCours::AbsencesAnnulantLeCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                                 const TypeGenresRessource& AGenres, std::vector<uint32_t>& AAbsences,
                                                 TypeDomaine& ASemainesAnnulees) const
{
  AAbsences.clear();
  ASemainesAnnulees = TypeDomaine{};
  for (const uint32_t n : NumerosAnnulationsDuCours(ACours)) {
    const TypeAnnulationCours* a = EnregistrementType(n);
    const TypeDomaine communes = a->DomaineAnnulation * ASemaines;
    if (communes.EstVide() || a->GenreCauseAnnulation != TypeCauseAnnulationCours::cacAbsence) continue;
    const TypeAbsenceRessource* absence = FAbsences->EnregistrementType(a->NumeroCauseAnnulation);
    if (absence && AGenres.Contient(absence->GenreRessource)) {
      AAbsences.push_back(a->NumeroCauseAnnulation);
      ASemainesAnnulees = ASemainesAnnulees + communes;
    }
  }
}

void TXiAnnulationCours::AbsencesAnnulantLeCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                                 const TypeGenresRessource& AGenres,
                                                 std::vector<uint32_t>& AAbsences) const
{
  TypeDomaine semaines;
  AbsencesAnnulantLeCours(ACours, ASemaines, AGenres, AAbsences, semaines);
}

std::vector<uint32_t> TXiAnnulationCours::AbsencesAnnulantLeCoursPourRessource(uint32_t ACours,
                                                                               const TypeDomaine& ASemaines,
                                                                               uint32_t ARessource,
                                                                               TypeGenreRessource AGenre) const
{
  std::vector<uint32_t> absences;
  AbsencesAnnulantLeCours(ACours, ASemaines, TypeGenresRessource{AGenre}, absences);
  if (ARessource != 0)
    std::erase_if(absences,
                  [&](uint32_t n) { return FAbsences->EnregistrementType(n)->NumeroRessource != ARessource; });
  return absences;
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsParAbsencesDeRessources(const TypeDomaine& ASemaines,
                                                                             TypeGenreRessource AGenre, uint32_t ACours,
                                                                             uint32_t ARessource) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : TriCoursCause->ListeNumeros()) {
    const TypeAnnulationCours* a = EnregistrementType(n);
    if (!SeCroisent(a->DomaineAnnulation, ASemaines) ||
        a->GenreCauseAnnulation != TypeCauseAnnulationCours::cacAbsence || (ACours != 0 && a->NumeroCours != ACours))
      continue;
    const TypeAbsenceRessource* absence = FAbsences->EnregistrementType(a->NumeroCauseAnnulation);
    if (absence && absence->GenreRessource == AGenre && (ARessource == 0 || absence->NumeroRessource == ARessource))
      r.push_back(n);
  }
  return r;
}

} // namespace kol
