#pragma once
// The staff authorisation profiles: named sets of permissions, one section per connection mode, shared by the staff
// members given the profile. The predefined "Profil 1" is made on a new base and kept from changes.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_AutorisationModePersonnel.h"
#include "data/values/Type_OrigineCreationAutorisationPersonnel.h"
#include <memory>
#include <vector>

namespace kol {

class TEnsembleNumerosArticles;

KOL_RS_DECLARER(TableBri_AutorisationPersonnel_RS_Profil1);

struct TypeAutorisationPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationAutorisationPersonnel OrigineCreation =
      TypeOrigineCreationAutorisationPersonnel::OCAPe_Utilisateur;
  QString Libelle;
  TypeModeAutorisationPersonnel Autorisations;
  friend bool operator==(const TypeAutorisationPersonnel&, const TypeAutorisationPersonnel&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAutorisationPersonnel, (Ident)(OrigineCreation)(Libelle)(Autorisations))
KOL_TABLE_BRI_EXTERNE(TypeAutorisationPersonnel)

class TXiAutorisationPersonnel_Base : public TXiBri<TypeAutorisationPersonnel> {
  KOL_CLASSE(TXiAutorisationPersonnel_Base, TXiClientServeur_)
  TXiAutorisationPersonnel_Base();
  TIndexComparaison<TypeAutorisationPersonnel>* TriLibelle;
};

class TXiAutorisationPersonnel : public TXiAutorisationPersonnel_Base {
  KOL_CLASSE(TXiAutorisationPersonnel, TXiAutorisationPersonnel_Base)
  TXiAutorisationPersonnel();
  ~TXiAutorisationPersonnel() override;

  // Entering allowed in both modes: absences, meal absences and the roll call in the desktop client, only the roll
  // call on the web space, reading news in both; nothing else.
  void InitialiserEnregistrementType(TypeAutorisationPersonnel& AEnregistrement) override;
  // Only the protected profiles are kept from changes.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  // Also forgets the initial profile, whose number would otherwise outlive it.
  void Vider() override;

  // Exact search in TriLibelle; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  std::vector<uint32_t> ProfilsTriesParLibelle() const { return TriLibelle->ListeNumeros(); }
  // Empty when the number is not a live profile.
  QString LibelleDuProfil(uint32_t ANumero) const;
  void ProtegerProfil(uint32_t ANumero);
  bool EstProfilProtege(uint32_t ANumero) const;
  // The predefined profile; 0 until its manager has run.
  uint32_t ProfilInitial() const { return FProfilInitial; }
  void FixerProfilInitial(uint32_t ANumero);
  // This program is the desktop client.
  static TypeModeConnectionPersonnel ModeConnexionCourant() { return TypeModeConnectionPersonnel::MCP_Kolvane; }

private:
  std::unique_ptr<TEnsembleNumerosArticles> FProfilsProteges;
  uint32_t FProfilInitial = 0;
};

// The profile of the predefined origin, else the one labelled "Profil 1" (which takes the origin), else (not on a
// downloaded base) a new "Profil 1"; it is protected and becomes the initial profile.
class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxAutorisationPersonnel, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxAutorisationPersonnel(TXiAutorisationPersonnel* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ARechercheSeule) override;

private:
  TXiAutorisationPersonnel* FTable;
};

} // namespace kol
