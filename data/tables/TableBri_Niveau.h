#pragma once
// The levels classes, groups and MEF are attached to: the seven built-in years of secondary school, whose numbers
// the table remembers by rank, and the levels a school adds.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <array>
#include <vector>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationNiveau, uint8_t,
    (OCN_Utilisateur)(OCN_Pre_6EME)(OCN_Pre_5EME)(OCN_Pre_4EME)(OCN_Pre_3EME)(OCN_Pre_2ND)(OCN_Pre_1ERE)(OCN_Pre_TERMINALE))
KOL_ENUMERATION(
    TypeOptionDemandeFamille, uint8_t,
    (ODF_AvecSpecialite)(ODF_AvecOptions)(ODF_AvecEtablissementDAccueil)(ODF_AvecCommentaireFamille)(ODF_AvecAvisConseil))
using TypeOptionsDemandeFamille = TEnsemble<TypeOptionDemandeFamille>;
KOL_ENUMERATION(TypeOptionDecisionOrientation, uint8_t,
                (ODO_AvecSpecialite)(ODO_AvecOptions)(ODO_AvecEtablissementDAcceuil)(ODO_AvecCommentaireConseil))
using TypeOptionsDecisionOrientation = TEnsemble<TypeOptionDecisionOrientation>;

struct TypeNiveau {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveau OrigineCreation = TypeOrigineCreationNiveau::OCN_Utilisateur;
  QString Libelle;
  QString TexteInformatif; // on the level's orientation choices
  bool PublierTexteInformatif = false;
  TypeOptionsDemandeFamille OptionsDemandeFamille;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation;
  int32_t NombreMaxDemandeFamille = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeNiveau,
    (Ident)(OrigineCreation)(Libelle)(TexteInformatif)(PublierTexteInformatif)(OptionsDemandeFamille)(OptionsDecisionOrientation)(NombreMaxDemandeFamille))
KOL_TABLE_BRI_EXTERNE(TypeNiveau)

// The names the built-in levels are given, by rank 1 to 7.
const std::array<const char16_t*, 7>& LibellesNiveauxPredefinis();

class TXiNiveau_Base : public TXiBri<TypeNiveau> {
  KOL_CLASSE(TXiNiveau_Base, TXiClientServeur_)
  TXiNiveau_Base();
  TIndexComparaison<TypeNiveau>* TriLibelle;
  // Built-in levels first, from the sixth year to the final one, then the others by name ignoring case.
  TIndexComparaison<TypeNiveau>* TriOrdreNiveau;
};

class TXiNiveau : public TXiNiveau_Base {
  KOL_CLASSE(TXiNiveau, TXiNiveau_Base)
  void InitialiserEnregistrementType(TypeNiveau& AEnregistrement) override;
  // Only a live level of the user's origin.
  bool ArticleModifiable(uint32_t ANumero) override { return ArticleSupprimable(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override;
  void Vider() override;
  std::unique_ptr<TEtatXi> CreerEtat() const override;
  void CopierEtat(const TEtatXi& ASource) override;

  uint32_t NumeroParLibelle(const QString& ALibelle);
  uint32_t NumeroSansLibelle() { return NumeroParLibelle({}); }
  uint32_t NumeroParLibelleNonVide(const QString& ALibelle);
  uint32_t NumeroNiveauPredefini(TypeOrigineCreationNiveau AOrigine) const { return ArticleDOrigine(AOrigine); }
  uint32_t Numero6eme() const { return NumeroNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_6EME); }
  uint32_t Numero5eme() const { return NumeroNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_5EME); }
  uint32_t Numero4eme() const { return NumeroNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_4EME); }
  uint32_t Numero3eme() const { return NumeroNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_3EME); }
  uint32_t Numero2nde() const { return NumeroNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_2ND); }
  uint32_t Numero1ere() const { return NumeroNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_1ERE); }
  uint32_t NumeroTerminale() const { return NumeroNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_TERMINALE); }
  bool EstNiveauCollege(uint32_t ANiveau) const;
  bool EstNiveauLycee(uint32_t ANiveau) const;
  // The first rank 1 to 7 whose remembered level is ANiveau; 0 when none, and for 0.
  uint32_t RangPredefini(uint32_t ANiveau) const;
  // A rank outside 1 to 7 is ignored.
  void MemoriserNiveauPredefini(uint32_t ARang, uint32_t ANiveau);
  uint32_t NiveauDeNomDeClasse(const QString& ANom) const;
  void NiveauxParLibelle(std::vector<uint32_t>& AListe) const { AListe = TriLibelle->ListeNumeros(); }
  void LibelleNiveau(uint32_t ANiveau, bool AAvecRang, QString& ATexte) const;

private:
  std::array<uint32_t, 7> FNiveauxPredefinis{};
};

// Finds or (on a new base) creates the seven built-in levels, and remembers each by its rank.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxNiveau(TXiNiveau* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiNiveau* FTable;
};

} // namespace kol
