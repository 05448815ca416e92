#include "data/parameters/ModificationParametres.h"
#include "core/object/Format.h"
#include "core/serial/Domaine.h"
#include "core/serial/Parametres.h"
#include <cmath>

namespace kol {

KOL_RS(ModificationParametres_RS_ProprieteInconnue_DS,
       u"Propriété %d inconnue dans une modification des paramètres %s");
KOL_RS(ModificationParametres_RS_ValeurAbsente_SDS, u"Valeur \"%s\" absente de la modification %d des paramètres %s");
KOL_RS(ModificationParametres_RS_ValeurTypeIncorrect_SDS,
       u"Valeur \"%s\" de type incorrect dans la modification %d des paramètres %s");
KOL_RS(ModificationParametres_RS_ValeurHorsLimites_SDS,
       u"Valeur \"%s\" hors limites dans la modification %d des paramètres %s");
KOL_RS(ModificationParametres_RS_IndiceHorsLimites_SDS, u"Indice \"%s\" hors limites (%d) dans les paramètres %s");

namespace parametres {

void Envoyer(TParametresBase& bloc, int32_t numero, std::initializer_list<IPtr<ICustomParametre>> valeurs)
{
  if (bloc.SansEnregistrement()) return;
  Envoyer(bloc, numero, TTableauParametres(valeurs));
}

void Envoyer(TParametresBase& bloc, int32_t numero, const TTableauParametres& valeurs)
{
  if (bloc.SansEnregistrement()) return;
  bloc.EnregistrerModification(numero, valeurs, false, int32_t(valeurs.size()));
}

IPtr<ICustomParametre> ChaineNonTracee(const QString& nom, const QString& valeur)
{
  IPtr<ICustomParametre> p = TParametresBase::ParametreString(nom, valeur);
  if (const auto tracable = Supports<ITracable>(p)) tracable->SetTracable(false);
  return p;
}

void VerifierIndice(const TParametresBase& bloc, const char* nom, int64_t valeur, int64_t min, int64_t max)
{
  if (valeur < min || valeur > max)
    throw EModificationParametresIncorrecte(
        Format(ModificationParametres_RS_IndiceHorsLimites_SDS, {QString::fromLatin1(nom), valeur, bloc.ClassName()}));
}

} // namespace parametres

template <class P>
bool TLectureModification::Lire(const QString& nom, typename P::TValeur& valeur) const
{
  IPtr<ICustomParametre> p;
  if (!FValeurs.TryGetValue(nom, p)) return false;
  auto* type = dynamic_cast<P*>(p.get());
  if (!type) TypeIncorrect(nom);
  valeur = type->GetValeur();
  return true;
}

template <class P>
typename P::TValeur TLectureModification::Exiger(const QString& nom) const
{
  typename P::TValeur v{};
  if (!Lire<P>(nom, v))
    throw EModificationParametresIncorrecte(
        Format(ModificationParametres_RS_ValeurAbsente_SDS, {nom, FNumero, FBloc.ClassName()}));
  return v;
}

void TLectureModification::ProprieteInconnue() const
{
  throw EModificationParametresIncorrecte(
      Format(ModificationParametres_RS_ProprieteInconnue_DS, {FNumero, FBloc.ClassName()}));
}

void TLectureModification::HorsLimites(const QString& nom) const
{
  throw EModificationParametresIncorrecte(
      Format(ModificationParametres_RS_ValeurHorsLimites_SDS, {nom, FNumero, FBloc.ClassName()}));
}

void TLectureModification::TypeIncorrect(const QString& nom) const
{
  throw EModificationParametresIncorrecte(
      Format(ModificationParametres_RS_ValeurTypeIncorrect_SDS, {nom, FNumero, FBloc.ClassName()}));
}

uint32_t TLectureModification::Cardinal(const QString& nom, uint32_t min, uint32_t max) const
{
  const uint32_t v = Exiger<TParametreCardinal>(nom);
  if (v < min || v > max) HorsLimites(nom);
  return v;
}

int32_t TLectureModification::Integer(const QString& nom, int32_t min, int32_t max) const
{
  const int32_t v = Exiger<TParametreInteger>(nom);
  if (v < min || v > max) HorsLimites(nom);
  return v;
}

bool TLectureModification::Booleen(const QString& nom) const
{
  return Exiger<TParametreBooleen>(nom);
}

QString TLectureModification::Chaine(const QString& nom) const
{
  return Exiger<TParametreString>(nom);
}

double TLectureModification::Reel(const QString& nom, double min, double max) const
{
  const double v = Exiger<TParametreReal>(nom);
  if (std::isnan(v) || v < min || v > max) HorsLimites(nom);
  return v;
}

TDateTime TLectureModification::Date(const QString& nom) const
{
  const TDateTime v = Exiger<TParametreDateTime>(nom);
  if (!std::isfinite(v.Valeur) || v.Valeur < parametres::DateMin || v.Valeur >= parametres::DateMax) HorsLimites(nom);
  return v;
}

TypeDomaine TLectureModification::Domaine(const QString& nom) const
{
  return Exiger<TParametreDomaine>(nom);
}

int64_t TLectureModification::Int64(const QString& nom) const
{
  return Exiger<TParametreInt64>(nom);
}

bool TLectureModification::TryBooleen(const QString& nom, bool& valeur) const
{
  return Lire<TParametreBooleen>(nom, valeur);
}

bool TLectureModification::TryCardinal(const QString& nom, uint32_t& valeur, uint32_t min, uint32_t max) const
{
  uint32_t v = 0;
  if (!Lire<TParametreCardinal>(nom, v)) return false;
  if (v < min || v > max) HorsLimites(nom);
  valeur = v;
  return true;
}

bool TLectureModification::TryInteger(const QString& nom, int32_t& valeur, int32_t min, int32_t max) const
{
  int32_t v = 0;
  if (!Lire<TParametreInteger>(nom, v)) return false;
  if (v < min || v > max) HorsLimites(nom);
  valeur = v;
  return true;
}

bool TLectureModification::TryDomaine(const QString& nom, TypeDomaine& valeur) const
{
  return Lire<TParametreDomaine>(nom, valeur);
}

bool TLectureModification::TryChaine(const QString& nom, QString& valeur) const
{
  return Lire<TParametreString>(nom, valeur);
}

bool TLectureModification::TryReel(const QString& nom, double& valeur) const
{
  double v = 0;
  if (!Lire<TParametreReal>(nom, v)) return false;
  if (std::isnan(v)) HorsLimites(nom);
  valeur = v;
  return true;
}

bool TLectureModification::TryDateTime(const QString& nom, TDateTime& valeur) const
{
  TDateTime v;
  if (!Lire<TParametreDateTime>(nom, v)) return false;
  if (std::isnan(v.Valeur)) HorsLimites(nom);
  valeur = v;
  return true;
}

} // namespace kol
