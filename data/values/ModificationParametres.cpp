#include "data/values/ModificationParametres.h"
#include "core/serial/DictionnaireParametres.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/serial/Parametres.h"
#include <cmath>

namespace kol {

KOL_RS(ModificationParametres_RS_ProprieteInconnue_D, u"Modification de paramètres : propriété %d inconnue");
KOL_RS(ModificationParametres_RS_TypeIncorrect_S, u"Modification de paramètres : type incorrect pour la valeur \"%s\"");
KOL_RS(ModificationParametres_RS_HorsLimites_S, u"Modification de paramètres : valeur \"%s\" hors limites");

namespace {

[[noreturn]] void RefuserValeurRecue(const QString& message)
{
  throw EExceptionLectureFichier(IPtr<IResultat>(Nouveau<TErreur>(message)));
}

} // namespace

void ModifierParametre(TParametresBase& bloc, int32_t numero, const TTableauParametres& valeurs, int32_t compte,
                       const std::function<void()>& stocker)
{
  bloc.PreparerModification();
  stocker();
  if (!bloc.SansEnregistrement()) bloc.EnregistrerModification(numero, valeurs, false, compte);
}

void TModificationRecue::ProprieteInconnue(int32_t numero)
{
  RefuserValeurRecue(Format(ModificationParametres_RS_ProprieteInconnue_D, {numero}));
}

void TModificationRecue::HorsLimites(const QString& nom)
{
  RefuserValeurRecue(Format(ModificationParametres_RS_HorsLimites_S, {nom}));
}

template <class P, class T>
bool TModificationRecue::Lire(const QString& nom, T& valeur, bool requis) const
{
  IPtr<ICustomParametre> p;
  if (!FValeurs.TryGetValue(nom, p)) {
    if (requis) RefuserValeurRecue(ChargerChaineRessource(DictionnaireParametres_RS_NomParametresInconnu));
    return false;
  }
  auto* type = dynamic_cast<P*>(p.get());
  if (!type) RefuserValeurRecue(Format(ModificationParametres_RS_TypeIncorrect_S, {nom}));
  valeur = type->GetValeur();
  return true;
}

bool TModificationRecue::LireBooleen(const QString& nom, bool& valeur, bool requis) const
{
  return Lire<TParametreBooleen>(nom, valeur, requis);
}

bool TModificationRecue::LireCardinal(const QString& nom, uint32_t& valeur, bool requis) const
{
  return Lire<TParametreCardinal>(nom, valeur, requis);
}

bool TModificationRecue::LireChaine(const QString& nom, QString& valeur, bool requis) const
{
  return Lire<TParametreString>(nom, valeur, requis);
}

bool TModificationRecue::LireReel(const QString& nom, double& valeur, bool requis) const
{
  double v = 0;
  if (!Lire<TParametreReal>(nom, v, requis)) return false;
  if (std::isnan(v)) HorsLimites(nom);
  valeur = v;
  return true;
}

bool TModificationRecue::LireDateTime(const QString& nom, TDateTime& valeur, bool requis) const
{
  TDateTime v;
  if (!Lire<TParametreDateTime>(nom, v, requis)) return false;
  if (std::isnan(v.Valeur)) HorsLimites(nom);
  valeur = v;
  return true;
}

} // namespace kol
