#pragma once
// The homework of the workbook: what pupils are to learn or to do for a date. A homework names neither its entry
// nor its course: the workbook-element relation that holds it does.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreTravailAFaire.h"
#include <vector>

namespace kol {

struct TypeTravailAFaire {
  uint32_t Ident = 0;
  TDateTime Date;
  QString Libelle;
  TypeGenreTravailAFaire GenreTAF = TypeGenreTravailAFaire::G0_Tous;
  QString Titre;
};
KOL_DECRIRE_ENREGISTREMENT(TypeTravailAFaire, (Ident)(Date)(Libelle)(GenreTAF)(Titre))
KOL_TABLE_BRI_EXTERNE(TypeTravailAFaire)

class TXiTravailAFaire_Base : public TXiBri<TypeTravailAFaire> {
  KOL_CLASSE(TXiTravailAFaire_Base, TXiClientServeur_)
  TXiTravailAFaire_Base();
  TIndexComparaison<TypeTravailAFaire>* TriDate;
};

class TXiTravailAFaire : public TXiTravailAFaire_Base {
  KOL_CLASSE(TXiTravailAFaire, TXiTravailAFaire_Base)
  // Neutral values for a number that is not live.
  TDateTime DateDuTravail(uint32_t ANumero) const;
  TypeGenreTravailAFaire GenreDuTravail(uint32_t ANumero) const;
  bool EstAApprendre(uint32_t ANumero) const
  {
    return GenreDuTravail(ANumero) == TypeGenreTravailAFaire::G1_AApprendre;
  }
  bool EstAFaire(uint32_t ANumero) const { return GenreDuTravail(ANumero) == TypeGenreTravailAFaire::G2_AFaire; }
  // Both dates included, in date order; nothing when the start is after the end.
  void TravauxEntreDates(TDateTime ADebut, TDateTime AFin, std::vector<uint32_t>& ANumeros) const;
};

} // namespace kol
