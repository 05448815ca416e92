// Network table base: options, the wire record's serialiser and container, conversions through the container; and
// the converter dictionary used while older layouts are read.
#include "net/format/CustomNetTable.h"
#include "core/testing/Essais.h"
#include "core/serial/Description.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;

namespace essai_table {

struct TypeNetEssai {
  uint32_t Ident = 0;
  int32_t Valeur = 0;
  QString Nom;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetEssai, (Ident)(Valeur)(Nom))

// The in-memory record: the wire one with its number in place of its ident.
struct TypeEssai {
  uint32_t Numero = 0;
  int32_t Valeur = 0;
  QString Nom;
};

} // namespace essai_table

using namespace essai_table;

namespace {

class TNetTableEssai : public TCustomNetTable {
  KOL_SERIALISABLE(TNetTableEssai, TCustomNetTable)
  TNetTableEssai(const TypeOptionsNetTable& options, const TypeVersion& version = {}, int32_t nombre = 0)
      : TCustomNetTable(nullptr, version, nombre, QStringLiteral("ESSAI")), FOptionsVoulues(options)
  {}
  void Options(TypeOptionsNetTable& options) override { options = FOptionsVoulues; }
  void CreerSerialisateurEnregistrement(const TypeOptionsNetTable& options,
                                        IPtr<ISerialisateurParametre>& serialisateur) override
  {
    serialisateur = CreerSerialisateurParType(InfoTypeDe<TypeNetEssai>(), 12, options.data());
  }
  void ConvertirVersMemoire(const void* reseau, void* memoire, IPtr<IResultat>& erreur, TypeNetCommande) override
  {
    erreur.reset();
    const auto& r = *static_cast<const TypeNetEssai*>(reseau);
    auto& m = *static_cast<TypeEssai*>(memoire);
    m.Numero = r.Ident - 100;
    m.Valeur = r.Valeur;
    m.Nom = r.Nom;
  }
  void ConvertirVersReseau(const void* memoire, void* reseau, IPtr<IResultat>& erreur, uint32_t, uint8_t) override
  {
    erreur.reset();
    const auto& m = *static_cast<const TypeEssai*>(memoire);
    auto& r = *static_cast<TypeNetEssai*>(reseau);
    // The container gave its value up first: nothing of an earlier record is left.
    EXPECT_EQ(r.Ident, 0u);
    EXPECT_TRUE(r.Nom.isEmpty());
    r.Ident = m.Numero + 100;
    r.Valeur = m.Valeur;
    r.Nom = m.Nom;
  }
  int32_t NombreArticles() override { return 0; }
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }

private:
  TypeOptionsNetTable FOptionsVoulues;
};

// Of a class that does not override Options.
class TNetTableParDefaut : public TNetTableEssai {
public:
  TNetTableParDefaut() : TNetTableEssai({}) {}
  void Options(TypeOptionsNetTable& options) override { TCustomNetTable::Options(options); }
};

QByteArray EcrireConteneur(TCustomNetTable& table)
{
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  table.SerialisateurEnregistrement()->EcrireValeur(table.ConteneurEnregistrement(), f.get(), false);
  return static_cast<QBuffer*>(f->Flux())->data();
}

void LireConteneur(TCustomNetTable& table, const QByteArray& octets)
{
  QByteArray copie = octets;
  QBuffer flux(&copie);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  table.SerialisateurEnregistrement()->LireValeur(table.ConteneurEnregistrement(), f.get(), false);
  EXPECT_TRUE(f->Flux()->atEnd());
}

TEST(CustomNetTable, OptionsParDefautEtVersion)
{
  TNetTableParDefaut table;
  EXPECT_EQ(table.OptionsTable(), (TypeOptionsNetTable{0, 1, 1, 0}));
  EXPECT_EQ(table.Nom(), QStringLiteral("ESSAI"));
  EXPECT_EQ(table.ConteneurEnregistrement()->FNom, QStringLiteral("TNetTableEssai"));

  TNetTableEssai coupee({0, 1, 1, 0}, TypeVersion::Creer({12, 3, 4, 5}), 3);
  EXPECT_EQ(coupee.Version().EnChaine(), QStringLiteral("12.3.4"));
}

// Byte 2 chooses the record's stored form: typed field by field, or the record's size in raw bytes.
TEST(CustomNetTable, SerialiseurSelonLOption)
{
  struct Cas {
    const char* nom;
    TypeOptionsNetTable options;
    bool type;
  };
  for (const Cas& c : {Cas{"typé", {0, 1, 1, 0}, true}, Cas{"brut", {0, 0, 0, 1}, false}}) {
    SCOPED_TRACE(c.nom);
    TNetTableEssai table(c.options);
    EXPECT_EQ(table.OptionsTable(), c.options);
    ISerialisateurParametre* s = table.SerialisateurEnregistrement();
    EXPECT_EQ(dynamic_cast<TSerialisateurParametreRecord*>(s) != nullptr, c.type);
    EXPECT_EQ(dynamic_cast<TSerialisateurParametreRaw*>(s) != nullptr, !c.type);
    EXPECT_EQ(table.TailleEnregistrement(), 12);
    if (!c.type) {
      // Raw: exactly the record's size, whatever it holds.
      EXPECT_EQ(EcrireConteneur(table).size(), 12);
    }
  }
}

