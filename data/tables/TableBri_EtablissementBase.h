#pragma once
// The establishments this base manages: one principal (the school itself) and possibly secondary ones, each with the
// ministry-file information and its default letterhead.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"

namespace kol {

class TXiEntete;
class TXiEtablissement;

KOL_ENUMERATION(TypeRangEtablissement, uint8_t, (Et_Principal)(Et_Secondaire))
KOL_ENUMERATION(TypeOrigineConstruction, uint8_t, (OC_NouvelleBase)(OC_GEP)(OC_STSWEB)(OC_AUTRE))

struct TypeEtablissementBase {
  uint32_t Ident = 0;
  TypeRangEtablissement Rang = TypeRangEtablissement::Et_Principal;
  uint32_t NumeroEtablissement = 0; // never 0
  bool Sensible = false;
  TDateTime DateFichiersSconet;
  QString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  TypeOrigineConstruction OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  QString CheminExportationKolvane;
  QString NumeroHebergement;
  QString CheminExportationSocleEnt;
  uint32_t NumeroEnteteParDefaut = 0; // never 0
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEtablissementBase,
    (Ident)(Rang)(NumeroEtablissement)(Sensible)(DateFichiersSconet)(NumeroRNESconet)(AnneeScolaireSconet)(OrigineConstruction)(CheminExportationKolvane)(NumeroHebergement)(CheminExportationSocleEnt)(NumeroEnteteParDefaut))
KOL_TABLE_BRI_EXTERNE(TypeEtablissementBase)

class TXiEtablissementBase_Base : public TXiBri<TypeEtablissementBase> {
  KOL_CLASSE(TXiEtablissementBase_Base, TXiClientServeur_)
  TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements);
  void DeclarerReferencements() override;
  // At most one principal; the secondary ones are not unique.
  TIndexComparaison<TypeEtablissementBase>* TriRang;
  TIndexComparaison<TypeEtablissementBase>* TriEnteteParDefaut;
  TIndexComparaison<TypeEtablissementBase>* TriEtablissement;

protected:
  TXiEntete* FEntetes;
  TXiEtablissement* FEtablissements;
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
  KOL_CLASSE(TXiEtablissementBase, TXiEtablissementBase_Base)
  using TXiEtablissementBase_Base::TXiEtablissementBase_Base;
  // Not sensitive, a new base, and the letterheads' default.
  void InitialiserEnregistrementType(TypeEtablissementBase& AEnregistrement) override;
  // Every one but the principal.
  bool ArticleSupprimable(uint32_t ANumero) override;

  // The principal for Et_Principal (0 when none); 0 for any other rank.
  uint32_t NumeroParRang(TypeRangEtablissement ARang) const;
  uint32_t NumeroEtablissementPrincipal() const { return NumeroParRang(TypeRangEtablissement::Et_Principal); }
  bool EstMultiEtablissement() const { return NombreArticles() > 1; }
  std::vector<uint32_t> EtablissementsBaseDeLEntete(uint32_t AEntete) const;
};

} // namespace kol
