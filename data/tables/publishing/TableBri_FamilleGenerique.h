#pragma once
// The families of ready-made appreciation texts, each of one kind of appreciation, owned by a teacher or common to
// all (teacher 0).
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreFamilleGenerique.h"

namespace kol {

class TXiProfesseur;

struct TypeFamilleGenerique {
  uint32_t Ident = 0;
  TypeGenreFamilleGenerique Genre = TypeGenreFamilleGenerique::Comportement;
  uint32_t NumeroProfesseur = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFamilleGenerique, (Ident)(Genre)(NumeroProfesseur)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeFamilleGenerique)

class TXiFamilleGenerique_Base : public TXiBri<TypeFamilleGenerique> {
  KOL_CLASSE(TXiFamilleGenerique_Base, TXiClientServeur_)
  explicit TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeFamilleGenerique>* TriGenreLibelleProfesseur;
  TIndexComparaison<TypeFamilleGenerique>* TriProfesseur;

protected:
  TXiProfesseur* FProfesseurs;
};

class TXiFamilleGenerique : public TXiFamilleGenerique_Base {
  KOL_CLASSE(TXiFamilleGenerique, TXiFamilleGenerique_Base)
  using TXiFamilleGenerique_Base::TXiFamilleGenerique_Base;
  // Ascending numbers; teacher 0: the common families.
  std::vector<uint32_t> FamillesDuProfesseur(uint32_t AProfesseur) const;
};

} // namespace kol
