#include "data/tables/TableBri_Classe.h"
#include "data/tables/ListeParChamp.h"
#include "core/text/Utilitaires.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresNotation.h"
#include "data/tables/TableBri_Calendrier.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_ExamenScolaire.h"
#include "data/tables/TableBri_Filiere.h"
#include "data/tables/TableBri_MaquetteReleve.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Professeur.h"
#include <QScopeGuard>
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeClasse)

TXiClasse_Base::TXiClasse_Base(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TParametresNotation* ANotation,
                               TXiCalendrier* ACalendriers, TXiContraintesClasse* AContraintes,
                               TXiDivisionGEP* ADivisionsGEP, TXiEtablissementBase* AEtablissementsBase,
                               TXiExamenScolaire* AExamens, TXiFiliere* AFilieres, TXiMaquetteReleve* AMaquettes,
                               TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs)
    : FAnnee(AAnnee), FGrille(AGrille), FNotation(ANotation), FCalendriers(ACalendriers), FContraintes(AContraintes),
      FDivisionsGEP(ADivisionsGEP), FEtablissementsBase(AEtablissementsBase), FExamens(AExamens), FFilieres(AFilieres),
      FMaquettes(AMaquettes), FNiveaux(ANiveaux), FProfesseurs(AProfesseurs)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriVisibleExtraitNom = DeclarerIndex(false, {"!Visible", "!EstExtrait", "Nom"});
  TriProfPrincipal = DeclarerIndex(false, {"NumeroProfPrincipal"});
  TriProfPrincipal2 = DeclarerIndex(false, {"NumeroProfPrincipal2"});
  TriDivisionGEP = DeclarerIndex(false, {"NumeroDivisionGEP"});
  DeclarerOrigineCreation();
  TriCalendrier = DeclarerIndex(false, {"NumeroCalendrier"});
  TriContraintes = DeclarerIndex(false, {"NumeroContraintes"});
  TriEtablissementBase = DeclarerIndex(false, {"NumeroEtablissementBase"});
  TriExamenScolaire = DeclarerIndex(false, {"NumeroExamenScolaire"});
  TriFiliere = DeclarerIndex(false, {"NumeroFiliere"});
  TriMaquetteReleve = DeclarerIndex(false, {"NumeroMaquetteReleve"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
}

void TXiClasse_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCalendrier", FCalendriers, true);
  DeclarerReference("NumeroContraintes", FContraintes, false);
  DeclarerReference("NumeroDivisionGEP", FDivisionsGEP, true);
  DeclarerReference("NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference("NumeroExamenScolaire", FExamens, true);
  DeclarerReference("NumeroFiliere", FFilieres, true);
  DeclarerReference("NumeroMaquetteReleve", FMaquettes, false);
  DeclarerReference("NumeroNiveau", FNiveaux, true);
  DeclarerReference("NumeroProfPrincipal", FProfesseurs, true);
  DeclarerReference("NumeroProfPrincipal2", FProfesseurs, true);
}

void TXiClasse_Base::DeclarerValeursInterdites()
{
  // Not set yet: 0 is the "none" the references allow.
  if (const uint32_t vide = FProfesseurs->ProfesseurVide()) {
    DeclarerValeurInterdite("NumeroProfPrincipal", vide);
    DeclarerValeurInterdite("NumeroProfPrincipal2", vide);
  }
}

void TXiClasse::InitialiserEnregistrementType(TypeClasse& AEnregistrement)
{
  TXiClasse_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Visible = true;
  AEnregistrement.GenreNotation = FNotation->NotationParDefaut();
  AEnregistrement.NumeroMaquetteReleve = FMaquettes->MaquetteStandard();
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AEnregistrement.PublierBrevet = true;
  AEnregistrement.PublierCompetence = true;
  AEnregistrement.Couleur = cCouleurParDefaut;
}

// ---- lookups ----

uint32_t TXiClasse::NumeroParNom(const QString& ANom)
{
  TypeClasse clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef);
}

uint32_t TXiClasse::ClasseParNom(const QString& ANom, bool ASansAccents)
{
  if (!ASansAccents) return NumeroParNom(ANom);
  TypeClasse clef;
  clef.Nom = ConvertirEncodage(ANom, TEncoding::ASCII());
  bool trouve = false;
  const uint32_t numero = TriNom->NumeroDeRang(TriNom->RangCle(&clef, 0, trouve));
  const TypeClasse* c = EnregistrementType(numero);
  return c && ComparerSansAccents(c->Nom, ANom) == 0 ? numero : 0;
}

