#include "data/parameters/ParametresCalculateur.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresGrille.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cOptionsCalcul = 0,
  cOptionsMultiCalcul = 1,
  cRegrouperAutourDemiPension = 2,
  cOptionsCalculQuinzaines = 3,
  cInfosPoids = 5,
  cJourneesAIgnorer = 6,
  cRepartitionServicesDP = 7,
  cRegroupementRencontres = 8,
  cMaxContraintesParRessource = 9,
  cIndispANePasAppliquer = 10,
  cAssouplissements = 11,
  cViolationsActives = 12,
  cEtalerCoursSurSemaine_Optim = 13,
  cAutoriserDepassementSeuils = 14,
  cPrioritesOptimisation = 15,
};

const QString cCleGenre = QStringLiteral("GR");
const QString cCleValeur = QStringLiteral("VL");
const QString cCleCritere = QStringLiteral("CR");
const QString cCleDebut = QStringLiteral("DB");
const QString cCleFin = QStringLiteral("FN");
const QString cClePas = QStringLiteral("PS");
const QString cCleActif = QStringLiteral("AC");
const QString cCleNbViolations = QStringLiteral("NB");
const QString cCleSeuil1 = QStringLiteral("S1");
const QString cCleSeuil2 = QStringLiteral("S2");
const QString cCleGenreOptim = QStringLiteral("GO");
const QString cClesPriorites[] = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};

struct TypeCleLimite {
  const char* Cle;
  uint32_t TypeInfosPoids::*Membre;
};
const TypeCleLimite cClesLimites[] = {
    {"MAX", &TypeInfosPoids::LimiteMax},
    {"MAT", &TypeInfosPoids::LimiteMatin},
    {"JR", &TypeInfosPoids::LimiteJournee},
    {"AM", &TypeInfosPoids::LimiteApMidi},
};

// The diagnostics of the mask, bit by bit.
constexpr TypeDiagnostic cDiagnosticsDuMasque[] = {
    TypeDiagnostic::DiagIndisponibiliteSoupleClasse, TypeDiagnostic::DiagIndisponibiliteSoupleProf,
    TypeDiagnostic::DiagIndisponibiliteSoupleSalle, TypeDiagnostic::DiagIndisponibiliteSoupleCours,
    TypeDiagnostic::DiagRecreation};
constexpr int64_t cMasqueDiagnostics = (int64_t(1) << std::size(cDiagnosticsDuMasque)) - 1;

constexpr int32_t cNombreCriteres = int32_t(std::tuple_size_v<TypeOptionsMultiCalcul>);

template <class E>
constexpr uint32_t Dernier()
{
  return uint32_t(NombreValeurs<E> - 1);
}

} // namespace

int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& ensemble)
{
  int64_t masque = 0;
  for (std::size_t i = 0; i < std::size(cDiagnosticsDuMasque); ++i)
    if (ensemble.Contient(cDiagnosticsDuMasque[i])) masque |= int64_t(1) << i;
  return masque;
}

TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t masque)
{
  TypeDiagnostics ensemble;
  for (std::size_t i = 0; i < std::size(cDiagnosticsDuMasque); ++i)
    if ((masque >> i) & 1) ensemble.Inclure(cDiagnosticsDuMasque[i]);
  return ensemble;
}

bool TMethodesDiagnosticsANePasAppliquer::CheckValue(int64_t masque)
{
  return (masque & ~cMasqueDiagnostics) == 0;
}

TParametresCalculateur::TParametresCalculateur(TParametresGrille* AGrille) : TParametresBase(false), FGrille(AGrille)
{
  InitialiserValeursParDefaut();
}

void TParametresCalculateur::InitialiserValeursParDefaut()
{
  const TypeParametresSelonPays pays = ParametresSelonPaysParDefaut();
  FOptionsCalcul = pays.OptionsCalculDef;
  FOptionsCalcul[TypeGenreOption::DemiHeureStupide] = 0;
  FOptionsMultiCalcul = {};
  FRegrouperAutourDemiPension = pays.RegrouperAutourDemiPensionDef;
  FOptionsCalculQuinzaines = {};
  FInfosPoids = {};
  FInfosPoids.LimiteMax = 10 * (FGrille ? FGrille->SequencesParJour() : pays.SequencesParJourDef);
  FJourneesAIgnorer = {};
  FRepartitionServicesDP = true;
  FRegroupementRencontres = {TypeElementRegroupementRencontre::rrResponsables};
  FMaxContraintesParRessource = 0;
  FIndispANePasAppliquer = {};
  FAssouplissements = {};
  FViolationsActives = false;
  FEtalerCoursSurSemaine_Optim = pays.EtalerCoursSurSemaineDef;
  FAutoriserDepassementSeuils = false;
  const TypeListePrioOptim liste{TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoIsoles};
  FPrioritesOptimisation[TypeTypeOptim::ttoProfs] = liste;
  FPrioritesOptimisation[TypeTypeOptim::ttoClasses] = liste;
}

