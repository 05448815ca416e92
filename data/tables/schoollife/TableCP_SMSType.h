#pragma once
// The SMS templates as the suite's products share them: a short text with its label, its category and the kind of
// person it is for, enumerations stored as Integers.
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_ProduitMessage.h"
#include <vector>

namespace kol {

struct TypeSMSTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  int32_t _GenreDestinataire = 0; // TypeGenreIndividuMessage
  int32_t _Categorie = 0;         // TypeCategorieMessage
  QString Libelle;
  QString Texte;
  bool ProposeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0; // mask of TypeOptionsVisibiliteMessage
};
KOL_DECRIRE_ENREGISTREMENT(TypeSMSTypeCP, (Ident)(_OrigineCreation)(_GenreDestinataire)(_Categorie)(Libelle)(Texte)(
                                              ProposeParDefaut)(ProduitsUtilisateurs)(_OptionsVisibilite))
KOL_TABLE_BRI_EXTERNE(TypeSMSTypeCP)

class TXiSMSTypeCP_Base : public TXiBri<TypeSMSTypeCP> {
  KOL_CLASSE(TXiSMSTypeCP_Base, TXiClientServeur_)
  TXiSMSTypeCP_Base();
  TIndexComparaison<TypeSMSTypeCP>* TriGenreDestinataireLibelle;
  TIndexComparaison<TypeSMSTypeCP>* TriCategorieLibelle;
  TIndexComparaison<TypeSMSTypeCP>* TriGenreDestinataireCategorieLibelle;
};

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
  KOL_CLASSE(TXiSMSTypeCP, TXiSMSTypeCP_Base)
  // The protected templates (the predefined ones) can be neither modified nor deleted.
  bool ArticleModifiable(uint32_t ANumero) override { return !FProteges.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProteges.Contient(ANumero); }
  void Vider() override;
  void ProtegerSMS(uint32_t ANumero) { FProteges.Ajouter(ANumero); }

  // In label order.
  std::vector<uint32_t> NumerosParGenreEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie);
  // The template of ASMS's recipient kind whose label equals ASMS's once trimmed and ignoring case and accents; 0
  // when none.
  uint32_t NumeroSMSParLibelle(const TypeSMSTypeCP& ASMS);
  // Empty when the number is not live.
  QString LibelleDuSMS(uint32_t ANumero) const;

private:
  TypeEnsembleCardinal FProteges;
};

} // namespace kol
