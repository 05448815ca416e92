// The guardians in a school base: what a new guardian holds, the external ident, the contact details read through
// them, the searches by name with and without accents, and their links to pupils.
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_Ville.h"
#include "data/tables/schoollife/TableBri_LienParente.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "data/testing/ElevesEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// A school base with guardians: their contact details and links to pupils made on demand.
class TResponsablesEssai : public TElevesEssai {
public:
  TXiResponsable& Responsables = *Base->XiResponsable;
  TXiRelationEleveResponsable& Relations = *Base->XiRelationEleveResponsable;

  uint32_t Coordonnees(const std::function<void(TypeCoordonnees&)>& AChanger)
  {
    TypeCoordonnees c;
    Base->XiCoordonnees->InitialiserEnregistrementType(c);
    AChanger(c);
    return Base->XiCoordonnees->CreerArticle(c);
  }
  TypeResponsable Nouveau(const QString& ANom, const QString& APrenoms, uint32_t ACoordonnees = 0)
  {
    TypeResponsable r;
    Responsables.InitialiserEnregistrementType(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCoordonnees = ACoordonnees;
    r.NumeroAuthentifiant = Login();
    r.NumeroAuthentifiantENT = Login();
    return r;
  }
  uint32_t Responsable(const QString& ANom, const QString& APrenoms, uint32_t ACoordonnees = 0)
  {
    TypeResponsable r = Nouveau(ANom, APrenoms, ACoordonnees);
    return Responsables.CreerArticle(r);
  }
  uint32_t Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ALegal = 0,
                const std::function<void(TypeRelationEleveResponsable&)>& AChanger = {})
  {
    TypeRelationEleveResponsable r;
    Relations.InitialiserEnregistrementType(r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ALegal;
    if (AChanger) AChanger(r);
    return Relations.CreerArticle(r);
  }
  uint32_t Ville(const QString& ALibelle)
  {
    TypeVille v;
    v.Libelle = ALibelle;
    return Base->XiVille->CreerArticle(v);
  }
};

TEST(Responsables, NouveauEtIdentExterne)
{
  TResponsablesEssai essai;
  TypeResponsable r;
  essai.Responsables.InitialiserEnregistrementType(r);
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_TRUE(r.DestinataireInfosGenerales);
  EXPECT_EQ(r.IdPrv, TXiResponsable::cSansIdPrv);

  // any number without external ident; one external ident for one guardian only
  const uint32_t a = essai.Responsable("Martin", "Paul");
  const uint32_t b = essai.Responsable("Martin", "Jeanne");
  TypeResponsable c = essai.Nouveau("Durand", "Luc");
  c.IdPrv = 42;
  const uint32_t numero = essai.Responsables.CreerArticle(c);
  TypeResponsable d = essai.Nouveau("Petit", "Anne");
  d.IdPrv = 42;
  EXPECT_THROW(essai.Responsables.CreerArticle(d), EExceptionCreationImpossible);
  EXPECT_NE(a, b);
  EXPECT_EQ(essai.Responsables.NumeroParIdPrv(42), numero);
  EXPECT_EQ(essai.Responsables.NumeroParIdPrv(TXiResponsable::cSansIdPrv), 0u);
  EXPECT_EQ(essai.Responsables.NumeroParIdPrv(7), 0u);

  // a login is required, and a referenced guardian cannot go
  TypeResponsable sansLogin = essai.Nouveau("Roux", "Léa");
  sansLogin.NumeroAuthentifiant = 0;
  EXPECT_THROW(essai.Responsables.CreerArticle(sansLogin), EExceptionReferencementInvalide);
  essai.Lier(essai.Creer("Martin", "Zoé"), a);
  EXPECT_THROW(essai.Responsables.SupprimerArticle(a), EExceptionReferencementArticleSurSuppression);

  EXPECT_THROW(essai.Responsables.EstDestinataireInfosGenerales(999), EExceptionArticleInexistant);
  EXPECT_TRUE(essai.Responsables.EstDestinataireInfosGenerales(a));
}

TEST(Responsables, CoordonneesLuesParLeResponsable)
{
  TResponsablesEssai essai;
  TypeCoordonnees initiales;
  essai.Base->XiCoordonnees->InitialiserEnregistrementType(initiales);
  const uint32_t coord = essai.Coordonnees([](TypeCoordonnees& c) {
    c.Adresse1 = QStringLiteral("3 rue des Lilas");
    c.Email = QStringLiteral("  ");
    c.TelephonePortable.Numero = QStringLiteral("0612345678");
    c.SMSAutorise = true;
    c.EmailAutorise = true;
  });
  const uint32_t avec = essai.Responsable("Martin", "Paul", coord);
  const uint32_t sans = essai.Responsable("Durand", "Luc");

  // a guardian without contact details, or not live, reads as the initial record
  for (const uint32_t r : {sans, 999u}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(essai.Responsables.LireAdresse1(r), QString());
    EXPECT_FALSE(essai.Responsables.AvecSMSAutorise(r));
    EXPECT_FALSE(essai.Responsables.AvecEmailAutorise(r));
    EXPECT_TRUE(essai.Responsables.AvecCourrierPapierAutorise(r));
    EXPECT_EQ(essai.Responsables.LireIndicatifPortable(r), initiales.TelephonePortable.Indicatif);
    EXPECT_FALSE(essai.Responsables.AvecTelephonePortable(r));
  }
  EXPECT_EQ(essai.Responsables.LireAdresse1(avec), QStringLiteral("3 rue des Lilas"));
  EXPECT_TRUE(essai.Responsables.AvecSMSAutorise(avec));
  EXPECT_TRUE(essai.Responsables.AvecTelephonePortable(avec));
  EXPECT_FALSE(essai.Responsables.AvecEmail(avec)); // blanks only

  TypeMotDePasseCrypte bloc;
  bloc.FValeurCryptee.fill(0xAA);
  essai.Responsables.LireMotDePasseReriRuz(999, bloc);
  EXPECT_EQ(bloc.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
}

TEST(Responsables, VilleEmailEtAdressesDifferentes)
{
  TResponsablesEssai essai;
  const uint32_t lyon = essai.Ville(QStringLiteral("Lyon"));
  const uint32_t nice = essai.Ville(QStringLiteral("Nice"));
  auto adresse = [&](const QString& ALigne, const QString& ACodePostal, uint32_t AVille, const QString& AEmail) {
    return essai.Coordonnees([&](TypeCoordonnees& c) {
      c.Adresse1 = ALigne;
      c.CodePostal = ACodePostal;
      c.NumeroVille = AVille;
      c.Email = AEmail;
    });
  };
  const uint32_t a = essai.Responsable("Blanc", "Eve", adresse("Rue de l'Église", "69001", lyon, "eve@ecole.fr"));
  const uint32_t b = essai.Responsable("Aubert", "Marc", adresse("RUE DE L'EGLISE", "69001", lyon, ""));
  const uint32_t c = essai.Responsable("Caron", "Ines", adresse("Rue de l'Église", "69001", nice, ""));
  const uint32_t vide = essai.Responsable("Dupuis", "Remi", adresse("", "", 0, " x@y.fr "));
  const uint32_t sansCoord = essai.Responsable("Morel", "Lise");

  struct Cas {
    uint32_t Premier, Second;
    bool Attendu;
  };
  const Cas cas[] = {
      {a, b, false},         // the same line but for case and accents
      {a, c, true},          // another town
      {a, vide, false},      // nothing filled in on the second's side
      {a, sansCoord, false}, // nor without contact details
      {vide, a, true},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(testing::Message() << x.Premier << " " << x.Second);
    EXPECT_EQ(essai.Responsables.AdressesDifferentes(x.Premier, x.Second), x.Attendu);
  }

  EXPECT_EQ(essai.Responsables.ResponsablesDeLaVille(lyon), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(essai.Responsables.ResponsablesDeLaVille(0), (std::vector<uint32_t>{vide, sansCoord}));
  EXPECT_EQ(essai.Responsables.LireVille(c), QStringLiteral("Nice"));
  // in name order
  EXPECT_EQ(essai.Responsables.ResponsablesAvecEmail(), (std::vector<uint32_t>{a, vide}));
  EXPECT_EQ(essai.Responsables.ResponsablesSansEmail(), (std::vector<uint32_t>{b, c, sansCoord}));
}

TEST(Responsables, RecherchesParNomAvecEtSansAccents)
{
  TResponsablesEssai essai;
  const uint32_t civ = essai.Base->XiCivilite->NumeroParNom(QStringLiteral("Mme"));
  ASSERT_NE(civ, 0u);
  auto avecCivilite = [&](const QString& ANom, const QString& APrenoms, uint32_t ACoordonnees) {
    TypeResponsable r = essai.Nouveau(ANom, APrenoms, ACoordonnees);
    r.NumeroCivilite = civ;
    return essai.Responsables.CreerArticle(r);
  };
  const uint32_t ici = essai.Coordonnees([](TypeCoordonnees& c) { c.Adresse1 = QStringLiteral("2 allée Hélène"); });
  const uint32_t ailleurs = essai.Coordonnees([](TypeCoordonnees& c) { c.Adresse1 = QStringLiteral("9 quai Nord"); });
  const uint32_t h1 = avecCivilite("Lefèvre", "Hélène", ici);
  const uint32_t h2 = avecCivilite("Lefèvre", "Hélène", ailleurs);
  essai.Responsable("Lefort", "Hugo");
  // placed before them in the index, where the folded key starts the walk: passed over, not an end
  essai.Responsable("Lefèvre", "Anne");

  // the same name and civility twice is refused on the same contact details only
  TypeResponsable double_ = essai.Nouveau("Lefèvre", "Hélène", ici);
  double_.NumeroCivilite = civ;
  EXPECT_THROW(essai.Responsables.CreerArticle(double_), EExceptionCreationImpossible);

  const std::vector<uint32_t> homonymes{h1, h2};
  EXPECT_EQ(essai.Responsables.ResponsablesParNomPrenomsCivilite("Lefèvre", "Hélène", civ, false), homonymes);
  EXPECT_EQ(essai.Responsables.ResponsablesParNomPrenoms("Lefèvre", "Hélène", false), homonymes);
  EXPECT_EQ(essai.Responsables.ResponsablesParNomPrenomsCivilite("LEFEVRE", "helene", civ, true), homonymes);
  EXPECT_EQ(essai.Responsables.ResponsablesParNomPrenoms("Lefevre", "Helene", true), homonymes);
  EXPECT_TRUE(essai.Responsables.ResponsablesParNomPrenomsCivilite("Lefevre", "Helene", civ + 1, true).empty());
  EXPECT_TRUE(essai.Responsables.ResponsablesParNomPrenoms("Lefevre", "Hugo", true).empty());
  // the surname written without accents comes first in the index, then the folded search goes on to the other
  // spelling
  const uint32_t sansAccents = avecCivilite("LEFEVRE", "HELENE", ailleurs);
  EXPECT_EQ(essai.Responsables.ResponsablesParNomPrenoms("Lefèvre", "hélène", true),
            (std::vector<uint32_t>{sansAccents, h1, h2}));
  EXPECT_EQ(essai.Responsables.ResponsablesParNomPrenoms("Lefèvre", "Hélène", false), homonymes);
  essai.Responsables.SupprimerArticle(sansAccents);

  struct Cas {
    const char16_t *Nom, *Prenoms, *Adresse;
    bool Replier;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {u"Lefèvre", u"Hélène", u"9 quai Nord", false, h2},
      {u"Lefèvre", u"Hélène", u"9 QUAI NORD", false, 0}, // exact without folding
      {u"LEFEVRE", u"Helene", u" 9 QUAI NORD ", true, h2},
      {u"Lefevre", u"Helene", u"2 allee Helene", true, h1},
      {u"Lefevre", u"Helene", u"1 rue Basse", true, 0},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(QString::fromUtf16(x.Adresse).toStdString());
    EXPECT_EQ(essai.Responsables.ChercherResponsable(QString::fromUtf16(x.Nom), QString::fromUtf16(x.Prenoms), civ,
                                                     QString::fromUtf16(x.Adresse), x.Replier),
              x.Attendu);
  }
}

TEST(Responsables, ExtractionEtDelegues)
{
  TResponsablesEssai essai;
  const uint32_t a = essai.Responsable("Martin", "Paul");
  TypeResponsable d = essai.Nouveau("Durand", "Luc");
  d.EstDelegue = true;
  const uint32_t b = essai.Responsables.CreerArticle(d);
  EXPECT_EQ(essai.Responsables.NombreDeDelegues(), 1);
  EXPECT_TRUE(essai.Responsables.EstDelegue(b));
  EXPECT_FALSE(essai.Responsables.EstDelegue(999));

  essai.Responsables.AffecterEstExtraitATous(false);
  for (const uint32_t n : {a, b}) EXPECT_FALSE(essai.Responsables.EnregistrementType(n)->EstExtrait);
  TypeListeCardinal liste{7};
  essai.Responsables.ListeParNom(liste);
  EXPECT_EQ(liste, (TypeListeCardinal{b, a}));
}

TEST(RelationsEleveResponsable, UnicitesEtRangsLegaux)
{
  TResponsablesEssai essai;
  const uint32_t eleve = essai.Creer("Martin", "Zoé");
  const uint32_t pere = essai.Responsable("Martin", "Paul");
  const uint32_t mere = essai.Responsable("Martin", "Anne");
  const uint32_t oncle = essai.Responsable("Martin", "Hugo");
  const uint32_t tante = essai.Responsable("Roux", "Lise");
  const uint32_t rPere = essai.Lier(eleve, pere, 1);

  EXPECT_THROW(essai.Lier(eleve, pere, 0), EExceptionCreationImpossible); // the pair once
  EXPECT_THROW(essai.Lier(eleve, mere, 1), EExceptionCreationImpossible); // one first legal guardian
  const uint32_t rMere = essai.Lier(eleve, mere, 2);
  EXPECT_THROW(essai.Lier(eleve, oncle, 2), EExceptionCreationImpossible);
  const uint32_t rOncle = essai.Lier(eleve, oncle, 0);
  const uint32_t rTante = essai.Lier(eleve, tante, 0); // any number of rank 0
  EXPECT_THROW(essai.Lier(0, tante), EExceptionReferencementInvalide);

  EXPECT_EQ(essai.Relations.NumeroRelation(eleve, mere), rMere);
  EXPECT_EQ(essai.Relations.NumeroRelationResponsableLegal(eleve, 0), 0u);
  EXPECT_EQ(essai.Relations.PremierResponsableLegal(eleve), pere);
  EXPECT_EQ(essai.Relations.SecondResponsableLegal(eleve), mere);
  EXPECT_TRUE(essai.Relations.AvecDeuxResponsablesLegaux(eleve));
  // the guardians who are not legal first, then the first and the second legal one
  EXPECT_EQ(essai.Relations.RelationsDeLEleve(eleve), (std::vector<uint32_t>{rOncle, rTante, rPere, rMere}));
  EXPECT_EQ(essai.Relations.ResponsablesDeLEleve(eleve), (std::vector<uint32_t>{pere, mere, oncle, tante}));

  struct Cas {
    uint8_t Genre;
    std::vector<uint32_t> Attendus;
  };
  const Cas cas[] = {{0, {oncle, tante}}, {1, {pere}}, {2, {mere}}, {3, {pere, mere}}, {4, {}}};
  for (const Cas& x : cas) {
    SCOPED_TRACE(int(x.Genre));
    EXPECT_EQ(essai.Relations.ResponsablesDeLEleveParGenre(eleve, x.Genre), x.Attendus);
  }
  EXPECT_EQ(essai.Relations.ResponsablesDeLEleveDeRang(eleve, 0), (std::vector<uint32_t>{oncle, tante}));

  // a second pupil of the same family shares the guardians
  const uint32_t frere = essai.Creer("Martin", "Léo");
  essai.Lier(frere, mere, 1);
  essai.Lier(frere, tante, 0);
  EXPECT_EQ(essai.Relations.ElevesDuResponsable(mere), (std::vector<uint32_t>{eleve, frere}));
  EXPECT_EQ(essai.Relations.NombreDElevesDuResponsable(tante), 2);
  EXPECT_EQ(essai.Relations.ElevesDuResponsableLegal(tante), std::vector<uint32_t>{});
  EXPECT_EQ(essai.Relations.ElevesDuResponsableLegal(mere), (std::vector<uint32_t>{eleve, frere}));
  EXPECT_FALSE(essai.Relations.AvecDeuxResponsablesLegaux(frere));

  // a kinship link in use cannot go
  TypeLienParente lien;
  lien.LibelleLong = QStringLiteral("Tante");
  const uint32_t l = essai.Base->XiLienParente->CreerArticle(lien);
  EXPECT_EQ(essai.Base->XiLienParente->NumeroParLibelleLong(QStringLiteral("Tante")), l);
  TypeRelationEleveResponsable t = *essai.Relations.EnregistrementType(rTante);
  t.NumeroLienParente = l;
  essai.Relations.ModifierArticle(rTante, t);
  EXPECT_EQ(essai.Relations.RelationsDuLienParente(l), std::vector<uint32_t>{rTante});
  EXPECT_THROW(essai.Base->XiLienParente->SupprimerArticle(l), EExceptionReferencementArticleSurSuppression);
}

TEST(RelationsEleveResponsable, JoignableParSMS)
{
  TResponsablesEssai essai;
  const uint32_t portableSMS = essai.Coordonnees([](TypeCoordonnees& c) {
    c.TelephonePortable.Numero = QStringLiteral("0612345678");
    c.SMSAutorise = true;
  });
  const uint32_t portableSansSMS =
      essai.Coordonnees([](TypeCoordonnees& c) { c.TelephonePortable.Numero = QStringLiteral("0612345678"); });
  const uint32_t SMSSansPortable = essai.Coordonnees([](TypeCoordonnees& c) {
    c.TelephonePortable.Numero = QStringLiteral("   ");
    c.SMSAutorise = true;
  });
  auto infos = [](bool AValeur) {
    return [AValeur](TypeRelationEleveResponsable& r) { r.DestinataireInfosEleve = AValeur; };
  };
  struct Cas {
    const char* Nom;
    uint32_t Coordonnees;
    bool Infos;
    bool Attendu;
  };
  const Cas cas[] = {
      {"joignable", portableSMS, true, false},
      {"sans infos", portableSMS, false, true},
      {"SMS refusé", portableSansSMS, true, true},
      {"portable blanc", SMSSansPortable, true, true},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.Nom);
    const uint32_t eleve = essai.Creer(QString::fromUtf8(x.Nom), "Élève");
    essai.Lier(eleve, essai.Responsable(QString::fromUtf8(x.Nom), "Parent", x.Coordonnees), 1, infos(x.Infos));
    EXPECT_EQ(essai.Relations.AucunResponsableJoignableParSMS(eleve), x.Attendu);
    EXPECT_EQ(essai.Relations.EstDestinataireInfosEleve(essai.Relations.PremierResponsableLegal(eleve), eleve),
              x.Infos);
  }
  EXPECT_TRUE(essai.Relations.AucunResponsableJoignableParSMS(essai.Creer("Seul", "Sans")));
  EXPECT_FALSE(essai.Relations.EstDestinataireInfosEleve(1, 999));
}

} // namespace

} // namespace kol::data_test