void TParametresCalculateur::ModifierOptionCalcul(TypeGenreOption genre, int32_t poids)
{
  VerifierIndice(*this, "genre", int64_t(genre), 0, Dernier<TypeGenreOption>());
  if (!Changer(*this, FOptionsCalcul[genre], poids)) return;
  Envoyer(*this, cOptionsCalcul, {ParametreCardinal(cCleGenre, uint32_t(genre)), ParametreInteger(cCleValeur, poids)});
}

void TParametresCalculateur::ModifierOptionsCalcul(const TypeOptions& options)
{
  for (uint32_t g = 0; g <= Dernier<TypeGenreOption>(); ++g)
    ModifierOptionCalcul(TypeGenreOption(g), options[TypeGenreOption(g)]);
}

void TParametresCalculateur::ModifierOptionMultiCalcul(int32_t critere, int32_t debut, int32_t pas, int32_t fin)
{
  VerifierIndice(*this, "critere", critere, 0, cNombreCriteres - 1);
  TypeOptionMultiCalcul& ancien = FOptionsMultiCalcul[std::size_t(critere)];
  TTableauParametres valeurs{ParametreInteger(cCleCritere, critere)};
  if (debut != ancien.Debut) valeurs.push_back(ParametreInteger(cCleDebut, debut));
  if (fin != ancien.Fin) valeurs.push_back(ParametreInteger(cCleFin, fin));
  if (pas != ancien.Pas) valeurs.push_back(ParametreInteger(cClePas, pas));
  if (valeurs.size() == 1) return;
  PreparerModification();
  ancien = {debut, fin, pas};
  Envoyer(*this, cOptionsMultiCalcul, valeurs);
}

void TParametresCalculateur::ModifierRegrouperAutourDemiPension(bool valeur)
{
  ChangerSansNom(*this, cRegrouperAutourDemiPension, FRegrouperAutourDemiPension, valeur, &ParametreBooleen);
}

void TParametresCalculateur::ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& valeur)
{
  using M = TMethodesSetOf<TypeOptionCalculQuinzaines>;
  const TypeOptionsCalculQuinzaines options = M::CardinalEnEnsemble(M::EnsembleEnCardinal(valeur));
  if (!Changer(*this, FOptionsCalculQuinzaines, options)) return;
  Envoyer(*this, cOptionsCalculQuinzaines, {ParametreCardinal({}, M::EnsembleEnCardinal(options))});
}

void TParametresCalculateur::ModifierInfosPoids(const TypeInfosPoids& valeur)
{
  TTableauParametres valeurs;
  for (const TypeCleLimite& c : cClesLimites)
    if (valeur.*c.Membre != FInfosPoids.*c.Membre)
      valeurs.push_back(ParametreCardinal(QString::fromLatin1(c.Cle), valeur.*c.Membre));
  ChangerModifiees(*this, cInfosPoids, FInfosPoids, valeur, valeurs);
}

void TParametresCalculateur::ModifierJourneesAIgnorer(TypeJoursSemaine valeur)
{
  const TypeJoursSemaine jours = TMethodesJoursSemaine::CardinalEnEnsemble(valeur.Octet);
  if (!Changer(*this, FJourneesAIgnorer, jours)) return;
  Envoyer(*this, cJourneesAIgnorer, {ParametreCardinal({}, TMethodesJoursSemaine::EnsembleEnCardinal(jours))});
}

void TParametresCalculateur::ModifierRepartitionServicesDP(bool valeur)
{
  ChangerSansNom(*this, cRepartitionServicesDP, FRepartitionServicesDP, valeur, &ParametreBooleen);
}

void TParametresCalculateur::ModifierRegroupementRencontres(const TypeRegroupementRencontre& valeur)
{
  using M = TMethodesSetOf<TypeElementRegroupementRencontre>;
  const TypeRegroupementRencontre regroupement = M::CardinalEnEnsemble(M::EnsembleEnCardinal(valeur));
  if (!Changer(*this, FRegroupementRencontres, regroupement)) return;
  Envoyer(*this, cRegroupementRencontres, {ParametreCardinal({}, M::EnsembleEnCardinal(regroupement))});
}

