// The product's local services in a base's list: each is reached through the list by its interface, changes what
// its table lets go, and refuses, leaving the article as it was, what its table keeps (built-in and reserved
// articles) or does not hold.
#include "app/client/ServicesLocauxKol.h"
#include "app/client/ProxiesServicesKol.h"
#include "core/serial/Domaine.h"
#include "core/testing/Essais.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "data/tables/TableBri_Ville.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

const QString RefusArticleParDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");

// Each with a name and an ident of its own. The references of the record are other tables' business: it goes in as
// it is.
template <class T>
uint32_t CreerAvecLibelle(TXiBri<T>* ATable, QString T::*AChamp, const QString& ATexte)
{
  static uint32_t compteur = 0;
  T e;
  ATable->InitialiserEnregistrementType(e);
  e.Ident = 90000 + ++compteur;
  if (AChamp) e.*AChamp = ATexte + QString::number(compteur);
  return ATable->Creer(&e);
}

// One service over one table: what it deletes, what it renames and how the name is read back.
struct TCasServiceLocal {
  const char* Nom;
  TGUID Service;
  TXiClientServeur_* Table;
  std::function<uint32_t()> Creer;
  std::function<void(IInterface*, uint32_t)> Supprimer;
  std::function<void(IInterface*, uint32_t, const QString&)> Renommer;
  std::function<QString(uint32_t)> Lire;
  // Kept by the table, as its reserved "none" article is.
  std::function<void(uint32_t)> Retenir;
};

class ServicesLocauxKol : public ::testing::Test {
protected:
  std::vector<TCasServiceLocal> Cas()
  {
    TBaseXiKol* b = Base.get();
    return {
        {"établissements", IServiceEtablissement::IID, b->XiEtablissement,
         [b] {
           return CreerAvecLibelle(b->XiEtablissement, &TypeEtablissement::Nom, QStringLiteral("Collège Jean Moulin"));
         },
         [](IInterface* s, uint32_t n) { Supports<IServiceEtablissement>(s)->Supprimer(n); },
         [](IInterface* s, uint32_t n, const QString& t) { Supports<IServiceEtablissement>(s)->ModifierNom(n, t); },
         [b](uint32_t n) { return b->XiEtablissement->EnregistrementType(n)->Nom; },
         [b](uint32_t n) { b->XiEtablissement->RetenirArticle(1, n); }},
        {"disciplines", IServiceDiscipline::IID, b->XiDiscipline,
         [b] { return CreerAvecLibelle(b->XiDiscipline, &TypeDiscipline::Nom, QStringLiteral("MATHS")); },
         [](IInterface* s, uint32_t n) { Supports<IServiceDiscipline>(s)->Supprimer(n); },
         [](IInterface* s, uint32_t n, const QString& t) { Supports<IServiceDiscipline>(s)->ModifierLibelle(n, t); },
         [b](uint32_t n) { return b->XiDiscipline->EnregistrementType(n)->Libelle; },
         [b](uint32_t n) { b->XiDiscipline->RetenirArticle(1, n); }},
        {"inspecteurs", IServiceInspecteurPedagogique::IID, b->XiInspecteurPedagogique,
         [b] {
           return CreerAvecLibelle(b->XiInspecteurPedagogique, &TypeInspecteurPedagogique::Nom,
                                   QStringLiteral("MARTIN"));
         },
         [](IInterface* s, uint32_t n) { Supports<IServiceInspecteurPedagogique>(s)->Supprimer(n); },
         [](IInterface* s, uint32_t n, const QString& t) {
           Supports<IServiceInspecteurPedagogique>(s)->ModifierNom(n, t);
         },
         [b](uint32_t n) { return b->XiInspecteurPedagogique->EnregistrementType(n)->Nom; },
         [b](uint32_t n) { b->XiInspecteurPedagogique->RetenirArticle(1, n); }},
        {"villes", IServiceVille::IID, b->XiVille,
         [b] { return CreerAvecLibelle(b->XiVille, &TypeVille::Libelle, QStringLiteral("LYON")); },
         [](IInterface* s, uint32_t n) { Supports<IServiceVille>(s)->Supprimer(n); },
         [](IInterface* s, uint32_t n, const QString& t) { Supports<IServiceVille>(s)->ModifierLibelle(n, t); },
         [b](uint32_t n) { return b->XiVille->EnregistrementType(n)->Libelle; },
         [b](uint32_t n) { b->XiVille->RetenirArticle(1, n); }},
        {"cours", IServiceCours::IID, b->XiCours, [b] { return CreerAvecLibelle<TypeCours>(b->XiCours, nullptr, {}); },
         [](IInterface* s, uint32_t n) { Supports<IServiceCours>(s)->Supprimer(n); }, nullptr, nullptr,
         [b](uint32_t n) { b->XiCours->RetenirArticle(1, n); }},
    };
  }
  IPtr<IInterface> Service(const TGUID& AService) { return Liste.GetService(AService); }

