#include "net/base/SqueletteNetFichier.h"
#include "core/object/OptionsLibrairies.h"
#include "net/testing/SqueletteEssai.h"
#include "net/platform/Hachage.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;
using G = TypeGenreElementSquelette;

namespace {

constexpr int32_t Bloc = 32768;

QByteArray Empreintes(const TSqueletteNetFichier& s)
{
  QByteArray o;
  TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(s, o);
  return o;
}

std::vector<TypeEmpreinteElementSquelette> Relire(const QByteArray& octets, int32_t* taille = nullptr)
{
  auto f = FormatterMemoire(octets);
  int32_t t = -1;
  std::vector<TypeEmpreinteElementSquelette> r;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(f.get(), t, r);
  if (taille) *taille = t;
  return r;
}

struct Transfert {
  bool Accepte = false;
  QByteArray Minimal;
  QByteArray Reconstitue;
  QByteArray Attendu; // the new stream less the left-out elements
};

// The whole road: the client's fingerprints of `cache`, the sender's minimal stream of `nouveau`, the rebuild.
Transfert Transferer(const QByteArray& cache, const QByteArray& nouveau, const QStringList& omis = {})
{
  Transfert t;
  const auto sqCache = SqueletteDe(cache);
  const auto sqNouveau = SqueletteDe(nouveau);
  const auto client = Relire(Empreintes(*sqCache));
  auto source = FormatterMemoire(nouveau);
  auto sortie = FormatterMemoire();
  const QByteArray enTete = nouveau.left(qsizetype(sqNouveau->GetElement(0)->FDebut));
  t.Accepte = TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(sortie.get(), source.get(), enTete, omis, client,
                                                                    *sqNouveau);
  t.Minimal = OctetsMemoire(*sortie);
  if (!t.Accepte) return t;
  t.Attendu = enTete;
  for (const auto& e : sqNouveau->FElementsSquelette)
    if (!(e->FGenre == G::GES_NetDonnee && omis.contains(e->FNom)))
      t.Attendu += nouveau.mid(qsizetype(e->FDebut), qsizetype(e->FTaille));
  t.Attendu += nouveau.mid(qsizetype(sqNouveau->FElementsSquelette.back()->Fin()));
  auto cacheF = FormatterMemoire(cache);
  TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(t.Minimal, cacheF.get(), t.Reconstitue, *sqCache);
  return t;
}

TFichierBaseEssai BaseType()
{
  TFichierBaseEssai b;
  b.Donnees = {{QStringLiteral("PARAMBASE"), OctetsEssai(200, 1)},
               {QStringLiteral("ELEVES"), OctetsEssai(3 * Bloc + 100, 2)},
               {QStringLiteral("CLASSES"), OctetsEssai(Bloc / 2, 3)},
               {QStringLiteral("NOTES"), OctetsEssai(2 * Bloc, 4)}};
  return b;
}

class OptionEmpreinte {
public:
  explicit OptionEmpreinte(bool v) : FAvant(OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet)
  {
    OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet = v;
  }
  ~OptionEmpreinte() { OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet = FAvant; }

private:
  bool FAvant;
};

} // namespace

TEST(SqueletteNetFichier, EntetesOctetParOctet)
{
  TypeEnteteNetFichier f;
  f.Signature = 0x1234;
  f.VersionFichier = 1;
  f.SousVersionFichier = 0;
  f.VersionBase = TypeNetVersion::DepuisVersion(TypeVersion::Creer({11, 0, 2, 7}, QStringLiteral("KOLVANE")));
  const QByteArray o = f.EnOctets();
  ASSERT_EQ(o.size(), 276);
  EXPECT_EQ(uint8_t(o[0]), 0x34);
  EXPECT_EQ(uint8_t(o[1]), 0x12);
  EXPECT_EQ(o[2], 1);
  EXPECT_EQ(o[3], 0);
  EXPECT_EQ(o[4], 7);
  EXPECT_EQ(o.mid(5, 7), QByteArray("KOLVANE"));
  EXPECT_EQ(o[260], 11);
  EXPECT_EQ(o[272], 7);
  EXPECT_EQ(TypeEnteteNetFichier::DepuisOctets(o).VersionBase.VersVersion(), f.VersionBase.VersVersion());
  EXPECT_THROW(TypeEnteteNetFichier::DepuisOctets(o.left(275)), EReadError);

  TypeEnteteNetBase b;
  b.NombreNetDonnees = 0x01020304;
  b.IdentifiantBase = QStringLiteral("{6F1D2C3B-4A59-4E68-8D7C-9B0A1F2E3D4C}-trop-long");
  const QByteArray ob = b.EnOctets();
  ASSERT_EQ(ob.size(), 44);
  EXPECT_EQ(ob.left(4), QByteArray::fromHex("04030201"));
  // One 40-byte short string at offset 4, as in the table files of the older layouts: up to 39 characters.
  EXPECT_EQ(ob[4], 39);
  EXPECT_EQ(ob.mid(5, 39), QByteArray("{6F1D2C3B-4A59-4E68-8D7C-9B0A1F2E3D4C}-"));
  EXPECT_EQ(TypeEnteteNetBase::DepuisOctets(ob).IdentifiantBase.VersChaine(),
            QStringLiteral("{6F1D2C3B-4A59-4E68-8D7C-9B0A1F2E3D4C}-"));
}

