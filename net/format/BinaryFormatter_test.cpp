#include "core/testing/Essais.h"
#include "core/object/Extensions.h"
#include "core/serial/FSModeRequete.h"
#include "core/serial/FSTraceInfoInvocation.h"
#include "net/format/BinaryFormatter.h"
#include "net/testing/LectureFuzz.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace kol;

namespace {

enum class TCouleur : uint16_t { Rouge, Vert, Bleu, Noir };
const TInfoType InfoCouleur = InfoTypeEnumeration<TCouleur>("TCouleur", 0, 3);

TInfoType OrdinalEssai(int64_t min, int64_t max)
{
  TInfoType t;
  t.Genre = TGenreType::tkInteger;
  t.Nom = "TElement";
  t.Taille = 1;
  t.Ordinal = TTypeOrdinal::otUByte;
  t.Min = min;
  t.Max = max;
  return t;
}
const TInfoType Element0_7 = OrdinalEssai(0, 7), Element3_12 = OrdinalEssai(3, 12), Element8_15 = OrdinalEssai(8, 15);
const TInfoType Ensemble0_7 = InfoTypeEnsemble("TEnsemble0_7", &Element0_7);
const TInfoType Ensemble3_12 = InfoTypeEnsemble("TEnsemble3_12", &Element3_12);
const TInfoType Ensemble8_15 = InfoTypeEnsemble("TEnsemble8_15", &Element8_15);

// A formatter of either kind over its own memory stream.
Possede<TBinaryFormatter> Creer(bool avecTaille, bool lever = true, const QByteArray& octets = {})
{
  TBinaryFormatter* f = avecTaille ? Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, lever)
                                   : Nouveau<TBinaryFormatter>(TEncodage::UTF8, lever);
  if (!octets.isEmpty()) {
    f->Flux()->write(octets);
    f->Flux()->seek(0);
  }
  return Possede<TBinaryFormatter>(f);
}

QByteArray Contenu(TBinaryFormatter& f)
{
  return static_cast<QBuffer*>(f.Flux())->data();
}

QByteArray Hex(const char* h)
{
  return QByteArray::fromHex(h); // spaces are skipped
}

// One value kind: how to write it, how to read it back and check it, its plain and sized bytes.
struct CasOctets {
  const char* nom;
  std::function<int32_t(IBinaryFormatter&)> ecrire;
  std::function<int32_t(IBinaryFormatter&, bool& egal)> relire;
  const char* simple;
  const char* avecTaille;
};

template <class T>
CasOctets Valeur(const char* nom, T v, const char* simple, const char* avecTaille)
{
  return {nom, [v](IBinaryFormatter& f) { return f.Write(v); },
          [v](IBinaryFormatter& f, bool& egal) {
            T lu{};
            const int32_t r = f.Read(lu);
            egal = lu == v;
            return r;
          },
          simple, avecTaille};
}

template <class T>
CasOctets ParType(const char* nom, T v, const TInfoType* info, const char* simple, const char* avecTaille)
{
  return {nom, [v, info](IBinaryFormatter& f) { return f.Write(&v, *info); },
          [v, info](IBinaryFormatter& f, bool& egal) {
            T lu{};
            const int32_t r = f.Read(&lu, *info);
            egal = lu == v;
            return r;
          },
          simple, avecTaille};
}

const TGUID GuidEssai = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}");

