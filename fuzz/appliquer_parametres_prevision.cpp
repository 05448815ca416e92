// Fuzz target: received modifications of the forecast and resource parameters, built from the bytes (property
// number, then values of any kind under the blocks' names). Either the block refuses the modification and keeps its
// state, or what it sends back for the change, applied to a second block in the same state, gives the same state.
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/parameters/ParametresRessources.h"
#include "data/testing/ParametresEssai.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/serial/Parametres.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using namespace kol;

const char16_t* const Noms[] = {u"",           u"CALCLASSE", u"COLSMASQ",       u"DATERECUP",           u"PatternNom",
                                u"SuffixeNom", u"PrefStd",   u"PrefAvecClasse", u"PrefSuffPartiesDebl", u"NomPartFille",
                                u"Autre"};

struct TLecteur {
  const uint8_t* Data;
  size_t Taille;
  size_t Pos = 0;
  bool Fini() const { return Pos >= Taille; }
  uint8_t Octet() { return Fini() ? 0 : Data[Pos++]; }
  template <class T>
  T Valeur()
  {
    T v{};
    const size_t n = std::min(sizeof(T), Taille - std::min(Pos, Taille));
    std::memcpy(&v, Data + Pos, n);
    Pos += n;
    return v;
  }
};

TDictionnaireParametres Dictionnaire(TLecteur& l)
{
  TDictionnaireParametres d;
  for (int i = 0; i < 8 && !l.Fini(); ++i) {
    const QString nom = QString::fromUtf16(Noms[l.Octet() % std::size(Noms)]);
    IPtr<ICustomParametre> p;
    switch (l.Octet() % 5) {
    case 0: p = TParametresBase::ParametreBooleen(nom, l.Octet() & 1); break;
    case 1: p = TParametresBase::ParametreCardinal(nom, l.Valeur<uint32_t>()); break;
    case 2: p = TParametresBase::ParametreReal(nom, l.Valeur<double>()); break;
    case 3: p = TParametresBase::ParametreDateTime(nom, TDateTime(l.Valeur<double>())); break;
    default: p = TParametresBase::ParametreString(nom, QString::number(l.Octet())); break;
    }
    d.AddOrSetValue(nom, p);
  }
  return d;
}

template <class B, class E>
void Essayer(int32_t numero, const TDictionnaireParametres& d, E&& egaux)
{
  B bloc, copie, temoin;
  data_test::TPersistanceParametresEnregistree envoyees(&bloc), recues(&copie);
  recues.Locale = true;
  try {
    bloc.AppliquerModification(numero, d);
  } catch (const EExceptionLectureFichier&) {
    if (!egaux(bloc, temoin) || !envoyees.Modifications.empty()) __builtin_trap();
    return;
  }
  envoyees.Rejouer(copie);
  if (!egaux(bloc, copie) || !recues.Modifications.empty()) __builtin_trap();
}

bool MemesReels(double a, double b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  TLecteur l{data, taille};
  const uint8_t choix = l.Octet();
  const int32_t numero = int32_t(l.Octet() % 9) - 1;
  const TDictionnaireParametres d = Dictionnaire(l);
  if (choix & 1) {
    Essayer<TParametresPrevisionnel>(numero, d, [](const auto& a, const auto& b) {
      return a.Preferences() == b.Preferences() &&
             a.AffecterServicesSansDiscipline() == b.AffecterServicesSansDiscipline() &&
             a.TenirCompteIndisposRepartition() == b.TenirCompteIndisposRepartition() &&
             MemesReels(a.TotalDGH().FValeur, b.TotalDGH().FValeur) &&
             MemesReels(a.TotalHS().FValeur, b.TotalHS().FValeur) &&
             a.NombreElevesParClasseParDefaut() == b.NombreElevesParClasseParDefaut() &&
             a.NombreElevesParGroupeParDefaut() == b.NombreElevesParGroupeParDefaut();
    });
  } else {
    Essayer<TParametresRessources>(numero, d, [](const auto& a, const auto& b) {
      return a.NommageParties() == b.NommageParties() && a.NommageGroupes() == b.NommageGroupes() &&
             MemesReels(a.QuotiteProfesseurParDefaut().FValeur, b.QuotiteProfesseurParDefaut().FValeur);
    });
  }
  return 0;
}
