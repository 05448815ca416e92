#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_DisciplineGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDiscipline)

TXiDiscipline_Base::TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP) : FDisciplinesGEP(ADisciplinesGEP)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriDisciplineGEP = DeclarerIndex(false, {"NumeroDisciplineGEP"});
  TriLibelle = DeclarerIndex(false, {"Libelle"});
  TriLibelleNom = DeclarerIndex(false, {"Libelle", "Nom"});
}

void TXiDiscipline_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDisciplineGEP", FDisciplinesGEP, true);
}

uint32_t TXiDiscipline::NumeroParNom(const QString& ANom)
{
  TypeDiscipline clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef, 1);
}

void TXiDiscipline::DisciplinesDeLaDisciplineGEP(uint32_t AGEP, std::vector<uint32_t>& AListe)
{
  TypeDiscipline clef;
  clef.NumeroDisciplineGEP = AGEP;
  AListe = TriDisciplineGEP->ListeNumerosCle(clef, 1);
}

void TXiDiscipline::NomDiscipline(uint32_t ANumero, QString& ATexte) const
{
  const TypeDiscipline* d = EnregistrementType(ANumero);
  ATexte = d ? d->Nom : QString();
}

void TXiDiscipline::LibelleDiscipline(uint32_t ANumero, QString& ATexte) const
{
  const TypeDiscipline* d = EnregistrementType(ANumero);
  ATexte = d ? d->Libelle : QString();
}

} // namespace kol
