#pragma once
// The zones into which the other establishments are sorted relative to the school; six are built in.
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationZone, uint8_t,
    (OCZ_Utilisateur)(OCZ_Pre_PRAcademie)(OCZ_Pre_Etranger)(OCZ_Pre_PUAcademie)(OCZ_Pre_PUHorsAcademie)(OCZ_Pre_PUHorsSecteur)(OCZ_Pre_PUSecteur))

struct TypeZone {
  uint32_t Ident = 0;
  TypeOrigineCreationZone OrigineCreation = TypeOrigineCreationZone::OCZ_Utilisateur;
  uint32_t Ordre = 0; // of display
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeZone, (Ident)(OrigineCreation)(Ordre)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeZone)

class TXiZone_Base : public TXiBri<TypeZone> {
  KOL_CLASSE(TXiZone_Base, TXiClientServeur_)
  TXiZone_Base();
  TIndexComparaison<TypeZone>* TriLibelle;
  TIndexComparaison<TypeZone>* TriOrdre;
  // TriOrigine (built-in zones only, one per origin) is the common layer's.
};

class TXiZone : public TXiZone_Base {
  KOL_CLASSE(TXiZone, TXiZone_Base)
  void InitialiserEnregistrementType(TypeZone& AEnregistrement) override;
  // Only a live zone made by a user.
  bool ArticleSupprimable(uint32_t ANumero) override;
  bool ArticleModifiable(uint32_t ANumero) override { return ArticleSupprimable(ANumero); }
};

} // namespace kol
