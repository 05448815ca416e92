#pragma once
// The ready-made appreciation texts of each family, owned by a teacher or common to all (teacher 0), from which
// teachers and staff pick report-card appreciations.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreFamilleGenerique.h"

namespace kol {

class TXiFamilleGenerique;
class TXiProfesseur;

struct TypeAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t NumeroFamilleGenerique = 0; // never 0
  QString Libelle;
  uint32_t NumeroProfesseur = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAppreciationGenerique, (Ident)(NumeroFamilleGenerique)(Libelle)(NumeroProfesseur))
KOL_TABLE_BRI_EXTERNE(TypeAppreciationGenerique)

class TXiAppreciationGenerique_Base : public TXiBri<TypeAppreciationGenerique> {
  KOL_CLASSE(TXiAppreciationGenerique_Base, TXiClientServeur_)
  TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamilles, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeAppreciationGenerique>* TriFamilleProfesseurLibelle;
  TIndexComparaison<TypeAppreciationGenerique>* TriProfesseur;

protected:
  TXiFamilleGenerique* FFamilles;
  TXiProfesseur* FProfesseurs;
};

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
  KOL_CLASSE(TXiAppreciationGenerique, TXiAppreciationGenerique_Base)
  using TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base;

  // The label compared without regard to case; 0 when none.
  uint32_t NumeroParFamilleProfesseurLibelle(uint32_t AFamille, uint32_t AProfesseur, const QString& ALibelle) const;
  // AApproche: the one text at the place of the label's ASCII form, kept when it is of that family and owner and
  // its label equals the given one ignoring case and accents.
  uint32_t NumeroParFamilleProfesseurLibelleApproche(uint32_t AFamille, uint32_t AProfesseur, const QString& ALibelle,
                                                     bool AApproche) const;
  // By owner, then label.
  std::vector<uint32_t> AppreciationsDeLaFamille(uint32_t AFamille) const;
  // Ascending numbers.
  std::vector<uint32_t> AppreciationsDuProfesseur(uint32_t AProfesseur) const;
  // The teacher's texts in label order, then (AAvecCommunes) the common ones in label order.
  std::vector<uint32_t> AppreciationsDeLaFamilleEtDuProfesseur(uint32_t AFamille, uint32_t AProfesseur,
                                                               bool AAvecCommunes) const;

  // The greatest label length (UTF-16 units) over the texts whose live family is of one of the kinds; 0 when none.
  int32_t LongueurMaxParGenresDeFamille(const TypeEnsembleGenresFamilleGenerique& AGenres) const;
  int32_t LongueurMaxFamillesServices() const;
  int32_t LongueurMaxFamillesGenerales() const;
  int32_t LongueurMaxFamillesCPE() const;
  int32_t LongueurMaxFamillesAnnuelles() const;
};

} // namespace kol
