#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationGroupeComposante)

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiPartieDeClasse* AParties,
                                                                   TXiGroupe* AGroupes)
    : FClasses(AClasses), FParties(AParties), FGroupes(AGroupes)
{
  TriGroupeComposante = DeclarerIndex(true, {"NumeroGroupe", "GenreComposante", "NumeroComposante"});
  TriComposanteGroupe = DeclarerIndex(false, {"GenreComposante", "NumeroComposante", "NumeroGroupe"});
}

void TXiRelationGroupeComposante_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroGroupe", FGroupes, false);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreComposante", "NumeroComposante");
}

void TXiRelationGroupeComposante_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FGroupes->GroupeVide()) DeclarerValeurInterdite("NumeroGroupe", vide);
}

uint32_t TXiRelationGroupeComposante::RelationParGroupeEtComposante(uint32_t AGroupe, TypeGenreRessource AGenre,
                                                                    uint32_t AComposante)
{
  TypeRelationGroupeComposante clef;
  clef.NumeroGroupe = AGroupe;
  clef.GenreComposante = AGenre;
  clef.NumeroComposante = AComposante;
  return TriGroupeComposante->Chercher(clef);
}

std::vector<uint32_t> TXiRelationGroupeComposante::RelationsDuGroupe(uint32_t AGroupe)
{
  TypeRelationGroupeComposante clef;
  clef.NumeroGroupe = AGroupe;
  return TriGroupeComposante->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationGroupeComposante::RelationsDeLaComposante(uint32_t AComposante,
                                                                           TypeGenreRessource AGenre)
{
  TypeRelationGroupeComposante clef;
  clef.GenreComposante = AGenre;
  clef.NumeroComposante = AComposante;
  return TriComposanteGroupe->ListeNumerosCle(clef, 2);
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante::ComposantesDuGroupe(uint32_t AGroupe)
{
  TypeListeGenreRessourceEtNumero r;
  for (uint32_t n : RelationsDuGroupe(AGroupe)) {
    const TypeRelationGroupeComposante* rel = EnregistrementType(n);
    r.Ajouter({rel->GenreComposante, rel->NumeroComposante});
  }
  return r;
}

TypeEnsembleGenreRessourceEtNumero TXiRelationGroupeComposante::ComposantesDuGroupeEnsemble(uint32_t AGroupe)
{
  TypeEnsembleGenreRessourceEtNumero r;
  r.AffecterTableau(ComposantesDuGroupe(AGroupe).VersTableau());
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ComposantesDuGroupeDeGenre(TypeGenreRessource AGenre,
                                                                              uint32_t AGroupe)
{
  TypeRelationGroupeComposante clef;
  clef.NumeroGroupe = AGroupe;
  clef.GenreComposante = AGenre;
  std::vector<uint32_t> r = TriGroupeComposante->ListeNumerosCle(clef, 2);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroComposante;
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::PartiesDuGroupe(uint32_t AGroupe)
{
  return ComposantesDuGroupeDeGenre(TypeGenreRessource::PartieDivision, AGroupe);
}

std::vector<uint32_t> TXiRelationGroupeComposante::ClassesComposantesDuGroupe(uint32_t AGroupe)
{
  return ComposantesDuGroupeDeGenre(TypeGenreRessource::Classe, AGroupe);
}

std::vector<uint32_t> TXiRelationGroupeComposante::ClassesDuGroupe(uint32_t AGroupe)
{
  std::vector<uint32_t> r = ClassesComposantesDuGroupe(AGroupe);
  for (uint32_t p : PartiesDuGroupe(AGroupe)) r.push_back(FParties->ClasseDeLaPartie(p));
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::GroupesContenantLaComposante(TypeGenreRessource AGenre,
                                                                                uint32_t AComposante)
{
  std::vector<uint32_t> r = RelationsDeLaComposante(AComposante, AGenre);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroGroupe;
  return r;
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante::GroupesDeLaComposante(TypeGenreRessource AGenre,
                                                                                   uint32_t AComposante)
{
  TypeListeGenreRessourceEtNumero r;
  for (uint32_t g : GroupesContenantLaComposante(AGenre, AComposante)) r.Ajouter({TypeGenreRessource::Groupe, g});
  return r;
}

bool TXiRelationGroupeComposante::GroupesOntComposanteCommune(uint32_t AGroupe1, uint32_t AGroupe2)
{
  TypeEnsembleGenreRessourceEtNumero communes;
  TypeEnsembleGenreRessourceEtNumero::Intersection(ComposantesDuGroupeEnsemble(AGroupe1),
                                                   ComposantesDuGroupeEnsemble(AGroupe2), communes);
  return communes.Count() > 0;
}

} // namespace kol
