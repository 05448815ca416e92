// The pupil files in a school base: the vocabularies a new base receives and what they refuse, the approximate
// search of a file object, the files with their extraction and age, and the elements attached to them.
#include "core/object/Sources.h"
#include "data/tables/schoollife/TableBri_ActeurDossier.h"
#include "data/tables/schoollife/TableBri_Dossier.h"
#include "data/tables/schoollife/TableBri_ElementDossier.h"
#include "data/tables/schoollife/TableBri_LieuDossier.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_AbsenceEleve.h"
#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "data/tables/schoollife/TableBri_Retard.h"
#include "data/tables/schoollife/TableBri_Sanction.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreCategorieDossier;

// A school base with pupil files made on demand.
class TDossiersEssai : public TElevesEssai {
public:
  TXiDossier& Dossiers = *Base->XiDossier;
  TXiObjetDossier& Objets = *Base->XiObjetDossier;

  uint32_t Objet(TypeGenreCategorieDossier ACategorie, const QString& ALibelle)
  {
    TypeObjetDossier o;
    Objets.InitialiserEnregistrementType(o);
    o.GenreCategorieDossier = ACategorie;
    o.Libelle = ALibelle;
    return Objets.CreerArticle(o);
  }
  uint32_t Dossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate,
                   TypeGenreCategorieDossier ACategorie = CD_Comportement)
  {
    TypeDossier d;
    Dossiers.InitialiserEnregistrementType(d);
    d.NumeroEleve = AEleve;
    d.NumeroObjetDossier = AObjet;
    d.DateDossier = ADate;
    d.GenreCategorieDossier = ACategorie;
    return Dossiers.CreerArticle(d);
  }
};

TEST(DossiersEleves, VocabulairesDUneNouvelleBase)
{
  TDossiersEssai essai;
  TXiActeurDossier& acteurs = *essai.Base->XiActeurDossier;
  TXiLieuDossier& lieux = *essai.Base->XiLieuDossier;
  EXPECT_EQ(acteurs.NombreArticles(), 3u);
  EXPECT_EQ(lieux.NombreArticles(), 9u);
  EXPECT_EQ(essai.Objets.NombreArticles(), 19u);
  const uint32_t eleve = acteurs.ArticleDOrigine(TypeOrigineCreationActeurDossier::OCAD_Expl_LEleve);
  EXPECT_EQ(acteurs.EnregistrementType(eleve)->Nom, QStringLiteral("L'élève"));
  const uint32_t gymnase = lieux.ArticleDOrigine(TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Gymnase);
  EXPECT_EQ(lieux.EnregistrementType(gymnase)->GenreLieu, TypeGenreLieuDossier::LD_VieScolaire);

  // the built-in object alone is kept from changes, until the table is emptied
  const uint32_t courrier = essai.Objets.NumeroObjetEnvoiCourrier();
  ASSERT_NE(courrier, 0u);
  EXPECT_EQ(essai.Objets.EnregistrementType(courrier)->Libelle, QStringLiteral("Envoi courrier"));
  const uint32_t insulte =
      essai.Objets.ArticleDOrigine(TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Insulte);
  EXPECT_TRUE(essai.Objets.DossierObligatoire(insulte));
  EXPECT_FALSE(essai.Objets.DossierObligatoire(0));
  EXPECT_FALSE(essai.Objets.ArticleModifiable(courrier));
  EXPECT_FALSE(essai.Objets.ArticleSupprimable(courrier));
  EXPECT_TRUE(essai.Objets.ArticleModifiable(insulte));
  EXPECT_TRUE(acteurs.ArticleSupprimable(eleve));

  // names unique within their kind or category; one article per built-in origin, the user's not limited
  TypeActeurDossier a;
  a.Nom = QStringLiteral("L'élève");
  EXPECT_THROW(acteurs.CreerArticle(a), EExceptionCreationImpossible);
  TypeLieuDossier l;
  l.GenreLieu = TypeGenreLieuDossier::LD_Stage;
  l.Nom = QStringLiteral("Gymnase");
  EXPECT_NE(lieux.CreerArticle(l), 0u);
  EXPECT_THROW(lieux.CreerArticle(l), EExceptionCreationImpossible);
  essai.Objet(CD_Divers, QStringLiteral("Insulte"));
  TypeObjetDossier o;
  essai.Objets.InitialiserEnregistrementType(o);
  o.OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Expl_Sante_Maladie;
  o.Libelle = QStringLiteral("Maladie");
  EXPECT_THROW(essai.Objets.CreerArticle(o), EExceptionCreationImpossible);
  essai.Objet(CD_Sante, QStringLiteral("Maladie"));
  essai.Objet(CD_Sante, QStringLiteral("Grippe"));

  essai.Objets.Vider();
  EXPECT_EQ(essai.Objets.NumeroObjetEnvoiCourrier(), 0u);

  // a downloaded base receives nothing
  const auto telechargee = NouvelleBaseEcole(true);
  EXPECT_EQ(telechargee->XiActeurDossier->NombreArticles(), 0u);
  EXPECT_EQ(telechargee->XiObjetDossier->NombreArticles(), 0u);
}

