#include "data/tables/TableBri_Matiere.h"
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_MetaMatiere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMatiere)

TXiMatiere_Base::TXiMatiere_Base(TParametresPrevisionnel* APrevisionnel, TXiMetaMatiere* AMetaMatieres,
                                 TXiDiscipline* ADisciplines)
    : FPrevisionnel(APrevisionnel), FMetaMatieres(AMetaMatieres), FDisciplines(ADisciplines)
{
  TriLibelleCode = DeclarerIndex(true, {"Libelle", "Code"});
  TriCode = DeclarerIndex(false, {"Code"});
  TriCouleur = DeclarerIndex(false, {"CouleurMatiere"});
  TriValeurTri = DeclarerIndex(false, {"ValeurTriMatiere"});
  TriExtraiteValeurTri = DeclarerIndex(false, {"!EstExtraite", "ValeurTriMatiere"});
  TriMetaMatiere = DeclarerIndex(false, {"NumeroMetaMatiere"});
  TriExtraiteCodeLibelle = DeclarerIndex(false, {"!EstExtraite", "Code", "Libelle"});
  TriDiscipline = DeclarerIndex(false, {"NumeroDiscipline"});
}

void TXiMatiere_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroMetaMatiere", FMetaMatieres, true);
}

void TXiMatiere::InitialiserEnregistrementType(TypeMatiere& AEnregistrement)
{
  TXiMatiere_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.CouleurMatiere = cCouleurParDefaut;
  AEnregistrement.ValeurTriMatiere = -2147483647;
  AEnregistrement.NumeroDiscipline = 0;
  AEnregistrement.NumeroMetaMatiere = 0;
  AEnregistrement.EffectifParGroupe = FPrevisionnel ? FPrevisionnel->NombreElevesParGroupeParDefaut() : 0;
  AEnregistrement.EstExtraite = false;
}

uint32_t TXiMatiere::NumeroParLibelleCode(const QString& ALibelle, const QString& ACode)
{
  TypeMatiere clef;
  clef.Libelle = ALibelle;
  clef.Code = ACode;
  return TriLibelleCode->Chercher(clef, 2);
}

void TXiMatiere::MatieresDeLaDiscipline(uint32_t ADiscipline, std::vector<uint32_t>& AListe)
{
  TypeMatiere clef;
  clef.NumeroDiscipline = ADiscipline;
  AListe = TriDiscipline->ListeNumerosCle(clef, 1);
}

void TXiMatiere::MatieresDeLaMetaMatiere(uint32_t AMeta, std::vector<uint32_t>& AListe)
{
  TypeMatiere clef;
  clef.NumeroMetaMatiere = AMeta;
  AListe = TriMetaMatiere->ListeNumerosCle(clef, 1);
}

int32_t TXiMatiere::NombreMatieres() const
{
  return int32_t(NombreArticles()) - (MatiereVide() != 0 ? 1 : 0);
}

void TXiMatiere::MarquerToutesExtraites(bool AValeur)
{
  TypeMatiere clef;
  clef.EstExtraite = !AValeur;
  const uint32_t vide = MatiereVide();
  for (uint32_t n : TriExtraiteValeurTri->ListeNumerosCle(clef, 1)) {
    if (n == vide) continue;
    TypeMatiere m;
    LireArticle(n, m);
    m.EstExtraite = AValeur;
    ModifierArticle(n, m);
  }
}

uint32_t TXiMatiere::MetaMatiereDeMatiere(uint32_t ANumero) const
{
  const TypeMatiere* m = EnregistrementType(ANumero);
  return m ? m->NumeroMetaMatiere : 0;
}

bool TXiMatiere::EstMatiereLV1(uint32_t ANumero)
{
  const uint32_t meta = MetaMatiereDeMatiere(ANumero);
  return meta != 0 && FMetaMatieres->EstLV1(meta);
}

bool TXiMatiere::EstMatiereLV2(uint32_t ANumero)
{
  const uint32_t meta = MetaMatiereDeMatiere(ANumero);
  return meta != 0 && FMetaMatieres->EstLV2(meta);
}

bool TXiMatiere::EstMatiereLVE(uint32_t ANumero) const
{
  const TypeMatiere* m = EnregistrementType(ANumero);
  return m && m->EstLVE;
}

void TXiMatiere::CodeMatiere(uint32_t ANumero, QString& ATexte) const
{
  const TypeMatiere* m = EnregistrementType(ANumero);
  ATexte = m ? m->Code : QString();
}

void TXiMatiere::LibelleMatiere(uint32_t ANumero, QString& ATexte) const
{
  const TypeMatiere* m = EnregistrementType(ANumero);
  ATexte = m ? m->Libelle : QString();
}

void TXiMatiere::LibelleMatiereAvecCode(uint32_t ANumero, bool AAvecCode, QString& ATexte) const
{
  LibelleMatiere(ANumero, ATexte);
  if (!AAvecCode) return;
  QString code;
  CodeMatiere(ANumero, code);
  if (!code.isEmpty()) ATexte = code + QStringLiteral(" - ") + ATexte;
}

int32_t TXiMatiere::CouleurDeMatiere(uint32_t ANumero) const
{
  const TypeMatiere* m = EnregistrementType(ANumero);
  if (!m) return cCouleurParDefaut;
  if (m->NumeroMetaMatiere != 0) return FMetaMatieres->CouleurMetaMatiere(m->NumeroMetaMatiere);
  return m->CouleurMatiere;
}

} // namespace kol
