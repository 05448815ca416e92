#include "net/transport/BufferDynamique.h"
#include <algorithm>
#include <cstring>
#include <vector>
#include <gtest/gtest.h>

using namespace kol;

namespace {

QByteArray Suite(int n, int debut = 0)
{
  QByteArray r(n, Qt::Uninitialized);
  for (int i = 0; i < n; ++i) r[i] = char((debut + i) % 251);
  return r;
}

QByteArray Prendre(TBufferDynamique& b, int n)
{
  QByteArray r(n, '\0');
  if (!b.Get(r.data(), n)) return QByteArray("<refus>");
  return r;
}

void Mettre(TBufferDynamique& b, const QByteArray& o)
{
  b.Put(o.constData(), int32_t(o.size()));
}

TEST(BufferDynamique, LectureAChevalSurLesMorceaux)
{
  TBufferDynamique b;
  EXPECT_TRUE(b.EstVide());
  Mettre(b, "abc");
  b.Put("x", 0);
  Mettre(b, "defgh");
  Mettre(b, "ij");
  EXPECT_EQ(b.NombreMorceaux(), 3);
  EXPECT_EQ(b.GetSize(), 10);
  EXPECT_EQ(Prendre(b, 11), QByteArray("<refus>"));
  EXPECT_EQ(b.GetSize(), 10);
  char c;
  EXPECT_FALSE(b.Get(&c, -1));
  EXPECT_EQ(Prendre(b, 4), QByteArray("abcd"));
  EXPECT_EQ(Prendre(b, 6), QByteArray("efghij"));
  EXPECT_TRUE(b.EstVide());
  EXPECT_EQ(b.GetSize(), 0);
  EXPECT_TRUE(b.Check());
  // Read chunks stay until the queue is told to let them go.
  EXPECT_EQ(b.NombreMorceaux(), 3);
  b.ReInitSauvegarde();
  EXPECT_EQ(b.NombreMorceaux(), 0);
  Mettre(b, "k");
  EXPECT_FALSE(b.EstVide());
  EXPECT_EQ(Prendre(b, 1), QByteArray("k"));
}

// The frame reader's pattern: mark, take what is there, go back when the frame is incomplete.
TEST(BufferDynamique, MarqueEtRetour)
{
  TBufferDynamique b;
  Mettre(b, "zz");
  EXPECT_EQ(Prendre(b, 1), QByteArray("z"));
  b.Sauver();
  Mettre(b, "LEN:");
  Mettre(b, "12345");
  EXPECT_EQ(Prendre(b, 5), QByteArray("zLEN:"));
  EXPECT_EQ(Prendre(b, 8), QByteArray("<refus>"));
  EXPECT_TRUE(b.Check());
  b.Restaurer();
  EXPECT_EQ(b.GetSize(), 10);
  EXPECT_TRUE(b.Check());
  // The mark is gone: a second restore changes nothing.
  EXPECT_EQ(Prendre(b, 1), QByteArray("z"));
  b.Restaurer();
  EXPECT_EQ(b.GetSize(), 9);

  b.Sauver();
  Mettre(b, "678");
  EXPECT_EQ(Prendre(b, 9), QByteArray("LEN:12345"));
  b.ReInitSauvegarde();
  EXPECT_EQ(b.NombreMorceaux(), 1);
  b.Restaurer(); // no mark left
  EXPECT_EQ(Prendre(b, 3), QByteArray("678"));
  EXPECT_TRUE(b.Check());

  b.Sauver(); // at the end of an empty queue
  Mettre(b, "new");
  EXPECT_EQ(Prendre(b, 2), QByteArray("ne"));
  b.Restaurer();
  EXPECT_EQ(Prendre(b, 3), QByteArray("new"));

  b.Clear();
  EXPECT_EQ(b.GetSize(), 0);
  EXPECT_EQ(b.NombreMorceaux(), 0);
  EXPECT_TRUE(b.Check());
}

// A socket that takes at most 'accepte' bytes per send (-1: it would block) and holds bytes to receive.
struct TSocketEssai : ISocketOctets {
  QByteArray AEnvoyer;
  QByteArray Envoyes;
  std::vector<int64_t> Acceptes; // per call; the last one repeats
  size_t Appel = 0;
  int64_t RecusAuPlus = -2; // -2: everything pending
  int Vidages = 0;
  size_t AppelsAuVidage = 0;

