#include "core/values/ListeString.h"
#include "core/values/TriRapide.h"
#include <algorithm>

namespace kol {

TCardinalDynArray TableauCardinaux(TTableauOuvert<uint32_t> valeurs)
{
  return TCardinalDynArray(valeurs);
}

TStringDynArray TableauChaines(TTableauOuvert<QString> valeurs)
{
  return TStringDynArray(valeurs);
}

void TypeListeString::AjouterListe(const TypeListeString& liste)
{
  const TypeListeString source = liste; // the list may be appended to itself
  for (const QString& s : source) Ajouter(s);
}

void TypeListeString::AffecterTableau(TTableauOuvert<QString> chaines)
{
  Liberer();
  AjouterTableau(chaines);
}

void TypeListeString::Affecter(const TypeListeString& liste)
{
  FItems = liste.FItems;
  FCount = liste.FCount;
}

void TypeListeString::AffecterTableauDynamique(const TStringDynArray& tableau)
{
  FItems = tableau;
  FCount = tableau.Length();
}

void TypeListeString::Inserer(int32_t indice, const QString& chaine)
{
  indice = Normaliser(indice);
  if (indice < 0 || indice > FCount) ErreurEtendue();
  QString* p = PreparerInsertion();
  std::move_backward(p + indice, p + FCount, p + FCount + 1);
  p[indice] = chaine;
  ++FCount;
}

void TypeListeString::Deplacer(int32_t de, int32_t vers)
{
  de = IndiceVerifie(de);
  vers = IndiceVerifie(vers);
  if (de == vers) return;
  QString* p = Ecriture();
  if (de < vers)
    std::rotate(p + de, p + de + 1, p + vers + 1);
  else
    std::rotate(p + vers, p + de, p + de + 1);
}

QString TypeListeString::Extraire(int32_t indice)
{
  return TListeValeurs::Extraire(IndiceVerifie(indice));
}

int32_t TypeListeString::IndexDe(const QString& chaine, int32_t debut) const
{
  const QString* p = FItems.data();
  for (int32_t i = std::max(Normaliser(debut), 0); i < FCount; ++i)
    if (p[i] == chaine) return i;
  return ~FCount;
}

int32_t TypeListeString::DernierIndexDe(const QString& chaine, int32_t fin) const
{
  const QString* p = FItems.data();
  const int32_t limite = fin == 0 ? FCount : std::min(Normaliser(fin), FCount);
  for (int32_t i = limite - 1; i >= 0; --i)
    if (p[i] == chaine) return i;
  return ~FCount;
}

int32_t TypeListeString::Retirer(const QString& chaine, bool depuisLaFin)
{
  const int32_t i = depuisLaFin ? DernierIndexDe(chaine, 0) : IndexDe(chaine, 0);
  if (i >= 0) TListeValeurs::Extraire(i);
  return i;
}

bool TypeListeString::Egal(const TypeListeString& liste) const
{
  return FCount == liste.FCount && std::equal(begin(), end(), liste.begin());
}

void TypeListeString::SetElement(int32_t indice, const QString& chaine)
{
  indice = IndiceVerifie(indice);
  Ecriture()[indice] = chaine;
}

QString TypeListeString::Joindre(const QString& separateur) const
{
  qsizetype taille = FCount > 1 ? separateur.size() * (FCount - 1) : 0;
  for (const QString& s : *this) taille += s.size();
  QString r;
  r.reserve(taille);
  for (int32_t i = 0; i < FCount; ++i) {
    if (i > 0) r += separateur;
    r += FItems[i];
  }
  return r;
}

void TypeListeString::Trier(const TComparaisonChaines& comparaison)
{
  if (FCount < 2) return;
  QString* p = Ecriture();
  if (comparaison)
    TriRapide(p, 0, FCount - 1, comparaison);
  else
    TriRapide(p, 0, FCount - 1,
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); });
}

} // namespace kol