std::vector<CasOctets> CasDeValeurs()
{
  QByteArray flux3 = Hex("010203");
  return {
      Valeur("Boolean", true, "01", "01000000 01"),
      Valeur("Char", QChar(0x00E9), "E900", "02000000 E900"),
      Valeur("ShortInt", int8_t(-2), "FE", "01000000 FE"),
      Valeur("SmallInt", int16_t(-2), "FEFF", "02000000 FEFF"),
      Valeur("LongInt", int32_t(0x12345678), "78563412", "04000000 78563412"),
      Valeur("Int64", int64_t(0x0102030405060708), "0807060504030201", "08000000 0807060504030201"),
      Valeur("Byte", uint8_t(200), "C8", "01000000 C8"),
      Valeur("Word", uint16_t(0xBEEF), "EFBE", "02000000 EFBE"),
      Valeur("LongWord", uint32_t(0xDEADBEEF), "EFBEADDE", "04000000 EFBEADDE"),
      Valeur("Single", 1.0f, "0000803F", "04000000 0000803F"),
      Valeur("Double", -2.5, "00000000000004C0", "08000000 00000000000004C0"),
      Valeur("Extended", TExtended(1.0L), "0000000000000080FF3F", "0A000000 0000000000000080FF3F"),
      Valeur("TDateTime", TDateTime(2.5), "0000000000000440", "08000000 0000000000000440"),
      Valeur("TGUID", GuidEssai, "33221100 5544 7766 8899AABBCCDDEEFF", "10000000 33221100 5544 7766 8899AABBCCDDEEFF"),
      Valeur("chaine vide", QString(), "00000000", "00000000"),
      Valeur("chaine accentuee", QStringLiteral("é"), "02000000 C3A9", "02000000 C3A9"),
      Valeur("classe", TObject::Classe(), "07000000 544F424A454354", "07000000 544F424A454354"),
      Valeur("classe nil", TClasse(nullptr), "03000000 4E494C", "03000000 4E494C"),
      {"tampon", [](IBinaryFormatter& f) { return f.Write(static_cast<const void*>("\xAA\xBB"), 2); },
       [](IBinaryFormatter& f, bool& egal) {
         char b[2] = {};
         const int32_t r = f.Read(static_cast<void*>(b), 2);
         egal = b[0] == '\xAA' && b[1] == '\xBB';
         return r;
       },
       "AABB", "02000000 AABB"},
      {"flux",
       [flux3](IBinaryFormatter& f) {
         QByteArray d = flux3;
         QBuffer b(&d);
         b.open(QIODevice::ReadOnly);
         return f.Write(static_cast<QIODevice*>(&b));
       },
       [flux3](IBinaryFormatter& f, bool& egal) {
         QBuffer b;
         b.open(QIODevice::ReadWrite);
         const int32_t r = f.Read(static_cast<QIODevice*>(&b));
         egal = b.data() == flux3;
         return r;
       },
       "03000000 010203", "03000000 010203"},
      ParType("Boolean par type", true, InfoTypeDe<bool>(), "01000000", "04000000 01000000"),
      ParType("enumeration sur 2 octets", TCouleur::Noir, &InfoCouleur, "03000000", "04000000 03000000"),
      ParType("LongInt par type", int32_t(-1), InfoTypeDe<int32_t>(), "FFFFFFFF", "04000000 FFFFFFFF"),
      ParType("SmallInt par type", int16_t(-1), InfoTypeDe<int16_t>(), "FFFF", "02000000 FFFF"),
      ParType("Int64 par type", int64_t(-1), InfoTypeDe<int64_t>(), "FFFFFFFFFFFFFFFF", "08000000 FFFFFFFFFFFFFFFF"),
      ParType("chaine par type", QStringLiteral("ab"), InfoTypeDe<QString>(), "02000000 6162", "02000000 6162"),
      ParType("ensemble 0..7", uint8_t(0x0A), &Ensemble0_7, "0A", "01000000 0A"),
      ParType("ensemble 3..12", uint16_t(0x1008), &Ensemble3_12, "0810", "02000000 0810"),
      ParType("ensemble 8..15", uint8_t(0x01), &Ensemble8_15, "01", "01000000 01"),
      ParType("tableau dynamique", std::vector<int16_t>{1, -1}, InfoTypeDe<std::vector<int16_t>>(),
              "02000000 0100 FFFF", "04000000 02000000 02000000 0100 02000000 FFFF"),
      ParType("tableau vide", std::vector<QString>{}, InfoTypeDe<std::vector<QString>>(), "00000000",
              "04000000 00000000"),
      {"objet nil",
       [](IBinaryFormatter& f) {
         f.EcrireObjet(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
         return 7;
       },
       [](IBinaryFormatter& f, bool& egal) {
         IPtr<IInterface> o;
         f.LireObjet(TFSComplet::Classe(), o);
         egal = !o;
         return 7;
       },
       "03000000 4E494C", "03000000 4E494C"},
  };
}

} // namespace

