#include "app/application/OptionsWrapperLibrairies.h"
#include "core/object/OptionsLibrairies.h"
#include <functional>
#include <limits>
#include <map>

namespace kol {

namespace {

struct TAcces {
  std::function<QVariant()> Lire;
  std::function<bool(const QVariant&)> Ecrire;
};

template <class T>
TAcces Acces(T TypeOptionsLibrairies::*groupe, bool T::*champ)
{
  return {[=] { return QVariant(OptionsLibrairies().*groupe.*champ); },
          [=](const QVariant& v) {
            if (!v.canConvert<bool>()) return false;
            OptionsLibrairies().*groupe.*champ = v.toBool();
            return true;
          }};
}

template <class T, class E>
TAcces AccesEntier(T TypeOptionsLibrairies::*groupe, E T::*champ)
{
  return {[=] { return QVariant::fromValue(OptionsLibrairies().*groupe.*champ); },
          [=](const QVariant& v) {
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (!ok || n < qlonglong(std::numeric_limits<E>::min()) || n > qlonglong(std::numeric_limits<E>::max()))
              return false;
            OptionsLibrairies().*groupe.*champ = E(n);
            return true;
          }};
}

const std::map<QString, TAcces>& Table()
{
  using O = TypeOptionsLibrairies;
  static const std::map<QString, TAcces> table = [] {
    std::map<QString, TAcces> t;
    t[QStringLiteral("debug")] = {[] { return QVariant(OptionsLibrairies().debug); },
                                  [](const QVariant& v) {
                                    if (!v.canConvert<bool>()) return false;
                                    OptionsLibrairies().debug = v.toBool();
                                    return true;
                                  }};
    t[QStringLiteral("trace.actif")] = Acces(&O::trace, &TypeOptionsLibrairiesTrace::actif);
    t[QStringLiteral("xi.debugxi")] = Acces(&O::xi, &TypeOptionsLibrairiesXi::debugxi);
    t[QStringLiteral("xi.decalagenumeros")] = Acces(&O::xi, &TypeOptionsLibrairiesXi::decalagenumeros);
    t[QStringLiteral("xi.verifximodifie")] = Acces(&O::xi, &TypeOptionsLibrairiesXi::verifximodifie);
    t[QStringLiteral("xi.verifindexes")] = Acces(&O::xi, &TypeOptionsLibrairiesXi::verifindexes);
    t[QStringLiteral("xi.IgnoreCheckCurrent")] = Acces(&O::xi, &TypeOptionsLibrairiesXi::IgnoreCheckCurrent);
    t[QStringLiteral("assertions.asm_int_3")] = {[] { return QVariant(int(OptionsLibrairies().assertions.asm_int_3)); },
                                                 [](const QVariant& v) {
                                                   bool ok = false;
                                                   const int n = v.toInt(&ok);
                                                   if (!ok || n < 0 || n > int(TypeOptionAssert::cAssertDialogue))
                                                     return false;
                                                   OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert(n);
                                                   return true;
                                                 }};
    t[QStringLiteral("netbase.affichageTrace")] = Acces(&O::netbase, &TypeOptionsLibrairiesNetBase::affichageTrace);
    t[QStringLiteral("database.coutVerificateurs")] =
        Acces(&O::database, &TypeOptionsLibrairiesDatabase::coutVerificateurs);
    t[QStringLiteral("resultatbase.tracer")] = Acces(&O::resultatbase, &TypeOptionsLibrairiesResultatBase::tracer);
    t[QStringLiteral("resultatbase.tracerpileappel")] =
        Acces(&O::resultatbase, &TypeOptionsLibrairiesResultatBase::tracerpileappel);
    t[QStringLiteral("resultatbase.profondeurpileappels")] =
        AccesEntier(&O::resultatbase, &TypeOptionsLibrairiesResultatBase::profondeurpileappels);
    t[QStringLiteral("serveurhttp.TracesThreadEcoute")] =
        Acces(&O::serveurhttp, &TypeOptionsLibrairiesServeurHttp::TracesThreadEcoute);
    t[QStringLiteral("reseau.TaillePaquetsFlux")] =
        AccesEntier(&O::reseau, &TypeOptionsLibrairiesReseau::TaillePaquetsFlux);
    t[QStringLiteral("reseau.TraceChargementBase")] =
        AccesEntier(&O::reseau, &TypeOptionsLibrairiesReseau::TraceChargementBase);
    t[QStringLiteral("GestionTransfertFlux.CalculEmpreinteFluxComplet")] =
        Acces(&O::GestionTransfertFlux, &TypeOptionsLibrairiesGestionTransfertFlux::CalculEmpreinteFluxComplet);
    return t;
  }();
  return table;
}

} // namespace

QString TOptionsWrapperLibrairies::NomOptions()
{
  return QString::fromUtf16(NomOptionsLibrairies);
}

QStringList TOptionsWrapperLibrairies::Champs()
{
  QStringList r;
  for (const TDeclOption& d : DeclOptionsLibrairies()) r << QString::fromLatin1(d.Chemin);
  return r;
}

QString TOptionsWrapperLibrairies::Description(const QString& AChamp)
{
  for (const TDeclOption& d : DeclOptionsLibrairies())
    if (AChamp == QLatin1String(d.Chemin)) return QString::fromUtf16(d.Descr);
  return {};
}

QVariant TOptionsWrapperLibrairies::Lire(const QString& AChamp)
{
  const auto it = Table().find(AChamp);
  return it == Table().end() ? QVariant() : it->second.Lire();
}

bool TOptionsWrapperLibrairies::Ecrire(const QString& AChamp, const QVariant& AValeur)
{
  const auto it = Table().find(AChamp);
  return it != Table().end() && it->second.Ecrire(AValeur);
}

} // namespace kol