TEST(SqueletteNetFichier, DecoupageEnBlocs)
{
  struct Cas {
    qsizetype taille;
    std::size_t blocs;
    int64_t dernier;
  } cas[] = {{0, 0, 0},          {1, 1, 1},           {Bloc - 1, 1, Bloc - 1},
             {Bloc, 1, Bloc},    {2 * Bloc, 2, Bloc}, {2 * Bloc + 1, 3, 1},
             {5 * Bloc, 5, Bloc}};
  TDecoupeurDonneesBrutesStandard decoupeur(Bloc);
  EXPECT_EQ(decoupeur.TailleEmpreinte(), 32);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.taille);
    const QByteArray octets = OctetsEssai(c.taille, 9);
    const auto blocs = decoupeur.Decouper(G::GES_NetDonnee, octets);
    ASSERT_EQ(blocs.size(), c.blocs);
    for (std::size_t i = 0; i < blocs.size(); ++i) {
      EXPECT_EQ(blocs[i].Ordre, int32_t(i));
      EXPECT_EQ(blocs[i].Debut, int64_t(i) * Bloc);
      EXPECT_EQ(blocs[i].Taille, i + 1 == blocs.size() ? c.dernier : Bloc);
      const TSHA256 d = CalculerSHA256(octets.constData() + blocs[i].Debut, std::size_t(blocs[i].Taille));
      EXPECT_EQ(blocs[i].Empreinte, QByteArray(reinterpret_cast<const char*>(d.data()), 32));
    }
  }
}

TEST(SqueletteNetFichier, ElementsDuFlux)
{
  TFichierBaseEssai b = BaseType();
  b.Commandes = {QByteArrayLiteral("un"), QByteArrayLiteral("deux")};
  const QByteArray octets = b.Octets();
  const auto s = SqueletteDe(octets);
  EXPECT_EQ(s->FTailleEmpreinte, 32);
  EXPECT_TRUE(s->FGestionEnteteNetBase);
  EXPECT_EQ(s->FEnteteNetBase.NombreNetDonnees, 4);
  EXPECT_EQ(s->FEnteteNetFichier.Signature, TFormatterBaseEssai::SignatureClasse);
  ASSERT_EQ(s->GetNombreElements(), 6);
  EXPECT_EQ(s->GetNombreElements({G::GES_NetDonnee}), 4);
  EXPECT_EQ(s->GetNombreElements({G::GES_ParametresBase, G::GES_Commandes}), 2);

  const TElementSquelette* p = s->GetElement(0);
  EXPECT_EQ(p->FNom, QStringLiteral("PARAMETRES"));
  EXPECT_EQ(p->FDebut, 320);
  EXPECT_EQ(p->FTaille, 4 + 5 + 4 + 10);
  // Elements follow one another with no gap, up to the end of the stream.
  for (int32_t i = 1; i < s->GetNombreElements(); ++i)
    EXPECT_EQ(s->GetElement(i)->FDebut, s->GetElement(i - 1)->Fin()) << i;
  EXPECT_EQ(s->FElementsSquelette.back()->Fin(), octets.size());

  const TElementSquelette* eleves = s->GetElement(2);
  EXPECT_EQ(eleves->FNom, QStringLiteral("ELEVES"));
  EXPECT_EQ(eleves->FGenre, G::GES_NetDonnee);
  EXPECT_EQ(eleves->FTaille, 8 + 10 + 13 + 4 + 3 * Bloc + 100);
  EXPECT_EQ(eleves->GetNombreEmpreintes(), 4);

  const TElementSquelette* commandes = s->GetElement(5);
  EXPECT_EQ(commandes->FNom, QStringLiteral("COMMANDES"));
  EXPECT_EQ(commandes->FTaille, (7 + 4 + 2) + (7 + 4 + 4));
  EXPECT_EQ(commandes->GetNombreEmpreintes(), 0);

  EXPECT_EQ(SqueletteDe(octets, false)->GetElement(2)->GetNombreEmpreintes(), 0);
  EXPECT_EQ(s->GetElement(6), nullptr);
}

