#pragma once
// The categories of course contents (lesson, correction, test ...); six predefined ones are kept from changes.
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationCategorieCahierDeTexte, uint8_t,
    (OCCCDT_Utilisateur)(OCCCDT_Pre_Cours)(OCCCDT_Pre_Correction)(OCCCDT_Pre_Devoir)(OCCCDT_Pre_Interro)(OCCCDT_Pre_TD)(OCCCDT_Pre_TP))

KOL_RS_DECLARER(TableBri_CategorieCahierDeTexte_RS_Cours);
KOL_RS_DECLARER(TableBri_CategorieCahierDeTexte_RS_Correction);
KOL_RS_DECLARER(TableBri_CategorieCahierDeTexte_RS_Devoir);
KOL_RS_DECLARER(TableBri_CategorieCahierDeTexte_RS_Interro);
KOL_RS_DECLARER(TableBri_CategorieCahierDeTexte_RS_TD);
KOL_RS_DECLARER(TableBri_CategorieCahierDeTexte_RS_TP);

struct TypeCategorieCahierDeTexte {
  uint32_t Ident = 0;
  TypeOrigineCreationCategorieCahierDeTexte OrigineCreation =
      TypeOrigineCreationCategorieCahierDeTexte::OCCCDT_Utilisateur;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCategorieCahierDeTexte, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeCategorieCahierDeTexte)

class TXiCategorieCahierDeTexte : public TXiBri<TypeCategorieCahierDeTexte> {
  KOL_CLASSE(TXiCategorieCahierDeTexte, TXiClientServeur_)
  TXiCategorieCahierDeTexte();

  void InitialiserEnregistrementType(TypeCategorieCahierDeTexte& AEnregistrement) override;
  // Only a live category made by a user.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // Empty when not live.
  void LibelleCategorie(uint32_t ANumero, QString& ALibelle) const;
  // The predefined origin whose label the trimmed text is, ignoring case; OCCCDT_Utilisateur for any other text.
  static TypeOrigineCreationCategorieCahierDeTexte OrigineDuLibelle(const QString& ALibelle);
  // Empty for OCCCDT_Utilisateur.
  static QString LibelleDOrigine(TypeOrigineCreationCategorieCahierDeTexte AOrigine);

  TIndexComparaison<TypeCategorieCahierDeTexte>* TriLibelle;
};

} // namespace kol