void TParametresCalculateur::ModifierMaxContraintesParRessource(uint32_t valeur)
{
  ChangerSansNom(*this, cMaxContraintesParRessource, FMaxContraintesParRessource, valeur, &ParametreCardinal);
}

void TParametresCalculateur::ModifierIndispANePasAppliquer(const TypeDiagnostics& valeur)
{
  using M = TMethodesDiagnosticsANePasAppliquer;
  const TypeDiagnostics diagnostics = M::Int64EnEnsemble(M::EnsembleEnInt64(valeur));
  if (!Changer(*this, FIndispANePasAppliquer, diagnostics)) return;
  Envoyer(*this, cIndispANePasAppliquer, {ParametreInt64({}, M::EnsembleEnInt64(diagnostics))});
}

void TParametresCalculateur::ModifierAssouplissement(TypeGenreAssouplissement genre, const TypeAssouplissement& valeur)
{
  VerifierIndice(*this, "genre", int64_t(genre), 0, Dernier<TypeGenreAssouplissement>());
  TypeAssouplissement& ancien = FAssouplissements[genre];
  TTableauParametres valeurs{ParametreCardinal(cCleGenre, uint32_t(genre))};
  if (valeur.Actif != ancien.Actif) valeurs.push_back(ParametreBooleen(cCleActif, valeur.Actif));
  if (valeur.NbViolations != ancien.NbViolations)
    valeurs.push_back(ParametreInteger(cCleNbViolations, valeur.NbViolations));
  if (valeur.Seuil1 != ancien.Seuil1) valeurs.push_back(ParametreInteger(cCleSeuil1, valeur.Seuil1));
  if (valeur.Seuil2 != ancien.Seuil2) valeurs.push_back(ParametreInteger(cCleSeuil2, valeur.Seuil2));
  if (valeurs.size() == 1) return;
  PreparerModification();
  ancien = valeur;
  Envoyer(*this, cAssouplissements, valeurs);
}

void TParametresCalculateur::ModifierViolationsActives(bool valeur)
{
  ChangerSansNom(*this, cViolationsActives, FViolationsActives, valeur, &ParametreBooleen);
}

void TParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool valeur)
{
  ChangerSansNom(*this, cEtalerCoursSurSemaine_Optim, FEtalerCoursSurSemaine_Optim, valeur, &ParametreBooleen);
}

void TParametresCalculateur::ModifierAutoriserDepassementSeuils(bool valeur)
{
  ChangerSansNom(*this, cAutoriserDepassementSeuils, FAutoriserDepassementSeuils, valeur, &ParametreBooleen);
}

void TParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim genre, const TypeListePrioOptim& valeur)
{
  VerifierIndice(*this, "genre", int64_t(genre), 0, Dernier<TypeTypeOptim>());
  for (TypeChoixOptim choix : valeur) VerifierIndice(*this, "choix", int64_t(choix), 0, Dernier<TypeChoixOptim>());
  TypeListePrioOptim& ancienne = FPrioritesOptimisation[genre];
  TTableauParametres valeurs{ParametreInteger(cCleGenreOptim, int32_t(genre))};
  for (std::size_t i = 0; i < valeur.size(); ++i)
    if (valeur[i] != ancienne[i]) valeurs.push_back(ParametreInteger(cClesPriorites[i], int32_t(valeur[i])));
  if (valeurs.size() == 1) return;
  PreparerModification();
  ancienne = valeur;
  Envoyer(*this, cPrioritesOptimisation, valeurs);
}

void TParametresCalculateur::AppliquerEtalementCours(bool valeur)
{
  const TypeParametresSelonPays pays = ParametresSelonPaysParDefaut();
  const TypeOptionsSecondairesEtalementCours& secondaires = pays.OptionsSecondairesEtalementCours;
  if (valeur == secondaires.EtatCoche) {
    ModifierOptionCalcul(TypeGenreOption::Regroupement, secondaires.Regroupement);
    ModifierOptionCalcul(TypeGenreOption::JourneeLibre, secondaires.JourneeLibre);
  } else {
    ModifierOptionCalcul(TypeGenreOption::Regroupement, pays.OptionsCalculDef[TypeGenreOption::Regroupement]);
    ModifierOptionCalcul(TypeGenreOption::JourneeLibre, pays.OptionsCalculDef[TypeGenreOption::JourneeLibre]);
  }
}

