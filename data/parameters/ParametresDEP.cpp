#include "data/parameters/ParametresDEP.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cSeuilDEP = 1,
  cJourFermeture = 2,
  cNbDemiJourneesOuvrees = 3,
};

const QString cCleDemiJournee = QStringLiteral("DJ");
const QString cCleJour = QStringLiteral("JO");
const QString cCleAjout = QStringLiteral("OA");

} // namespace

TParametresDEP::TParametresDEP()
    : TParametresBase(false), FJoursFermeture(std::make_unique<TArrayDemiJourOfTDateTime>())
{
  InitialiserValeursParDefaut();
}

TParametresDEP::~TParametresDEP() = default;

void TParametresDEP::InitialiserValeursParDefaut()
{
  FSeuilDEP = 2.0 / 24;
  FNbDemiJourneesOuvrees = 0;
}

void TParametresDEP::ModifierSeuilDEP(double jours)
{
  ChangerSansNom(*this, cSeuilDEP, FSeuilDEP, jours, &ParametreReal);
}

void TParametresDEP::ModifierJourFermeture(TypeDemiJournee demiJournee, TDateTime jour, bool ajouter)
{
  VerifierIndice(*this, "demiJournee", int64_t(demiJournee), 0, NombreValeurs<TypeDemiJournee> - 1);
  PreparerModification();
  FJoursFermeture->AjouterOuRetirerDate(demiJournee, ajouter, jour);
  Envoyer(*this, cJourFermeture,
          {ParametreCardinal(cCleDemiJournee, uint32_t(demiJournee)), ParametreDateTime(cCleJour, jour),
           ParametreBooleen(cCleAjout, ajouter)});
}

void TParametresDEP::ModifierNbDemiJourneesOuvrees(int32_t valeur)
{
  ChangerSansNom(*this, cNbDemiJourneesOuvrees, FNbDemiJourneesOuvrees, valeur, &ParametreInteger);
}

void TParametresDEP::CopierJoursFermeture(const TArrayDemiJourOfTDateTime& jours)
{
  FJoursFermeture->Copier(jours);
}

void TParametresDEP::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cSeuilDEP: ModifierSeuilDEP(m.Reel({})); break;
  case cJourFermeture: {
    const TDateTime jour = m.Date(cCleJour);
    const bool ajouter = m.Booleen(cCleAjout);
    const auto demiJournee = TypeDemiJournee(m.Cardinal(cCleDemiJournee, 0, NombreValeurs<TypeDemiJournee> - 1));
    ModifierJourFermeture(demiJournee, jour, ajouter);
    break;
  }
  case cNbDemiJourneesOuvrees: ModifierNbDemiJourneesOuvrees(m.Integer({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
