#include "data/tables/TableBri_Alternance.h"
#include "data/parameters/ParametresAnnee.h"

namespace kol {

KOL_RS(TableBri_Alternance_RS_CodeH, u"H");
KOL_RS(TableBri_Alternance_RS_CodeQ, u"Q");
KOL_RS(TableBri_Alternance_RS_CodeQ1, u"Q1");
KOL_RS(TableBri_Alternance_RS_CodeQ2, u"Q2");

KOL_TABLE_BRI_INSTANCIEE(TypeAlternance)

namespace {

TypeModeIndexation FiltreOrigine(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiAlternance_Base*>(ATable)->ModeIndexOrigine(
      static_cast<const TypeAlternance*>(AEnregistrement)->OrigineCreation);
}

} // namespace

TXiAlternance_Base::TXiAlternance_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
  TriNumerateur = DeclarerIndex(false, {"Numerateur", "Code"});
  TriDomaine = DeclarerIndex(false, {"DomaineAlternance", "Code"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOrigine, this});
}

TypeModeIndexation TXiAlternance::ModeIndexOrigine(TypeOrigineCreationAlternance AOrigine) const
{
  using enum TypeOrigineCreationAlternance;
  if (AOrigine == OCA_Utilisateur) return TypeModeIndexation::modeNonIndexe;
  if (AOrigine == OCA_Expl_Hebdo) return TypeModeIndexation::modeNonUnique;
  // a value past the enumeration (received from outside) is not one of the predefined origins
  if (uint8_t(AOrigine) > uint8_t(OCA_Expl_Hebdo)) return TypeModeIndexation::modeNonIndexe;
  return TypeModeIndexation::modeUnique;
}

void TXiAlternance::InitialiserEnregistrementType(TypeAlternance& AEnregistrement)
{
  TXiAlternance_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.ChoixFrequence = {TypeFrequencePlace::H};
}

uint32_t TXiAlternance::AlternanceDeCode(const QString& ACode)
{
  TypeAlternance clef;
  clef.Code = ACode;
  return TriCode->Chercher(clef);
}

bool TXiAlternance::TrouverAlternanceDeCode(const QString& ACode, uint32_t& ANumero)
{
  ANumero = AlternanceDeCode(ACode);
  return NumeroValide(ANumero);
}

bool TXiAlternance::TrouverAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero) const
{
  ANumero = AlternanceDOrigine(AOrigine);
  return NumeroValide(ANumero);
}

void TGestionnaireArticlesInitiauxAlternance::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationAlternance;
  using enum TypeFrequencePlace;
  const uint32_t semaines = FAnnee ? FAnnee->NombreSemaines() : 0;
  const uint32_t quinzaine = (semaines + 1) / 2;
  TypeDomaine annee;
  annee.InclureIntervalle(1, TypeDomaine::NombreSemainesMax);
  struct Predefinie {
    TypeOrigineCreationAlternance Origine;
    const TChaineRessource* Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace Frequence;
    bool ToutesLesSemaines;
  };
  const Predefinie predefinies[] = {
      {OCA_Vide, nullptr, 0, {H}, false},
      {OCA_Pre_H, &TableBri_Alternance_RS_CodeH, semaines, {H}, true},
      {OCA_Pre_Q, &TableBri_Alternance_RS_CodeQ, quinzaine, {QZ1, QZ2}, true},
      {OCA_Pre_Q1, &TableBri_Alternance_RS_CodeQ1, quinzaine, {QZ1}, true},
      {OCA_Pre_Q2, &TableBri_Alternance_RS_CodeQ2, quinzaine, {QZ2}, true},
  };
  for (const Predefinie& p : predefinies) {
    uint32_t numero = FTable->AlternanceDOrigine(p.Origine);
    if (numero == 0 && !ASansCreation) {
      TypeAlternance a;
      FTable->InitialiserEnregistrementType(a);
      a.OrigineCreation = p.Origine;
      if (p.Code) a.Code = ChargerChaineRessource(*p.Code);
      a.Numerateur = p.Numerateur;
      a.ChoixFrequence = p.Frequence;
      if (p.ToutesLesSemaines) a.DomaineAlternance = annee;
      try {
        numero = FTable->CreerArticle(a);
      } catch (const Exception&) {
        // a user's alternation holds the code: the origin stays without its article
      }
    }
    FTable->DefinirNumeroParOrigine(p.Origine, numero);
  }
}

} // namespace kol