TEST(SqueletteNetFichier, FormeDesEmpreintes)
{
  TFichierBaseEssai b;
  b.Donnees = {{QStringLiteral("É"), OctetsEssai(Bloc, 5)}};
  b.Commandes = {QByteArrayLiteral("x")};
  const auto s = SqueletteDe(b.Octets());
  const QByteArray o = Empreintes(*s);
  auto f = FormatterMemoire(o);
  uint32_t format = 0, taille = 0, nombre = 0;
  f->Read(format);
  f->Read(taille);
  f->Read(nombre);
  EXPECT_EQ(format, 1u);
  EXPECT_EQ(taille, 32u);
  EXPECT_EQ(nombre, 2u); // the commands are not listed
  const TElementSquelette* donnee = s->GetElement(1);
  QByteArray attendu;
  for (const TElementSquelette* e : {static_cast<const TElementSquelette*>(s->GetElement(0)), donnee}) {
    auto g = FormatterMemoire();
    g->Write(e->FNom);
    g->Write(uint8_t(e->FGenre));
    g->Write(uint32_t(e->GetNombreEmpreintes()));
    attendu += OctetsMemoire(*g);
    for (const auto& i : e->FInfosDonneesBrute) attendu += i.Empreinte;
  }
  EXPECT_EQ(o.mid(12), attendu);
  EXPECT_EQ(o.mid(12 + 4 + 10 + 1 + 4 + 32, 6), QByteArray::fromHex("02000000c389")); // "É" in UTF-8

  int32_t lue = 0;
  const auto r = Relire(o, &lue);
  EXPECT_EQ(lue, 32);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].Nom, QStringLiteral("É"));
  EXPECT_EQ(r[1].Genre, G::GES_NetDonnee);
  ASSERT_EQ(r[1].Empreintes.size(), 2u); // the block's tag and header push the body over one block
  EXPECT_EQ(r[1].Empreintes[0], donnee->FInfosDonneesBrute[0].Empreinte);
}

TEST(SqueletteNetFichier, EmpreintesRefusees)
{
  const QByteArray bonnes = Empreintes(*SqueletteDe(BaseType().Octets()));
  ASSERT_EQ(Relire(bonnes).size(), 5u);
  const auto modifie = [&](int position, QByteArray octets) {
    QByteArray o = bonnes;
    o.replace(position, octets.size(), octets);
    return o;
  };
  const struct {
    const char* nom;
    QByteArray octets;
  } cas[] = {
      {"format 2", modifie(0, QByteArray::fromHex("02000000"))},
      {"format 0", modifie(0, QByteArray::fromHex("00000000"))},
      {"tronquées", bonnes.left(bonnes.size() - 1)},
      {"vides", {}},
      {"nombre d'éléments démesuré", modifie(8, QByteArray::fromHex("ffffffff"))},
      {"taille d'empreinte démesurée", modifie(4, QByteArray::fromHex("00000010"))},
      {"genre inconnu", modifie(12 + 4 + 10, QByteArray::fromHex("07"))},
      {"nombre de blocs démesuré", modifie(12 + 4 + 10 + 1, QByteArray::fromHex("ffffff7f"))},
  };
  for (const auto& c : cas) {
    int32_t taille = -1;
    EXPECT_TRUE(Relire(c.octets, &taille).empty()) << c.nom;
    EXPECT_EQ(taille, 0) << c.nom;
  }
}

