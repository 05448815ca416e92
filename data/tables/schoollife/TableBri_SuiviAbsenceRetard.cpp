#include "data/tables/schoollife/TableBri_SuiviAbsenceRetard.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_Media.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSuiviAbsenceRetard)

TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base(TXiPersonnel* APersonnels, TXiMedia* AMedias,
                                                       TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FPersonnels(APersonnels), FMedias(AMedias), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriCle = DeclarerIndex(true, {"GenreAbsenceRetard", "NumeroElement", "Envoi.NumeroMedia", "Reponse.NumeroMedia",
                                "NumeroLettreType", "NumeroSMSType", "Envoi.NumeroPersonnel", "Envoi.Date",
                                "Envoi.Interlocuteur", "Commentaire", "Reponse.NumeroPersonnel", "Reponse.Date",
                                "Reponse.Interlocuteur"});
  TriDateEnvoi = DeclarerIndex(false, {"Envoi.Date"});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriMediaEnvoi = DeclarerIndex(false, {"Envoi.NumeroMedia"});
  TriMediaReponse = DeclarerIndex(false, {"Reponse.NumeroMedia"});
  TriPersonnelEnvoi = DeclarerIndex(false, {"Envoi.NumeroPersonnel"});
  TriPersonnelReponse = DeclarerIndex(false, {"Reponse.NumeroPersonnel"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiSuiviAbsenceRetard_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("Envoi.NumeroMedia", FMedias, true);
  DeclarerReference("Reponse.NumeroMedia", FMedias, true);
  DeclarerReference("Envoi.NumeroPersonnel", FPersonnels, true);
  DeclarerReference("Reponse.NumeroPersonnel", FPersonnels, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
  DeclarerReferenceParGenre<TypeGenreAbsenceRetard>(false, false, "GenreAbsenceRetard", "NumeroElement");
}

std::vector<uint32_t> TXiSuiviAbsenceRetard_Base::SuivisDeLElement(uint32_t AElement, TypeGenreAbsenceRetard AGenre)
{
  TypeSuiviAbsenceRetard clef;
  clef.GenreAbsenceRetard = AGenre;
  clef.NumeroElement = AElement;
  return TriCle->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard_Base::SuivisDeLaLettreType(uint32_t ALettreType)
{
  TypeSuiviAbsenceRetard clef;
  clef.NumeroLettreType = ALettreType;
  return TriLettreType->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard_Base::SuivisDuPersonnelEnvoi(uint32_t APersonnel)
{
  TypeSuiviAbsenceRetard clef;
  clef.Envoi.NumeroPersonnel = APersonnel;
  return TriPersonnelEnvoi->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard_Base::SuivisDuPersonnelReponse(uint32_t APersonnel)
{
  TypeSuiviAbsenceRetard clef;
  clef.Reponse.NumeroPersonnel = APersonnel;
  return TriPersonnelReponse->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard_Base::SuivisDuSMSType(uint32_t ASMSType)
{
  TypeSuiviAbsenceRetard clef;
  clef.NumeroSMSType = ASMSType;
  return TriSMSType->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDuMediaEnvoi(uint32_t AMedia) const
{
  std::vector<uint32_t> r;
  TypeParcoursArticles parcours;
  InitialiserParcoursArticles(this, parcours);
  while (AvancerParcoursArticles(parcours))
    if (EnregistrementType(parcours.Numero)->Envoi.NumeroMedia == AMedia) r.push_back(parcours.Numero);
  return r;
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDuMediaReponse(uint32_t AMedia) const
{
  std::vector<uint32_t> r;
  TypeParcoursArticles parcours;
  InitialiserParcoursArticles(this, parcours);
  while (AvancerParcoursArticles(parcours))
    if (EnregistrementType(parcours.Numero)->Reponse.NumeroMedia == AMedia) r.push_back(parcours.Numero);
  return r;
}

bool TXiSuiviAbsenceRetard::PossedeSuiviInitial(uint32_t AElement, TypeGenreAbsenceRetard AGenre)
{
  // The key holds the smallest value of every field after the medium: the first follow-up at or after it is the
  // record's first one without sending medium, if it has any.
  TypeSuiviAbsenceRetard clef;
  InitialiserEnregistrementType(clef);
  clef.GenreAbsenceRetard = AGenre;
  clef.NumeroElement = AElement;
  clef.Envoi.NumeroMedia = 0;
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriCle, &clef, 0);
  if (!AvancerParcoursIndex(parcours)) return false;
  const TypeSuiviAbsenceRetard& s = Contenu(parcours.Article);
  return s.GenreAbsenceRetard == AGenre && s.NumeroElement == AElement && s.Envoi.NumeroMedia == 0;
}

} // namespace kol