TEST(BinaryFormatter, OctetsDeChaqueGenreDeValeur)
{
  for (const CasOctets& c : CasDeValeurs()) {
    for (bool avecTaille : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (avecTaille ? " (avec taille)" : " (simple)"));
      const QByteArray attendu = Hex(avecTaille ? c.avecTaille : c.simple);
      auto e = Creer(avecTaille);
      EXPECT_EQ(c.ecrire(*e), attendu.size());
      EXPECT_EQ(Contenu(*e).toHex(' '), attendu.toHex(' '));

      auto l = Creer(avecTaille, true, attendu);
      bool egal = false;
      EXPECT_EQ(c.relire(*l, egal), attendu.size());
      EXPECT_TRUE(egal);
      EXPECT_EQ(l->OctetsRestants(), 0);
    }
  }
}

TEST(BinaryFormatter, LecturesCourtesEchouentSelonLeverExceptions)
{
  for (bool avecTaille : {false, true}) {
    auto f = Creer(avecTaille, true, Hex(avecTaille ? "04000000 0102" : "0102"));
    int32_t v = 7;
    EXPECT_THROW(f->Read(v), EReadError);
    auto g = Creer(avecTaille, false, Hex(avecTaille ? "04000000 0102" : "0102"));
    EXPECT_EQ(g->Read(v), -1);
    EXPECT_EQ(v, 7);
  }
}