TEST(SqueletteNetFichier, ReconstitutionDepuisLeCache)
{
  const TFichierBaseEssai base = BaseType();
  const auto avec = [&](auto changer) {
    TFichierBaseEssai b = base;
    changer(b);
    return b.Octets();
  };
  const QByteArray origine = base.Octets();
  const struct {
    const char* nom;
    QByteArray nouveau;
    QStringList omis;
    qsizetype minimalMax; // only what changed travels
  } cas[] = {
      {"identique", origine, {}, 500},
      {"un octet au milieu", avec([](TFichierBaseEssai& b) { b.Donnees[1].second[Bloc + 7] ^= 1; }), {}, Bloc + 500},
      {"un bloc de plus",
       avec([](TFichierBaseEssai& b) { b.Donnees[1].second += OctetsEssai(Bloc, 8); }),
       {},
       3 * Bloc + 500},
      {"tout un élément",
       avec([](TFichierBaseEssai& b) { b.Donnees[2].second = OctetsEssai(Bloc / 2, 11); }),
       {},
       Bloc / 2 + 500},
      {"élément raccourci", avec([](TFichierBaseEssai& b) { b.Donnees[3].second.chop(Bloc); }), {}, Bloc + 500},
      {"paramètres", avec([](TFichierBaseEssai& b) { b.Parametres = "autres paramètres"; }), {}, 600},
      {"omis", origine, {QStringLiteral("ELEVES"), QStringLiteral("NOTES")}, 500},
      {"omis et changé",
       avec([](TFichierBaseEssai& b) { b.Donnees[1].second[0] ^= 1; }),
       {QStringLiteral("ELEVES")},
       500},
      {"commandes ajoutées",
       avec([](TFichierBaseEssai& b) {
         b.Commandes = {"c1", "c2"};
       }),
       {},
       550},
      {"octets après la dernière donnée", avec([](TFichierBaseEssai& b) { b.Suite = "queue"; }), {}, 550},
  };
  for (bool md5 : {false, true}) {
    OptionEmpreinte option(md5);
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(c.nom) + (md5 ? " avec MD5" : ""));
      const Transfert t = Transferer(origine, c.nouveau, c.omis);
      ASSERT_TRUE(t.Accepte);
      EXPECT_EQ(t.Reconstitue.size(), t.Attendu.size());
      EXPECT_TRUE(t.Reconstitue == t.Attendu);
      EXPECT_LE(t.Minimal.size(), c.minimalMax + (md5 ? 16 : 0));
      if (c.omis.isEmpty()) {
        EXPECT_TRUE(t.Reconstitue == c.nouveau);
      }
    }
  }
}

TEST(SqueletteNetFichier, SuiteRendueCommeCommandes)
{
  TFichierBaseEssai b = BaseType();
  b.Suite = "queue";
  const QByteArray nouveau = b.Octets();
  const Transfert t = Transferer(BaseType().Octets(), nouveau);
  ASSERT_TRUE(t.Accepte);
  EXPECT_TRUE(t.Reconstitue == nouveau);
  // The last entry before the size and the flag: "COMMANDES", complete, the five bytes.
  auto g = FormatterMemoire();
  g->Write(QStringLiteral("COMMANDES"));
  g->Write(uint8_t(TypeStatutFluxElementSquelette::SFES_CompletServeur));
  g->Write(uint32_t(5));
  g->Write("queue", 5);
  g->Write(uint32_t(nouveau.size()));
  g->Write(false);
  EXPECT_TRUE(t.Minimal.endsWith(OctetsMemoire(*g)));
}

TEST(SqueletteNetFichier, FormeDifferenteRefusee)
{
  const QByteArray origine = BaseType().Octets();
  const struct {
    const char* nom;
    TFichierBaseEssai b;
  } cas[] = {
      {"une donnée de plus",
       [] {
         TFichierBaseEssai b = BaseType();
         b.Donnees.push_back({QStringLiteral("SALLES"), "s"});
         return b;
       }()},
      {"une donnée de moins",
       [] {
         TFichierBaseEssai b = BaseType();
         b.Donnees.pop_back();
         return b;
       }()},
      {"renommée",
       [] {
         TFichierBaseEssai b = BaseType();
         b.Donnees[2].first = QStringLiteral("GROUPES");
         return b;
       }()},
  };
  for (const auto& c : cas) {
    const Transfert t = Transferer(origine, c.b.Octets());
    EXPECT_FALSE(t.Accepte) << c.nom;
    EXPECT_TRUE(t.Minimal.isEmpty()) << c.nom;
  }
}

