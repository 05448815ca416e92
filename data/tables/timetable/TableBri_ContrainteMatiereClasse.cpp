#include "data/tables/timetable/TableBri_ContrainteMatiereClasse.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Matiere.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeContrainteMatiereClasse)

TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres)
{
  TriClasseMatieresIncompatibilite =
      DeclarerIndex(true, {"NumeroClasse", "NumeroMatiere1", "NumeroMatiere2", "Incompatibilite"});
  TriMatieresClasse = DeclarerIndex(false, {"NumeroMatiere1", "NumeroMatiere2", "NumeroClasse"});
  TriClasseMatiere2Incompatibilite = DeclarerIndex(false, {"NumeroClasse", "NumeroMatiere2", "Incompatibilite"});
  TriMatiere2 = DeclarerIndex(false, {"NumeroMatiere2"});
}

void TXiContrainteMatiereClasse_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, true);
  DeclarerReference("NumeroMatiere1", FMatieres, false);
  DeclarerReference("NumeroMatiere2", FMatieres, false);
}

void TXiContrainteMatiereClasse_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FClasses->ClasseVide()) DeclarerValeurInterdite("NumeroClasse", vide);
  if (const uint32_t vide = FMatieres->MatiereVide()) {
    DeclarerValeurInterdite("NumeroMatiere1", vide);
    DeclarerValeurInterdite("NumeroMatiere2", vide);
  }
}

void TXiContrainteMatiereClasse::InitialiserEnregistrementType(TypeContrainteMatiereClasse& AEnregistrement)
{
  TXiContrainteMatiereClasse_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Incompatibilite = TypeIncompatibiliteMatiereClasse::Rien;
  AEnregistrement.GenreSuccessionImposee = TypeGenreSuccessionImposee::gsiAucune;
}

bool TXiContrainteMatiereClasse::ChercherContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                                    TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                                    uint32_t& ANumero) const
{
  TypeContrainteMatiereClasse clef;
  clef.NumeroClasse = AClasse;
  clef.NumeroMatiere1 = AMatiere1;
  clef.NumeroMatiere2 = AMatiere2;
  clef.Incompatibilite = AIncompatibilite;
  ANumero = TriClasseMatieresIncompatibilite->Chercher(clef, 4);
  return ANumero != 0;
}

bool TXiContrainteMatiereClasse::ExisteContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                                  TypeIncompatibiliteMatiereClasse AIncompatibilite) const
{
  uint32_t numero;
  return ChercherContrainte(AClasse, AMatiere1, AMatiere2, AIncompatibilite, numero);
}

bool TXiContrainteMatiereClasse::ChercherContrainteSymetrique(const TypeContrainteMatiereClasse& AEnregistrement,
                                                              uint32_t& ANumero) const
{
  ANumero = 0;
  if (AEnregistrement.NumeroMatiere1 == AEnregistrement.NumeroMatiere2 ||
      IncompatibilitesOrientees.Contient(AEnregistrement.Incompatibilite))
    return false;
  return ChercherContrainte(AEnregistrement.NumeroClasse, AEnregistrement.NumeroMatiere2,
                            AEnregistrement.NumeroMatiere1, AEnregistrement.Incompatibilite, ANumero);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeLaClasse(uint32_t AClasse) const
{
  TypeContrainteMatiereClasse clef;
  clef.NumeroClasse = AClasse;
  return TriClasseMatiere2Incompatibilite->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeMatiere1(uint32_t AMatiere) const
{
  TypeContrainteMatiereClasse clef;
  clef.NumeroMatiere1 = AMatiere;
  return TriMatieresClasse->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeMatiere2(uint32_t AMatiere) const
{
  TypeContrainteMatiereClasse clef;
  clef.NumeroMatiere2 = AMatiere;
  return TriMatiere2->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeLaMatiere(uint32_t AMatiere) const
{
  std::vector<uint32_t> r = ContraintesDeMatiere1(AMatiere);
  const std::vector<uint32_t> deuxiemes = ContraintesDeMatiere2(AMatiere);
  r.insert(r.end(), deuxiemes.begin(), deuxiemes.end());
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

} // namespace kol
