#include "app/configuration/PileAppels.h"
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(PileAppels, AdressesDecrites)
{
  TypePileAppels pile;
  CapturerPile(pile, 0);
  ASSERT_NE(pile[0], 0u);
  QString texte;
  TextePile(pile, QStringLiteral("Pile"), 1, 2, texte);
  const QStringList lignes = texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lignes.size(), 2);
  static const QRegularExpression forme(
      QStringLiteral("^Pile \\(0\\) : Module \\S+ Routine .+ Ligne \\(\\?\\) \\(\\$[0-9A-F]{8,16}\\)$"));
  EXPECT_TRUE(forme.match(lignes[0]).hasMatch()) << lignes[0].toStdString();
  EXPECT_EQ(DescriptionAdresse(0x10), QStringLiteral("Module (no debug info) Routine (?) Ligne (?) ($00000010)"));
  TypePileAppels vide{};
  TextePile(vide, QStringLiteral("P"), 1, 0, texte);
  EXPECT_TRUE(texte.isEmpty());
}

} // namespace
} // namespace kol
