// The web publication settings tree: nodes found by path or ident, typed readers that read absent nodes, nodes of
// another kind and broken paths as absent, the descendants walk and the tabs of a space.
#include "data/tables/publishing/TableBri_PublicationSurInternet.h"
#include <gtest/gtest.h>

namespace kol {

namespace {

using enum TypeHttpVariable;
using enum TypeGenreOngletInternet;
using enum TypeGenreEspace;
using NumerosNoeuds = std::vector<uint32_t>;

// A small tree as the initial settings lay it: a teachers' space with its tabs, the tabs' settings under
// "Onglets", the e-mail settings under "Divers".
class ArbrePublication : public ::testing::Test {
protected:
  uint32_t Noeud(uint32_t APere, const QString& ANom, uint32_t AIndice, TypeHttpVariable AType = TypeHttpCategorie,
                 const QString& AValeur = {}, uint32_t ARang = 0, bool APublie = true)
  {
    TypePublicationSurInternet n;
    n.IdentPere = APere;
    n.Nom = ANom;
    n.Indice = AIndice;
    n.TypeVariable = AType;
    n.Valeur = AValeur;
    n.Rang = ARang;
    n.Publie = APublie;
    arbre.CreerArticle(n);
    return n.Ident;
  }
  uint32_t Onglet(uint32_t APere, TypeGenreOngletInternet AGenre, uint32_t ARang, bool APublie = true)
  {
    return Noeud(APere, "Onglet", uint32_t(AGenre), TypeHttpCategorie, {}, ARang, APublie);
  }
  void Construire()
  {
    espace = Noeud(0, "Espace", uint32_t(Espace_Professeur));
    racine = Onglet(espace, Onglet_General_Racine, 0);
    edt = Onglet(racine, Onglet_EmploiDuTemps, 2, false);
    telecharger = Onglet(racine, Onglet_Telecharger_Kolvane_Client, 1);
    Noeud(telecharger, "AdresseServeur", 0, TypeHttpString, "kolvane.lycee.fr");
    Noeud(telecharger, "PortTCP", 0, TypeHttpCardinal, "49300"); // another kind than the reader's
    notes = Onglet(racine, Onglet_General_Notes, 3);
    releve = Onglet(notes, Onglet_Releve, 1);

    const uint32_t onglets = Noeud(0, "Onglets", 0);
    const uint32_t menus = Onglet(onglets, Onglet_Menus, 0);
    Noeud(menus, "AvecRepas", 0, TypeHttpBoolean, "true");
    Noeud(menus, "AvecRepas", 1, TypeHttpBoolean, "1");
    Noeud(menus, "JoursActif", 1, TypeHttpEnsemble, "1101");
    const uint32_t absences = Onglet(onglets, Onglet_Absences, 0);
    Noeud(absences, "PublierAbsences", 0, TypeHttpBoolean, "TRUE");
    Noeud(absences, "PublierRetards", 0, TypeHttpString, "true");
    const uint32_t brevet = Onglet(onglets, Onglet_FicheBrevet, 0);
    Noeud(brevet, "DatePublicationHDA", 0, TypeHttpDateTime, "05/03/2012 08:30:00");

    const uint32_t divers = Noeud(0, "Divers", 0);
    Noeud(Noeud(divers, "EnvoiEmail", 0), "Webmaster", 0, TypeHttpString, "web@lycee.fr");
    // a setting's name at the root: a broken path must not land on it
    Noeud(0, "Secretariat", 0, TypeHttpString, "piege@lycee.fr");
  }
  TXiPublicationSurInternet arbre;
  uint32_t espace = 0, racine = 0, edt = 0, telecharger = 0, notes = 0, releve = 0;
};

TEST_F(ArbrePublication, NoeudsParCheminOuParIdent)
{
  Construire();
  const uint32_t n = arbre.NumeroNoeud(0, "Espace", uint32_t(Espace_Professeur));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(arbre.NumeroNoeud(espace), n); // empty name and index 0: by ident
  EXPECT_EQ(arbre.NumeroEspace(Espace_Professeur), n);
  EXPECT_EQ(arbre.NumeroEspace(Espace_Parent), 0u);
  EXPECT_TRUE(arbre.EspacePublie(Espace_Professeur));
  EXPECT_EQ(arbre.IdentPereParIdent(releve), notes);
  EXPECT_EQ(arbre.IndiceParIdent(releve), uint32_t(Onglet_Releve));
  EXPECT_EQ(arbre.IdentCategorie(espace, "Onglet", 0), racine);
  EXPECT_EQ(arbre.IdentCategorie(telecharger, "AdresseServeur", 0), 0u); // a setting is no category
  EXPECT_FALSE(arbre.NoeudPublieParIdent(edt));
  EXPECT_FALSE(arbre.NoeudPublieParIdent(999));

  TypePublicationSurInternet doublon;
  doublon.IdentPere = espace;
  doublon.Nom = "Onglet";
  EXPECT_THROW(arbre.CreerArticle(doublon), EExceptionCreationImpossible);
  doublon.Indice = 1;
  EXPECT_NO_THROW(arbre.CreerArticle(doublon));
}

TEST_F(ArbrePublication, ReglagesNommesEtLecteursTypes)
{
  Construire();
  EXPECT_EQ(arbre.AdresseServeur(), "kolvane.lycee.fr");
  EXPECT_NE(arbre.NumeroPortTCP(), 0u);
  EXPECT_EQ(arbre.PortTCP(), ""); // the node is there, of another kind
  EXPECT_EQ(arbre.EmailWebmaster(), "web@lycee.fr");
  EXPECT_EQ(arbre.NumeroEmailSecretariat(), 0u);
  EXPECT_EQ(arbre.EmailSecretariat(), "");
  EXPECT_TRUE(arbre.PublierAbsences());
  EXPECT_FALSE(arbre.PublierRetards()); // a Boolean reader on a text node
  EXPECT_FALSE(arbre.PublierExclusions());
  EXPECT_FALSE(arbre.PublierGraphe(TypeImpGrapheResultat::impAraignee));
  EXPECT_EQ(arbre.DatePublicationHDA(), _THttpChaine::StringToTDateTime("05/03/2012 08:30:00", true));
  EXPECT_EQ(arbre.ValeurDateTime(0, "Divers", 0), TDateTime{});

  struct Cas {
    uint32_t Repas, Jour;
    bool Publie;
  };
  const Cas cas[] = {{0, 0, true},  {0, 5, false}, {1, 0, true},   {1, 1, true},
                     {1, 3, false}, {1, 4, true},  {1, 87, false}, {2, 0, false}};
  for (const Cas& c : cas) EXPECT_EQ(arbre.RepasPublie(c.Repas, c.Jour), c.Publie) << c.Repas << " " << c.Jour;
  EXPECT_EQ(arbre.RepasPublie(0, 0), arbre.AvecRepas(0));
}

TEST_F(ArbrePublication, SansRacineDesOngletsToutEstAbsent)
{
  Noeud(0, "AvecRepas", 0, TypeHttpBoolean, "true");
  Noeud(0, "PublierAbsences", 0, TypeHttpBoolean, "true");
  EXPECT_EQ(arbre.IdentParametresOnglet(Onglet_Menus), 0u);
  EXPECT_FALSE(arbre.AvecRepas(0));
  EXPECT_FALSE(arbre.AvecRepas(1));
  EXPECT_EQ(arbre.NumeroAvecRepas(0), 0u);
  EXPECT_FALSE(arbre.PublierAbsences());
  EXPECT_TRUE(arbre.JoursActif(1).EstVide());
  EXPECT_TRUE(arbre.ListeNoeudsOngletsEspace(Espace_Professeur).empty());
}

TEST_F(ArbrePublication, DescendantsEnProfondeurDansLOrdreAffiche)
{
  Construire();
  const auto numero = [&](uint32_t AIdent) { return arbre.NumeroParIdent(AIdent); };
  // by name, then rank: the download tab (rank 1) before the timetable (2); the notes tab followed by its own
  const NumerosNoeuds onglets{numero(telecharger), numero(edt), numero(notes), numero(releve)};
  EXPECT_EQ(arbre.ListeNoeudsOngletsEspace(Espace_Professeur), onglets);
  EXPECT_EQ(arbre.ListeDescendants(racine, "Onglet", uint32_t(Onglet_Releve)), NumerosNoeuds{numero(releve)});
  EXPECT_TRUE(arbre.ListeDescendants(releve, {}, 0).empty());
  // a grandchild named like the filter is listed though its parent is not
  EXPECT_EQ(arbre.ListeDescendants(0, "Webmaster", 0),
            NumerosNoeuds{arbre.NumeroNoeud(arbre.IdentCategorie(arbre.IdentCategorie(0, "Divers", 0), "EnvoiEmail", 0),
                                            "Webmaster", 0)});

  EXPECT_EQ(arbre.GenresOngletsEspace(Espace_Professeur, true, true),
            (NumerosNoeuds{uint32_t(Onglet_Telecharger_Kolvane_Client), uint32_t(Onglet_EmploiDuTemps),
                           uint32_t(Onglet_General_Notes), uint32_t(Onglet_Releve)}));
  EXPECT_EQ(arbre.GenresOngletsEspace(Espace_Professeur, false, false),
            (NumerosNoeuds{uint32_t(Onglet_EmploiDuTemps), uint32_t(Onglet_Releve)}));
  EXPECT_EQ(arbre.IdentOngletEspace(Espace_Professeur, Onglet_Releve), releve);
  EXPECT_EQ(arbre.IdentOngletEspace(Espace_Parent, Onglet_Releve), 0u);
  EXPECT_EQ(arbre.GenreOngletPere(Espace_Professeur, Onglet_Releve), uint32_t(Onglet_General_Notes));
  EXPECT_FALSE(arbre.OngletEspacePublie(Espace_Professeur, Onglet_EmploiDuTemps));
  EXPECT_TRUE(arbre.OngletEspacePublie(Espace_Professeur, Onglet_Releve));
}

TEST_F(ArbrePublication, UnCycleDesDonneesEstParcouruUneFois)
{
  const uint32_t a = Noeud(0, "A", 0);
  const uint32_t b = Noeud(a, "B", 0);
  const uint32_t c = Noeud(b, "C", 0);
  TypePublicationSurInternet e;
  arbre.LireArticle(arbre.NumeroParIdent(a), e);
  e.IdentPere = c;
  arbre.ModifierArticle(arbre.NumeroParIdent(a), e);
  const NumerosNoeuds attendus{arbre.NumeroParIdent(b), arbre.NumeroParIdent(c), arbre.NumeroParIdent(a)};
  EXPECT_EQ(arbre.ListeDescendants(a, {}, 0), attendus);
}

TEST_F(ArbrePublication, UneChaineProfondeNEpuisePasLaPile)
{
  constexpr uint32_t cProfondeur = 100000;
  uint32_t pere = 0;
  for (uint32_t i = 0; i < cProfondeur; ++i) pere = Noeud(pere, "N", 0);
  EXPECT_EQ(arbre.ListeDescendants(0, "N", 0).size(), cProfondeur);
}

TEST(GenreEspace, EspacesPublicsEtJoursDeConnexion)
{
  const auto compter = [](TypeListeEspaces l) {
    int n = 0;
    for (int i = 0; i < NombreValeurs<TypeGenreEspace>; ++i) n += l.Contient(TypeGenreEspace(i));
    return n;
  };
  EXPECT_EQ(compter(TTypeGenreEspace::GetListeEspaces(false, false)), 6);
  EXPECT_EQ(compter(TTypeGenreEspace::GetListeEspaces(true, true)), 10);
  EXPECT_FALSE(TTypeGenreEspace::GetListeEspaces(true, false).Contient(Espace_Commun));
  EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(Espace_Commun), TypeGenreInternetPublic::InternetPublic_Parent);
  EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(Espace_Entreprise),
            TypeGenreInternetPublic::InternetPublic_MaitreDeStage);
  EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(Espace_Eleve), Mobile_Eleve);
  EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(Espace_Academie), Espace_Academie);

  TypeTableauFixeDeDomaineJour jours;
  jours.AjouterJour(12, 31);
  jours.AjouterJour(1, 32); // ignored
  jours.AjouterJour(13, 1); // ignored
  EXPECT_TRUE(jours.ContientJour(12, 31));
  EXPECT_FALSE(jours.ContientJour(1, 32));
  EXPECT_EQ(jours.Valeur(11).FBits, 1u << 31);
  EXPECT_EQ(jours.Valeur(12).FBits, 0u);
  EXPECT_EQ(jours.Valeur(-1).FBits, 0u);
  jours.AffecterValeur(12, TypeDomaineJours{~0u}); // ignored
  jours.Vider();
  EXPECT_EQ(jours.Valeur(11).FBits, 0u);
}

} // namespace

} // namespace kol
