#pragma once
// The internship types: labels of which three are built in and kept from changes, one of them the default type
// of a new session. They are made on a new base by the table's initial-articles manager.
#include "core/values/EnsembleCardinal.h"
#include "core/serial/Description.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_RS_DECLARER(TableBri_TypeDeStage_RS_DomaineProfessionnel);
KOL_RS_DECLARER(TableBri_TypeDeStage_RS_Ouvrier);
KOL_RS_DECLARER(TableBri_TypeDeStage_RS_EnEntreprise);

KOL_ENUMERATION(TypeOrigineCreationTypeDeStage, uint8_t,
                (OCTDS_Utilisateur)(OCTDS_Pre_DomaineProfessionnel)(OCTDS_Pre_Ouvrier)(OCTDS_Pre_EnEntreprise))

struct TypeTypeDeStage {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeDeStage OrigineCreation = TypeOrigineCreationTypeDeStage::OCTDS_Utilisateur;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeTypeDeStage, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeTypeDeStage)

class TXiTypeDeStage_Base : public TXiBri<TypeTypeDeStage> {
  KOL_CLASSE(TXiTypeDeStage_Base, TXiClientServeur_)
  TXiTypeDeStage_Base();
  TIndexComparaison<TypeTypeDeStage>* TriLibelle;
};

class TXiTypeDeStage : public TXiTypeDeStage_Base {
  KOL_CLASSE(TXiTypeDeStage, TXiTypeDeStage_Base)
  // Only the protected types are kept from changes, whatever their origin.
  bool ArticleModifiable(uint32_t ANumero) override { return !FTypesProteges.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FTypesProteges.Contient(ANumero); }
  // Nothing stays protected and there is no default type.
  void Vider() override;
  void ProtegerTypeDeStage(uint32_t ANumero) { FTypesProteges.Ajouter(ANumero); }
  // 0 until set; follows the transactions.
  uint32_t NumeroTypeParDefaut() const { return ArticleRetenu(cEmplacementParDefaut); }
  void AffecterTypeParDefaut(uint32_t ANumero) { RetenirArticle(cEmplacementParDefaut, ANumero); }

  // AReplier: found through the text's ASCII best fit, kept only when its label equals the given one (both
  // trimmed) ignoring case and accents.
  uint32_t NumeroParLibelle(const QString& ATexte, bool AReplier) const;
  // The built-in type that a label of an older layout stands for.
  static TypeOrigineCreationTypeDeStage OrigineCreationParLibelle(const QString& ALibelle);

private:
  static constexpr size_t cEmplacementParDefaut = 1;
  TypeEnsembleCardinal FTypesProteges;
};

// Makes the three built-in types that are missing (not on a downloaded base, where it only looks them up),
// protects every one found or made, and makes "En entreprise" the default type.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxTypeDeStage, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxTypeDeStage(TXiTypeDeStage* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ARechercheSeule) override;

private:
  TXiTypeDeStage* FTable;
};

} // namespace kol
