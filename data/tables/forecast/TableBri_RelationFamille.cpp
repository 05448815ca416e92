#include "data/tables/forecast/TableBri_RelationFamille.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_Famille.h"
#include "data/tables/forecast/TableBri_SousFamille.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationFamille)

// The tables of the elements' kinds are reached through the base's association of TypeGenreFamille.
TXiRelationFamille_Base::TXiRelationFamille_Base(TXiClasse*, TXiCours*, TXiEleve*, TXiFamille* AFamilles, TXiGroupe*,
                                                 TXiMatiere*, TXiProfesseur*, TXiSalle*, TXiSousFamille* ASousFamilles)
    : FFamilles(AFamilles), FSousFamilles(ASousFamilles)
{
  TriSousFamilleElementGenre = DeclarerIndex(true, {"NumeroSousFamille", "NumeroElement", "GenreFamilleElement"});
  TriElementGenreFamille = DeclarerIndex(false, {"NumeroElement", "GenreFamilleElement", "NumeroFamille"});
  TriElementGenre = DeclarerIndex(false, {"NumeroElement", "GenreFamilleElement"});
  TriFamille = DeclarerIndex(false, {"NumeroFamille"});
}

void TXiRelationFamille_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroFamille", FFamilles, false);
  DeclarerReference("NumeroSousFamille", FSousFamilles, false);
  DeclarerReferenceParGenre<TypeGenreFamille>(false, false, "GenreFamilleElement", "NumeroElement");
}

uint32_t TXiRelationFamille::NumeroRelation(uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                            TypeGenreFamille AGenre)
{
  TypeRelationFamille clef;
  clef.NumeroSousFamille = ANumeroSousFamille;
  clef.NumeroElement = ANumeroElement;
  clef.GenreFamilleElement = AGenre;
  return TriSousFamilleElementGenre->Chercher(clef, 3);
}

std::vector<uint32_t> TXiRelationFamille::RelationsDeLElement(uint32_t ANumeroElement, TypeGenreFamille AGenre)
{
  TypeRelationFamille clef;
  clef.NumeroElement = ANumeroElement;
  clef.GenreFamilleElement = AGenre;
  return TriElementGenre->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationFamille::RelationsDeLaFamille(uint32_t ANumeroFamille)
{
  return ListeNumerosChamp(TriFamille, &TypeRelationFamille::NumeroFamille, ANumeroFamille);
}

std::vector<uint32_t> TXiRelationFamille::RelationsDeLaSousFamille(uint32_t ANumeroSousFamille)
{
  return ListeNumerosChamp(TriSousFamilleElementGenre, &TypeRelationFamille::NumeroSousFamille, ANumeroSousFamille);
}

std::vector<uint32_t> TXiRelationFamille::ElementsDeLaSousFamille(uint32_t ANumeroSousFamille,
                                                                  TypeGenreFamille AGenre) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : ListeNumeros()) {
    const TypeRelationFamille* f = EnregistrementType(n);
    if (f->NumeroSousFamille == ANumeroSousFamille && f->GenreFamilleElement == AGenre) r.push_back(f->NumeroElement);
  }
  return r;
}

std::vector<uint32_t> TXiRelationFamille::FamillesDeLElement(uint32_t ANumeroElement, TypeGenreFamille AGenre)
{
  std::vector<uint32_t> r;
  TypeRelationFamille clef;
  clef.NumeroElement = ANumeroElement;
  clef.GenreFamilleElement = AGenre;
  for (const uint32_t n : TriElementGenreFamille->ListeNumerosCle(clef, 2)) {
    const uint32_t famille = EnregistrementType(n)->NumeroFamille;
    if (FFamilles && FFamilles->FamilleAppliqueeAuGenre(famille, AGenre)) r.push_back(famille);
  }
  return r;
}

std::vector<uint32_t> TXiRelationFamille::RelationsDeLElementDansLaFamille(uint32_t ANumeroFamille,
                                                                           uint32_t ANumeroElement,
                                                                           TypeGenreFamille AGenre)
{
  TypeRelationFamille clef;
  clef.NumeroElement = ANumeroElement;
  clef.GenreFamilleElement = AGenre;
  clef.NumeroFamille = ANumeroFamille;
  return TriElementGenreFamille->ListeNumerosCle(clef, 3);
}

} // namespace kol
