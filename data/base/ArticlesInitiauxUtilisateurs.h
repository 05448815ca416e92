#pragma once
// The articles every users base holds (the single profile, the supervisor, the guest, the Administration group and
// their assignments) and the product's default users and groups. Each article is looked up first; an absent one is
// asked of the users-base service of its table, and a refused call leaves it absent. The engine's
// GererArticlesFixes makes the obligatory articles, GererArticlesStandards the default ones; their argument says
// that nothing may be created.
#include "core/xi/ArticlesInitiaux.h"
#include "net/client/Types_BaseUtilisateurs.h"
#include <QString>
#include <vector>

namespace kol {

class TBaseXiUtilisateurs;

// The 32-byte right set of a product group, by its name: every right the functional-rights record knows for a name
// it does not list.
std::vector<uint8_t> DroitsGroupeInitial(const QString& ANom);
// Every right 1 to 255.
std::vector<uint8_t> TousLesDroits();

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase) : FBase(ABase) {}

protected:
  TBaseXiUtilisateurs* FBase; // the base holds its managers
};

class TGestionnaireProfilsServeurInitiauxMonoProfil : public TGestionnaireArticlesInitiauxUTI {
  KOL_CLASSE(TGestionnaireProfilsServeurInitiauxMonoProfil, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesFixes(bool ASansCreation) override;
};

class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  KOL_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesFixes(bool ASansCreation) override;

protected:
  uint32_t Utilisateur(const QString& ANom, const QString& ALogin, TypeGenreUtilisateur AGenre, bool ASansCreation);
};

class TGestionnaireUtilisateursInitiauxKOL : public TGestionnaireUtilisateursInitiaux {
  KOL_CLASSE(TGestionnaireUtilisateursInitiauxKOL, TGestionnaireUtilisateursInitiaux)
  using TGestionnaireUtilisateursInitiaux::TGestionnaireUtilisateursInitiaux;
  void GererArticlesStandards(bool ASansCreation) override;
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  KOL_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesFixes(bool ASansCreation) override;
  // The rights of the Administration group.
  virtual std::vector<uint8_t> DroitsParDefaut() = 0;

protected:
  // Found or created, the group is protected.
  uint32_t Groupe(const QString& ANom, const std::vector<uint8_t>& ADroits, bool ASansCreation, bool AAdministration);
};

class TGestionnaireGroupesUtilisateursInitiauxKOL : public TGestionnaireGroupesUtilisateursInitiaux {
  KOL_CLASSE(TGestionnaireGroupesUtilisateursInitiauxKOL, TGestionnaireGroupesUtilisateursInitiaux)
  using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
  void GererArticlesFixes(bool ASansCreation) override;
  std::vector<uint8_t> DroitsParDefaut() override { return TousLesDroits(); }
};

class TGestionnaireAffectationsUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  KOL_CLASSE(TGestionnaireAffectationsUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesFixes(bool ASansCreation) override;

protected:
  // In the single profile; nothing when the user, the group or the profile is missing.
  void Affecter(const QString& AUtilisateur, const QString& AGroupe, bool ASansCreation);
};

class TGestionnaireAffectationsUtilisateursInitiauxKOL : public TGestionnaireAffectationsUtilisateursInitiaux {
  KOL_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxKOL, TGestionnaireAffectationsUtilisateursInitiaux)
  using TGestionnaireAffectationsUtilisateursInitiaux::TGestionnaireAffectationsUtilisateursInitiaux;
  void GererArticlesStandards(bool ASansCreation) override;
};

// The four managers of the product, declared on the base for their tables.
void DeclarerArticlesInitiauxUtilisateursKOL(TBaseXiUtilisateurs& ABase);

} // namespace kol
