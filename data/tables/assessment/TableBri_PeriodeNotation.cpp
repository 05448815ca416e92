#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/parameters/ParametresAnnee.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePeriodeNotation)

using enum TypeGenrePeriodeNotation;
using enum TypeOrigineCreationPeriodeNotation;

// Named: the units of a batch share one translation unit.
namespace periodenotation {

TypeModeIndexation FiltreOriginePeriode(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiPeriodeNotation_Base*>(ATable)->FiltreOrigineCreation(
      *static_cast<const TypePeriodeNotation*>(AEnregistrement));
}

bool EstOriginePredefinie(TypeOrigineCreationPeriodeNotation AOrigine)
{
  return AOrigine >= OCPN_Pre_Trimestre1 && AOrigine <= OCPN_Pre_Annuelle;
}

TypeGenrePeriodeNotationStd GenreDeLOrigine(TypeOrigineCreationPeriodeNotation AOrigine)
{
  return TypeGenrePeriodeNotationStd(uint8_t(AOrigine) - 1);
}

TDateTime VeillePeriode(TDateTime ADate)
{
  return TDateTime(ADate.Valeur - 1.0);
}

} // namespace periodenotation

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base(TParametresAnnee* AParametresAnnee)
    : FParametresAnnee(AParametresAnnee)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriModifiablesPuisLibelle = DeclarerIndex(false, {"!Modifiable", "Libelle"});
  TriInfosPeriodeNotation = DeclarerIndex(false, {"InfosPeriodeNotation"});
  DeclarerOrigineCreation(TFiltreIndex{&periodenotation::FiltreOriginePeriode, this});
  TriFixesPuisLibelle = DeclarerIndex(false, {"Modifiable", "Libelle"});
}

void TXiPeriodeNotation::InitialiserEnregistrementType(TypePeriodeNotation& AEnregistrement)
{
  TXiPeriodeNotation_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPN_Utilisateur;
}

TypeModeIndexation TXiPeriodeNotation::FiltreOrigineCreation(const TypePeriodeNotation& AEnregistrement) const
{
  const auto o = uint8_t(AEnregistrement.OrigineCreation);
  return o >= uint8_t(OCPN_Pre_Trimestre1) && o <= uint8_t(OCPN_Expl_HorsPeriode) ? TypeModeIndexation::modeUnique
                                                                                  : TypeModeIndexation::modeNonIndexe;
}

void TXiPeriodeNotation::Vider()
{
  TXiPeriodeNotation_Base::Vider();
  FProteges.Vider();
}

void TXiPeriodeNotation::AffecterPeriodeParGenre(uint32_t ANumero, TypeGenrePeriodeNotationStd AGenre)
{
  if (uint8_t(AGenre) < cNombreGenresPeriodeNotationStd) FPeriodesParGenre[uint8_t(AGenre)] = ANumero;
}

uint32_t TXiPeriodeNotation::NumeroPeriodeParGenre(TypeGenrePeriodeNotationStd AGenre) const
{
  return uint8_t(AGenre) < cNombreGenresPeriodeNotationStd ? FPeriodesParGenre[uint8_t(AGenre)] : 0;
}

