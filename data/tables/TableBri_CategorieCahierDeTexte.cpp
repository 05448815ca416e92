#include "data/tables/TableBri_CategorieCahierDeTexte.h"
#include "core/text/Utilitaires.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_RS(TableBri_CategorieCahierDeTexte_RS_Cours, u"Cours");
KOL_RS(TableBri_CategorieCahierDeTexte_RS_Correction, u"Correction");
KOL_RS(TableBri_CategorieCahierDeTexte_RS_Devoir, u"Devoir sur Table");
KOL_RS(TableBri_CategorieCahierDeTexte_RS_Interro, u"Interrogation orale");
KOL_RS(TableBri_CategorieCahierDeTexte_RS_TD, u"Travaux dirigés");
KOL_RS(TableBri_CategorieCahierDeTexte_RS_TP, u"Travaux pratiques");

KOL_TABLE_BRI_INSTANCIEE(TypeCategorieCahierDeTexte)

namespace {

using OrigineCategorie = TypeOrigineCreationCategorieCahierDeTexte;

TypeModeIndexation FiltreOrigineCategorie(const void*, const void* AEnregistrement)
{
  const auto o = uint8_t(static_cast<const TypeCategorieCahierDeTexte*>(AEnregistrement)->OrigineCreation);
  return o >= 1 && o <= 6 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonIndexe;
}

const TChaineRessource* const cLibellesCategories[] = {
    nullptr,
    &TableBri_CategorieCahierDeTexte_RS_Cours,
    &TableBri_CategorieCahierDeTexte_RS_Correction,
    &TableBri_CategorieCahierDeTexte_RS_Devoir,
    &TableBri_CategorieCahierDeTexte_RS_Interro,
    &TableBri_CategorieCahierDeTexte_RS_TD,
    &TableBri_CategorieCahierDeTexte_RS_TP,
};

} // namespace

TXiCategorieCahierDeTexte::TXiCategorieCahierDeTexte()
{
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOrigineCategorie, this});
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

void TXiCategorieCahierDeTexte::InitialiserEnregistrementType(TypeCategorieCahierDeTexte& AEnregistrement)
{
  TXiBri<TypeCategorieCahierDeTexte>::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = OrigineCategorie::OCCCDT_Utilisateur;
}

bool TXiCategorieCahierDeTexte::ArticleModifiable(uint32_t ANumero)
{
  const TypeCategorieCahierDeTexte* c = EnregistrementType(ANumero);
  return c && c->OrigineCreation == OrigineCategorie::OCCCDT_Utilisateur;
}

bool TXiCategorieCahierDeTexte::ArticleSupprimable(uint32_t ANumero)
{
  return ArticleModifiable(ANumero);
}

void TXiCategorieCahierDeTexte::LibelleCategorie(uint32_t ANumero, QString& ALibelle) const
{
  const TypeCategorieCahierDeTexte* c = EnregistrementType(ANumero);
  ALibelle = c ? c->Libelle : QString();
}

QString TXiCategorieCahierDeTexte::LibelleDOrigine(OrigineCategorie AOrigine)
{
  const auto i = size_t(AOrigine);
  return i >= 1 && i < std::size(cLibellesCategories) ? ChargerChaineRessource(*cLibellesCategories[i]) : QString();
}

OrigineCategorie TXiCategorieCahierDeTexte::OrigineDuLibelle(const QString& ALibelle)
{
  const QString texte = Rogner(ALibelle);
  for (size_t i = 1; i < std::size(cLibellesCategories); ++i) {
    int32_t r = 1;
    ComparerTextes(texte, ChargerChaineRessource(*cLibellesCategories[i]), r);
    if (r == 0) return OrigineCategorie(i);
  }
  return OrigineCategorie::OCCCDT_Utilisateur;
}

} // namespace kol
