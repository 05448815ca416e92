#include "data/tables/TableBri_Modalite.h"
#include "data/tables/TableBri_ModaliteGEP.h"

namespace kol {

KOL_RS(TableBri_Modalite_RS_CodeCG, u"CG");

KOL_TABLE_BRI_INSTANCIEE(TypeModalite)

namespace {

TypeModeIndexation FiltreOrigine(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiModalite_Base*>(ATable)->ModeIndexOrigine(
      static_cast<const TypeModalite*>(AEnregistrement)->OrigineCreation);
}

} // namespace

TXiModalite_Base::TXiModalite_Base(TXiModaliteGEP* AModalitesGEP) : FModalitesGEP(AModalitesGEP)
{
  TriCode = DeclarerIndex(true, {"Code"});
  TriModaliteGEP = DeclarerIndex(false, {"NumeroModaliteGEP"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOrigine, this});
}

void TXiModalite_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroModaliteGEP", FModalitesGEP, true);
}

TypeModeIndexation TXiModalite::ModeIndexOrigine(TypeOrigineCreationModalite AOrigine) const
{
  return AOrigine == TypeOrigineCreationModalite::OCMod_Vide || AOrigine == TypeOrigineCreationModalite::OCMod_Pre_CG
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

uint32_t TXiModalite::ModaliteDeCode(const QString& ACode, TypeModalite& AEnregistrement)
{
  TypeModalite clef;
  clef.Code = ACode;
  const uint32_t numero = TriCode->Chercher(clef);
  if (numero) LireArticle(numero, AEnregistrement);
  return numero;
}

uint32_t TXiModalite::ModaliteDOrigine(TypeOrigineCreationModalite AOrigine) const
{
  return ModeIndexOrigine(AOrigine) == TypeModeIndexation::modeUnique ? ArticleDOrigine(AOrigine) : 0;
}

void TXiModalite::ModalitesDeLaModaliteGEP(uint32_t AModaliteGEP, std::vector<uint32_t>& ANumeros)
{
  TypeModalite clef;
  clef.NumeroModaliteGEP = AModaliteGEP;
  ANumeros = TriModaliteGEP->ListeNumerosCle(clef, 1);
}

uint32_t TGestionnaireArticlesInitiauxModalite::Assurer(TypeOrigineCreationModalite AOrigine, const QString& ACode,
                                                        bool ASansCreation)
{
  uint32_t numero = FTable->ModaliteDOrigine(AOrigine);
  if (numero != 0 || ASansCreation) return numero;
  TypeModalite m;
  FTable->InitialiserEnregistrementType(m);
  m.OrigineCreation = AOrigine;
  m.Code = ACode;
  try {
    numero = FTable->CreerArticle(m);
  } catch (const Exception&) {
    // a user's modality holds the code: none is remembered
  }
  return numero;
}

void TGestionnaireArticlesInitiauxModalite::GererArticlesFixes(bool ASansCreation)
{
  FTable->FixerModaliteVide(Assurer(TypeOrigineCreationModalite::OCMod_Vide, QString(), ASansCreation));
  FTable->FixerModaliteCG(Assurer(TypeOrigineCreationModalite::OCMod_Pre_CG,
                                  ChargerChaineRessource(TableBri_Modalite_RS_CodeCG), ASansCreation));
}

} // namespace kol