TEST(CustomNetTable, AllerRetourParLeConteneur)
{
  TNetTableEssai ecrivain({0, 1, 1, 0});
  IPtr<IResultat> erreur;
  const TypeEssai premier{7, -3, QStringLiteral("Éléonore")};
  ecrivain.ConvertirVersConteneur(&premier, erreur, 7, 1);
  EXPECT_FALSE(erreur);
  // A second record replaces the first one (the conversion checks the container was emptied).
  const TypeEssai article{5, 42, QStringLiteral("Zoé")};
  ecrivain.ConvertirVersConteneur(&article, erreur, 5, 1);
  const QByteArray octets = EcrireConteneur(ecrivain);

  Possede<TBinaryFormatter> attendu(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  attendu->Write(uint32_t(105));
  attendu->Write(int32_t(42));
  attendu->Write(QStringLiteral("Zoé"));
  EXPECT_EQ(octets, static_cast<QBuffer*>(attendu->Flux())->data());

  TNetTableEssai lecteur({0, 1, 1, 0});
  LireConteneur(lecteur, octets);
  TypeEssai lu;
  lecteur.ConvertirDepuisConteneur(&lu, erreur, TypeNetCommande::C);
  EXPECT_EQ(lu.Numero, 5u);
  EXPECT_EQ(lu.Valeur, 42);
  EXPECT_EQ(lu.Nom, QStringLiteral("Zoé"));
}

// ---- converters ----

struct TJournal {
  QStringList appels;
};

class TConvertisseurEssai : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  KOL_CLASSE(TConvertisseurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
  TConvertisseurEssai(TJournal& journal, QString nom, bool echoue, bool liberationAutomatique = false)
      : TObjetInterfacable(liberationAutomatique), FJournal(journal), FNom(std::move(nom)), FEchoue(echoue)
  {}
  void TraiterApresLecture() override
  {
    FJournal.appels << FNom;
    if (FEchoue) throw Exception(QStringLiteral("échec"));
  }

private:
  TJournal& FJournal;
  QString FNom;
  bool FEchoue;
};

// Answers no interface of the dictionary.
class TConvertisseurNu : public TObjetInterfacable {
  KOL_CLASSE(TConvertisseurNu, TObjetInterfacable)
  TConvertisseurNu() = default;
};

TEST(DictionnaireConvertisseurs, TranslationsCardinales)
{
  TDictionnaireConvertisseurs d;
  d.AjouterTranslateurCardinal(QStringLiteral("Salles"));
  d.AjouterTranslation(QStringLiteral("Salles"), 0, 9);
  d.AjouterTranslation(QStringLiteral("Salles"), 3, 30);
  struct Cas {
    uint32_t ancienne, nouvelle;
  };
  // 0 stays 0 even once added; a value never added gives 0.
  for (const Cas& c : {Cas{0, 0}, Cas{3, 30}, Cas{4, 0}})
    EXPECT_EQ(d.Translater(QStringLiteral("Salles"), c.ancienne), c.nouvelle) << c.ancienne;
  EXPECT_EQ(MessageDe<EListError>([&] { d.AjouterTranslation(QStringLiteral("Salles"), 3, 31); }),
            QStringLiteral("Doublons non autorisés"));
  EXPECT_EQ(d.Translater(QStringLiteral("Salles"), 3), 30u);
  // Names are compared exactly.
  EXPECT_EQ(d.Get(QStringLiteral("salles")), nullptr);
  EXPECT_NE(d.Get(QStringLiteral("Salles")), nullptr);
}

TEST(DictionnaireConvertisseurs, NomsInconnusEtDoublons)
{
  TDictionnaireConvertisseurs d;
  EXPECT_EQ(d.Get(QStringLiteral("Absent")), nullptr);
  EXPECT_EQ(MessageDe<EListError>([&] { d.Translater(QStringLiteral("Absent"), 1); }),
            QStringLiteral("Elément introuvable"));
  EXPECT_EQ(MessageDe<EListError>([&] { d.AjouterTranslation(QStringLiteral("Absent"), 1, 2); }),
            QStringLiteral("Elément introuvable"));

  d.AjouterTranslateurCardinal(QStringLiteral("Matieres"));
  // The refused converter is freed all the same (the sanitizer build checks it).
  EXPECT_EQ(
      MessageDe<EListError>([&] { d.AjouterTranslateur(QStringLiteral("Matieres"), Nouveau<TConvertisseurNu>()); }),
      QStringLiteral("Doublons non autorisés"));

  // A converter that translates nothing: adding is ignored and translating gives 0.
  d.AjouterTranslateur(QStringLiteral("Nu"), Nouveau<TConvertisseurNu>());
  d.AjouterTranslation(QStringLiteral("Nu"), 1, 2);
  EXPECT_EQ(d.Translater(QStringLiteral("Nu"), 1), 0u);
}

TEST(DictionnaireConvertisseurs, EtapesApresLectureDansLOrdre)
{
  TJournal journal;
  {
    TDictionnaireConvertisseurs d;
    d.AjouterTranslateur(QStringLiteral("B"), Nouveau<TConvertisseurEssai>(journal, QStringLiteral("B"), false));
    d.AjouterTranslateurCardinal(QStringLiteral("Cardinal"));
    d.AjouterTranslateur(QStringLiteral("A"), Nouveau<TConvertisseurEssai>(journal, QStringLiteral("A"), true));
    d.AjouterTranslateur(QStringLiteral("C"), Nouveau<TConvertisseurEssai>(journal, QStringLiteral("C"), false));
    // A self-releasing converter is owned all the same: asking it for its interfaces does not free it.
    d.AjouterTranslateur(QStringLiteral("D"), Nouveau<TConvertisseurEssai>(journal, QStringLiteral("D"), false, true));
    EXPECT_EQ(d.ListeConvertisseursPostLecture().Count(), 4);
    d.TraiterPostLecture();
    // In the order of addition; A's failure stops nothing; the cardinal translator has no step.
    EXPECT_EQ(journal.appels, (QStringList{"B", "A", "C", "D"}));
    d.TraiterPostLecture();
    EXPECT_EQ(journal.appels.size(), 8);
  }
}

} // namespace