TEST(SqueletteNetFichier, FluxMinimalCorrompuRefuse)
{
  TFichierBaseEssai b = BaseType();
  b.Donnees[1].second[5] ^= 1;
  b.Donnees[1].second[2 * Bloc + 5] ^= 1;
  b.Commandes = {"c"};
  const QByteArray origine = BaseType().Octets();
  const QByteArray nouveau = b.Octets();
  const Transfert t = Transferer(origine, nouveau);
  ASSERT_TRUE(t.Accepte);
  ASSERT_TRUE(t.Reconstitue == nouveau);
  const QByteArray& m = t.Minimal;

  // Offsets inside the minimal stream: leading bytes, entry count, "PARAMETRES", then "PARAMBASE", then "ELEVES".
  const qsizetype enTete = 4 + 320;
  const qsizetype parametres = enTete + 4 + (4 + 10 + 1);
  const qsizetype eleves = parametres + (4 + 9 + 1);
  const qsizetype partiel = eleves + 4 + 6; // the state byte
  ASSERT_EQ(uint8_t(m[partiel]), uint8_t(TypeStatutFluxElementSquelette::SFES_PartielClient));
  const qsizetype premier = partiel + 1 + 8; // the first changed block's position
  const qsizetype second = premier + 8 + Bloc;
  const auto remplace = [&](qsizetype position, QByteArray octets) {
    QByteArray o = m;
    o.replace(position, octets.size(), octets);
    return o;
  };
  const struct {
    const char* nom;
    QByteArray octets;
  } cas[] = {
      {"tronqué", m.left(m.size() - 3)},
      {"vide", {}},
      {"taille annoncée fausse", remplace(m.size() - 5, QByteArray::fromHex("00000000"))},
      {"état inconnu", remplace(partiel, QByteArray::fromHex("09"))},
      {"positions non croissantes", remplace(second, QByteArray::fromHex("00000000"))},
      {"position hors du total", remplace(second, QByteArray::fromHex("05000000"))},
      {"plus de changements que de blocs", remplace(partiel + 5, QByteArray::fromHex("09000000"))},
      {"total au-delà du cache", remplace(partiel + 1, QByteArray::fromHex("09000000"))},
      {"bloc démesuré", remplace(premier + 4, QByteArray::fromHex("ffffff7f"))},
      {"en-tête démesuré", remplace(0, QByteArray::fromHex("ffffffff"))},
      {"entrées au-delà du cache", remplace(enTete, QByteArray::fromHex("09000000"))},
  };
  const auto sqCache = SqueletteDe(origine);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto cache = FormatterMemoire(origine);
    QByteArray r = "ancien";
    try {
      TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(c.octets, cache.get(), r, *sqCache);
      ADD_FAILURE() << "accepté";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Problème d'intégrité du flux reconstitué"));
    }
    EXPECT_TRUE(r.isEmpty());
  }
}

TEST(SqueletteNetFichier, EmpreinteDuFluxCompletVerifiee)
{
  OptionEmpreinte option(true);
  const QByteArray origine = BaseType().Octets();
  TFichierBaseEssai b = BaseType();
  b.Donnees[3].second[0] ^= 1;
  const Transfert t = Transferer(origine, b.Octets());
  ASSERT_TRUE(t.Accepte);
  // A cache that changed behind the skeleton's back: same sizes, other bytes.
  QByteArray abime = origine;
  abime[qsizetype(SqueletteDe(origine)->GetElement(2)->FDebut) + 40] ^= 1;
  auto cache = FormatterMemoire(abime);
  QByteArray r;
  EXPECT_THROW(
      TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(t.Minimal, cache.get(), r, *SqueletteDe(origine)),
      Exception);
  // Without the digest the same fault goes through unseen: the flag is what asks for the check.
  OptionEmpreinte sans(false);
  const Transfert u = Transferer(origine, b.Octets());
  auto cache2 = FormatterMemoire(abime);
  EXPECT_NO_THROW(
      TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(u.Minimal, cache2.get(), r, *SqueletteDe(origine)));
  // Left-out names never carry the digest.
  OptionEmpreinte avec(true);
  const Transfert v = Transferer(origine, origine, {QStringLiteral("NOTES")});
  EXPECT_EQ(v.Minimal.back(), '\0');
}
