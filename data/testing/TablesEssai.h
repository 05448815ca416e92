#pragma once
// A table of the tests that refers to the calendars in every way a school table may (by number with and without
// null, by ident, each element of an enumeration-indexed array, by genre), with built-in articles of its own.
#include "data/tables/TableBri_Calendrier.h"
#include <functional>

namespace kol::data_test {

KOL_ENUMERATION(TypeGenreCibleEssai, uint8_t, (gcCalendrier)(gcClasse)(gcAucune))
KOL_ENUMERATION(TypeOrigineClasseEssai, uint8_t, (ocUtilisateur)(ocReservee)(ocImportee))

struct TypeClasseEssai {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroCalendrier = 0;      // null allowed
  uint32_t NumeroCalendrierNotes = 0; // null refused
  uint32_t IdentCalendrier = 0;       // an ident of a calendar, null allowed
  TTableauEnum<TypeModeleCalendrier, uint32_t> CalendrierDuModele;
  TypeGenreCibleEssai GenreCible = TypeGenreCibleEssai::gcCalendrier;
  uint32_t NumeroCible = 0; // in the table of GenreCible, null allowed
  TypeOrigineClasseEssai OrigineCreation = TypeOrigineClasseEssai::ocUtilisateur;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeClasseEssai,
    (Ident)(Nom)(NumeroCalendrier)(NumeroCalendrierNotes)(IdentCalendrier)(CalendrierDuModele)(GenreCible)(NumeroCible)(OrigineCreation))

class TXiClasseEssai_Base : public TXiBri<TypeClasseEssai> {
  KOL_CLASSE(TXiClasseEssai_Base, TXiClientServeur_)
  explicit TXiClasseEssai_Base(TXiCalendrier* ACalendriers) : FCalendriers(ACalendriers)
  {
    TriNom = DeclarerIndex(true, {"Nom"});
    DeclarerOrigineCreation();
  }
  void DeclarerReferencements() override
  {
    if (Noter) Noter(QStringLiteral("DeclarerReferences"));
    DeclarerReference("NumeroCalendrier", FCalendriers, true);
    DeclarerReference("NumeroCalendrierNotes", FCalendriers, false);
    DeclarerReferenceParIdent("IdentCalendrier", FCalendriers, true);
    DeclarerReference("CalendrierDuModele[*]", FCalendriers, true);
    DeclarerReferenceParGenre<TypeGenreCibleEssai>(false, true, "GenreCible", "NumeroCible");
  }
  TIndexComparaison<TypeClasseEssai>* TriNom;
  // Told when the references are declared (the base's journal of its steps).
  std::function<void(const QString&)> Noter;

private:
  TXiCalendrier* FCalendriers;
};

class TXiClasseEssai : public TXiClasseEssai_Base {
  KOL_CLASSE(TXiClasseEssai, TXiClasseEssai_Base)
  using TXiClasseEssai_Base::TXiClasseEssai_Base;
};

// A valid class: its required calendar given.
inline TypeClasseEssai ClasseEssai(const QString& ANom, uint32_t ACalendrierNotes)
{
  TypeClasseEssai c;
  c.Nom = ANom;
  c.NumeroCalendrierNotes = ACalendrierNotes;
  return c;
}

inline TypeCalendrier CalendrierEssai(const QString& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang)
{
  TypeCalendrier c;
  c.Libelle = ALibelle;
  c.ModeleCalendrier = AModele;
  c.Rang = ARang;
  return c;
}

} // namespace kol::data_test
