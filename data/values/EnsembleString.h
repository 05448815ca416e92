#pragma once
// A sorted set of strings without duplicates, in ordinal order of their UTF-16 code units: a plain value whose storage
// is shared between copies until one of them changes it.
#include "core/values/ListeString.h"

namespace kol {

class TypeEnsembleString : private detail::TListeValeurs<QString> {
  using Base = detail::TListeValeurs<QString>;

public:
  using TIterateurFwd = Base::TIterateurFwd;

  TypeEnsembleString() = default;
  TypeEnsembleString(std::initializer_list<QString> textes) { AffecterTableau(textes); }

  using Base::begin;
  using Base::Count;
  using Base::end;
  using Base::EstVide;
  using Base::Liberer;
  using Base::VersTableau;

  // True when added; a text that sorts after the last one is appended at once.
  bool AjouterTexte(const QString& texte);
  bool Contient(const QString& texte) const;
  // True and the text's position, or False and where it would be inserted; the search starts at `debut`.
  bool ChercherTexte(const QString& texte, int32_t& position, int32_t debut = 0) const;
  void AffecterTableau(TTableauOuvert<QString> textes);
  void AjouterTableau(TTableauOuvert<QString> textes);
  void UnionTableau(TTableauOuvert<QString> textes);
  // C becomes the sorted union of A and B (C may be either of them).
  static void Fusionner(const TypeEnsembleString& a, const TypeEnsembleString& b, TypeEnsembleString& c);
  // A negative index counts from the end; outside, ERangeError.
  const QString& Element(int32_t indice) const { return FItems[IndiceVerifie(indice)]; }
  // Storage kept.
  void ViderEnsemble() { Vider(); }

  // Walks the texts as they are when the iterator is made.
  TIterateurFwd CreerIterateur() const { return IterateurFwd(); }
  static bool IterateurASuivant(const TIterateurFwd& iterateur) { return iterateur.ExisteSuivant(); }
  static void IterateurSuivant(TIterateurFwd& iterateur, QString& texte) { texte = iterateur.Suivant(); }

private:
  void InsererA(int32_t position, const QString& texte);
};

} // namespace kol
