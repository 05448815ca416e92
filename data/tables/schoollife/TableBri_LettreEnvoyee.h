#pragma once
// The school's letters sent: the shared table, with its recipients and targets referred to in the table of their
// kind, and typed look-ups.
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableCP_LettreEnvoyee.h"

namespace kol {

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
  KOL_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)
  using TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP;
  void DeclarerReferencements() override;

  // ERangeError "Valeur hors limites" for a kind outside its type.
  std::vector<uint32_t> LettresDuGenre(TypeGenreIndividuMessage AGenre, TDateTime APremiere, TDateTime ADerniere);
  std::vector<uint32_t> LettresDuDestinataireDeGenre(uint32_t ADestinataire, TypeGenreIndividuMessage AGenre);
  std::vector<uint32_t> LettresDeLaCibleDeGenre(uint32_t ACible, TypeGenreIndividuMessage AGenre);
  // The low byte of the stored Integer; ERangeError when it names no value of the type.
  static TypeCategorieMessage CategorieDuRecord(const TypeLettreEnvoyeeCP& ALettre);
  static TypeGenreIndividuMessage GenreDestinataireDuRecord(const TypeLettreEnvoyeeCP& ALettre);
  static TypeGenreIndividuMessage GenreCibleDuRecord(const TypeLettreEnvoyeeCP& ALettre);
};

} // namespace kol
