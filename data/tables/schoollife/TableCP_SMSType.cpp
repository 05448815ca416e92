#include "data/tables/schoollife/TableCP_SMSType.h"
#include "core/text/Utilitaires.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSMSTypeCP)

TXiSMSTypeCP_Base::TXiSMSTypeCP_Base()
{
  TriGenreDestinataireLibelle = DeclarerIndex(true, {"_GenreDestinataire", "Libelle"});
  TriCategorieLibelle = DeclarerIndex(true, {"_Categorie", "Libelle"});
  TriGenreDestinataireCategorieLibelle = DeclarerIndex(false, {"_GenreDestinataire", "_Categorie", "Libelle"});
}

void TXiSMSTypeCP::Vider()
{
  TXiSMSTypeCP_Base::Vider();
  FProteges.Vider();
}

std::vector<uint32_t> TXiSMSTypeCP::NumerosParGenreEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie)
{
  TypeSMSTypeCP clef;
  clef._GenreDestinataire = AGenreDestinataire;
  clef._Categorie = ACategorie;
  return TriGenreDestinataireCategorieLibelle->ListeNumerosCle(clef, 2);
}

uint32_t TXiSMSTypeCP::NumeroSMSParLibelle(const TypeSMSTypeCP& ASMS)
{
  const uint32_t n = TriGenreDestinataireLibelle->Chercher(ASMS, 2);
  const TypeSMSTypeCP* s = EnregistrementType(n);
  return s && MemesSansAccents(s->Libelle, ASMS.Libelle, TypeRognage::Rogner) ? n : 0;
}

QString TXiSMSTypeCP::LibelleDuSMS(uint32_t ANumero) const
{
  const TypeSMSTypeCP* s = EnregistrementType(ANumero);
  return s ? s->Libelle : QString();
}

} // namespace kol
