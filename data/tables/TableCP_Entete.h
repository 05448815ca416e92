#pragma once
// The letterheads: logo and text lines printed at the top of letters, transcripts and report cards. A table shared
// with the suite's other products; the one the base remembers as default cannot be deleted.
#include "data/tables/TableBri.h"
#include <array>
#include <vector>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationEntete, uint8_t, (OCE_Utilisateur)(OCE_Pre_Principal))
KOL_ENUMERATION(TypeAlignementTexte, uint8_t, (at_Gauche)(at_Centre)(at_Droit))

using TypeLogoTexte = std::array<QString, 5>;
using TypeLogoAutorisationTexte = std::array<bool, 5>;
using TypeLogoPolice = std::array<QString, 2>;
using TypeLogoTaille = std::array<uint16_t, 5>;
using TypeLogoStyle = std::array<uint16_t, 5>;
using TypeLogoCouleur = std::array<int32_t, 5>;

// Sizes and styles are the printer's units and codes; the table only stores them.
struct TypeEnteteCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
  QString Libelle;
  bool AfficherLeLogo = false;
  uint32_t TailleR = 0;
  uint32_t TailleB = 0;
  bool AfficherLeTexte = false;
  bool Proportions = false;
  bool AffichageADroite = false;
  bool AffichageCadre = false;
  TypeLogoTexte Texte;
  TypeLogoAutorisationTexte AutorisationTexte{};
  TypeLogoPolice Police;
  TypeLogoTaille Height{};
  TypeLogoStyle Style{};
  TypeLogoCouleur Couleur{};
  TypeAlignementTexte AlignementTexte = TypeAlignementTexte::at_Gauche;
  std::vector<uint8_t> Logo; // the image
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEnteteCP,
    (Ident)(OrigineCreation)(Libelle)(AfficherLeLogo)(TailleR)(TailleB)(AfficherLeTexte)(Proportions)(AffichageADroite)(AffichageCadre)(Texte)(AutorisationTexte)(Police)(Height)(Style)(Couleur)(AlignementTexte)(Logo))
KOL_TABLE_BRI_EXTERNE(TypeEnteteCP)

class TXiEnteteCP_Base : public TXiBri<TypeEnteteCP> {
  KOL_CLASSE(TXiEnteteCP_Base, TXiClientServeur_)
  TXiEnteteCP_Base();
  TIndexComparaison<TypeEnteteCP>* TriLibelle;
  // TriOrigine (the principal letterhead only) is the common layer's.
};

class TXiEnteteCP : public TXiEnteteCP_Base {
  KOL_CLASSE(TXiEnteteCP, TXiEnteteCP_Base)
  // Logo and text printed, framed, logo on the right, all lines enabled.
  void InitialiserEnregistrementType(TypeEnteteCP& AEnregistrement) override;
  // Any letterhead may be modified; the default one may not be deleted.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != EnteteParDefaut(); }

  // 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle) const;
  // Remembered (0 at creation, forgotten on emptying, following the transactions).
  uint32_t EnteteParDefaut() const { return ArticleReserve(); }
  void FixerEnteteParDefaut(uint32_t AEntete) { RetenirArticle(AEntete); }
};

} // namespace kol
