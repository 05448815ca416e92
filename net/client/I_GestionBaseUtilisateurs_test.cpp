// The client link's server profile, looked up by the ident the server gave in the users base's profiles table.
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "core/object/Extensions.h"
#include "net/testing/DoublesClientServeur.h"
#include "net/client/VhClient.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::doubles_cs;

namespace {

TEST(ProfilServeur, ChercheDansLaBaseUtilisateurs)
{
  TVhClientDonnees client;
  client.SetNumeroProfilServeur(5);
  auto* gestion = Nouveau<TBaseUtilisateursEssai>();
  IPtr<IInterface> garde(gestion->AsIInterface());

  // Neither a users-base manager nor, then, a users base.
  EXPECT_EQ(TableProfilsServeur(), nullptr);
  EXPECT_EQ(client.ProfilServeur(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, gestion->AsIInterface());
  EXPECT_EQ(TableProfilsServeur(), nullptr);
  EXPECT_EQ(client.ProfilServeur(), nullptr);

  TBaseUtilisateursXiEssai& base = gestion->CreerBaseXi();
  ASSERT_EQ(TableProfilsServeur(), base.Profils);
  for (auto [ident, nom] : {std::pair{5u, "Collège"}, std::pair{7u, "Lycée"}}) {
    TypeProfilServeur p;
    p.Ident = ident;
    p.Nom = QString::fromUtf8(nom);
    p.PortTcpEcoute = QStringLiteral("4%1").arg(ident);
    base.Profils->Creer(&p);
  }
  const struct {
    uint32_t numero;
    const char* nom; // none: no profile
  } cas[] = {{5, "Collège"}, {7, "Lycée"}, {6, nullptr}, {0, nullptr}};
  for (const auto& c : cas) {
    client.SetNumeroProfilServeur(c.numero);
    const TypeProfilServeur* p = client.ProfilServeur();
    if (!c.nom) {
      EXPECT_EQ(p, nullptr) << c.numero;
      continue;
    }
    ASSERT_NE(p, nullptr) << c.numero;
    EXPECT_EQ(p->Nom, QString::fromUtf8(c.nom));
    EXPECT_EQ(p->Ident, c.numero);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_EQ(client.ProfilServeur(), nullptr);
}

} // namespace
