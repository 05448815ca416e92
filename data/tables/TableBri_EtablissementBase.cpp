#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEtablissementBase)

namespace {

TypeModeIndexation DeclarationIndexRang(const void*, const void* AEnregistrement)
{
  return static_cast<const TypeEtablissementBase*>(AEnregistrement)->Rang == TypeRangEtablissement::Et_Principal
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonUnique;
}

} // namespace

TXiEtablissementBase_Base::TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements)
    : FEntetes(AEntetes), FEtablissements(AEtablissements)
{
  TriRang = DeclarerIndexFiltre({"Rang"}, TFiltreIndex{&DeclarationIndexRang, nullptr}, nullptr);
  TriEnteteParDefaut = DeclarerIndex(false, {"NumeroEnteteParDefaut"});
  TriEtablissement = DeclarerIndex(false, {"NumeroEtablissement"});
}

void TXiEtablissementBase_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEnteteParDefaut", FEntetes, false);
  DeclarerReference("NumeroEtablissement", FEtablissements, false);
}

void TXiEtablissementBase::InitialiserEnregistrementType(TypeEtablissementBase& AEnregistrement)
{
  TXiEtablissementBase_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Sensible = false;
  AEnregistrement.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  AEnregistrement.NumeroEnteteParDefaut = FEntetes->EnteteParDefaut();
}

bool TXiEtablissementBase::ArticleSupprimable(uint32_t ANumero)
{
  return ANumero != NumeroEtablissementPrincipal();
}

uint32_t TXiEtablissementBase::NumeroParRang(TypeRangEtablissement ARang) const
{
  if (ARang != TypeRangEtablissement::Et_Principal) return 0;
  TypeEtablissementBase clef;
  clef.Rang = ARang;
  return TriRang->Chercher(clef, 1);
}

std::vector<uint32_t> TXiEtablissementBase::EtablissementsBaseDeLEntete(uint32_t AEntete) const
{
  TypeEtablissementBase clef;
  clef.NumeroEnteteParDefaut = AEntete;
  return TriEnteteParDefaut->ListeNumerosCle(clef, 1);
}

} // namespace kol
