// Every reader of outside bytes that makes a Boolean or an enumeration of them: a Boolean is normalised (any non-zero
// byte is true, stored as 1), an enumeration outside its range is the reader's own read error.
#include "core/serial/Description.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/SerialisationParametres.h"
#include "net/transport/CommunicationIp.h"
#include <QScopeGuard>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace kol;

namespace essai_bornes {

KOL_ENUMERATION(TypeTeinte, uint8_t, (Clair)(Sombre)(Vif))

struct TypeDrapeaux {
  bool Actif = false;
  TypeTeinte Teinte = TypeTeinte::Clair;
  int32_t N = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDrapeaux, (Actif)(Teinte)(N))

} // namespace essai_bornes

using namespace essai_bornes;

namespace lectures_bornees {

// The byte a Boolean holds in memory.
QString Octet(const bool& b)
{
  uint8_t o;
  std::memcpy(&o, &b, 1);
  return QString::number(o);
}

// A value read by a parameter serialiser made from the type, as a call's receiving side does.
template <class T>
T LireParSerialisateur(const TInfoType* type, const QByteArray& octets)
{
  TInfoParametreServiceInvocable info;
  info.Nom = QStringLiteral("P");
  info.Serialisateur = CreerSerialisateurAuto(QStringLiteral("P"), type);
  auto f = FormatterMemoire(octets);
  TGestionnaireConteneurs g;
  TConteneurParametre* c = g.GetOrCreate(&info);
  const auto liberer = qScopeGuard([&] { info.Serialisateur->LibererConteneur(c, false); });
  info.Serialisateur->LireValeur(c, f.get(), false);
  T r{};
  info.Serialisateur->CopierValeur(c->FAdresseValeur, &r, false);
  return r;
}

QByteArray Octets(const char* h)
{
  return QByteArray::fromHex(h);
}

// The order record of a frame with this kind of exchange, as its zlib payload.
QByteArray PayloadAvecGenre(uint8_t genre)
{
  QByteArray trame;
  EXPECT_TRUE(
      ConstruireTrame(ConstruireEnregistrementOrdre({3, TypeGenreEchange(genre)}, 0x123, 1, "ab", 2).constData(),
                      TailleEnteteOrdre + 2, trame));
  return trame.mid(TailleEnteteTrame);
}

QString DecoderGenre(uint8_t genre)
{
  const QByteArray p = PayloadAvecGenre(genre);
  uint32_t code = 0;
  TypeInfosEchange infos;
  QByteArray parametre;
  DecoderEnregistrementOrdre(p.constData(), uint32_t(p.size()), code, infos, parametre);
  return QString::number(int(infos.Genre));
}

QString EnvoiAvecGenre(uint8_t genre)
{
  TypeEnvoiOrdreReseau e;
  e.NomClasse = QStringLiteral("TOrdre");
  e.Ordre = "x";
  QByteArray octets = e.EnOctets();
  octets[6] = char(genre);
  TypeEnvoiOrdreReseau lu;
  if (!TypeEnvoiOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(octets.constData()), uint32_t(octets.size()), lu))
    return QStringLiteral("refusé");
  return QString::number(int(lu.Infos.Genre));
}

QString HostAvecGenre(uint8_t genre)
{
  QByteArray octets = TypeEnvoiHostClient{}.EnOctets();
  octets[0] = char(genre);
  return QString::number(int(TypeEnvoiHostClient::DepuisOctets(octets).Genre));
}

TEST(LecturesBornees, BooleensNormalisesEnumerationsHorsBornesRefusees)
{
  struct Cas {
    const char* nom;
    std::function<QString()> lire;
    const char* attendu; // "erreur": the reader's read error
  };
  const Cas cas[] = {
      {"formatter, booléen 02",
       [] {
         bool b = false;
         FormatterMemoire(Octets("02"))->Read(b);
         return Octet(b);
       },
       "1"},
      {"formatter avec taille, booléen ff",
       [] {
         bool b = false;
         QBuffer flux;
         flux.setData(Octets("01000000ff"));
         flux.open(QIODevice::ReadOnly);
         TBinaryFormatterWithSize f(TEncodage::UTF8, true, &flux, false);
         f.Read(b);
         return Octet(b);
       },
       "1"},
      {"formatter, booléen 00",
       [] {
         bool b = true;
         FormatterMemoire(Octets("00"))->Read(b);
         return Octet(b);
       },
       "0"},
      {"formatter, énumération par type hors bornes",
       [] {
         TypeTeinte t{};
         FormatterMemoire(Octets("03000000"))->Read(&t, *InfoTypeDe<TypeTeinte>());
         return QString::number(int(t));
       },
       "erreur"},
      {"sérialiseur brut, booléen 02",
       [] { return Octet(LireParSerialisateur<bool>(InfoTypeDe<bool>(), Octets("02"))); }, "1"},
      {"sérialiseur brut, énumération dans ses bornes",
       [] { return QString::number(int(LireParSerialisateur<TypeTeinte>(InfoTypeDe<TypeTeinte>(), Octets("02")))); },
       "2"},
      {"sérialiseur brut, énumération hors bornes",
       [] { return QString::number(int(LireParSerialisateur<TypeTeinte>(InfoTypeDe<TypeTeinte>(), Octets("03")))); },
       "erreur"},
      {"enregistrement brut, booléen 07",
       [] {
         const auto d = LireParSerialisateur<TypeDrapeaux>(InfoTypeDe<TypeDrapeaux>(), Octets("0701050000000000"));
         return Octet(d.Actif) + u' ' + QString::number(int(d.Teinte)) + u' ' + QString::number(d.N);
       },
       "1 1 5"},
      {"enregistrement brut, énumération hors bornes",
       [] {
         const auto d = LireParSerialisateur<TypeDrapeaux>(InfoTypeDe<TypeDrapeaux>(), Octets("01ff050000000000"));
         return QString::number(int(d.Teinte));
       },
       "erreur"},
      {"trame, genre d'échange 6", [] { return DecoderGenre(6); }, "6"},
      {"trame, genre d'échange 7", [] { return DecoderGenre(7); }, "erreur"},
      {"ordre réseau envoyé, genre 6", [] { return EnvoiAvecGenre(6); }, "6"},
      {"ordre réseau envoyé, genre 200", [] { return EnvoiAvecGenre(200); }, "refusé"},
      {"host du client, genre 6", [] { return HostAvecGenre(6); }, "6"},
      {"host du client, genre 7", [] { return HostAvecGenre(7); }, "erreur"},
  };
  for (const Cas& c : cas) {
    QString lu;
    try {
      lu = c.lire();
    } catch (const EReadError&) {
      lu = QStringLiteral("erreur");
    } catch (const ERangeError&) {
      lu = QStringLiteral("erreur");
    } catch (const EDecodageTrame&) {
      lu = QStringLiteral("erreur");
    }
    EXPECT_EQ(lu, QString::fromUtf8(c.attendu)) << c.nom;
  }
}

} // namespace lectures_bornees
