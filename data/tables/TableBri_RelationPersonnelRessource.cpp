#include "data/tables/TableBri_RelationPersonnelRessource.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Personnel.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationPersonnelRessource)

namespace {

void TrierRessourcesPersonnel(std::vector<uint32_t>& ANumeros)
{
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

} // namespace

TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiPersonnel* APersonnels)
    : FClasses(AClasses), FPersonnels(APersonnels)
{
  TriPersonnelRessource = DeclarerIndex(true, {"NumeroPersonnel", "GenreRessource", "NumeroRessource"});
  TriPersonnelGenre = DeclarerIndex(false, {"NumeroPersonnel", "GenreRessource"});
  TriPersonnel = DeclarerIndex(false, {"NumeroPersonnel"});
  TriRessourceGenre = DeclarerIndex(false, {"NumeroRessource", "GenreRessource"});
}

void TXiRelationPersonnelRessource_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPersonnel", FPersonnels, false);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreRessource", "NumeroRessource");
}

uint32_t TXiRelationPersonnelRessource::RelationParPersonnelEtRessource(uint32_t APersonnel, TypeGenreRessource AGenre,
                                                                        uint32_t ARessource)
{
  const TypeRelationPersonnelRessource clef{0, APersonnel, AGenre, ARessource};
  return TriPersonnelRessource->Chercher(clef);
}

bool TXiRelationPersonnelRessource::PersonnelSuitLaClasse(uint32_t APersonnel, uint32_t AClasse)
{
  return RelationParPersonnelEtRessource(APersonnel, TypeGenreRessource::Classe, AClasse) != 0;
}

std::vector<uint32_t> TXiRelationPersonnelRessource::RelationsDuPersonnel(uint32_t APersonnel)
{
  TypeRelationPersonnelRessource clef;
  clef.NumeroPersonnel = APersonnel;
  return TriPersonnel->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiRelationPersonnelRessource::RelationsDeLaRessource(uint32_t ARessource,
                                                                            TypeGenreRessource AGenre)
{
  const TypeRelationPersonnelRessource clef{0, 0, AGenre, ARessource};
  return TriRessourceGenre->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiRelationPersonnelRessource::RessourcesDuPersonnel(uint32_t APersonnel,
                                                                           TypeGenreRessource AGenre)
{
  const TypeRelationPersonnelRessource clef{0, APersonnel, AGenre, 0};
  std::vector<uint32_t> r;
  for (uint32_t n : TriPersonnelGenre->ListeNumerosCle(clef)) r.push_back(EnregistrementType(n)->NumeroRessource);
  TrierRessourcesPersonnel(r);
  return r;
}

std::vector<uint32_t> TXiRelationPersonnelRessource::PersonnelsDeLaRessource(uint32_t ARessource,
                                                                             TypeGenreRessource AGenre)
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDeLaRessource(ARessource, AGenre)) r.push_back(EnregistrementType(n)->NumeroPersonnel);
  TrierRessourcesPersonnel(r);
  return r;
}

void TXiRelationPersonnelRessource::ClassesDuPersonnelParNiveau(uint32_t APersonnel,
                                                                std::map<uint32_t, std::vector<uint32_t>>& AParNiveau,
                                                                std::vector<uint32_t>& AClasses)
{
  AParNiveau.clear();
  AClasses.clear();
  for (uint32_t c : RessourcesDuPersonnel(APersonnel, TypeGenreRessource::Classe)) {
    if (!FClasses->NumeroValide(c)) continue;
    AParNiveau[FClasses->NiveauDeClasse(c)].push_back(c);
    AClasses.push_back(c);
  }
}

void TXiRelationPersonnelRessource::NiveauxEtClassesDuPersonnel(uint32_t APersonnel, std::vector<uint32_t>& ANiveaux,
                                                                std::vector<uint32_t>& AClasses)
{
  std::map<uint32_t, std::vector<uint32_t>> parNiveau;
  std::vector<uint32_t> toutes;
  ClassesDuPersonnelParNiveau(APersonnel, parNiveau, toutes);
  ANiveaux.clear();
  AClasses.clear();
  for (auto& [niveau, classes] : parNiveau) {
    std::vector<uint32_t> duNiveau = FClasses->ClassesDuNiveau(niveau);
    TrierRessourcesPersonnel(duNiveau);
    // classes without a level never make a complete level
    if (niveau != 0 && duNiveau == classes)
      ANiveaux.push_back(niveau);
    else
      AClasses.insert(AClasses.end(), classes.begin(), classes.end());
  }
  TrierRessourcesPersonnel(AClasses);
}

std::vector<uint32_t> TXiRelationPersonnelRessource::NiveauxCompletsDuPersonnel(uint32_t APersonnel)
{
  std::vector<uint32_t> niveaux, classes;
  NiveauxEtClassesDuPersonnel(APersonnel, niveaux, classes);
  return niveaux;
}

} // namespace kol
