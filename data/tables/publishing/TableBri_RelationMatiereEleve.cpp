#include "data/tables/publishing/TableBri_RelationMatiereEleve.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Matiere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationMatiereEleve)

TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres)
{
  TriAnneeEleveMatiere = DeclarerIndex(true, {"GenreAnnee", "NumeroEleve", "NumeroMatiere"});
  TriAnneeEleveOrdre = DeclarerIndex(true, {"GenreAnnee", "NumeroEleve", "Ordre"});
  TriAnneeMatiereEleve = DeclarerIndex(false, {"GenreAnnee", "NumeroMatiere", "NumeroEleve"});
  TriMatiereAnneeEleveOrdre = DeclarerIndex(false, {"NumeroMatiere", "GenreAnnee", "NumeroEleve", "Ordre"});
  TriEleve = DeclarerIndex(false, {"NumeroEleve"});
}

void TXiRelationMatiereEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroMatiere", FMatieres, false);
}

void TXiRelationMatiereEleve_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FMatieres->MatiereVide()) DeclarerValeurInterdite("NumeroMatiere", vide);
}

std::vector<uint32_t> TXiRelationMatiereEleve_Base::RelationsDeLEleve(uint32_t AEleve) const
{
  TypeRelationMatiereEleve clef;
  clef.NumeroEleve = AEleve;
  return TriEleve->ListeNumerosCle(clef);
}

uint32_t TXiRelationMatiereEleve::NumeroRelation(TypeGenreAnnee AGenre, uint32_t AEleve, uint32_t AMatiere) const
{
  TypeRelationMatiereEleve clef;
  clef.GenreAnnee = AGenre;
  clef.NumeroEleve = AEleve;
  clef.NumeroMatiere = AMatiere;
  return TriAnneeEleveMatiere->Chercher(clef);
}

uint32_t TXiRelationMatiereEleve::NumeroParOrdre(TypeGenreAnnee AGenre, uint32_t AEleve, uint32_t AOrdre) const
{
  TypeRelationMatiereEleve clef;
  clef.GenreAnnee = AGenre;
  clef.NumeroEleve = AEleve;
  clef.Ordre = AOrdre;
  return TriAnneeEleveOrdre->Chercher(clef);
}

std::vector<uint32_t> TXiRelationMatiereEleve::RelationsDeLaMatiere(uint32_t AMatiere) const
{
  TypeRelationMatiereEleve clef;
  clef.NumeroMatiere = AMatiere;
  return TriMatiereAnneeEleveOrdre->ListeNumerosCle(clef, 1);
}

uint32_t TXiRelationMatiereEleve::MatiereDeLaRelation(uint32_t ARelation) const
{
  const TypeRelationMatiereEleve* r = EnregistrementType(ARelation);
  return r ? r->NumeroMatiere : 0;
}

std::vector<uint32_t> TXiRelationMatiereEleve::RelationsAPartirDuRang(uint32_t AEleve, TypeGenreAnnee AGenre,
                                                                      uint32_t AOrdre) const
{
  TypeRelationMatiereEleve clef;
  clef.GenreAnnee = AGenre;
  clef.NumeroEleve = AEleve;
  clef.Ordre = AOrdre;
  std::vector<uint32_t> r;
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriAnneeEleveOrdre, &clef, 0);
  while (AvancerParcoursIndex(parcours)) {
    const TypeRelationMatiereEleve& e = Contenu(parcours.Article);
    if (e.GenreAnnee != AGenre || e.NumeroEleve != AEleve) break;
    r.push_back(parcours.Numero);
  }
  return r;
}

} // namespace kol
