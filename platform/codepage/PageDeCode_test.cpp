#include "platform/codepage/PageDeCode.h"
#include <gtest/gtest.h>

using namespace kol::platform;

TEST(PageDeCode, TableWindows1252)
{
  struct Cas {
    uint8_t octet;
    char16_t caractere;
  };
  const Cas cas[] = {{0x41, u'A'}, {0x80, u'€'},   {0x8C, u'Œ'}, {0x9C, u'œ'},   {0x9F, u'Ÿ'}, {0x92, u'’'},
                     {0xE9, u'é'}, {0xA0, 0x00A0}, {0xFF, u'ÿ'}, {0x81, 0x0081}, {0x00, 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(CaractereAnsi(c.octet), c.caractere) << int(c.octet);
    uint8_t o = 0;
    ASSERT_TRUE(OctetAnsi(c.caractere, o));
    EXPECT_EQ(o, c.octet);
  }
}

TEST(PageDeCode, TousLesOctetsFontLAllerRetour)
{
  QByteArray tous(256, '\0');
  for (int i = 0; i < 256; ++i) tous[i] = char(i);
  EXPECT_EQ(EncoderAnsi(DecoderAnsi(tous)), tous);
}

TEST(PageDeCode, CaracteresHorsPageRemplaces)
{
  EXPECT_EQ(EncoderAnsi(u"a\u0100b\u4E2D"), QByteArray("a?b?"));
  EXPECT_EQ(EncoderAnsi(u"\u0152uvre", '#'), QByteArray("\x8C"
                                                        "uvre"));
}
