#pragma once
// The civilities (pupils, guardians, teachers, staff and inspectors refer to them). The four built-in ones are made
// on a new base by the table's initial-articles manager, which also keeps them from changes.
#include "core/values/EnsembleCardinal.h"
#include "core/values/InformationApplication.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationCivilite.h"
#include "data/values/Type_ParametresCalculateur.h"

namespace kol {

KOL_RS_DECLARER(TableBri_Civilite_RS_Monsieur);
KOL_RS_DECLARER(TableBri_Civilite_RS_Mademoiselle);
KOL_RS_DECLARER(TableBri_Civilite_RS_Madame);
KOL_RS_DECLARER(TableBri_Civilite_RS_MonsieurMadame);

struct TypeCivilite {
  uint32_t Ident = 0;
  TypeOrigineCreationCivilite OrigineCreation = TypeOrigineCreationCivilite::OCC_Utilisateur;
  QString Nom; // as written, such as an abbreviated title
  friend bool operator==(const TypeCivilite&, const TypeCivilite&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCivilite, (Ident)(OrigineCreation)(Nom))
KOL_TABLE_BRI_EXTERNE(TypeCivilite)

class TXiCivilite_Base : public TXiBri<TypeCivilite> {
  KOL_CLASSE(TXiCivilite_Base, TXiClientServeur_)
  TXiCivilite_Base();
  TIndexComparaison<TypeCivilite>* TriNom;
};

class TXiCivilite : public TXiCivilite_Base {
  KOL_CLASSE(TXiCivilite, TXiCivilite_Base)
  // Only the protected civilities are kept from changes, whatever their origin.
  bool ArticleModifiable(uint32_t ANumero) override { return !FCivilitesProtegees.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FCivilitesProtegees.Contient(ANumero); }
  // Nothing stays protected; the protected set is not part of a copied state.
  void Vider() override;
  void ProtegerCivilite(uint32_t ANumero) { FCivilitesProtegees.Ajouter(ANumero); }

  // Exact search in TriNom; 0 when none.
  uint32_t NumeroParNom(const QString& ANom);
  // AViaAscii: found through the text's ASCII best fit, and kept only when its name equals the given one (both
  // trimmed) ignoring case and accents.
  uint32_t CiviliteParNom(const QString& ANom, bool AViaAscii);
  // Empty when the number is not live.
  void NomCivilite(uint32_t ANumero, QString& ATexte) const;
  // Live, and its name is not only blanks.
  bool CiviliteRenseignee(uint32_t ANumero) const;
  // The built-in civility that a text of an older base stands for (the titles of the base's country).
  static TypeOrigineCreationCivilite OrigineDepuisNom(const QString& ANom, TypeProduitVarnholt AProduit,
                                                      TypeInfoBasePaysDistribution APays = PaysDistribution);

private:
  TypeEnsembleCardinal FCivilitesProtegees;
};

// Makes the four built-in civilities that are missing (not on a downloaded base, where it only looks them up) and
// protects every one found or made.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxCivilite(TXiCivilite* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ARechercheSeule) override;

private:
  TXiCivilite* FTable;
};

} // namespace kol
