#pragma once
// Each teacher's off-line marks base: exported to the teacher, imported back later, with what each exchange carried.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"

namespace kol {

class TXiProfesseur;

KOL_ENUMERATION(TypeGenreImportExport, uint8_t, (ImportBaseProfesseur)(ExportBaseProfesseur))
// How the base travels.
KOL_ENUMERATION(TypeVecteurBaseProfesseur, uint8_t, (VBP_Aucun)(VBP_Email)(VBP_Disquette))

// What one exchange carried.
struct TypeNbInfosRecuperees {
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;
  uint32_t NbOrientationsEleve = 0;
  TDateTime Date;
  QString NomExecuteur;
  friend bool operator==(const TypeNbInfosRecuperees&, const TypeNbInfosRecuperees&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNbInfosRecuperees,
                           (NbDevoirs)(NbNotes)(NbAppreciations)(NbOrientationsEleve)(Date)(NomExecuteur))
// The last import and the last export.
using TypeTableauInfosRecuperees = TTableauEnum<TypeGenreImportExport, TypeNbInfosRecuperees>;

struct TypeBasesProfesseurs {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0; // never 0
  uint32_t NoGeneration = 0;     // of the exported base
  TypeVecteurBaseProfesseur Vecteur = TypeVecteurBaseProfesseur::VBP_Aucun;
  TypeTableauInfosRecuperees InfosRecuperees;
};
KOL_DECRIRE_ENREGISTREMENT(TypeBasesProfesseurs, (Ident)(NumeroProfesseur)(NoGeneration)(Vecteur)(InfosRecuperees))
KOL_TABLE_BRI_EXTERNE(TypeBasesProfesseurs)

class TXiBasesProfesseurs_Base : public TXiBri<TypeBasesProfesseurs> {
  KOL_CLASSE(TXiBasesProfesseurs_Base, TXiClientServeur_)
  explicit TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeBasesProfesseurs>* TriProfesseurGenerationExport;
  // Most recent import first.
  TIndexComparaison<TypeBasesProfesseurs>* TriProfesseurImport;
  TIndexComparaison<TypeBasesProfesseurs>* TriProfesseur;

protected:
  TXiProfesseur* FProfesseurs;
};

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
  KOL_CLASSE(TXiBasesProfesseurs, TXiBasesProfesseurs_Base)
  using TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base;
  std::vector<uint32_t> BasesDuProfesseur(uint32_t AProfesseur) const;
};

} // namespace kol
