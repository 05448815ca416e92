#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/ArticlesPredefinis.h"
#include "core/values/Comparateurs.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMotifAbsenceEleve)

namespace {

using enum TypeOrigineCreationMotifAbsenceEleve;

// In the order of the origins 1 to 18; two are cut at 25 characters as older files hold them.
constexpr const char16_t* cLibellesMotifsAbsence[] = {u"INFIRMERIE",
                                                      u"MALADIE AVEC CERTIFICAT",
                                                      u"MALADIE SANS CERTIFICAT",
                                                      u"RDV MEDICAL EXTERIEUR",
                                                      u"VISITE MEDICALE",
                                                      u"CONVOCATION ADMINISTRATIV",
                                                      u"DIVERS",
                                                      u"EXCLUSION TEMPORAIRE",
                                                      u"PROBLEME DE TRANSPORT",
                                                      u"RAISON FAMILIALE",
                                                      u"RDV ASSISTANTE SOCIALE",
                                                      u"RDV COP",
                                                      u"REUNION (AUTRE)",
                                                      u"REUNION DELEGUES",
                                                      u"REUNION FSE",
                                                      u"SANS EXCUSES",
                                                      u"SORTIE SCOLAIRE OU PEDAGO",
                                                      u"STAGE EN ENTREPRISE"};
static_assert(std::size(cLibellesMotifsAbsence) == NombreValeurs<TypeOrigineCreationMotifAbsenceEleve> - 1);

// Only the examples are indexed, each origin once.
TypeModeIndexation FiltreOrigineMotif(const void*, const void* AEnregistrement)
{
  const auto o = uint8_t(static_cast<const TypeMotifAbsenceEleve*>(AEnregistrement)->OrigineCreation);
  return o >= 1 && o < NombreValeurs<TypeOrigineCreationMotifAbsenceEleve> ? TypeModeIndexation::modeUnique
                                                                           : TypeModeIndexation::modeNonIndexe;
}

bool EstMotifSante(TypeOrigineCreationMotifAbsenceEleve AOrigine)
{
  return AOrigine == OCMAE_Expl_Infirmerie || AOrigine == OCMAE_Expl_MaladieAvecCertificat ||
         AOrigine == OCMAE_Expl_MaladieSansCertificat || AOrigine == OCMAE_Expl_RDVMedicalExterieur ||
         AOrigine == OCMAE_Expl_VisiteMedicale;
}

} // namespace

TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOrigineMotif, nullptr});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiMotifAbsenceEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiMotifAbsenceEleve::NumerosMotifsParLettreType(uint32_t ALettreType)
{
  TypeMotifAbsenceEleve clef;
  clef.NumeroLettreType = ALettreType;
  return TriLettreType->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiMotifAbsenceEleve::NumerosMotifsParSMSType(uint32_t ASMSType)
{
  TypeMotifAbsenceEleve clef;
  clef.NumeroSMSType = ASMSType;
  return TriSMSType->ListeNumerosCle(clef, 1);
}

TypeOrigineCreationMotifAbsenceEleve TXiMotifAbsenceEleve::OrigineCreationDuLibelle(const QString& ALibelle)
{
  for (size_t i = 0; i < std::size(cLibellesMotifsAbsence); ++i) {
    int32_t r = 0;
    if (!ComparerTextes(ALibelle, QString::fromUtf16(cLibellesMotifsAbsence[i]), r))
      return TypeOrigineCreationMotifAbsenceEleve(i + 1);
  }
  return OCMAE_Utilisateur;
}

QString TXiMotifAbsenceEleve::LibelleStandard(TypeOrigineCreationMotifAbsenceEleve AOrigine)
{
  const auto o = size_t(AOrigine);
  return o >= 1 && o <= std::size(cLibellesMotifsAbsence) ? QString::fromUtf16(cLibellesMotifsAbsence[o - 1])
                                                          : QString();
}

bool TXiMotifAbsenceEleve::EstRecevable(uint32_t ANumero) const
{
  const TypeMotifAbsenceEleve* m = EnregistrementType(ANumero);
  return m && m->Recevable;
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::GererArticlesStandards(bool ASansCreation)
{
  for (const auto o : DescriptionDe<TypeOrigineCreationMotifAbsenceEleve>::Liste) {
    if (o == OCMAE_Utilisateur) continue;
    TypeMotifAbsenceEleve m;
    FTable->InitialiserEnregistrementType(m);
    m.Libelle = TXiMotifAbsenceEleve::LibelleStandard(o);
    m.Sante = EstMotifSante(o);
    articlespredefinis::AssurerArticlePredefini(*FTable, o, FTable->TriLibelle, m, ASansCreation,
                                                articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine);
  }
}

} // namespace kol
