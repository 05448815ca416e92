#include "data/tables/forecast/DocumentOrientations.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

const char cOrientationsBonnes[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORIENTATIONS VERSION="3">
  <!-- a comment, and an element the reader does not know -->
  <AUTRE Libelle="x"/>
  <NIVEAU Libelle="3ème">
    <ORIENTATION Libelle="2nde GT" Cycle="l" Nature="Passage">
      <SPECIALITE Libelle="Générale">
        <OPTION Libelle="Latin" Libelle2="" Libelle3="Grec"/>
        <OPTION Libelle="Arts &amp; design" Libelle2="Musique" Libelle3=""/>
      </SPECIALITE>
    </ORIENTATION>
    <ORIENTATION Libelle="CAP" Nature="Apprentissage"/>
  </NIVEAU>
  <NIVEAU Libelle="2nde"/>
</ORIENTATIONS>
)";

} // namespace

TEST(DocumentOrientations, LectureDUnBonDocument)
{
  TypeDocumentOrientations d;
  QString erreur = "x";
  ASSERT_TRUE(LireOrientations(cOrientationsBonnes, d, &erreur));
  EXPECT_EQ(erreur, "");
  EXPECT_EQ(d.Version, "3");
  ASSERT_EQ(d.Niveaux.size(), 2u);
  EXPECT_EQ(d.Niveaux[0].Libelle, "3ème");
  ASSERT_EQ(d.Niveaux[0].Orientations.size(), 2u);
  const TypeOrientationOrientations& o = d.Niveaux[0].Orientations[0];
  EXPECT_EQ(o.Libelle, "2nde GT");
  EXPECT_EQ(o.Cycle, "l");
  EXPECT_EQ(o.Nature, "Passage");
  ASSERT_EQ(o.Specialites.size(), 1u);
  ASSERT_EQ(o.Specialites[0].Options.size(), 2u);
  EXPECT_EQ(o.Specialites[0].Options[0].Libelle2, "");
  EXPECT_EQ(o.Specialites[0].Options[1].Libelle, "Arts & design");
  // an attribute the element lacks is told apart from an empty one
  EXPECT_FALSE(d.Niveaux[0].Orientations[1].Cycle.has_value());
  EXPECT_TRUE(d.Niveaux[1].Orientations.empty());
}

TEST(DocumentOrientations, CycleDeCode)
{
  struct Cas {
    const char* code;
    TypeCycle attendu;
  };
  for (const Cas& k : {Cas{"C", TypeCycle::CycleCourt}, Cas{"c", TypeCycle::CycleCourt}, Cas{"L", TypeCycle::CycleLong},
                       Cas{"Court", TypeCycle::CycleIndetermine}, Cas{"", TypeCycle::CycleIndetermine}}) {
    SCOPED_TRACE(k.code);
    EXPECT_EQ(CycleDeCode(k.code), k.attendu);
  }
}

// Each row: a document from outside that must be refused whole, without reading a file, the network or expanding
// anything.
TEST(DocumentOrientations, DocumentsHostilesRefuses)
{
  const QByteArray niveau = R"(<NIVEAU Libelle="n"/>)";
  QByteArray profond = "<ORIENTATIONS>";
  for (int i = 0; i < 5000; ++i) profond += "<NIVEAU>";
  QByteArray nombreux = "<ORIENTATIONS>";
  for (int i = 0; i <= documentorientations::cNombreMaximalElements; ++i) nombreux += "<NIVEAU/>";
  nombreux += "</ORIENTATIONS>";
  QByteArray enorme =
      "<ORIENTATIONS>" + niveau.repeated(documentorientations::cTailleMaximale / niveau.size()) + "</ORIENTATIONS>";
  struct Cas {
    const char* nom;
    QByteArray octets;
  };
  const Cas cas[] = {
      {"entite externe",
       R"(<?xml version="1.0"?><!DOCTYPE ORIENTATIONS [<!ENTITY x SYSTEM "file:///etc/passwd">]>
          <ORIENTATIONS><NIVEAU Libelle="&x;"/></ORIENTATIONS>)"},
      {"entites en cascade",
       R"(<?xml version="1.0"?><!DOCTYPE ORIENTATIONS [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;">]>
          <ORIENTATIONS><NIVEAU Libelle="&b;&b;&b;"/></ORIENTATIONS>)"},
      {"DTD externe",
       R"(<?xml version="1.0"?><!DOCTYPE ORIENTATIONS SYSTEM "http://127.0.0.1:9/o.dtd"><ORIENTATIONS/>)"},
      {"entite non declaree", R"(<ORIENTATIONS><NIVEAU Libelle="&x;"/></ORIENTATIONS>)"},
      {"profond", profond},
      {"trop d'elements", nombreux},
      {"trop grand", enorme},
      {"mal forme", "<ORIENTATIONS><NIVEAU></ORIENTATIONS>"},
      {"autre racine", "<ORIENTATION/>"},
      {"vide", ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TypeDocumentOrientations d;
    d.Version = "avant";
    QString erreur;
    EXPECT_FALSE(LireOrientations(k.octets, d, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(d.Niveaux.empty());
    EXPECT_EQ(d.Version, "");
  }
}

} // namespace kol::data_test
