#pragma once
// The requests made to teachers to replace a cancelled course in a given week: whether the teacher is excluded from
// it and which letter told them.
#include "data/tables/TableBri.h"

namespace kol {

class TXiAnnulationCours;
class TXiLettreEnvoyee;
class TXiProfesseur;
struct TypeDomaine;

struct TypeInfosDemandeRemplacement {
  uint32_t Ident = 0;
  uint32_t NumeroAnnulation = 0;    // never 0
  uint32_t SemaineRemplacement = 0; // a week of the year, as in a domain
  uint32_t NumeroProfesseur = 0;    // never 0
  bool EstProfesseurExclu = false;
  uint32_t NumeroLettreEnvoyee = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeInfosDemandeRemplacement,
    (Ident)(NumeroAnnulation)(SemaineRemplacement)(NumeroProfesseur)(EstProfesseurExclu)(NumeroLettreEnvoyee))
KOL_TABLE_BRI_EXTERNE(TypeInfosDemandeRemplacement)

class TXiInfosDemandeRemplacement_Base : public TXiBri<TypeInfosDemandeRemplacement> {
  KOL_CLASSE(TXiInfosDemandeRemplacement_Base, TXiClientServeur_)
  TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations, TXiProfesseur* AProfesseurs,
                                   TXiLettreEnvoyee* ALettresEnvoyees);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeInfosDemandeRemplacement>* TriAnnulationSemaineProfesseur;
  TIndexComparaison<TypeInfosDemandeRemplacement>* TriLettreEnvoyee;
  TIndexComparaison<TypeInfosDemandeRemplacement>* TriProfesseur;

protected:
  TXiAnnulationCours* FAnnulations;
  TXiProfesseur* FProfesseurs;
  TXiLettreEnvoyee* FLettresEnvoyees;
};

class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
  KOL_CLASSE(TXiInfosDemandeRemplacement, TXiInfosDemandeRemplacement_Base)
  using TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base;
  std::vector<uint32_t> NumerosDemandesDeLAnnulation(uint32_t AAnnulation) const;
  std::vector<uint32_t> NumerosDemandesParLettreEnvoyee(uint32_t ALettre) const;
  std::vector<uint32_t> NumerosDemandesDuProfesseur(uint32_t AProfesseur) const;
  // The cancellation's requests whose week is one of the weeks, by week then teacher.
  std::vector<uint32_t> DemandesDeLAnnulationDansDomaine(uint32_t AAnnulation, const TypeDomaine& ASemaines) const;
};

} // namespace kol