uint32_t TXiClasse::PremiereClasseAPartirDe(const QString& ANom, bool AExtraitesSeulement)
{
  TypeClasse clef;
  clef.Nom = ANom;
  bool trouve = false;
  for (uint32_t rang = TriNom->RangCle(&clef, 0, trouve);; ++rang) {
    const uint32_t numero = TriNom->NumeroDeRang(rang);
    const TypeClasse* c = EnregistrementType(numero);
    if (!c) return 0;
    if (numero != ClasseVide() && (!AExtraitesSeulement || c->EstExtrait)) return numero;
  }
}

// ---- lists ----

std::vector<uint32_t> TXiClasse::SansClasseVide(std::vector<uint32_t> ANumeros) const
{
  if (const uint32_t vide = ClasseVide()) std::erase(ANumeros, vide);
  return ANumeros;
}

std::vector<uint32_t> TXiClasse::ParChamp(TIndexComparaison<TypeClasse>* AIndex, uint32_t TypeClasse::*AChamp,
                                          uint32_t AValeur)
{
  return SansClasseVide(ListeNumerosChamp(AIndex, AChamp, AValeur));
}

std::vector<uint32_t> TXiClasse::ClassesDuCalendrier(uint32_t AValeur)
{
  return ParChamp(TriCalendrier, &TypeClasse::NumeroCalendrier, AValeur);
}
std::vector<uint32_t> TXiClasse::ClassesDeLaDivisionGEP(uint32_t AValeur)
{
  return ParChamp(TriDivisionGEP, &TypeClasse::NumeroDivisionGEP, AValeur);
}
std::vector<uint32_t> TXiClasse::ClassesDeLExamenScolaire(uint32_t AValeur)
{
  return ParChamp(TriExamenScolaire, &TypeClasse::NumeroExamenScolaire, AValeur);
}
std::vector<uint32_t> TXiClasse::ClassesDeLaFiliere(uint32_t AValeur)
{
  return ParChamp(TriFiliere, &TypeClasse::NumeroFiliere, AValeur);
}
std::vector<uint32_t> TXiClasse::ClassesDeLaMaquetteReleve(uint32_t AValeur)
{
  return ParChamp(TriMaquetteReleve, &TypeClasse::NumeroMaquetteReleve, AValeur);
}
std::vector<uint32_t> TXiClasse::ClassesDuNiveau(uint32_t AValeur)
{
  return ParChamp(TriNiveau, &TypeClasse::NumeroNiveau, AValeur);
}
std::vector<uint32_t> TXiClasse::ClassesDuProfPrincipal(uint32_t AValeur)
{
  return ParChamp(TriProfPrincipal, &TypeClasse::NumeroProfPrincipal, AValeur);
}
std::vector<uint32_t> TXiClasse::ClassesDuProfPrincipal2(uint32_t AValeur)
{
  return ParChamp(TriProfPrincipal2, &TypeClasse::NumeroProfPrincipal2, AValeur);
}

std::vector<uint32_t> TXiClasse::ClassesVisibles()
{
  TypeClasse clef;
  clef.Visible = true;
  return SansClasseVide(TriVisibleExtraitNom->ListeNumerosCle(clef, 1));
}

std::vector<uint32_t> TXiClasse::ClassesVisiblesExtraites()
{
  TypeClasse clef;
  clef.Visible = true;
  clef.EstExtrait = true;
  return SansClasseVide(TriVisibleExtraitNom->ListeNumerosCle(clef, 2));
}

std::vector<uint32_t> TXiClasse::ClassesTrieesParNom()
{
  return SansClasseVide(TriNom->ListeNumeros());
}

std::vector<uint32_t> TXiClasse::ClassesNommeesDe3eme()
{
  const uint32_t niveau = FNiveaux->Numero3eme();
  if (niveau == 0) return {};
  std::vector<uint32_t> r = ClassesDuNiveau(niveau);
  std::erase_if(r, [this](uint32_t n) { return EnregistrementType(n)->Nom.isEmpty(); });
  return r;
}