TEST(DossiersEleves, ObjetParCategorieEtLibelleApproche)
{
  TDossiersEssai essai;
  const uint32_t degradation =
      essai.Objets.ArticleDOrigine(TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Degradation);
  struct Cas {
    TypeGenreCategorieDossier Categorie;
    const char16_t* Libelle;
    bool Approche;
    bool Trouve;
  };
  const Cas cas[] = {
      {CD_Comportement, u"Dégradation", false, true},   {CD_Comportement, u"degradation", false, false},
      {CD_Comportement, u"  DEGRADATION ", true, true}, {CD_Divers, u"Dégradation", true, false},
      {CD_Comportement, u"Dégradations", true, false},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(QString::fromUtf16(x.Libelle).toStdString());
    EXPECT_EQ(essai.Objets.NumeroParCategorieEtLibelle(x.Categorie, QString::fromUtf16(x.Libelle), x.Approche),
              x.Trouve ? degradation : 0u);
  }
}

TEST(DossiersEleves, ExtractionEtAnciennete)
{
  TDossiersEssai essai;
  const uint32_t objet = essai.Objet(CD_Comportement, QStringLiteral("Retards répétés"));
  const uint32_t zoe = essai.Creer("Martin", "Zoé");
  const uint32_t leo = essai.Creer("Roux", "Léo");
  const TDateTime aujourdhui = TElevesEssai::Date(2026, 3, 15);
  const uint32_t recent = essai.Dossier(zoe, objet, TElevesEssai::Date(2026, 1, 10));
  const uint32_t pile = essai.Dossier(zoe, objet, TElevesEssai::Date(2025, 3, 15));
  const uint32_t ancien = essai.Dossier(leo, objet, TElevesEssai::Date(2025, 3, 14));
  const uint32_t sante = essai.Dossier(leo, objet, TElevesEssai::Date(2020, 1, 1), CD_Sante);
  EXPECT_EQ(essai.Dossiers.DossiersDeLEleve(zoe), (std::vector<uint32_t>{pile, recent}));
  EXPECT_EQ(essai.Dossiers.DossiersDeLObjet(objet), (std::vector<uint32_t>{recent, pile, ancien, sante}));

  DefinirSourceHorloge([&] { return TDateTime(aujourdhui.Valeur + 0.5).VersQDateTime(); });
  const auto remettre = qScopeGuard([] { DefinirSourceHorloge({}); });
  EXPECT_EQ(essai.Dossiers.DossiersComportementDePlusDUnAn(), std::vector<uint32_t>{ancien});

  // a new file is extracted and unfolded; a value already held, or a file not live, counts as done
  EXPECT_TRUE(essai.Dossiers.EnregistrementType(recent)->Deploye);
  EXPECT_TRUE(essai.Dossiers.ModifierEstExtrait(recent, true));
  const std::vector<uint32_t> liste{recent, 999, ancien};
  EXPECT_TRUE(essai.Dossiers.ModifierEstExtraitListe(liste, false));
  EXPECT_FALSE(essai.Dossiers.EnregistrementType(recent)->EstExtrait);
  EXPECT_FALSE(essai.Dossiers.EnregistrementType(ancien)->EstExtrait);
  EXPECT_TRUE(essai.Dossiers.EnregistrementType(pile)->EstExtrait);
  // extracted files first in the extraction's index
  EXPECT_EQ(essai.Dossiers.TriExtraitEleveDate->ListeNumeros(), (std::vector<uint32_t>{pile, sante, recent, ancien}));

  const std::vector<uint32_t> eleves{leo};
  EXPECT_TRUE(essai.Dossiers.ModifierEstExtraitDesEleves(eleves, true));
  EXPECT_TRUE(essai.Dossiers.EnregistrementType(ancien)->EstExtrait);
  EXPECT_FALSE(essai.Dossiers.EnregistrementType(recent)->EstExtrait);
  EXPECT_TRUE(essai.Dossiers.ModifierEstExtraitTous(false));
  for (uint32_t n : essai.Dossiers.ListeNumeros()) EXPECT_FALSE(essai.Dossiers.EnregistrementType(n)->EstExtrait);

  // the pupil and the object are required
  EXPECT_THROW(essai.Dossier(0, objet, aujourdhui), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Dossier(zoe, 0, aujourdhui), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Objets.SupprimerArticle(objet), EExceptionReferencementArticleSurSuppression);
}

