#pragma once
// The marked assignments of the teaching services: a date, a scale and a weight; the class average and spreads are
// kept as mark words. The pupils' marks and the services an assignment counts in refer to it by number.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/InfoTypeGuid.h"
#include "data/values/Type_Note.h"
#include <vector>

namespace kol {

class TXiService;

struct TypeDevoir {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID; // the same in every base
  uint32_t NumeroService = 0;
  TDateTime DateDevoir;
  TypeNote Coefficient = 0;
  QString NatureDevoir;
  TypeNote Moyenne = 0;
  TypeNote EcartSup = 0;
  TypeNote EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  bool EstExtraitListe = false;
  bool EstExtraitPeriode = false;
  QString Commentaire;
  TypeNote Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation;
  TDateTime DatePublication;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeDevoir,
    (Ident)(IdentifiantGUID)(NumeroService)(DateDevoir)(Coefficient)(NatureDevoir)(Moyenne)(EcartSup)(EcartInf)(Verrouille)(Facultatif)(Bonus)(EstExtraitListe)(EstExtraitPeriode)(Commentaire)(Bareme)(RamenerSur20)(ModificationClient)(DateCreation)(DatePublication))
KOL_TABLE_BRI_EXTERNE(TypeDevoir)

class TXiDevoir_Base : public TXiBri<TypeDevoir> {
  KOL_CLASSE(TXiDevoir_Base, TXiClientServeur_)
  explicit TXiDevoir_Base(TXiService* AServices);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeDevoir>* TriServiceDate;
  TIndexComparaison<TypeDevoir>* TriDate;
  TIndexComparaison<TypeDevoir>* TriExtraits;
  TIndexComparaison<TypeDevoir>* TriDateCreationService;
  TIndexComparaison<TypeDevoir>* TriGUID;

protected:
  TXiService* FServices;
};

class TXiDevoir : public TXiDevoir_Base {
  KOL_CLASSE(TXiDevoir, TXiDevoir_Base)
  using TXiDevoir_Base::TXiDevoir_Base;

  // A fresh GUID, no average yet, no spread, in both extractions.
  void InitialiserEnregistrementType(TypeDevoir& AEnregistrement) override;

  // In date order.
  std::vector<uint32_t> DevoirsDuService(uint32_t AService) const;
  int32_t NombreDevoirsDuService(uint32_t AService) const;
  // 0 when none.
  uint32_t NumeroParDateCreation(uint32_t AService, TDateTime ADateCreation) const;
  // 0 for an assignment that does not exist.
  TDateTime DateDuDevoir(uint32_t ADevoir) const;
  uint32_t ServiceDuDevoir(uint32_t ADevoir) const;
  // A subject service also has the assignments of its sub-services.
  bool ServiceADesDevoirs(uint32_t AService) const;
  // Moves the record's creation date-time to now until no other assignment of its service has it.
  void RendreDateCreationUnique(TypeDevoir& AEnregistrement, uint32_t ADevoir) const;
};

} // namespace kol
