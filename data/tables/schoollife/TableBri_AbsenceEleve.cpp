#include "data/tables/schoollife/TableBri_AbsenceEleve.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_SMSType.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAbsenceEleve)

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                                           TXiMotifAbsenceEleve* AMotifs, TXiLettreType* ALettresTypes,
                                           TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FProfesseurs(AProfesseurs), FMotifs(AMotifs), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriEleve = DeclarerIndex(true, {"NumeroEleve", "PlaceDebut"});
  TriPlaceFin = DeclarerIndex(false, {"PlaceFin"});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriLettreTypeEntreprise = DeclarerIndex(false, {"NumeroLettreTypeEntreprise"});
  TriMotif = DeclarerIndex(false, {"NumeroMotif"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiAbsenceEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroLettreTypeEntreprise", FLettresTypes, true);
  DeclarerReference("NumeroMotif", FMotifs, true);
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

void TXiAbsenceEleve_Base::InitialiserEnregistrementType(TypeAbsenceEleve& AEnregistrement)
{
  AEnregistrement = {};
  AEnregistrement.HorsEtablissement = true;
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesDeLEleve(uint32_t AEleve)
{
  return ListeNumerosChamp(TriEleve, &TypeAbsenceEleve::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesParLettreType(uint32_t ALettreType)
{
  return ListeNumerosChamp(TriLettreType, &TypeAbsenceEleve::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesParLettreTypeEntreprise(uint32_t ALettreType)
{
  return ListeNumerosChamp(TriLettreTypeEntreprise, &TypeAbsenceEleve::NumeroLettreTypeEntreprise, ALettreType);
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesParMotif(uint32_t AMotif)
{
  return ListeNumerosChamp(TriMotif, &TypeAbsenceEleve::NumeroMotif, AMotif);
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesParProfesseur(uint32_t AProfesseur)
{
  return ListeNumerosChamp(TriProfesseur, &TypeAbsenceEleve::NumeroProfesseur, AProfesseur);
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesParSMSType(uint32_t ASMSType)
{
  return ListeNumerosChamp(TriSMSType, &TypeAbsenceEleve::NumeroSMSType, ASMSType);
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesDeLElevePendant(uint32_t AEleve, uint32_t APremiere,
                                                                      uint32_t ADerniere)
{
  std::vector<uint32_t> r;
  TypeAbsenceEleve clef;
  clef.NumeroEleve = AEleve;
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriEleve, &clef, 1);
  while (AvancerParcoursIndex(parcours)) {
    const TypeAbsenceEleve& a = Contenu(parcours.Article);
    if (a.NumeroEleve != AEleve || a.PlaceDebut > ADerniere) break;
    if (a.PlaceFin >= APremiere) r.push_back(parcours.Numero);
  }
  return r;
}

std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsencesRecevables(bool ANonRegleesSeules)
{
  std::vector<uint32_t> r;
  TypeParcoursArticles motifs;
  InitialiserParcoursArticles(FMotifs, motifs);
  while (AvancerParcoursArticles(motifs)) {
    if (!FMotifs->EstRecevable(motifs.Numero)) continue;
    for (const uint32_t n : NumerosAbsencesParMotif(motifs.Numero))
      if (!ANonRegleesSeules || !EnregistrementType(n)->Reglee) r.push_back(n);
  }
  TypeParcoursArticles parcours;
  InitialiserParcoursArticles(this, parcours);
  while (AvancerParcoursArticles(parcours)) {
    const TypeAbsenceEleve& a = *EnregistrementType(parcours.Numero);
    if (a.MotifRecevable && (!ANonRegleesSeules || !a.Reglee)) r.push_back(parcours.Numero);
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

bool TXiAbsenceEleve::EstAbsenceOuverte(uint32_t ANumero) const
{
  const TypeAbsenceEleve* a = EnregistrementType(ANumero);
  return a && a->PlaceFin == cPlaceFinAbsenceOuverte;
}

} // namespace kol
