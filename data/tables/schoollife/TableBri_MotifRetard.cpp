#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/tables/ArticlesPredefinis.h"
#include "core/values/Comparateurs.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMotifRetard)

namespace {

using enum TypeOrigineCreationMotifRetard;

// In the order of the origins 1 to 13, as older files hold them.
constexpr const char16_t* cLibellesMotifsRetard[] = {u"CONVOCATION ADMINISTRATIVE",
                                                     u"DIVERS",
                                                     u"PROBLEME DE REVEIL",
                                                     u"PROBLEME DE TRANSPORT",
                                                     u"RAISONS FAMILIALES",
                                                     u"RDV ASSISTANTE SOCIALE",
                                                     u"RDV COP",
                                                     u"RDV MEDECIN SCOLAIRE",
                                                     u"RDV MEDICAL EXTERIEUR",
                                                     u"REUNION (AUTRE)",
                                                     u"REUNION DELEGUE",
                                                     u"REUNION FSE",
                                                     u"SANS EXCUSES"};
static_assert(std::size(cLibellesMotifsRetard) == NombreValeurs<TypeOrigineCreationMotifRetard> - 1);

// The origin index holds no article: the examples are found by their label.
TypeModeIndexation FiltreAucunMotif(const void*, const void*)
{
  return TypeModeIndexation::modeNonIndexe;
}

} // namespace

TXiMotifRetard_Base::TXiMotifRetard_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreAucunMotif, nullptr});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiMotifRetard_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiMotifRetard_Base::MotifsDeLaLettreType(uint32_t ALettreType)
{
  TypeMotifRetard clef;
  clef.NumeroLettreType = ALettreType;
  return TriLettreType->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiMotifRetard_Base::MotifsDuSMSType(uint32_t ASMSType)
{
  TypeMotifRetard clef;
  clef.NumeroSMSType = ASMSType;
  return TriSMSType->ListeNumerosCle(clef, 1);
}

TypeOrigineCreationMotifRetard TXiMotifRetard::OrigineParLibelle(const QString& ALibelle)
{
  for (size_t i = 0; i < std::size(cLibellesMotifsRetard); ++i) {
    int32_t r = 0;
    if (!ComparerTextes(ALibelle, QString::fromUtf16(cLibellesMotifsRetard[i]), r))
      return TypeOrigineCreationMotifRetard(i + 1);
  }
  return OCMR_Utilisateur;
}

QString TXiMotifRetard::LibelleStandard(TypeOrigineCreationMotifRetard AOrigine)
{
  const auto o = size_t(AOrigine);
  return o >= 1 && o <= std::size(cLibellesMotifsRetard) ? QString::fromUtf16(cLibellesMotifsRetard[o - 1]) : QString();
}

bool TXiMotifRetard::EstDispense(uint32_t ANumero) const
{
  const TypeMotifRetard* m = EnregistrementType(ANumero);
  return m && m->Dispense;
}

void TGestionnaireArticlesInitiauxMotifRetard::GererArticlesStandards(bool ASansCreation)
{
  for (const auto o : DescriptionDe<TypeOrigineCreationMotifRetard>::Liste) {
    if (o == OCMR_Utilisateur) continue;
    TypeMotifRetard m;
    FTable->InitialiserEnregistrementType(m);
    m.Libelle = TXiMotifRetard::LibelleStandard(o);
    articlespredefinis::AssurerArticlePredefini(*FTable, o, FTable->TriLibelle, m, ASansCreation,
                                                articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine);
  }
}

} // namespace kol
