#pragma once
// The letter templates as the suite's products share them: a document kept beside the base (an external file), its
// label, the category of events and the kind of person it is for, an optional letterhead and an optional follow-up
// template sent after a delay. Enumerations are stored as Integers so that one record serves every product.
#include "core/object/DateTime.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_ProduitMessage.h"
#include <vector>

namespace kol {

class TXiEnteteCP;
class TXiFichierExterne;

struct TypeLettreTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0; // TypeOrigineCreationLettreType
  QString Libelle;
  int32_t _Categorie = 0; // TypeCategorieMessage
  uint32_t IdentLettreTypeSuivante = 0;
  uint32_t DelaiLettreTypeSuivante = 0;
  uint32_t NumeroFichierExterne = 0;
  TDateTime DateCreation;
  int32_t _GenreDestinataire = 0; // TypeGenreIndividuMessage
  int32_t _GenreCible = 0;
  bool ProposeeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0; // mask of TypeOptionsVisibiliteMessage
  bool FichierPresent = false;
  bool EstExtrait = false;
  uint32_t NumeroEntete = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeLettreTypeCP,
    (Ident)(_OrigineCreation)(Libelle)(_Categorie)(IdentLettreTypeSuivante)(DelaiLettreTypeSuivante)(
        NumeroFichierExterne)(DateCreation)(_GenreDestinataire)(_GenreCible)(ProposeeParDefaut)(ProduitsUtilisateurs)(
        _OptionsVisibilite)(FichierPresent)(EstExtrait)(NumeroEntete))
KOL_TABLE_BRI_EXTERNE(TypeLettreTypeCP)

class TXiLettreTypeCP_Base : public TXiBri<TypeLettreTypeCP> {
  KOL_CLASSE(TXiLettreTypeCP_Base, TXiClientServeur_)
  TXiLettreTypeCP_Base(TXiEnteteCP* AEntetes, TXiFichierExterne* AFichiersExternes);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeLettreTypeCP>* TriLibelle;
  TIndexComparaison<TypeLettreTypeCP>* TriLibelleGenreDestinataire;
  TIndexComparaison<TypeLettreTypeCP>* TriCategorieLibelle;
  TIndexComparaison<TypeLettreTypeCP>* TriGenreDestinataireCategorieLibelle;
  TIndexComparaison<TypeLettreTypeCP>* TriGenreDestinataireOrigineCreation;
  TIndexComparaison<TypeLettreTypeCP>* TriNumeroEntete;
  TIndexComparaison<TypeLettreTypeCP>* TriNumeroFichierExterne;
  TIndexComparaison<TypeLettreTypeCP>* TriIdentLettreTypeSuivante;

protected:
  TXiEnteteCP* FEntetes;
  TXiFichierExterne* FFichiersExternes;
};

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
  KOL_CLASSE(TXiLettreTypeCP, TXiLettreTypeCP_Base)
  using TXiLettreTypeCP_Base::TXiLettreTypeCP_Base;
  // The folder kind of the external files where the templates' documents lie.
  static constexpr uint32_t cGenreDocuments = 2;

  // The protected templates (the predefined ones) cannot be deleted; any template may be modified.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProteges.Contient(ANumero); }
  void Vider() override;
  void ProtegerLettre(uint32_t ANumero) { FProteges.Ajouter(ANumero); }

  // In index order; empty when none.
  std::vector<uint32_t> NumerosParEntete(uint32_t AEntete);
  std::vector<uint32_t> NumerosParFichierExterne(uint32_t AFichier);
  std::vector<uint32_t> NumerosParLibelle(const QString& ALibelle);
  // The template with ALettre's label, equal to it once trimmed and ignoring case and accents; 0 when none.
  uint32_t NumeroParLibelle(const TypeLettreTypeCP& ALettre);
  // The templates followed by the one of that ident, in article-number order.
  std::vector<uint32_t> NumerosLettresPrecedentes(uint32_t AIdent) const;
  // In label order.
  std::vector<uint32_t> NumerosParGenreEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie);

  // The article's field; empty, 0 or False when the number is not live.
  QString LibelleDeLaLettre(uint32_t ANumero) const;
  int32_t CategorieParNumero(uint32_t ANumero) const;
  int32_t GenreDestinataireParNumero(uint32_t ANumero) const;
  uint32_t EnteteParNumero(uint32_t ANumero) const;
  bool FichierPresentDeLaLettre(uint32_t ANumero) const;

  // Whether the template's document lies in the documents folder; False when the template is not live.
  bool FichierDeLaLettreExiste(uint32_t ANumero);
  // Whether a file of that name lies in the documents folder; a name leading out of it never does.
  bool FichierExiste(const QString& ANomFichier);

private:
  TypeEnsembleCardinal FProteges;
};

} // namespace kol
