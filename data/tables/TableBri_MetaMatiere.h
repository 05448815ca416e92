#pragma once
// The subject groups: broad headings (French, mathematics, first modern language...), thirty of them predefined by
// the national curriculum, which give their colour to their subjects and may point to a competence pillar.
#include "data/tables/TableBri.h"
#include "data/values/UtilitaireBri_DefinitionBrevet.h"
#include <vector>

namespace kol {

class TXiPilierDeCompetence;

struct TypeMetaMatiere {
  uint32_t Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
  QString Libelle;
  QString LibelleLong;
  int32_t CouleurMeta = 0; // 0x00BBGGRR
  uint32_t Ordre = 0;
  bool EstAffichee = false;
  uint32_t NumeroPilierDeCompetence = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeMetaMatiere,
    (Ident)(OrigineCreation)(Libelle)(LibelleLong)(CouleurMeta)(Ordre)(EstAffichee)(NumeroPilierDeCompetence))
KOL_TABLE_BRI_EXTERNE(TypeMetaMatiere)

class TXiMetaMatiere_Base : public TXiBri<TypeMetaMatiere> {
  KOL_CLASSE(TXiMetaMatiere_Base, TXiClientServeur_)
  explicit TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeMetaMatiere>* TriLibelle;
  TIndexComparaison<TypeMetaMatiere>* TriOrdreLibelle;
  TIndexComparaison<TypeMetaMatiere>* TriPilier;

protected:
  friend class TGestionnaireArticlesInitiauxMetaMatiere;
  TXiPilierDeCompetence* FPiliers;
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
  KOL_CLASSE(TXiMetaMatiere, TXiMetaMatiere_Base)
  using TXiMetaMatiere_Base::TXiMetaMatiere_Base;

  static constexpr int32_t cCouleurParDefaut = 0x0000FFFF; // yellow

  // A new group is the user's, shown, yellow, and sorts last.
  void InitialiserEnregistrementType(TypeMetaMatiere& AEnregistrement) override;
  // Only a live group of the user's; the predefined ones stay as the curriculum has them.
  bool ArticleModifiable(uint32_t ANumero) override { return EstGroupeUtilisateur(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstGroupeUtilisateur(ANumero); }

  // Exact search in TriLibelle; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  // AViaAscii: the label's ASCII best fit finds the place, and the group there must carry the label ignoring case,
  // accents and the blanks at both ends; 0 when none.
  uint32_t MetaMatiereParLibelle(const QString& ALibelle, bool AViaAscii);
  // 0 for the user's origin, an origin out of range, or when the base lacks it.
  uint32_t MetaMatierePredefinie(TypeOrigineCreationMetaMatiere AOrigine) const;
  void MetaMatieresDuPilier(uint32_t APilier, std::vector<uint32_t>& AListe);

  // False for 0, even when no group carries the label.
  bool EstLV1(uint32_t ANumero) { return EstLibelle(ANumero, QStringLiteral("LV1")); }
  bool EstLV2(uint32_t ANumero) { return EstLibelle(ANumero, QStringLiteral("LV2")); }
  bool EstLV3(uint32_t ANumero) { return EstLibelle(ANumero, QStringLiteral("LV3")); }
  bool EstLangueVivante(uint32_t ANumero) { return EstLV1(ANumero) || EstLV2(ANumero) || EstLV3(ANumero); }

  // Neutral values for a number that is not live.
  uint32_t PilierDeLaMetaMatiere(uint32_t ANumero) const;
  int32_t CouleurMetaMatiere(uint32_t ANumero) const;
  bool EstHistoireDesArts(uint32_t ANumero) const;
  void LibelleMetaMatiere(uint32_t ANumero, QString& ATexte) const;

private:
  bool EstGroupeUtilisateur(uint32_t ANumero) const;
  bool EstLibelle(uint32_t ANumero, const QString& ALibelle);
};

} // namespace kol
