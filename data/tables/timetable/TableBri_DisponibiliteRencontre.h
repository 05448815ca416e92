#pragma once
// Per meeting session, the minutes of the day during which an element of it (the session itself, a teacher, a
// guardian or a meeting) is unavailable.
#include "data/tables/TableBri.h"
#include <array>

namespace kol {

class TXiProfesseur;
class TXiRencontre;
class TXiResponsable;
class TXiSessionRencontre;

// The base associates each kind but GR_Aucun with the table that holds the element.
KOL_ENUMERATION(TypeGenreRencontre, uint8_t, (GR_Aucun)(GR_Session)(GR_Professeur)(GR_Responsable)(GR_Rencontre))

// One bit per minute of the day: minute m is bit m mod 32 of word m div 32 (TMethodesBitSet).
using TypeIndisponibiliteRencontre = std::array<uint32_t, 45>;
using TypeDynArrayIndisponibiliteRencontre = std::vector<uint32_t>;

struct TypeDisponibiliteRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroElement = 0; // in the table the base associates with GenreElement
  TypeGenreRencontre GenreElement = TypeGenreRencontre::GR_Aucun;
  TypeIndisponibiliteRencontre Indisponibilites{};
};
KOL_DECRIRE_ENREGISTREMENT(TypeDisponibiliteRencontre,
                           (Ident)(NumeroSessionRencontre)(NumeroElement)(GenreElement)(Indisponibilites))
KOL_TABLE_BRI_EXTERNE(TypeDisponibiliteRencontre)

class TXiDisponibiliteRencontre_Base : public TXiBri<TypeDisponibiliteRencontre> {
  KOL_CLASSE(TXiDisponibiliteRencontre_Base, TXiClientServeur_)
  TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs, TXiSessionRencontre* ASessions,
                                 TXiResponsable* AResponsables, TXiRencontre* ARencontres);
  void DeclarerReferencements() override;
  // An element has at most one record per session.
  TIndexComparaison<TypeDisponibiliteRencontre>* TriSessionElement;
  TIndexComparaison<TypeDisponibiliteRencontre>* TriElementSession;

protected:
  TXiProfesseur* FProfesseurs;
  TXiSessionRencontre* FSessions;
  TXiResponsable* FResponsables;
  TXiRencontre* FRencontres;
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
  KOL_CLASSE(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base)
  using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;
  // 0 when none.
  uint32_t NumeroDisponibilite(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) const;
  // By kind, then element.
  std::vector<uint32_t> DisponibilitesDeLaSession(uint32_t ASession) const;
  // By session.
  std::vector<uint32_t> DisponibilitesDeLElement(uint32_t AElement, TypeGenreRencontre AGenre) const;
  // Whatever the kind and the session, ascending.
  std::vector<uint32_t> DisponibilitesDuNumeroElement(uint32_t AElement) const;
};

} // namespace kol
