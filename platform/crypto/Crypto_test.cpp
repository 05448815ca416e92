#include "platform/crypto/Crypto.h"
#include <gtest/gtest.h>

using namespace kol::platform;

TEST(PlatformCrypto, ReponsesConnues)
{
  struct Cas {
    AlgoHachage algo;
    const char* entree;
    const char* attendu;
  };
  const Cas cas[] = {
      {AlgoHachage::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {AlgoHachage::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {AlgoHachage::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {AlgoHachage::SHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
  };
  for (const Cas& c : cas) {
    const QByteArray h = Hacher(c.algo, c.entree, std::strlen(c.entree));
    EXPECT_EQ(h.size(), TailleHachage(c.algo));
    EXPECT_EQ(h.toHex(), QByteArray(c.attendu)) << c.entree;
  }
}

TEST(PlatformCrypto, HachageParMorceauxEgalHachageEntier)
{
  THachage h(AlgoHachage::SHA256);
  h.Ajouter("a", 1);
  h.Ajouter("", 0);
  h.Ajouter("bc", 2);
  QByteArray r(32, '\0');
  EXPECT_EQ(h.Terminer(r.data(), 32), 32);
  EXPECT_EQ(r, Hacher(AlgoHachage::SHA256, "abc", 3));
}

TEST(PlatformCrypto, OctetsAleatoires)
{
  QByteArray a(32, '\0'), b(32, '\0');
  OctetsAleatoiresSysteme(a.data(), 32);
  OctetsAleatoiresSysteme(b.data(), 32);
  EXPECT_NE(a, b);
}
