#include "core/serial/DictionnaireParametres.h"
#include "core/serial/Parametres.h"
#include "core/serial/Serialisable.h"
#include "core/serial/ExceptionsReseau.h"

namespace kol {

KOL_RS(DictionnaireParametres_RS_NomParametresInconnu, u"Nom de paramètres inconnu");
KOL_RS(DictionnaireParametres_RS_CleDupliquee, u"Clé dupliquée");

void TDictionnaireParametres::Add(const QString& nom, const IPtr<ICustomParametre>& parametre)
{
  if (FIndex.contains(nom)) throw EListError(DictionnaireParametres_RS_CleDupliquee);
  FIndex.insert(nom, int32_t(FEntrees.size()));
  FEntrees.emplace_back(nom, parametre);
}

void TDictionnaireParametres::AddOrSetValue(const QString& nom, const IPtr<ICustomParametre>& parametre)
{
  auto it = FIndex.constFind(nom);
  if (it != FIndex.constEnd())
    FEntrees[std::size_t(*it)].second = parametre;
  else
    Add(nom, parametre);
}

void TDictionnaireParametres::Remove(const QString& nom)
{
  auto it = FIndex.constFind(nom);
  if (it == FIndex.constEnd()) return;
  const int32_t i = *it;
  FIndex.erase(it);
  FEntrees.erase(FEntrees.begin() + i);
  for (auto j = FIndex.begin(); j != FIndex.end(); ++j)
    if (*j > i) --*j;
}

void TDictionnaireParametres::Clear()
{
  FEntrees.clear();
  FIndex.clear();
}

bool TDictionnaireParametres::TryGetValue(const QString& nom, IPtr<ICustomParametre>& parametre) const
{
  auto it = FIndex.constFind(nom);
  if (it == FIndex.constEnd()) return false;
  parametre = FEntrees[std::size_t(*it)].second;
  return true;
}

IPtr<ICustomParametre> TDictionnaireParametres::GetParametre(const QString& nom) const
{
  IPtr<ICustomParametre> p;
  TryGetValue(nom, p);
  return p;
}

template <class P>
bool TDictionnaireParametres::TryGet(const QString& nom, typename P::TValeur& valeur) const
{
  IPtr<ICustomParametre> p;
  if (!TryGetValue(nom, p)) return false;
  // A name registered with no parameter is no parameter of the class either.
  auto* type = dynamic_cast<P*>(p.get());
  if (!type) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  valeur = type->GetValeur();
  return true;
}

template <class P>
typename P::TValeur TDictionnaireParametres::Get(const QString& nom) const
{
  typename P::TValeur v{};
  if (!TryGet<P>(nom, v))
    throw EExceptionLectureFichier(
        IPtr<IResultat>(Nouveau<TErreur>(ChargerChaineRessource(DictionnaireParametres_RS_NomParametresInconnu))));
  return v;
}

bool TDictionnaireParametres::TryGetBoolean(const QString& n, bool& v) const
{
  return TryGet<TParametreBooleen>(n, v);
}
bool TDictionnaireParametres::TryGetInteger(const QString& n, int32_t& v) const
{
  return TryGet<TParametreInteger>(n, v);
}
bool TDictionnaireParametres::TryGetCardinal(const QString& n, uint32_t& v) const
{
  return TryGet<TParametreCardinal>(n, v);
}
bool TDictionnaireParametres::TryGetChaine(const QString& n, QString& v) const
{
  return TryGet<TParametreString>(n, v);
}
bool TDictionnaireParametres::TryGetReal(const QString& n, double& v) const
{
  return TryGet<TParametreReal>(n, v);
}
bool TDictionnaireParametres::TryGetDateTime(const QString& n, TDateTime& v) const
{
  return TryGet<TParametreDateTime>(n, v);
}
bool TDictionnaireParametres::TryGetInt64(const QString& n, int64_t& v) const
{
  return TryGet<TParametreInt64>(n, v);
}
bool TDictionnaireParametres::TryGetDomaine(const QString& n, TypeDomaine& v) const
{
  return TryGet<TParametreDomaine>(n, v);
}

bool TDictionnaireParametres::GetBoolean(const QString& n) const
{
  return Get<TParametreBooleen>(n);
}
int32_t TDictionnaireParametres::GetInteger(const QString& n) const
{
  return Get<TParametreInteger>(n);
}
uint32_t TDictionnaireParametres::GetCardinal(const QString& n) const
{
  return Get<TParametreCardinal>(n);
}
QString TDictionnaireParametres::GetChaine(const QString& n) const
{
  return Get<TParametreString>(n);
}
double TDictionnaireParametres::GetReal(const QString& n) const
{
  return Get<TParametreReal>(n);
}
TDateTime TDictionnaireParametres::GetDateTime(const QString& n) const
{
  return Get<TParametreDateTime>(n);
}
int64_t TDictionnaireParametres::GetInt64(const QString& n) const
{
  return Get<TParametreInt64>(n);
}
TypeDomaine TDictionnaireParametres::GetDomaine(const QString& n) const
{
  return Get<TParametreDomaine>(n);
}

} // namespace kol
