#pragma once
// The letters sent, as the suite's products share them: one article per letter or e-mail that a mail-merge produced,
// to whom it went, about whom, in which category, when, from which template and letterhead, by which medium, and the
// external file that holds the document. Kinds and category are stored as Integers.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_ProduitMessage.h"
#include <vector>

namespace kol {

class TXiEnteteCP;
class TXiFichierExterne;
class TXiLettreTypeCP;

KOL_ENUMERATION(TypeMediaMessage, uint8_t, (MLE_Lettre)(MLE_Courriel))
using TypeMediaLettreEnvoyee = TEnsemble<TypeMediaMessage>;

struct TypeLettreEnvoyeeCP {
  uint32_t Ident = 0;
  int32_t _GenreDestinataire = 0; // TypeGenreIndividuMessage
  QString NomDestinataire;
  uint32_t NumeroDestinataire = 0;
  int32_t _GenreCible = 0; // TypeGenreIndividuMessage
  QString NomCible;
  QString NomClasseCible;
  uint32_t NumeroCible = 0;
  int32_t _Categorie = 0; // TypeCategorieMessage
  TDateTime DateEnvoi;
  uint32_t NumeroFichierExterne = 0;
  QString LibelleLettreType;
  uint32_t NumeroLettreType = 0;
  TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PVH_ZRT;
  uint32_t NumeroEntete = 0;
  TypeMediaLettreEnvoyee Media;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLettreEnvoyeeCP,
                           (Ident)(_GenreDestinataire)(NomDestinataire)(NumeroDestinataire)(_GenreCible)(NomCible)(
                               NomClasseCible)(NumeroCible)(_Categorie)(DateEnvoi)(NumeroFichierExterne)(
                               LibelleLettreType)(NumeroLettreType)(ProduitEnvoyeur)(NumeroEntete)(Media))
KOL_TABLE_BRI_EXTERNE(TypeLettreEnvoyeeCP)

class TXiLettreEnvoyeeCP_Base : public TXiBri<TypeLettreEnvoyeeCP> {
  KOL_CLASSE(TXiLettreEnvoyeeCP_Base, TXiClientServeur_)
  TXiLettreEnvoyeeCP_Base(TXiEnteteCP* AEntetes, TXiFichierExterne* AFichiersExternes,
                          TXiLettreTypeCP* ALettresTypes);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeLettreEnvoyeeCP>* TriNumeroLettreType;
  TIndexComparaison<TypeLettreEnvoyeeCP>* TriGenreDestinataireDateEnvoi;
  TIndexComparaison<TypeLettreEnvoyeeCP>* TriGenreDestinataireNumeroDestinataire;
  TIndexComparaison<TypeLettreEnvoyeeCP>* TriProduitEnvoyeurDateEnvoi;
  TIndexComparaison<TypeLettreEnvoyeeCP>* TriNumeroDestinataireGenreDestinataire;
  TIndexComparaison<TypeLettreEnvoyeeCP>* TriNumeroCibleGenreCible;
  TIndexComparaison<TypeLettreEnvoyeeCP>* TriNumeroEntete;
  TIndexComparaison<TypeLettreEnvoyeeCP>* TriNumeroFichierExterne;

  // In index order; empty when none.
  std::vector<uint32_t> LettresDeLEntete(uint32_t AEntete);
  std::vector<uint32_t> LettresDeLaLettreType(uint32_t ALettreType);
  // The letters to that kind of recipient sent between both dates, both included, in ascending number order.
  std::vector<uint32_t> LettresDuGenreEntreDates(int32_t AGenre, TDateTime APremiere, TDateTime ADerniere);
  std::vector<uint32_t> LettresDuDestinataire(uint32_t ADestinataire, int32_t AGenre);
  std::vector<uint32_t> LettresDeLaCible(uint32_t ACible, int32_t AGenre);

  // The article's field; 0 or empty when the number is not live.
  uint32_t NumeroLettreTypeDe(uint32_t ANumero) const;
  uint32_t NumeroEnteteDe(uint32_t ANumero) const;
  QString LibelleLettreTypeDe(uint32_t ANumero) const;
  int32_t CategorieDe(uint32_t ANumero) const;
  int32_t GenreDestinataireDe(uint32_t ANumero) const;

  // The name under which a new sent letter's document is kept among the external files: the name given when it
  // stays under its root folder, else the empty text.
  static QString NomFichierLettre(const QString& ANom);

protected:
  TXiEnteteCP* FEntetes;
  TXiFichierExterne* FFichiersExternes;
  TXiLettreTypeCP* FLettresTypes;
};

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
  KOL_CLASSE(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)
  using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;
};

} // namespace kol