  int64_t OctetsEnAttente() override { return AEnvoyer.size(); }
  int64_t Recevoir(void* d, int64_t n) override
  {
    if (RecusAuPlus == -1) return -1;
    const int64_t k = RecusAuPlus >= 0 ? std::min(n, RecusAuPlus) : n;
    std::memcpy(d, AEnvoyer.constData(), size_t(k));
    AEnvoyer.remove(0, qsizetype(k));
    return k;
  }
  int64_t Envoyer(const void* s, int64_t n) override
  {
    const int64_t a = Acceptes.empty() ? n : Acceptes[std::min(Appel, Acceptes.size() - 1)];
    ++Appel;
    if (a < 0) return -1;
    const int64_t k = std::min(n, a);
    Envoyes.append(static_cast<const char*>(s), qsizetype(k));
    return k;
  }
  void Vider() override
  {
    ++Vidages;
    AppelsAuVidage = Appel;
  }
};

TEST(BufferDynamique, EmissionParMorceauxDe1024)
{
  struct Cas {
    const char* nom;
    std::vector<int64_t> acceptes;
    int64_t envoyes;
    size_t appels;
    int vidages; // once after the chunks, only when some were taken
  };
  const Cas cas[] = {
      {"tout passe", {}, 2500, 3, 1},
      {"deuxième morceau en partie", {1024, 100}, 1124, 2, 1},
      {"la socket bloque", {-1}, 0, 1, 0},
      {"rien n'est pris", {0}, 0, 1, 0},
  };
  const QByteArray donnees = Suite(2500);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TBufferDynamique b;
    Mettre(b, donnees.left(700));
    Mettre(b, donnees.mid(700, 1000));
    Mettre(b, donnees.mid(1700));
    TSocketEssai s;
    s.Acceptes = c.acceptes;
    EXPECT_EQ(b.EcrireSocket(s), c.envoyes);
    EXPECT_EQ(s.Appel, c.appels);
    EXPECT_EQ(s.Vidages, c.vidages);
    if (c.vidages) {
      EXPECT_EQ(s.AppelsAuVidage, c.appels);
    }
    EXPECT_EQ(s.Envoyes, donnees.left(qsizetype(c.envoyes)));
    // What was not sent stays, in order, and what was sent is let go.
    EXPECT_EQ(b.GetSize(), 2500 - c.envoyes);
    EXPECT_EQ(Prendre(b, int(2500 - c.envoyes)), donnees.mid(qsizetype(c.envoyes)));
    EXPECT_TRUE(b.Check());
  }
}

TEST(BufferDynamique, ReceptionEnUnMorceau)
{
  TBufferDynamique b;
  TSocketEssai s;
  EXPECT_FALSE(b.LireSocket(s));
  EXPECT_EQ(b.NombreMorceaux(), 0);

  s.AEnvoyer = Suite(3000);
  EXPECT_TRUE(b.LireSocket(s));
  EXPECT_EQ(b.NombreMorceaux(), 1);
  EXPECT_EQ(b.GetSize(), 3000);

  // Fewer bytes than announced: the chunk holds what came.
  s.AEnvoyer = Suite(50, 7);
  s.RecusAuPlus = 20;
  EXPECT_TRUE(b.LireSocket(s));
  EXPECT_EQ(b.GetSize(), 3020);
  s.RecusAuPlus = -1;
  EXPECT_FALSE(b.LireSocket(s));
  EXPECT_EQ(b.NombreMorceaux(), 2);
  EXPECT_EQ(Prendre(b, 3020), Suite(3000) + Suite(20, 7));
}

TEST(BufferDynamique, CompteDeReferences)
{
  auto* b = new TBufferDynamique(512);
  EXPECT_EQ(b->AddRef(), 2);
  EXPECT_EQ(b->ReleaseRef(), 1);
  Mettre(*b, "reste");
  EXPECT_EQ(b->ReleaseRef(), 0); // freed with its chunks (the sanitizer build checks it)
}

} // namespace
