#include "core/object/Sources.h"
#include "net/format/VHFactoryGUID.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace kol;

TEST(VHFactoryGUID, FormeHexaEnOrdreDeStockage)
{
  DefinirSourceGuid([] { return GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}"); });
  EXPECT_EQ(TVHFactoryGUID::CreateGUIDHexa(), QStringLiteral("67452301AB89EFCD0123456789ABCDEF"));
  EXPECT_EQ(TVHFactoryGUID::CreateGUID(), QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}"));
  DefinirSourceGuid({});
}

TEST(VHFactoryGUID, ValeursNouvellesEtFormes)
{
  const QRegularExpression registre(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  const QRegularExpression hexa(QStringLiteral("^[0-9A-F]{32}$"));
  std::set<QString> vus;
  for (int i = 0; i < 50; ++i) {
    const QString g = TVHFactoryGUID::CreateGUID();
    const QString h = TVHFactoryGUID::CreateGUIDHexa();
    EXPECT_TRUE(registre.match(g).hasMatch()) << g.toStdString();
    EXPECT_TRUE(hexa.match(h).hasMatch()) << h.toStdString();
    EXPECT_TRUE(vus.insert(g).second);
    EXPECT_TRUE(vus.insert(h).second);
  }
}
