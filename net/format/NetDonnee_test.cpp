#include "net/format/NetDonnee.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/format/BinaryFormatter.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

using namespace kol;

namespace {

// A data object whose steps fail on demand and record the order they ran in.
class TDonneeEssai : public TCustomNetDonnee {
public:
  TDonneeEssai(TObject* proprietaire, const QString& nom) : TCustomNetDonnee(proprietaire, nom) {}
  std::set<QString> echecs;
  QStringList ordre;
  int debuts = 0, fins = 0;
  QString nomVuALaDestruction;

  void Etape(const QString& nom, IPtr<IResultat>& erreur)
  {
    ordre << nom;
    erreur.reset();
    if (echecs.count(nom))
      erreur = IPtr<IResultat>(static_cast<IResultat*>(Nouveau<TErreur>(nom + QStringLiteral(" a échoué"))));
  }
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { Etape(QStringLiteral("LireEntete"), e); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& e) override { Etape(QStringLiteral("Lire"), e); }
  void AvantLecture(IPtr<IResultat>& e) override { Etape(QStringLiteral("AvantLecture"), e); }
  void ApresLecture(IPtr<IResultat>& e) override { Etape(QStringLiteral("ApresLecture"), e); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { Etape(QStringLiteral("EcrireEntete"), e); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& e) override { Etape(QStringLiteral("Ecrire"), e); }
  void AvantEcriture(IPtr<IResultat>& e) override { Etape(QStringLiteral("AvantEcriture"), e); }
  void ApresEcriture(IPtr<IResultat>& e) override { Etape(QStringLiteral("ApresEcriture"), e); }
  void DebutEnvoiPartiel() override { ++debuts; }
  void FinEnvoiPartiel() override { ++fins; }
};

QStringList Textes(const IPtr<IResultat>& r)
{
  QStringList t;
  for (const auto& s : r->SousResultats()) t << s->Message();
  return t;
}

} // namespace

TEST(NetDonnee, EcritureEtLectureRassemblentLesErreurs)
{
  struct Cas {
    const char* nom;
    bool lecture;
    std::set<QString> echecs;
    QStringList sousErreurs; // empty: no exception
  };
  const Cas cas[] = {
      {"ecriture sans erreur", false, {}, {}},
      {"lecture sans erreur", true, {}, {}},
      {"seule ApresLecture echoue", true, {"ApresLecture"}, {"ApresLecture a échoué"}},
      {"deux etapes d'ecriture", false, {"AvantEcriture", "Ecrire"}, {"AvantEcriture a échoué", "Ecrire a échoué"}},
      {"toutes les etapes de lecture",
       true,
       {"AvantLecture", "LireEntete", "Lire", "ApresLecture"},
       {"AvantLecture a échoué", "LireEntete a échoué", "Lire a échoué", "ApresLecture a échoué"}},
  };
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  for (const Cas& c : cas) {
    TDonneeEssai d(nullptr, QStringLiteral("ELEVES"));
    d.echecs = c.echecs;
    IPtr<IResultat> r;
    try {
      if (c.lecture)
        d.Deserialiser(f.get(), nullptr);
      else
        d.Serialiser(f.get(), nullptr);
    } catch (const EExceptionDeserializationNetDonnee& e) {
      EXPECT_TRUE(c.lecture) << c.nom;
      r = const_cast<EExceptionDeserializationNetDonnee&>(e).GetResultat();
    } catch (const EExceptionSerializationNetDonnee& e) {
      EXPECT_FALSE(c.lecture) << c.nom;
      r = const_cast<EExceptionSerializationNetDonnee&>(e).GetResultat();
    }
    const QStringList ordre = c.lecture ? QStringList{"AvantLecture", "LireEntete", "Lire", "ApresLecture"}
                                        : QStringList{"AvantEcriture", "EcrireEntete", "Ecrire", "ApresEcriture"};
    EXPECT_EQ(d.ordre, ordre) << c.nom; // every step runs
    if (c.sousErreurs.isEmpty()) {
      EXPECT_FALSE(r) << c.nom;
      continue;
    }
    ASSERT_TRUE(r) << c.nom;
    EXPECT_EQ(r->Message(), c.lecture ? QStringLiteral("Erreur de désérialisation NetDonnee ELEVES")
                                      : QStringLiteral("Erreur de sérialisation NetDonnee ELEVES"))
        << c.nom;
    EXPECT_EQ(Textes(r), c.sousErreurs) << c.nom;
  }
}

TEST(NetDonnee, EnvoiPartielSeulementSurChangement)
{
  TDonneeEssai d(nullptr, QStringLiteral("X"));
  d.SetEnvoiPartiel(true);
  d.SetEnvoiPartiel(true);
  EXPECT_EQ(d.debuts, 1);
  d.SetEnvoiPartiel(false);
  d.SetEnvoiPartiel(false);
  EXPECT_EQ(d.fins, 1);
  EXPECT_FALSE(d.GetEnvoiPartiel());
}

TEST(NetDonnee, OnDeletePrevientAvantLaLiberation)
{
  QStringList vus;
  {
    TDonneeEssai d(nullptr, QStringLiteral("PARAMBASE"));
    d.OnDelete().Add([&](TCustomNetDonnee* x) { vus << x->Nom(); });
    d.OnDelete().Add([&](TCustomNetDonnee* x) { vus << x->Nom() + QStringLiteral("!"); });
  }
  EXPECT_EQ(vus, QStringList({"PARAMBASE", "PARAMBASE!"}));
}

TEST(NetDonnee, VersionTronqueeEtInfosDuProprietaire)
{
  TDonneeEssai d(nullptr, QStringLiteral("X"));
  EXPECT_TRUE(d.Version().Numeros.empty());
  d.SetVersion(TypeVersion::Creer({3, 2, 1}), 2);
  EXPECT_EQ(d.Version().EnChaine(), QStringLiteral("3.2"));
  EXPECT_FALSE(d.InfosNetBase());
}

TEST(NetDonnee, AffecterErreur)
{
  IPtr<IResultat> global;
  AffecterErreur(nullptr, global, QStringLiteral("Titre %s"), {QStringLiteral("x")});
  EXPECT_FALSE(global);
  IPtr<IErreur> erreur;
  IPtr<IResultat> detail(static_cast<IResultat*>(Nouveau<TErreur>(QStringLiteral("détail"))));
  AffecterErreur(detail, erreur, QStringLiteral("Titre %s"), {QStringLiteral("x")});
  AffecterErreur(detail.identite(), erreur, QStringLiteral("ignoré"));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), QStringLiteral("Titre x"));
  EXPECT_EQ(erreur->NombreSousResultats(), 2);
  IPtr<IResultat> brut;
  AffecterErreur(detail, brut, QStringLiteral("100 % sans arguments"));
  EXPECT_EQ(brut->Message(), QStringLiteral("100 % sans arguments"));
}