// Counts and sizes come from outside bytes: none may exceed what is left.
TEST(BinaryFormatter, UneLongueurPlusGrandeQueLeResteEstUneErreurDeLecture)
{
  struct Cas {
    const char* nom;
    const char* octets;
    std::function<int32_t(IBinaryFormatter&)> lire;
  };
  const std::vector<Cas> cas = {
      {"chaine", "FFFFFFFF 41",
       [](IBinaryFormatter& f) {
         QString s;
         return f.Read(s);
       }},
      {"flux", "05000000 4142",
       [](IBinaryFormatter& f) {
         QBuffer b;
         b.open(QIODevice::ReadWrite);
         return f.Read(static_cast<QIODevice*>(&b));
       }},
      {"tableau", "FFFFFF7F 01",
       [](IBinaryFormatter& f) {
         std::vector<int8_t> t;
         return f.Read(&t, *InfoTypeDe<std::vector<int8_t>>());
       }},
      {"tableau negatif", "FFFFFFFF",
       [](IBinaryFormatter& f) {
         std::vector<int8_t> t;
         return f.Read(&t, *InfoTypeDe<std::vector<int8_t>>());
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto f = Creer(false, true, Hex(c.octets));
    try {
      c.lire(*f);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
    auto g = Creer(false, false, Hex(c.octets));
    EXPECT_EQ(c.lire(*g), -1);
  }
}

TEST(BinaryFormatterWithSize, UneTailleDifferenteSauteLaValeurOuLeve)
{
  const QByteArray octets = Hex("04000000 78563412 02000000 3412");
  auto f = Creer(true, false, octets);
  uint16_t w = 9;
  EXPECT_EQ(f->Read(w), -1);
  EXPECT_EQ(w, 9);
  EXPECT_EQ(f->Flux()->pos(), 8); // after the stored value
  EXPECT_EQ(f->Read(w), 6);
  EXPECT_EQ(w, 0x1234);

  auto g = Creer(true, true, octets);
  EXPECT_THROW(g->Read(w), EReadError);

  // A stored size beyond the stream: nothing to skip.
  auto h = Creer(true, false, Hex("FFFFFF00 01"));
  EXPECT_EQ(h->Read(w), -1);
}

TEST(BinaryFormatterWithSize, BlocsImbriques)
{
  auto f = Creer(true);
  EXPECT_EQ(f->FermerBlocEcriture(), -1);
  EXPECT_EQ(f->FermerBlocLecture(), -1);
  EXPECT_EQ(f->OuvrirBlocEcriture("externe"), 0);
  f->Write(uint8_t(1));
  EXPECT_EQ(f->OuvrirBlocEcriture("interne"), 0);
  f->Write(uint8_t(2));
  EXPECT_EQ(f->FermerBlocEcriture(), 4 + 5);
  EXPECT_EQ(f->FermerBlocEcriture(), 4 + 5 + 9);
  EXPECT_EQ(static_cast<TBinaryFormatterWithSize&>(*f).Profondeur(), 0);
  const QByteArray attendu = Hex("0E000000 01000000 01 05000000 01000000 02");
  EXPECT_EQ(Contenu(*f).toHex(' '), attendu.toHex(' '));

  // The buffers are reused: a second block at the same depth starts empty.
  auto g = Creer(true, true, attendu + Hex("05000000 01000000 03"));
  uint8_t v = 0;
  EXPECT_EQ(g->OuvrirBlocLecture("externe"), 4 + 14);
  EXPECT_EQ(g->Read(v), 5);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(g->OuvrirBlocLecture("interne"), 4 + 5);
  EXPECT_EQ(g->Read(v), 5);
  EXPECT_EQ(v, 2);
  EXPECT_THROW(g->Read(v), EReadError); // the block is exhausted
  EXPECT_EQ(g->FermerBlocLecture(), 0);
  EXPECT_EQ(g->FermerBlocLecture(), 0);
  EXPECT_EQ(g->OuvrirBlocLecture("autre"), 4 + 5);
  EXPECT_EQ(g->Read(v), 5);
  EXPECT_EQ(v, 3);

  // The plain formatter writes no block.
  auto p = Creer(false);
  EXPECT_EQ(p->OuvrirBlocEcriture("x"), 0);
  EXPECT_EQ(p->FermerBlocEcriture(), 0);
  EXPECT_TRUE(Contenu(*p).isEmpty());
}

TEST(BinaryFormatterWithSize, ImbricationBornee)
{
  // Each level announces the rest of the input as its block.
  QByteArray octets;
  for (int i = 0; i < TBinaryFormatter::ProfondeurMaximale + 1; ++i) {
    QByteArray n(4, 0);
    qToLittleEndian(uint32_t(octets.size()), n.data());
    octets = n + octets;
  }
  auto f = Creer(true, false, octets);
  int ouverts = 0;
  while (f->OuvrirBlocLecture("x") >= 0) ++ouverts;
  EXPECT_EQ(ouverts, TBinaryFormatter::ProfondeurMaximale);
  auto g = Creer(true, true, octets);
  EXPECT_THROW(
      {
        for (;;) g->OuvrirBlocLecture("x");
      },
      EReadError);
}

TEST(BinaryFormatter, EnumerationsEtEnsemblesHorsBornes)
{
  for (bool lever : {true, false}) {
    auto f = Creer(false, lever, Hex("04000000"));
    TCouleur c = TCouleur::Vert;
    EXPECT_THROW(f->Read(&c, InfoCouleur), ERangeError); // whatever LeverExceptions says
    EXPECT_EQ(c, TCouleur::Vert);
    auto g = Creer(false, lever, Hex("0100"));
    uint16_t e = 0;
    EXPECT_THROW(g->Read(&e, Ensemble3_12), ERangeError); // bit 0 of byte 0 is below 3
    EXPECT_EQ(e, 0);
  }
  auto f = Creer(false, true);
  const auto hors = TCouleur(4);
  EXPECT_THROW(f->Write(&hors, InfoCouleur), ERangeError);
  const uint16_t parasite = 0x2000; // element 13 in 3..12
  EXPECT_THROW(f->Write(&parasite, Ensemble3_12), ERangeError);
  EXPECT_TRUE(Contenu(*f).isEmpty());
  auto g = Creer(false, false);
  EXPECT_EQ(g->Write(&parasite, Ensemble3_12), 2); // not checked without LeverExceptions
}

TEST(BinaryFormatter, GenresNonGeres)
{
  auto f = Creer(false);
  TInfoType record;
  record.Genre = TGenreType::tkRecord;
  int x = 0;
  try {
    f->Write(&x, record);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord"));
  }
  try {
    f->Read(&x, record);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord"));
  }
  TInfoType monnaie;
  monnaie.Genre = TGenreType::tkFloat;
  monnaie.Flottant = TTypeFlottant::ftCurr;
  int64_t m = 5;
  EXPECT_EQ(f->Write(&m, monnaie), 0);
  TInfoType tableau;
  tableau.Genre = TGenreType::tkDynArray;
  tableau.Nom = "TTableauOpaque";
  try {
    f->Write(&x, tableau);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral(
                  "Les éléments d'un tableau de type TTableauOpaque n'ont pas d'informations de type à l'exécution"));
  }
  EXPECT_TRUE(Contenu(*f).isEmpty());
}

TEST(BinaryFormatter, ChaineAnsi)
{
  TBinaryFormatter* f = Nouveau<TBinaryFormatter>(TEncodage::Ansi, true);
  Possede<TBinaryFormatter> garde(f);
  f->Write(QStringLiteral("é€"));
  EXPECT_EQ(Contenu(*f).toHex(' '), Hex("02000000 E980").toHex(' '));
  f->Flux()->seek(0);
  QString s;
  EXPECT_EQ(f->Read(s), 6);
  EXPECT_EQ(s, QStringLiteral("é€"));
}

// ---- objects

namespace {

int g_instances = 0;
int g_lectures = 0;

class TObjetEssai : public TObjetInterfacable,
                    public virtual IAvecMetaInfoClasse,
                    public virtual IFSComplet,
                    public virtual IFSTraceInfoInvocation {
  KOL_CLASSE(TObjetEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAvecMetaInfoClasse, IFSComplet, IFSTraceInfoInvocation)
  explicit TObjetEssai(bool a = false) : TObjetInterfacable(a) { ++g_instances; }
  ~TObjetEssai() override { --g_instances; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(ClassType()); }
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->Write(Valeur); }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override
  {
    ++g_lectures;
    f->Read(Valeur);
  }
  void TracerInfoInvocation(IFormatter* f, TypeClasseFormatSerialisation) override
  {
    f->Write(QStringLiteral("trace"));
  }
  int32_t Valeur = 0;
};

class TAutreEssai : public TObjetInterfacable {
  KOL_CLASSE(TAutreEssai, TObjetInterfacable)
  explicit TAutreEssai(bool a = false) : TObjetInterfacable(a) { ++g_instances; }
  ~TAutreEssai() override { --g_instances; }
};

template <class C>
class TInstanciateurEssai : public TCustomInstanciateur {
public:
  TInstanciateurEssai() : TCustomInstanciateur(C::Classe()) {}
  TObject* Instancier() override { return Nouveau<C>(false); }
};

template <class C>
void Declarer()
{
  IPtr<IMetaInfoClasse> mc = TSingletonMetaInfo::GetMetaInfoClasse(C::Classe());
  if (!Supports<IInstanciateur>(mc))
    mc->AjouterExtension(IInstanciateur::IID, static_cast<IInstanciateur*>(Nouveau<TInstanciateurEssai<C>>()));
}

class Objets : public ::testing::Test {
protected:
  void SetUp() override
  {
    Declarer<TObjetEssai>();
    Declarer<TAutreEssai>();
    g_instances = g_lectures = 0;
  }
  void TearDown() override { EXPECT_EQ(g_instances, 0); }
};

} // namespace

TEST_F(Objets, AllerRetourDansLesDeuxFormatters)
{
  for (bool avecTaille : {false, true}) {
    auto f = Creer(avecTaille);
    TObjetEssai* o = Nouveau<TObjetEssai>(false);
    o->Valeur = 42;
    f->EcrireObjet(static_cast<TObject*>(o), TFSComplet::Classe());
    o->Free();
    const QByteArray octets = Contenu(*f);
    EXPECT_EQ(octets.toHex(' '),
              (Hex("0B000000") + "TOBJETESSAI" + Hex(avecTaille ? "04000000 2A000000" : "2A000000")).toHex(' '));

    auto l = Creer(avecTaille, true, octets);
    IPtr<IInterface> lu;
    l->LireObjet(TFSComplet::Classe(), lu, TObjetEssai::Classe());
    auto* essai = dynamic_cast<TObjetEssai*>(lu.get());
    ASSERT_TRUE(essai);
    EXPECT_EQ(essai->Valeur, 42);
    lu.reset(); // the interface form hands the object over to its references
    EXPECT_EQ(g_instances, 0);

    auto p = Creer(avecTaille, true, octets);
    Possede<TObject> plain(p->LireObjet(TFSComplet::Classe()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(static_cast<TObjetEssai*>(plain.get())->Valeur, 42);
  }
}

TEST_F(Objets, FormatsDeSerialisation)
{
  auto complet = Creer(false);
  auto requete = Creer(false);
  auto trace = Creer(false);
  IPtr<IInterface> o = NouvelleInterface<IInterface, TObjetEssai>(true);
  complet->EcrireObjet(o.get(), TFSComplet::Classe());
  requete->EcrireObjet(o.get(), TFSModeRequete::Classe()); // no IFSModeRequete: the complete form
  trace->EcrireObjet(o.get(), TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(Contenu(*requete), Contenu(*complet));
  EXPECT_TRUE(Contenu(*trace).endsWith("trace"));

  // The trace format reads nothing back, even from an object that has the interface.
  auto l = Creer(false, true, Contenu(*complet));
  IPtr<IInterface> lu;
  l->LireObjet(TFSTraceInfoInvocation::Classe(), lu);
  ASSERT_TRUE(lu);
  EXPECT_EQ(g_lectures, 0);
  EXPECT_EQ(l->OctetsRestants(), 4);
}

TEST_F(Objets, ObjetSansMetaInfoNEcritRien)
{
  auto f = Creer(false);
  TAutreEssai* a = Nouveau<TAutreEssai>(false);
  f->EcrireObjet(static_cast<TObject*>(a), TFSComplet::Classe());
  a->Free();
  EXPECT_TRUE(Contenu(*f).isEmpty());
}

TEST_F(Objets, NomInconnu)
{
  auto f = Creer(false, true, Hex("07000000") + "TINCONN");
  try {
    IPtr<IInterface> o;
    f->LireObjet(TFSComplet::Classe(), o);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Les méta-informations de nom \"TINCONN\" sont incomplètes ou manquantes."));
  }
}

// A name read from the stream makes an object only of the class the reader expects.
TEST_F(Objets, ClasseInattendueRefuseeAvantCreation)
{
  const QByteArray octets = Hex("0B000000") + "TAUTREESSAI";
  auto f = Creer(false, true, octets);
  IPtr<IInterface> o;
  EXPECT_THROW(f->LireObjet(TFSComplet::Classe(), o, TObjetEssai::Classe()), EReadError);
  EXPECT_FALSE(o);
  auto g = Creer(false, true, octets);
  Possede<TObject> autre(g->LireObjet(TFSComplet::Classe(), TObjetInterfacable::Classe()));
  EXPECT_TRUE(autre);
  autre.reset();
  EXPECT_EQ(g_instances, 0);
}

// Inputs that once broke a reader stay as cases.
TEST(BinaryFormatterFuzz, RejouerLesEntreesConservees)
{
  int n = 0;
  for (const char* cible : {"lire_objet", "lecture_taillee"}) {
    const auto entrees = essai::EntreesFuzz(cible);
    ASSERT_FALSE(entrees.empty()) << cible;
    for (const essai::TypeEntreeFuzz& e : entrees) {
      SCOPED_TRACE(e.Nom.toStdString());
      const auto* p = reinterpret_cast<const uint8_t*>(e.Octets.constData());
      if (QLatin1String(cible) == QLatin1String("lire_objet"))
        fuzz::LireObjets(p, std::size_t(e.Octets.size()));
      else
        fuzz::LecturesTaillees(p, std::size_t(e.Octets.size()));
      ++n;
    }
  }
  RecordProperty("entrees", n);
}
