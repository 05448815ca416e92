#pragma once
// The staff functions (head teacher, school-life officer, social worker ...), each of a kind. The five predefined
// ones are made on a new base by the table's initial-articles manager, which keeps them from changes.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationFonctionPersonnel.h"
#include <memory>
#include <vector>

namespace kol {

class TEnsembleNumerosArticles;

struct TypeFonctionPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  QString Nom;
  TypeGenreFonctionPersonnel GenreFonction = TypeGenreFonctionPersonnel::FP_Autre;
  friend bool operator==(const TypeFonctionPersonnel&, const TypeFonctionPersonnel&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFonctionPersonnel, (Ident)(OrigineCreation)(Nom)(GenreFonction))
KOL_TABLE_BRI_EXTERNE(TypeFonctionPersonnel)

// Every kind but none and supervision.
inline constexpr TEnsemble<TypeGenreFonctionPersonnel> GenresFonctionHorsSurveillance = {
    TypeGenreFonctionPersonnel::FP_Direction, TypeGenreFonctionPersonnel::FP_VieScolaire,
    TypeGenreFonctionPersonnel::FP_Administratif, TypeGenreFonctionPersonnel::FP_Autre};

class TXiFonctionPersonnel_Base : public TXiBri<TypeFonctionPersonnel> {
  KOL_CLASSE(TXiFonctionPersonnel_Base, TXiClientServeur_)
  TXiFonctionPersonnel_Base();
  TIndexComparaison<TypeFonctionPersonnel>* TriNom;
};

class TXiFonctionPersonnel : public TXiFonctionPersonnel_Base {
  KOL_CLASSE(TXiFonctionPersonnel, TXiFonctionPersonnel_Base)
  TXiFonctionPersonnel();
  ~TXiFonctionPersonnel() override;

  void InitialiserEnregistrementType(TypeFonctionPersonnel& AEnregistrement) override;
  // Only the protected functions are kept from changes.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  // Also forgets the teacher function.
  void Vider() override;

  // Exact search in TriNom; 0 when none.
  uint32_t NumeroParNom(const QString& ANom);
  // The predefined function of an origin; 0 for OCFP_Utilisateur or when none.
  uint32_t FonctionParOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) const { return ArticleDOrigine(AOrigine); }
  // A live function joins the protected ones (and, of origin OCFP_Professeur, becomes the teacher function).
  void ProtegerFonction(uint32_t ANumero);
  bool EstFonctionProtegee(uint32_t ANumero) const;
  // Looked up and kept when not known yet, or when the one kept is no longer the live teacher function.
  uint32_t FonctionProfesseur();

  // Empty, FP_Aucune or False for a number that is not a live function.
  QString NomDeFonction(uint32_t ANumero) const;
  TypeGenreFonctionPersonnel GenreDeFonction(uint32_t ANumero) const;
  bool EstFonctionDeDirection(uint32_t ANumero) const;
  bool EstFonctionHorsSurveillance(uint32_t ANumero) const;
  // In number order.
  std::vector<uint32_t> FonctionsDuGenre(TypeGenreFonctionPersonnel AGenre) const;

private:
  std::unique_ptr<TEnsembleNumerosArticles> FFonctionsProtegees;
  uint32_t FFonctionProfesseur = 0;
};

// For each predefined origin in order: the function of that origin, else the one named by the origin's label (which
// takes the origin), else (not on a downloaded base) a new one; each is protected.
class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxFonctionPersonnel, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxFonctionPersonnel(TXiFonctionPersonnel* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ARechercheSeule) override;

private:
  TXiFonctionPersonnel* FTable;
};

} // namespace kol
