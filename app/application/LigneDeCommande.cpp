#include "app/application/LigneDeCommande.h"
#include <QCoreApplication>
#include <optional>

namespace kol {

namespace {
std::optional<QStringList> g_parametres;
int32_t g_nombre = 0;
} // namespace

void TCmdLine::DefinirParametres(const QStringList& AParametres)
{
  g_parametres = AParametres;
  g_nombre = 0;
}

QStringList TCmdLine::Parametres()
{
  if (g_parametres) return *g_parametres;
  return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

int32_t TCmdLine::ParamCount()
{
  if (g_nombre >= 1) return g_nombre;
  const QStringList p = Parametres();
  const qsizetype fin = p.indexOf(QStringLiteral("--"), 1);
  g_nombre = int32_t(std::max<qsizetype>((fin < 0 ? p.size() : fin) - 1, 0));
  return g_nombre;
}

QString TCmdLine::ParamStr(int32_t i)
{
  const QStringList p = Parametres();
  return i >= 0 && i <= ParamCount() && i < p.size() ? p[i] : QString();
}

bool TCmdLine::IemeParametreEst(int32_t i, const QString& ASwitch)
{
  const QString p = ParamStr(i);
  return p.size() == ASwitch.size() + 1 && (p[0] == u'-' || p[0] == u'/') && QStringView(p).mid(1) == ASwitch;
}

bool TCmdLine::ValeurParam(const QString& ASwitch, QString& AValeur)
{
  for (int32_t i = 0; i <= ParamCount(); ++i)
    if (IemeParametreEst(i, ASwitch)) {
      AValeur = ParamStr(i + 1);
      return true;
    }
  return false;
}

QStringList TCmdLine::ParamsDbg()
{
  const QStringList p = Parametres();
  const qsizetype fin = p.indexOf(QStringLiteral("--"), 1);
  return fin < 0 ? QStringList() : p.mid(fin + 1);
}

} // namespace kol
