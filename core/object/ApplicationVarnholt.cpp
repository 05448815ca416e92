#include "core/object/ApplicationVarnholt.h"
#include "platform/paths/Chemins.h"
#include <QDir>

namespace kol {

TApplicationVarnholt::TApplicationVarnholt(const QString& ANomApplication, const TypeVersion& AVersion)
    : FNomApplication(ANomApplication), FVersion(AVersion)
{
}

TMulticastEventsManager* TApplicationVarnholt::GestionnaireEvenements() const { return MulticastEventsManager(); }

QString TApplicationVarnholt::RepertoireTemporaire() const
{
  const QString majeure = FVersion.Numeros.empty() ? QStringLiteral("0") : QString::number(FVersion.Numeros.front());
  QString dossier = platform::RepertoireTemporaire() + QStringLiteral("Varnholt/") + FNomApplication +
                    QLatin1Char('/') + majeure + QLatin1Char('/') + ClassName();
  QDir().mkpath(dossier);
  return dossier + QLatin1Char('/');
}

} // namespace kol
