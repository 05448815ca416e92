#pragma once
// The news items of the web space: filed in a category, published over a period, signed, and possibly asking a
// question that users answer (no answer, a free text, yes or no, or a choice in a list of answers).
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreEspace.h"
#include "data/values/Type_GenreIndividu.h"
#include <vector>

namespace kol {

class TXiInternetCategorie;
class TXiInternetEnumere;

KOL_ENUMERATION(TypeGenreReponseInternetInfosDiverses, uint8_t, (Aucune)(Textuelle)(OuiNon)(Enumere))

struct TypeInternetInfosDiverses {
  uint32_t Ident = 0;
  uint32_t NumeroCategorie = 0;
  uint32_t NumeroEnumere = 0; // the answer list when the answer is a choice, else 0
  QString Titre;
  QString TitreQuestion;
  QString Signataire;
  TypeGenreReponseInternetInfosDiverses GenreReponse = TypeGenreReponseInternetInfosDiverses::Aucune;
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  bool InfoPubliee = false;
  QString TexteQuestion; // the body
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividu GenreIndividu = TypeGenreIndividu::tGI_Administratif; // the author
  uint32_t NumeroIndividu = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeInternetInfosDiverses,
    (Ident)(NumeroCategorie)(NumeroEnumere)(Titre)(TitreQuestion)(Signataire)(GenreReponse)(DateCreation)(DateDePublicationDebut)(DateDePublicationFin)(InfoPubliee)(TexteQuestion)(TailleReponse)(ListePublics)(GenreIndividu)(NumeroIndividu))
KOL_TABLE_BRI_EXTERNE(TypeInternetInfosDiverses)

class TXiInternetInfosDiverses_Base : public TXiBri<TypeInternetInfosDiverses> {
  KOL_CLASSE(TXiInternetInfosDiverses_Base, TXiClientServeur_)
  // The teachers and staff come to the author's reference through the base's associations.
  TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories, TXiClientServeur_* AProfesseurs,
                                TXiClientServeur_* APersonnels, TXiInternetEnumere* AEnumeres);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetInfosDiverses>* TriEnumere;
  TIndexComparaison<TypeInternetInfosDiverses>* TriTitre;
  TIndexComparaison<TypeInternetInfosDiverses>* TriDatesPublication;
  TIndexComparaison<TypeInternetInfosDiverses>* TriCategorie;
  TIndexComparaison<TypeInternetInfosDiverses>* TriAuteur;

protected:
  TXiInternetCategorie* FCategories;
  TXiInternetEnumere* FEnumeres;
};

class TXiInternetInfosDiverses : public TXiInternetInfosDiverses_Base {
  KOL_CLASSE(TXiInternetInfosDiverses, TXiInternetInfosDiverses_Base)
  using TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base;
  uint32_t NumeroParTitre(const QString& ATitre) const;
  std::vector<uint32_t> ActualitesDeLaCategorie(uint32_t ANumeroCategorie) const;
  std::vector<uint32_t> ActualitesDeLEnumere(uint32_t ANumeroEnumere) const;
  std::vector<uint32_t> ActualitesDeLAuteur(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
  // The item as a piece of a web page: title, body and signature, each escaped for HTML; empty when ANumero is
  // not live.
  QString TexteHTML(uint32_t ANumero) const;
};

} // namespace kol
