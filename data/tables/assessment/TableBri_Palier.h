#pragma once
// The level steps of the competence framework ("P1" to "P5" and "PP" for the known ones), each with its order and
// its equivalent in the European language framework.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

struct TypePalier {
  uint32_t Ident = 0;
  QString Libelle;
  QString Code;
  int32_t Ordre = 0;
  QString EquivalenceCadreEuropeen;
  bool DepuisXML = false; // read from the ministry's reference file
  QString IdLPC;          // empty when the national booklet does not know the step
};
KOL_DECRIRE_ENREGISTREMENT(TypePalier, (Ident)(Libelle)(Code)(Ordre)(EquivalenceCadreEuropeen)(DepuisXML)(IdLPC))
KOL_TABLE_BRI_EXTERNE(TypePalier)

class TXiPalier_Base : public TXiBri<TypePalier> {
  KOL_CLASSE(TXiPalier_Base, TXiClientServeur_)
  TXiPalier_Base();
  virtual bool FiltreIdLPC(const TypePalier& AEnregistrement) const = 0;
  TIndexComparaison<TypePalier>* TriLibelle;
  TIndexComparaison<TypePalier>* TriCode;
  TIndexComparaison<TypePalier>* TriOrdre;
  TIndexComparaison<TypePalier>* TriIdLPC;
};

class TXiPalier : public TXiPalier_Base {
  KOL_CLASSE(TXiPalier, TXiPalier_Base)
  bool FiltreIdLPC(const TypePalier& AEnregistrement) const override { return !AEnregistrement.IdLPC.isEmpty(); }

  // 0 when none.
  uint32_t NumeroParCode(const QString& ACode) const;
  uint32_t NumeroParOrdre(int32_t AOrdre) const;
  uint32_t NumeroParIdLPC(const QString& AIdLPC) const;
  uint32_t NumeroPalier1() const { return NumeroParCode(QStringLiteral("P1")); }
  uint32_t NumeroPalier2() const { return NumeroParCode(QStringLiteral("P2")); }
  uint32_t NumeroPalier3() const { return NumeroParCode(QStringLiteral("P3")); }
  uint32_t NumeroPalier4() const { return NumeroParCode(QStringLiteral("P4")); }
  uint32_t NumeroPalier5() const { return NumeroParCode(QStringLiteral("P5")); }
  uint32_t NumeroPalierPP() const { return NumeroParCode(QStringLiteral("PP")); }
  // False for a number that is not live, even when the base lacks that step.
  bool EstPalier1(uint32_t ANumero) const { return EstPalierDeCode(ANumero, NumeroPalier1()); }
  bool EstPalier2(uint32_t ANumero) const { return EstPalierDeCode(ANumero, NumeroPalier2()); }
  bool EstPalier3(uint32_t ANumero) const { return EstPalierDeCode(ANumero, NumeroPalier3()); }
  bool EstPalier4(uint32_t ANumero) const { return EstPalierDeCode(ANumero, NumeroPalier4()); }
  bool EstPalier1A3(uint32_t ANumero) const
  {
    return EstPalier1(ANumero) || EstPalier2(ANumero) || EstPalier3(ANumero);
  }
  bool EstPalier2A4(uint32_t ANumero) const
  {
    return EstPalier2(ANumero) || EstPalier3(ANumero) || EstPalier4(ANumero);
  }
  // 0 (or empty) for a number that is not live.
  int32_t OrdreDuPalier(uint32_t ANumero) const;
  QString CodeDuPalier(uint32_t ANumero) const;
  std::vector<uint32_t> NumerosParOrdre() const { return TriOrdre->ListeNumeros(); }
  // 0 when the table is empty.
  int32_t OrdreMax() const;
  // "Palier" and the ident the next step will receive.
  QString LibelleParDefaut() const;
  // A step read from the reference file stays as it is, save the "PP" one.
  bool EstEditable(uint32_t ANumero);
  bool ArticleModifiable(uint32_t ANumero) override { return NumeroValide(ANumero); }

private:
  bool EstPalierDeCode(uint32_t ANumero, uint32_t APalier) const
  {
    return ANumero != 0 && NumeroValide(ANumero) && ANumero == APalier;
  }
};

} // namespace kol
