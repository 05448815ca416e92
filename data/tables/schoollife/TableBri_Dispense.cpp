#include "data/tables/schoollife/TableBri_Dispense.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Matiere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDispense)

TXiDispense_Base::TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres) : FEleves(AEleves), FMatieres(AMatieres)
{
  TriEleveMatiereDates = DeclarerIndex(true, {"NumeroEleve", "NumeroMatiere", "DateDebut", "DateFin"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
}

void TXiDispense_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroMatiere", FMatieres, false);
}

std::vector<uint32_t> TXiDispense_Base::DispensesDeLEleve(uint32_t AEleve) const
{
  TypeDispense clef;
  clef.NumeroEleve = AEleve;
  return TriEleveMatiereDates->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiDispense::DispensesDeLaMatiere(uint32_t AMatiere) const
{
  TypeDispense clef;
  clef.NumeroMatiere = AMatiere;
  return TriMatiere->ListeNumerosCle(clef);
}

void TXiDispense::LireCommentaire(uint32_t ANumero, QString& ACommentaire) const
{
  const TypeDispense* d = EnregistrementType(ANumero);
  ACommentaire = d ? d->Commentaire : QString();
}

} // namespace kol