  std::unique_ptr<TBaseXiKol> Base = data_test::NouvelleBaseEcole();
  TProxiesServicesLocauxKol Liste{Base.get(), nullptr};
};

} // namespace

TEST_F(ServicesLocauxKol, ChaqueServiceAtteintParLaListeNAppelleQueLeClient)
{
  for (const TCasServiceLocal& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(Liste.ProxyRecense(c.Service));
    EXPECT_TRUE(Service(c.Service));
    // offered to no client kind a server would ask for
    for (uint32_t genre : {1u, 2u, 8u}) {
      for (const IPtr<IProxyServiceInvocable>& p : Liste.TableauProxies(genre)) {
        TGUID g;
        p->GetGUIDService(g);
        EXPECT_NE(g, c.Service);
      }
    }
  }
  EXPECT_TRUE(Service(IServiceAnnulationCours::IID));
}

TEST_F(ServicesLocauxKol, SuppressionSelonLaTable)
{
  for (const TCasServiceLocal& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    const IPtr<IInterface> s = Service(c.Service);
    const uint32_t libre = c.Creer(), retenu = c.Creer();
    ASSERT_NE(libre, 0u);
    ASSERT_NE(retenu, 0u);
    c.Retenir(retenu);
    EXPECT_EQ(essai::MessageDe([&] { c.Supprimer(s.get(), retenu); }), RefusArticleParDefaut);
    EXPECT_TRUE(c.Table->NumeroValide(retenu));
    c.Supprimer(s.get(), libre);
    EXPECT_FALSE(c.Table->NumeroValide(libre));
    EXPECT_THROW(c.Supprimer(s.get(), libre), EExceptionArticleInexistant);
    EXPECT_THROW(c.Supprimer(s.get(), 0), EExceptionArticleInexistant);
  }
}

TEST_F(ServicesLocauxKol, ModificationSelonLaTable)
{
  for (const TCasServiceLocal& c : Cas()) {
    if (!c.Renommer) continue;
    SCOPED_TRACE(c.Nom);
    const IPtr<IInterface> s = Service(c.Service);
    const uint32_t libre = c.Creer(), retenu = c.Creer();
    c.Retenir(retenu);
    const QString avant = c.Lire(retenu);
    EXPECT_EQ(essai::MessageDe([&] { c.Renommer(s.get(), retenu, QStringLiteral("AUTRE")); }), RefusArticleParDefaut);
    EXPECT_EQ(c.Lire(retenu), avant);
    c.Renommer(s.get(), libre, QStringLiteral("AUTRE"));
    EXPECT_EQ(c.Lire(libre), QStringLiteral("AUTRE"));
  }
}

// Cancellations have no table here yet: one that would have to be kept is refused, never dropped in silence; an
// empty domain asks nothing.
TEST_F(ServicesLocauxKol, AnnulationsDeCoursSurLaTableDesCours)
{
  const IPtr<IServiceAnnulationCours> s = Supports<IServiceAnnulationCours>(Service(IServiceAnnulationCours::IID));
  ASSERT_TRUE(s);
  const uint32_t cours = CreerAvecLibelle<TypeCours>(Base->XiCours, nullptr, {});
  const uint32_t retenu = CreerAvecLibelle<TypeCours>(Base->XiCours, nullptr, {});
  Base->XiCours->RetenirArticle(1, retenu);
  TypeDomaine semaines;
  semaines.InclureIntervalle(3, 5);
  const TypeDomaine vide;
  EXPECT_NO_THROW(s->DeclarerPreventive(retenu, vide));
  EXPECT_NO_THROW(s->AjouterPourLeCours(0, 1, 0, vide));
  EXPECT_EQ(essai::MessageDe([&] { s->DeclarerPreventive(retenu, semaines); }), RefusArticleParDefaut);
  EXPECT_THROW(s->AjouterPourLeCours(0, 1, 0, semaines), EExceptionArticleInexistant);
  EXPECT_EQ(essai::MessageDe([&] { s->AjouterPourLeCours(cours, 1, 0, semaines); }),
            QStringLiteral("Les annulations de cours ne peuvent pas encore être enregistrées sur ce poste"));
}