void TParametresCalculateur::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cOptionsCalcul: {
    const auto genre = TypeGenreOption(m.Cardinal(cCleGenre, 0, Dernier<TypeGenreOption>()));
    ModifierOptionCalcul(genre, m.Integer(cCleValeur));
    break;
  }
  case cOptionsMultiCalcul: {
    const int32_t critere = m.Integer(cCleCritere, 0, cNombreCriteres - 1);
    TypeOptionMultiCalcul o = FOptionsMultiCalcul[std::size_t(critere)];
    m.TryInteger(cCleDebut, o.Debut);
    m.TryInteger(cCleFin, o.Fin);
    m.TryInteger(cClePas, o.Pas);
    ModifierOptionMultiCalcul(critere, o.Debut, o.Pas, o.Fin);
    break;
  }
  case cRegrouperAutourDemiPension: ModifierRegrouperAutourDemiPension(m.Booleen({})); break;
  case cOptionsCalculQuinzaines: {
    using M = TMethodesSetOf<TypeOptionCalculQuinzaines>;
    ModifierOptionsCalculQuinzaines(M::CardinalEnEnsemble(m.Cardinal({}, 0, M::Masque)));
    break;
  }
  case cInfosPoids: {
    TypeInfosPoids infos = FInfosPoids;
    for (const TypeCleLimite& c : cClesLimites) m.TryCardinal(QString::fromLatin1(c.Cle), infos.*c.Membre);
    ModifierInfosPoids(infos);
    break;
  }
  case cJourneesAIgnorer:
    ModifierJourneesAIgnorer(
        TMethodesJoursSemaine::CardinalEnEnsemble(m.Cardinal({}, 0, TMethodesJoursSemaine::Masque)));
    break;
  case cRepartitionServicesDP: ModifierRepartitionServicesDP(m.Booleen({})); break;
  case cRegroupementRencontres: {
    using M = TMethodesSetOf<TypeElementRegroupementRencontre>;
    ModifierRegroupementRencontres(M::CardinalEnEnsemble(m.Cardinal({}, 0, M::Masque)));
    break;
  }
  case cMaxContraintesParRessource: ModifierMaxContraintesParRessource(m.Cardinal({})); break;
  case cIndispANePasAppliquer: {
    using M = TMethodesDiagnosticsANePasAppliquer;
    const int64_t masque = m.Int64({});
    if (!M::CheckValue(masque)) m.HorsLimites({});
    ModifierIndispANePasAppliquer(M::Int64EnEnsemble(masque));
    break;
  }
  case cAssouplissements: {
    const auto genre = TypeGenreAssouplissement(m.Cardinal(cCleGenre, 0, Dernier<TypeGenreAssouplissement>()));
    TypeAssouplissement a = FAssouplissements[genre];
    m.TryBooleen(cCleActif, a.Actif);
    int32_t n = a.NbViolations;
    if (m.TryInteger(cCleNbViolations, n, 0, UINT8_MAX)) a.NbViolations = uint8_t(n);
    if (m.TryInteger(cCleSeuil1, n, INT8_MIN, INT8_MAX)) a.Seuil1 = int8_t(n);
    if (m.TryInteger(cCleSeuil2, n, INT8_MIN, INT8_MAX)) a.Seuil2 = int8_t(n);
    ModifierAssouplissement(genre, a);
    break;
  }
  case cViolationsActives: ModifierViolationsActives(m.Booleen({})); break;
  case cEtalerCoursSurSemaine_Optim: ModifierEtalerCoursSurSemaine_Optim(m.Booleen({})); break;
  case cAutoriserDepassementSeuils: ModifierAutoriserDepassementSeuils(m.Booleen({})); break;
  case cPrioritesOptimisation: {
    const auto genre = TypeTypeOptim(m.Integer(cCleGenreOptim, 0, int32_t(Dernier<TypeTypeOptim>())));
    TypeListePrioOptim liste = FPrioritesOptimisation[genre];
    for (std::size_t i = 0; i < liste.size(); ++i) {
      int32_t choix = 0;
      if (m.TryInteger(cClesPriorites[i], choix, 0, int32_t(Dernier<TypeChoixOptim>())))
        liste[i] = TypeChoixOptim(choix);
    }
    ModifierPrioritesOptimisation(genre, liste);
    break;
  }
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
