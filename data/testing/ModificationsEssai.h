#pragma once
// Reading and writing the values of settings blocks' modifications in tests: the values sent as "name|kind|value"
// texts, and a received modification's dictionary built from values.
#include "data/testing/ParametresEssai.h"
#include "core/serial/Parametres.h"
#include <initializer_list>
#include <string>
#include <vector>

namespace kol::data_test {

// Kinds Booleen, Cardinal, Real, DateTime (days, as a number) and String; the unnamed value has an empty name.
inline std::vector<std::string> TexteValeurs(const TPersistanceParametresEnregistree::TypeModification& m)
{
  std::vector<std::string> r;
  for (const auto& v : m.Valeurs) {
    QString texte;
    if (auto* b = dynamic_cast<TParametreBooleen*>(v.get()))
      texte = b->GetValeur() ? QStringLiteral("Booleen|True") : QStringLiteral("Booleen|False");
    else if (auto* c = dynamic_cast<TParametreCardinal*>(v.get()))
      texte = QStringLiteral("Cardinal|") + QString::number(c->GetValeur());
    else if (auto* x = dynamic_cast<TParametreReal*>(v.get()))
      texte = QStringLiteral("Real|") + QString::number(x->GetValeur(), 'g', 17);
    else if (auto* d = dynamic_cast<TParametreDateTime*>(v.get()))
      texte = QStringLiteral("DateTime|") + QString::number(d->GetValeur().Valeur, 'g', 17);
    else if (auto* t = dynamic_cast<TParametreString*>(v.get()))
      texte = QStringLiteral("String|") + t->GetValeur();
    else
      texte = QStringLiteral("?|");
    r.push_back((v->GetNom() + u'|' + texte).toStdString());
  }
  return r;
}

// Each value under its own name.
inline TDictionnaireParametres DictionnaireDe(std::initializer_list<IPtr<ICustomParametre>> valeurs)
{
  TDictionnaireParametres d;
  for (const auto& v : valeurs) d.Add(v->GetNom(), v);
  return d;
}

} // namespace kol::data_test