std::vector<uint32_t>
TXiPeriodeNotation::NumerosPeriodesParGenres(std::initializer_list<TypeGenrePeriodeNotationStd> AGenres) const
{
  std::vector<uint32_t> r;
  r.reserve(AGenres.size());
  for (TypeGenrePeriodeNotationStd g : AGenres) r.push_back(NumeroPeriodeParGenre(g));
  return r;
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GenrePeriode(uint32_t ANumero) const
{
  if (!NumeroValide(ANumero)) return pnUtilisateur;
  for (uint8_t g = 0; g < cNombreGenresPeriodeNotationStd; ++g)
    if (FPeriodesParGenre[g] == ANumero) return TypeGenrePeriodeNotation(g);
  return pnUtilisateur;
}

bool TXiPeriodeNotation::EstPeriodePredefinie(uint32_t ANumero) const
{
  return GenrePeriode(ANumero) < pnUtilisateur;
}

bool TXiPeriodeNotation::EstPeriodeUtilisateur(uint32_t ANumero) const
{
  return NumeroValide(ANumero) && !EstPeriodePredefinie(ANumero);
}

TypeGenrePeriodeNotationStd TXiPeriodeNotation::GenreStandardDeLaPeriode(uint32_t ANumero) const
{
  const TypePeriodeNotation* p = EnregistrementType(ANumero);
  if (!p || !FStandards.Contient(ANumero)) return pnAnnuelle;
  const TypePeriodeDeNotation& i = p->InfosPeriodeNotation;
  switch (i.GenreNotation) {
  case TypeGenreNotation::Trimestrielle:
    if (i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre1) return pnTrimestre1;
    if (i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) return pnTrimestre2;
    return pnTrimestre3;
  case TypeGenreNotation::Semestrielle:
    return i.NotationSemestrielle == TypeNotationSemestrielle::Semestre1 ? pnSemestre1 : pnSemestre2;
  default: return pnAnnuelle;
  }
}

uint32_t TXiPeriodeNotation::NumeroParLibelle(const QString& ALibelle) const
{
  TypePeriodeNotation clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}

TypeGenreNotation TXiPeriodeNotation::GenreNotationDeLaPeriode(uint32_t ANumero) const
{
  const TypePeriodeNotation* p = EnregistrementType(ANumero);
  return p ? p->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

uint32_t TXiPeriodeNotation::PremierePeriodeDuGenreNotation(TypeGenreNotation AGenre) const
{
  switch (AGenre) {
  case TypeGenreNotation::Semestrielle: return NumeroPeriodeParGenre(pnSemestre1);
  case TypeGenreNotation::Annuelle: return NumeroPeriodeParGenre(pnAnnuelle);
  default: return NumeroPeriodeParGenre(pnTrimestre1);
  }
}

std::vector<uint32_t> TXiPeriodeNotation::PeriodesPredefiniesDuGenreNotation(TypeGenreNotation AGenre) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (EstPeriodePredefinie(n) && EnregistrementType(n)->InfosPeriodeNotation.GenreNotation == AGenre) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiPeriodeNotation::PeriodesNonPredefinies() const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros()) {
    const auto o = EnregistrementType(n)->OrigineCreation;
    if (o == OCPN_Utilisateur || o >= OCPN_Expl_BacBlanc) r.push_back(n);
  }
  return r;
}

void TXiPeriodeNotation::PeriodeDeReference(uint32_t& ANumero) const
{
  if (ANumero == 0 || EstPeriodePredefinie(ANumero)) ANumero = NumeroPeriodeParGenre(pnTrimestre1);
}

TDateTime TXiPeriodeNotation::DateDebutPredefinie(TypeGenrePeriodeNotationStd AGenre) const
{
  switch (AGenre) {
  case pnTrimestre2: return FParametresAnnee->DateLimitePeriode(TypePeriodeNotationOfficielle::PremierTrimestre);
  case pnTrimestre3: return FParametresAnnee->DateLimitePeriode(TypePeriodeNotationOfficielle::SecondTrimestre);
  case pnSemestre2: return FParametresAnnee->DateLimitePeriode(TypePeriodeNotationOfficielle::PremierSemestre);
  default: return FParametresAnnee->PremiereDate();
  }
}

TDateTime TXiPeriodeNotation::DateFinPredefinie(TypeGenrePeriodeNotationStd AGenre) const
{
  // the first term's, the second term's and the first semester's limits are the next period's first day
  const TDateTime limite = FParametresAnnee->DateLimitePeriode(TypePeriodeNotationOfficielle(uint8_t(AGenre)));
  switch (AGenre) {
  case pnTrimestre1:
  case pnTrimestre2:
  case pnSemestre1: return periodenotation::VeillePeriode(limite);
  default: return limite;
  }
}

TDateTime TXiPeriodeNotation::DateDebutPeriode(uint32_t ANumero) const
{
  const TypePeriodeNotation* p = EnregistrementType(ANumero);
  if (!p) return TDateTime();
  return periodenotation::EstOriginePredefinie(p->OrigineCreation)
             ? DateDebutPredefinie(periodenotation::GenreDeLOrigine(p->OrigineCreation))
             : p->DateDebut;
}

