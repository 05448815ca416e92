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

// The hot lookups walk the index from the key's first rank and stop at the first record of another key: one
// bisection, and the records read in place.
template <class F>
void TXiRelationGroupeComposante::PourComposantes(uint32_t AGroupe, const TypeGenreRessource* AGenre, F AAction)
{
  TypeRelationGroupeComposante clef;
  clef.NumeroGroupe = AGroupe;
  if (AGenre) clef.GenreComposante = *AGenre;
  TypeParcoursIndex parcours;
  if (!InitialiserParcoursCle(parcours, TriGroupeComposante, &clef, AGenre ? 2 : 1)) return;
  while (AvancerParcoursIndex(parcours)) {
    const TypeRelationGroupeComposante& r = Contenu(parcours.Article);
    if (r.NumeroGroupe != AGroupe || (AGenre && r.GenreComposante != *AGenre)) return;
    AAction(parcours.Numero, r);
  }
}

template <class F>
void TXiRelationGroupeComposante::PourGroupes(TypeGenreRessource AGenre, uint32_t AComposante, F AAction)
{
  TypeRelationGroupeComposante clef;
  clef.GenreComposante = AGenre;
  clef.NumeroComposante = AComposante;
  TypeParcoursIndex parcours;
  if (!InitialiserParcoursCle(parcours, TriComposanteGroupe, &clef, 2)) return;
  while (AvancerParcoursIndex(parcours)) {
    const TypeRelationGroupeComposante& r = Contenu(parcours.Article);
    if (r.GenreComposante != AGenre || r.NumeroComposante != AComposante) return;
    AAction(parcours.Numero, r);
  }
}

std::vector<uint32_t> TXiRelationGroupeComposante::RelationsDuGroupe(uint32_t AGroupe)
{
  std::vector<uint32_t> r;
  PourComposantes(AGroupe, nullptr, [&](uint32_t n, const TypeRelationGroupeComposante&) { r.push_back(n); });
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::RelationsDeLaComposante(uint32_t AComposante,
                                                                           TypeGenreRessource AGenre)
{
  std::vector<uint32_t> r;
  PourGroupes(AGenre, AComposante, [&](uint32_t n, const TypeRelationGroupeComposante&) { r.push_back(n); });
  return r;
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante::ComposantesDuGroupe(uint32_t AGroupe)
{
  TypeListeGenreRessourceEtNumero r;
  PourComposantes(AGroupe, nullptr, [&](uint32_t, const TypeRelationGroupeComposante& rel) {
    r.Ajouter({rel.GenreComposante, rel.NumeroComposante});
  });
  return r;
}

TypeEnsembleGenreRessourceEtNumero TXiRelationGroupeComposante::ComposantesDuGroupeEnsemble(uint32_t AGroupe)
{
  // the index gives them in the set's order: each is appended without a search
  TypeEnsembleGenreRessourceEtNumero r;
  PourComposantes(AGroupe, nullptr, [&](uint32_t, const TypeRelationGroupeComposante& rel) {
    r.Ajouter({rel.GenreComposante, rel.NumeroComposante});
  });
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ComposantesDuGroupeDeGenre(TypeGenreRessource AGenre,
                                                                              uint32_t AGroupe)
{
  std::vector<uint32_t> r;
  PourComposantes(AGroupe, &AGenre,
                  [&](uint32_t, const TypeRelationGroupeComposante& rel) { r.push_back(rel.NumeroComposante); });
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
  std::vector<uint32_t> r;
  PourComposantes(AGroupe, nullptr, [&](uint32_t, const TypeRelationGroupeComposante& rel) {
    if (rel.GenreComposante == TypeGenreRessource::Classe)
      r.push_back(rel.NumeroComposante);
    else if (rel.GenreComposante == TypeGenreRessource::PartieDivision)
      r.push_back(FParties->ClasseDeLaPartie(rel.NumeroComposante));
  });
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::GroupesContenantLaComposante(TypeGenreRessource AGenre,
                                                                                uint32_t AComposante)
{
  std::vector<uint32_t> r;
  PourGroupes(AGenre, AComposante,
              [&](uint32_t, const TypeRelationGroupeComposante& rel) { r.push_back(rel.NumeroGroupe); });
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
