#pragma once
// The subjects as timetabled and marked, each optionally in one subject group (which gives it its colour) and one
// discipline, with the reserved empty subject that stands for "no subject" and the working selection (extraction).
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMetaMatiere;

struct TypeMatiere {
  uint32_t Ident = 0;
  QString Code;
  QString Libelle;
  QString LibelleLong;
  int32_t CouleurMatiere = 0;     // 0x00BBGGRR, used when the subject has no group
  uint32_t NumeroMetaMatiere = 0; // 0: none
  uint32_t NumeroDiscipline = 0;  // 0: none
  uint32_t EffectifParGroupe = 0;
  bool EstExtraite = false;
  int32_t ValeurTriMatiere = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeMatiere,
    (Ident)(Code)(Libelle)(LibelleLong)(CouleurMatiere)(NumeroMetaMatiere)(NumeroDiscipline)(EffectifParGroupe)(EstExtraite)(ValeurTriMatiere)(EstSpecialite)(EstLVE))
KOL_TABLE_BRI_EXTERNE(TypeMatiere)

class TXiMatiere_Base : public TXiBri<TypeMatiere> {
  KOL_CLASSE(TXiMatiere_Base, TXiClientServeur_)
  TXiMatiere_Base(TParametresPrevisionnel* APrevisionnel, TXiMetaMatiere* AMetaMatieres, TXiDiscipline* ADisciplines);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeMatiere>* TriLibelleCode;
  TIndexComparaison<TypeMatiere>* TriCode;
  TIndexComparaison<TypeMatiere>* TriCouleur;
  TIndexComparaison<TypeMatiere>* TriValeurTri;
  // The extracted subjects first.
  TIndexComparaison<TypeMatiere>* TriExtraiteValeurTri;
  TIndexComparaison<TypeMatiere>* TriMetaMatiere;
  TIndexComparaison<TypeMatiere>* TriExtraiteCodeLibelle;
  TIndexComparaison<TypeMatiere>* TriDiscipline;

protected:
  TParametresPrevisionnel* FPrevisionnel;
  TXiMetaMatiere* FMetaMatieres;
  TXiDiscipline* FDisciplines;
};

class TXiMatiere : public TXiMatiere_Base {
  KOL_CLASSE(TXiMatiere, TXiMatiere_Base)
  using TXiMatiere_Base::TXiMatiere_Base;

  static constexpr int32_t cCouleurParDefaut = 0x00C0C0C0; // silver

  // A new subject is silver, sorts first and takes the forecast's pupils per group.
  void InitialiserEnregistrementType(TypeMatiere& AEnregistrement) override;

  // Exact search in TriLibelleCode; 0 when none.
  uint32_t NumeroParLibelleCode(const QString& ALibelle, const QString& ACode);
  void MatieresDeLaDiscipline(uint32_t ADiscipline, std::vector<uint32_t>& AListe);
  void MatieresDeLaMetaMatiere(uint32_t AMeta, std::vector<uint32_t>& AListe);

  // The reserved empty subject, remembered by the initial articles; 0 when not set.
  uint32_t MatiereVide() const { return ArticleReserve(); }
  void FixerMatiereVide(uint32_t ANumero) { RetenirArticle(ANumero); }
  static bool EstMatiereVide(const TypeMatiere& AEnregistrement)
  {
    return AEnregistrement.Code.isEmpty() && AEnregistrement.Libelle.isEmpty();
  }
  // Without the empty subject.
  int32_t NombreMatieres() const;
  // Every subject but the empty one ends with EstExtraite equal to AValeur.
  void MarquerToutesExtraites(bool AValeur);

  // Neutral values for a number that is not live.
  uint32_t MetaMatiereDeMatiere(uint32_t ANumero) const;
  bool EstMatiereLV1(uint32_t ANumero);
  bool EstMatiereLV2(uint32_t ANumero);
  bool EstMatiereLVE(uint32_t ANumero) const;
  void CodeMatiere(uint32_t ANumero, QString& ATexte) const;
  void LibelleMatiere(uint32_t ANumero, QString& ATexte) const;
  // AAvecCode and a code: "code - label".
  void LibelleMatiereAvecCode(uint32_t ANumero, bool AAvecCode, QString& ATexte) const;
  // The group's colour for a subject in a group, else its own.
  int32_t CouleurDeMatiere(uint32_t ANumero) const;
};

} // namespace kol
