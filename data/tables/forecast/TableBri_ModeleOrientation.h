#pragma once
// Saved layouts of the orientation statistics list: the order, visibility and widths of its fifteen columns. Three
// predefined layouts are made on a new base and can be neither changed nor deleted.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(
    TypeColonneStatOrientationClasse, uint8_t,
    (
        ColStatOrientationClasseNiveau)(ColStatOrientationClasseClasse)(ColStatOrientationClasseNature)(ColStatOrientationClasseOrientation)(ColStatOrientationClasseSpecialite)(ColStatOrientationClasseEleve)(ColStatOrientationClasseSexe)(ColStatOrientationClasseEtablissementOrigine)(ColStatOrientationClasseZone)(ColStatOrientationClasseSecteurDActivite)(ColStatOrientationClasseCSP)(ColStatOrientationClasseOptions)(ColStatOrientationClasseCycle)(ColStatOrientationClasseEtablissement)(ColStatOrientationClasseOrigine))
KOL_ENUMERATION(
    TypeGenreTailleColonne, uint8_t,
    (TailleCol640X480)(TailleCol800X600)(TailleCol1024X768)(TailleCol1152X864)(TailleCol1280X1024)(TailleCol1600X1200)(TailleColAutre1)(TailleColAutre2)(TailleColExp)(TailleColImp))
KOL_ENUMERATION(TypeOrigineCreationModeleOrientation, uint8_t,
                (OCMO_Utilisateur)(OCMO_Pre_Standard)(OCMO_Pre_CSP)(OCMO_Pre_Secteur))

using TypeTableauTailleColonne = TTableauEnum<TypeGenreTailleColonne, int32_t>;
using TypeTableauRangColonnesOrientation = TTableauEnum<TypeColonneStatOrientationClasse, uint32_t>;
using TypeTableauVisibliteColonnesOrientation = TTableauEnum<TypeColonneStatOrientationClasse, bool>;
using TypeTableauLargeurColonnesOrientation = TTableauEnum<TypeColonneStatOrientationClasse, TypeTableauTailleColonne>;

// The caption of a column; empty outside the type.
QString LibelleColonneStatOrientation(TypeColonneStatOrientationClasse AColonne);

struct TypeModeleOrientation {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation = TypeOrigineCreationModeleOrientation::OCMO_Utilisateur;
  QString Libelle;
  TypeTableauRangColonnesOrientation TabRangCol;
  TypeTableauVisibliteColonnesOrientation TabVisibleCol;
  TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
KOL_DECRIRE_ENREGISTREMENT(TypeModeleOrientation,
                           (Ident)(OrigineCreation)(Libelle)(TabRangCol)(TabVisibleCol)(TabLargeurCol))
KOL_TABLE_BRI_EXTERNE(TypeModeleOrientation)

class TXiModeleOrientation_Base : public TXiBri<TypeModeleOrientation> {
  KOL_CLASSE(TXiModeleOrientation_Base, TXiClientServeur_)
  TXiModeleOrientation_Base();
  // Which models the origin index holds: the predefined ones, each once.
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeModeleOrientation& AEnregistrement) const = 0;
  TIndexComparaison<TypeModeleOrientation>* TriLibelle;
  // TriOrigine, the origin index, is the common layer's.
};

class TXiModeleOrientation : public TXiModeleOrientation_Base {
  KOL_CLASSE(TXiModeleOrientation, TXiModeleOrientation_Base)
  using TXiModeleOrientation_Base::TXiModeleOrientation_Base;

  TypeModeIndexation FiltreOrigineCreation(const TypeModeleOrientation& AEnregistrement) const override;
  // Only a live model made by a user.
  bool ArticleModifiable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
  // Every column shown in its enumeration order, with its default widths.
  void InitialiserEnregistrementType(TypeModeleOrientation& AEnregistrement) override;

  // "Standard", "CSP" or "Secteur" (trimmed, ignoring case) give their predefined origin; any other name the
  // user's. Older files name the predefined models only by their names.
  static TypeOrigineCreationModeleOrientation OrigineDuNom(const QString& ANom);
  // The name of a predefined model; empty for the user's origin.
  static QString NomDOrigine(TypeOrigineCreationModeleOrientation AOrigine);

private:
  bool EstModeleUtilisateur(uint32_t ANumero) const;
};

// The three predefined models, found or made on a new base; never made on a base read from the server.
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxModeleOrientation, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxModeleOrientation(TXiModeleOrientation* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiModeleOrientation* FTable;
};

} // namespace kol
