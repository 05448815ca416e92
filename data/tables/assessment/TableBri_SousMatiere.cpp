#include "data/tables/assessment/TableBri_SousMatiere.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/UtilitaireFormatage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSousMatiere)

TXiSousMatiere_Base::TXiSousMatiere_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres)
{
  TriMatiereLibelle = DeclarerIndex(true, {"NumeroMatiereMere", "Libelle"});
  TriLibelle = DeclarerIndex(false, {"Libelle"});
}

void TXiSousMatiere_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMatiereMere", FMatieres, false);
}

uint32_t TXiSousMatiere::NumeroParMatiereEtLibelle(uint32_t AMatiere, const QString& ALibelle) const
{
  TypeSousMatiere clef;
  clef.NumeroMatiereMere = AMatiere;
  clef.Libelle = ALibelle;
  return TriMatiereLibelle->Chercher(clef);
}

uint32_t TXiSousMatiere::NumeroParMatiereEtLibelleApproche(uint32_t AMatiere, const QString& ALibelle,
                                                           bool AApproche) const
{
  if (!AApproche) return NumeroParMatiereEtLibelle(AMatiere, ALibelle);
  TypeSousMatiere clef;
  clef.NumeroMatiereMere = AMatiere;
  clef.Libelle = ReplierAscii(ALibelle);
  const uint32_t numero = TriMatiereLibelle->NumeroALaPlace(clef);
  const TypeSousMatiere* s = EnregistrementType(numero);
  return s && s->NumeroMatiereMere == AMatiere && MemesSansAccents(s->Libelle, ALibelle, TypeRognage::Rogner) ? numero
                                                                                                              : 0;
}

std::vector<uint32_t> TXiSousMatiere::SousMatieresDeLaMatiere(uint32_t AMatiere) const
{
  TypeSousMatiere clef;
  clef.NumeroMatiereMere = AMatiere;
  return TriMatiereLibelle->ListeNumerosCle(clef, 1);
}

uint32_t TXiSousMatiere::MatiereMereDe(uint32_t ANumero) const
{
  const TypeSousMatiere* s = EnregistrementType(ANumero);
  return s ? s->NumeroMatiereMere : 0;
}

QString TXiSousMatiere::LibelleDe(uint32_t ANumero) const
{
  const TypeSousMatiere* s = EnregistrementType(ANumero);
  return s ? s->Libelle : QString();
}

} // namespace kol