TEST(DossiersEleves, ElementsDesDossiers)
{
  TDossiersEssai essai;
  TXiElementDossier& elements = *essai.Base->XiElementDossier;
  const uint32_t violence = essai.Objet(CD_Comportement, QStringLiteral("Bagarre"));
  const uint32_t autre = essai.Objet(CD_Comportement, QStringLiteral("Vol"));
  const uint32_t zoe = essai.Creer("Martin", "Zoé");
  const uint32_t d1 = essai.Dossier(zoe, violence, TElevesEssai::Date(2026, 1, 10));
  const uint32_t d2 = essai.Dossier(zoe, autre, TElevesEssai::Date(2026, 1, 11));
  auto element = [&](uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t ANumero) {
    TypeElementDossier e;
    e.NumeroDossier = ADossier;
    e.GenreElement = AGenre;
    e.NumeroElement = ANumero;
    return elements.CreerArticle(e);
  };
  // the elements are real articles of their kind's table: the reference is checked through the kind
  TypeSanction s;
  s.NumeroEleve = zoe;
  s.NumeroObjetDossier = violence;
  s.NumeroNatureSanction =
      essai.Base->XiNatureSanction->NumeroParOrigine(TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement);
  const uint32_t sanction = essai.Base->XiSanction->CreerArticle(s);
  TypeAbsenceEleve a;
  a.NumeroEleve = zoe;
  a.PlaceDebut = 10;
  a.PlaceFin = 11;
  const uint32_t absence = essai.Base->XiAbsenceEleve->CreerArticle(a);
  TypeRetard r;
  r.NumeroEleve = zoe;
  r.Place = 12;
  const uint32_t retard = essai.Base->XiRetard->CreerArticle(r);
  using enum TypeGenreElementDossier;
  const uint32_t e1 = element(d1, GE_Sanction, sanction);
  const uint32_t e2 = element(d1, GE_Absence, absence);
  const uint32_t e3 = element(d2, GE_Sanction, sanction);
  EXPECT_EQ(elements.ElementsDuDossier(d1), (std::vector<uint32_t>{e1, e2}));
  EXPECT_EQ(elements.ElementsParGenreEtNumero(sanction, GE_Sanction), (std::vector<uint32_t>{e1, e3}));
  EXPECT_TRUE(elements.ElementsParGenreEtNumero(sanction, GE_Retard).empty());
  EXPECT_TRUE(elements.DossierContientSanction(d2));
  element(d2, GE_Retard, retard);
  EXPECT_EQ(elements.DossiersDeLElementParObjet(sanction, GE_Sanction, autre), std::vector<uint32_t>{d2});
  EXPECT_THROW(element(d2, GE_Sanction, sanction + 100), EExceptionReferencementInvalide);
  EXPECT_FALSE(elements.DossierContientSanction(essai.Dossier(zoe, autre, TElevesEssai::Date(2026, 2, 1))));

  EXPECT_THROW(element(0, GE_Absence, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Dossiers.SupprimerArticle(d1), EExceptionReferencementArticleSurSuppression);
}

} // namespace

} // namespace kol::data_test