std::vector<uint32_t> TXiClasse::ClassesDuProfesseurPrincipal(uint32_t AProfesseur)
{
  // 0 is "no principal teacher", not a teacher whose classes are wanted.
  std::vector<uint32_t> r;
  if (AProfesseur == 0) return r;
  for (uint32_t n : ListeNumeros()) {
    const TypeClasse* c = EnregistrementType(n);
    if (n != ClasseVide() && (c->NumeroProfPrincipal == AProfesseur || c->NumeroProfPrincipal2 == AProfesseur))
      r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiClasse::ClassesDuProfesseurPrincipalTriees(uint32_t AProfesseur)
{
  const std::vector<uint32_t> siennes = ClassesDuProfesseurPrincipal(AProfesseur);
  std::vector<uint32_t> r;
  for (uint32_t n : TriNom->ListeNumeros())
    if (std::binary_search(siennes.begin(), siennes.end(), n)) r.push_back(n);
  return r;
}

// ---- fields of a class ----

bool TXiClasse::EstVisible(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c && c->Visible;
}
bool TXiClasse::EstExtraite(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c && c->EstExtrait;
}
bool TXiClasse::EstExtraitePostBac(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c && c->EstExtraitPostBac;
}
TypeGenreNotation TXiClasse::GenreNotationDeClasse(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c ? c->GenreNotation : TypeGenreNotation::Aucun;
}
uint32_t TXiClasse::MaquetteReleveDeClasse(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c ? c->NumeroMaquetteReleve : 0;
}
uint32_t TXiClasse::NiveauDeClasse(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c ? c->NumeroNiveau : 0;
}
uint32_t TXiClasse::ProfPrincipalDeClasse(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c ? c->NumeroProfPrincipal : 0;
}
uint32_t TXiClasse::ProfPrincipal2DeClasse(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c ? c->NumeroProfPrincipal2 : 0;
}
uint32_t TXiClasse::EtablissementBaseDeClasse(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c ? c->NumeroEtablissementBase : 0;
}
int32_t TXiClasse::CouleurDeClasse(uint32_t ANumero) const
{
  const TypeClasse* c = EnregistrementType(ANumero);
  return c ? c->Couleur : cCouleurParDefaut;
}
uint32_t TXiClasse::EtablissementDeClasse(uint32_t ANumero) const
{
  const TypeEtablissementBase* e = FEtablissementsBase->EnregistrementType(EtablissementBaseDeClasse(ANumero));
  return e ? e->NumeroEtablissement : 0;
}

// ---- computed answers ----

bool TXiClasse::EstProfesseurPrincipal(uint32_t AClasse, uint32_t AProfesseur, int32_t AGenre) const
{
  const TypeClasse* c = EnregistrementType(AClasse);
  if (!c || !FProfesseurs->NumeroValide(AProfesseur)) return false;
  const bool premier = c->NumeroProfPrincipal == AProfesseur;
  const bool second = c->NumeroProfPrincipal2 == AProfesseur;
  switch (AGenre) {
  case 0: return premier || second;
  case 1: return premier;
  case 2: return second;
  default: return false;
  }
}

std::vector<uint32_t> TXiClasse::ProfsPrincipauxDeClasse(uint32_t AClasse) const
{
  std::vector<uint32_t> r;
  for (uint32_t p : {ProfPrincipalDeClasse(AClasse), ProfPrincipal2DeClasse(AClasse)})
    if (p != 0) r.push_back(p);
  return r;
}

int32_t TXiClasse::NombreProfsPrincipaux(uint32_t AClasse) const
{
  return int32_t(ProfsPrincipauxDeClasse(AClasse).size());
}

uint32_t TXiClasse::NiveauCommun(const std::vector<uint32_t>& AClasses) const
{
  if (AClasses.empty()) return 0;
  const uint32_t niveau = NiveauDeClasse(AClasses.front());
  for (uint32_t c : AClasses)
    if (NiveauDeClasse(c) != niveau) return 0;
  return niveau;
}

int32_t TXiClasse::CouleurCommune(const std::vector<uint32_t>& AClasses) const
{
  if (AClasses.empty()) return cCouleurParDefaut;
  const int32_t couleur = CouleurDeClasse(AClasses.front());
  for (uint32_t c : AClasses)
    if (CouleurDeClasse(c) != couleur) return cCouleurParDefaut;
  return couleur;
}

bool TXiClasse::UneClasseAvecAppreciationsSurReleve(const std::vector<uint32_t>& AClasses) const
{
  return std::any_of(AClasses.begin(), AClasses.end(),
                     [this](uint32_t c) { return FMaquettes->AvecAppreciations(MaquetteReleveDeClasse(c)); });
}

bool TXiClasse::EstClasseDeNiveauPredefini(uint32_t AClasse, TypeOrigineCreationNiveau AOrigine) const
{
  const uint32_t niveau = NiveauDeClasse(AClasse);
  return niveau != 0 && niveau == FNiveaux->NumeroNiveauPredefini(AOrigine);
}

bool TXiClasse::EstClasseDe4eme(uint32_t AClasse) const
{
  return EstClasseDeNiveauPredefini(AClasse, TypeOrigineCreationNiveau::OCN_Pre_4EME);
}

bool TXiClasse::EstClasseDe3eme(uint32_t AClasse) const
{
  return EstClasseDeNiveauPredefini(AClasse, TypeOrigineCreationNiveau::OCN_Pre_3EME);
}

bool TXiClasse::EstClasseDeCollege(uint32_t AClasse) const
{
  using enum TypeOrigineCreationNiveau;
  return std::ranges::any_of(
      std::initializer_list<TypeOrigineCreationNiveau>{OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME},
      [&](TypeOrigineCreationNiveau o) { return EstClasseDeNiveauPredefini(AClasse, o); });
}

bool TXiClasse::EstClasseDeLycee(uint32_t AClasse) const
{
  using enum TypeOrigineCreationNiveau;
  return std::ranges::any_of(
      std::initializer_list<TypeOrigineCreationNiveau>{OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE},
      [&](TypeOrigineCreationNiveau o) { return EstClasseDeNiveauPredefini(AClasse, o); });
}

bool TXiClasse::ExisteClasseDe3eme()
{
  const uint32_t niveau = FNiveaux->Numero3eme();
  return niveau != 0 && !ClassesDuNiveau(niveau).empty();
}

bool TXiClasse::ExisteClasseDe1ereOuTerminale()
{
  for (uint32_t niveau : {FNiveaux->Numero1ere(), FNiveaux->NumeroTerminale()})
    if (niveau != 0 && !ClassesDuNiveau(niveau).empty()) return true;
  return false;
}

template <class F>
int32_t TXiClasse::Compter(F ACondition) const
{
  int32_t n = 0;
  for (uint32_t c : ListeNumeros())
    if (c != ClasseVide() && ACondition(*EnregistrementType(c))) ++n;
  return n;
}

int32_t TXiClasse::NombreClasses() const
{
  return int32_t(NombreArticles()) - (ClasseVide() != 0 ? 1 : 0);
}

int32_t TXiClasse::NombreClassesDeGenreNotation(TypeGenreNotation AGenre) const
{
  return Compter([AGenre](const TypeClasse& c) { return c.GenreNotation == AGenre; });
}

int32_t TXiClasse::NombreClassesAvecFiliere() const
{
  return Compter([](const TypeClasse& c) { return c.NumeroFiliere != 0; });
}

TDateTime TXiClasse::DateDebutDernierePeriode(const TypeClasse& AClasse) const
{
  using enum TypePeriodeNotationOfficielle;
  switch (AClasse.GenreNotation) {
  case TypeGenreNotation::Trimestrielle: return TDateTime(FAnnee->DateLimitePeriode(SecondTrimestre).Valeur + 1);
  case TypeGenreNotation::Semestrielle: return TDateTime(FAnnee->DateLimitePeriode(PremierSemestre).Valeur + 1);
  case TypeGenreNotation::Annuelle: return FAnnee->PremiereDate();
  default: return TDateTime();
  }
}

// ---- modifiers ----

bool TXiClasse::ModifierVisibilite(uint32_t AClasse, bool AVisible)
{
  if (AClasse != 0 && AClasse == ClasseVide()) return true;
  TypeClasse c;
  if (!LireArticle(AClasse, c)) return false;
  c.Visible = AVisible;
  try {
    ModifierArticle(AClasse, c);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

bool TXiClasse::ModifierVisibiliteListe(const std::vector<uint32_t>& AClasses, bool AVisible)
{
  return std::all_of(AClasses.begin(), AClasses.end(), [&](uint32_t c) { return ModifierVisibilite(c, AVisible); });
}

void TXiClasse::MarquerToutesExtraites(bool AValeur)
{
  for (uint32_t n : ListeNumeros()) {
    if (n == ClasseVide()) continue;
    TypeClasse c;
    LireArticle(n, c);
    if (c.EstExtrait == AValeur) continue;
    c.EstExtrait = AValeur;
    ModifierArticle(n, c);
  }
}

// ---- initial articles ----

void TGestionnaireArticlesInitiauxClasse::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationClasse;
  uint32_t numero = FTable->ArticleDOrigine(OCCL_Vide);
  if (numero == 0) numero = FTable->NumeroParNom(QString());
  if (numero != 0 && !ASansCreation && !FTable->EstArticleIntegre(numero)) {
    TypeClasse c;
    FTable->LireArticle(numero, c);
    c.OrigineCreation = OCCL_Vide;
    FTable->ModifierArticle(numero, c);
  } else if (numero == 0 && !ASansCreation) {
    TypeClasse c;
    FTable->InitialiserEnregistrementType(c);
    c.OrigineCreation = OCCL_Vide;
    TypeContraintesClasse contraintes;
    FTable->FContraintes->InitialiserEnregistrementType(contraintes);
    c.NumeroContraintes = FTable->FContraintes->CreerArticle(contraintes);
    // the constraints made for it go when the class cannot be made
    auto defaire = qScopeGuard([&] { FTable->FContraintes->SupprimerArticle(c.NumeroContraintes); });
    numero = FTable->CreerArticle(c);
    defaire.dismiss();
  }
  FTable->FixerClasseVide(numero);
}

} // namespace kol