TDateTime TXiPeriodeNotation::DateFinPeriode(uint32_t ANumero) const
{
  const TypePeriodeNotation* p = EnregistrementType(ANumero);
  if (!p) return TDateTime();
  return periodenotation::EstOriginePredefinie(p->OrigineCreation)
             ? DateFinPredefinie(periodenotation::GenreDeLOrigine(p->OrigineCreation))
             : p->DateFin;
}

// ---- initial articles ----

namespace periodenotation {

struct TypePeriodeInitiale {
  TypeOrigineCreationPeriodeNotation Origine;
  const char16_t* Libelle;
  const char16_t* Abreviation;
  TypePeriodeDeNotation Infos;
};

using TN = TypeGenreNotation;
using TT = TypeNotationTrimestrielle;
using TS = TypeNotationSemestrielle;
const TypePeriodeInitiale cPeriodesPredefinies[] = {
    {OCPN_Pre_Trimestre1, u"Trimestre 1", u"T1", {TN::Trimestrielle, TT::Trimestre1, TS::Semestre1}},
    {OCPN_Pre_Trimestre2, u"Trimestre 2", u"T2", {TN::Trimestrielle, TT::Trimestre2, TS::Semestre1}},
    {OCPN_Pre_Trimestre3, u"Trimestre 3", u"T3", {TN::Trimestrielle, TT::Trimestre3, TS::Semestre1}},
    {OCPN_Pre_Semestre1, u"Semestre 1", u"S1", {TN::Semestrielle, TT::Trimestre1, TS::Semestre1}},
    {OCPN_Pre_Semestre2, u"Semestre 2", u"S2", {TN::Semestrielle, TT::Trimestre1, TS::Semestre2}},
    {OCPN_Pre_Annuelle, u"Année continue", u"AC", {TN::Annuelle, TT::Trimestre1, TS::Semestre1}},
};
const TypePeriodeInitiale cPeriodesExemples[] = {
    {OCPN_Expl_BacBlanc, u"Bac blanc", u"", {}},
    {OCPN_Expl_BrevetBlanc, u"Brevet blanc", u"", {}},
    {OCPN_Expl_HorsPeriode, u"Hors période", u"", {}},
};

// The period of that origin, else of that label; made when neither exists, unless ASansCreation. 0 when none.
uint32_t PeriodeInitiale(TXiPeriodeNotation& ATable, const TypePeriodeInitiale& APeriode, bool AModifiable,
                         bool ASansCreation)
{
  if (const uint32_t n = ATable.ArticleDOrigine(APeriode.Origine)) return n;
  const QString libelle = QString::fromUtf16(APeriode.Libelle);
  if (const uint32_t n = ATable.NumeroParLibelle(libelle)) return n;
  if (ASansCreation) return 0;
  TypePeriodeNotation p;
  ATable.InitialiserEnregistrementType(p);
  p.OrigineCreation = APeriode.Origine;
  p.Libelle = libelle;
  p.Abreviation = QString::fromUtf16(APeriode.Abreviation);
  p.InfosPeriodeNotation = APeriode.Infos;
  p.Modifiable = AModifiable;
  return ATable.CreerArticle(p);
}

} // namespace periodenotation

void TGestionnaireArticlesInitiauxPeriodeNotation::GererArticlesFixes(bool ASansCreation)
{
  for (const periodenotation::TypePeriodeInitiale& p : periodenotation::cPeriodesPredefinies) {
    const uint32_t n = periodenotation::PeriodeInitiale(*FTable, p, false, ASansCreation);
    if (n == 0) continue;
    FTable->ProtegerPeriode(n);
    FTable->DeclarerPeriodeStandard(n);
    FTable->AffecterPeriodeParGenre(n, periodenotation::GenreDeLOrigine(p.Origine));
  }
}

void TGestionnaireArticlesInitiauxPeriodeNotation::CreerArticlesSiTableVide(int32_t ANombreArticles)
{
  if (ANombreArticles != 0) return;
  for (const periodenotation::TypePeriodeInitiale& p : periodenotation::cPeriodesExemples)
    periodenotation::PeriodeInitiale(*FTable, p, true, false);
}

} // namespace kol
