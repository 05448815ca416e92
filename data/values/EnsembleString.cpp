#include "data/values/EnsembleString.h"
#include "core/values/Associations.h"

namespace kol {

namespace {
int32_t ComparerOrdinal(const QString& a, const QString& b)
{
  return detail::ComparerAssociation(a, b);
}
} // namespace

bool TypeEnsembleString::ChercherTexte(const QString& texte, int32_t& position, int32_t debut) const
{
  debut = std::clamp(debut, 0, FCount);
  int32_t p;
  const bool trouve = detail::PremierePositionNonInferieure(
      FCount - debut, [&](int32_t i) { return ComparerOrdinal(texte, FItems[debut + i]); }, p);
  position = debut + p;
  return trouve;
}

bool TypeEnsembleString::Contient(const QString& texte) const
{
  int32_t p;
  return ChercherTexte(texte, p);
}

void TypeEnsembleString::InsererA(int32_t position, const QString& texte)
{
  QString* p = PreparerInsertion();
  std::move_backward(p + position, p + FCount, p + FCount + 1);
  p[position] = texte;
  ++FCount;
}

bool TypeEnsembleString::AjouterTexte(const QString& texte)
{
  if (FCount == 0 || ComparerOrdinal(texte, FItems[FCount - 1]) > 0) {
    InsererA(FCount, texte);
    return true;
  }
  int32_t position;
  if (ChercherTexte(texte, position)) return false;
  InsererA(position, texte);
  return true;
}

void TypeEnsembleString::AffecterTableau(TTableauOuvert<QString> textes)
{
  Vider();
  AjouterTableau(textes);
}

void TypeEnsembleString::AjouterTableau(TTableauOuvert<QString> textes)
{
  for (const QString& t : textes) AjouterTexte(t);
}

void TypeEnsembleString::UnionTableau(TTableauOuvert<QString> textes)
{
  TypeEnsembleString autre;
  autre.AjouterTableau(textes);
  Fusionner(*this, autre, *this);
}

void TypeEnsembleString::Fusionner(const TypeEnsembleString& a, const TypeEnsembleString& b, TypeEnsembleString& c)
{
  TypeEnsembleString r;
  r.FItems = TTableauDynamique<QString>(a.FCount + b.FCount);
  QString* p = r.Ecriture();
  int32_t i = 0, j = 0, n = 0;
  while (i < a.FCount || j < b.FCount) {
    const int32_t ordre = i == a.FCount ? 1 : (j == b.FCount ? -1 : ComparerOrdinal(a.FItems[i], b.FItems[j]));
    if (ordre <= 0) {
      p[n++] = a.FItems[i++];
      j += ordre == 0;
    } else {
      p[n++] = b.FItems[j++];
    }
  }
  r.FCount = n;
  c = std::move(r);
}

} // namespace kol
