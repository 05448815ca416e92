#include "data/tables/TableCP_ReriRuz.h"
#include <gtest/gtest.h>
#include <map>

using namespace kol;
using E = TypeEtatReriRuz;

namespace {

uint32_t Compte(TXiReriRuz& ATable, const QString& AEmail, E AEtat = E::ELE_Normal, const QString& AMotDePasse = {})
{
  TypeReriRuz r;
  ATable.InitialiserEnregistrement(&r);
  r.Email = AEmail;
  r.Etat = AEtat;
  r.MotDePasse = EcrireMotDePasseCrypte(AMotDePasse);
  r.Guid = AEmail + QStringLiteral("-guid");
  return ATable.CreerArticle(r);
}

// ident -> (e-mail, state, password, synchronised)
std::map<uint32_t, std::tuple<QString, E, QString, bool>> Contenu(const TXiReriRuz& ATable)
{
  std::map<uint32_t, std::tuple<QString, E, QString, bool>> r;
  for (uint32_t n : ATable.ListeNumeros()) {
    const TypeReriRuz& x = *ATable.EnregistrementType(n);
    r[x.Ident] = {x.Email, x.Etat, LireMotDePasseCrypte(x.MotDePasse), x.Synchronise};
  }
  return r;
}

} // namespace

TEST(ReriRuz, LecteursDUnCompte)
{
  TXiReriRuz t;
  const uint32_t n = Compte(t, QStringLiteral("a@ecole.fr"), E::ELE_EchecModification, QStringLiteral("Secret"));
  EXPECT_TRUE(t.EnregistrementType(n)->Synchronise); // new accounts count as synchronised
  EXPECT_EQ(t.EmailReriRuz(n), QStringLiteral("a@ecole.fr"));
  EXPECT_EQ(t.EtatReriRuz(n), E::ELE_EchecModification);
  TypeMotDePasseCrypte b;
  t.MotDePasseReriRuz(n, b);
  EXPECT_EQ(LireMotDePasseCrypte(b), QStringLiteral("SECRET"));
  for (uint32_t absent : {0u, n + 1}) {
    EXPECT_EQ(t.EmailReriRuz(absent), QString());
    EXPECT_EQ(t.EtatReriRuz(absent), E::ELE_DemandeCreation);
    t.MotDePasseReriRuz(absent, b);
    EXPECT_EQ(LireMotDePasseCrypte(b), QString());
  }
  EXPECT_EQ(t.TriEtat->ListeNumerosCle(*t.EnregistrementType(n), 1), (std::vector<uint32_t>{n}));
}

// Marked, merged from another base, the unconfirmed deleted: exactly the other's accounts remain, with its records
// and its idents.
TEST(ReriRuz, Synchronisation)
{
  TXiReriRuz ici, autre;
  for (int i = 1; i <= 4; ++i) Compte(ici, QStringLiteral("ici%1@ecole.fr").arg(i)); // idents 1 to 4
  ici.SupprimerArticle(ici.NumeroParIdent(2));
  for (int i = 1; i <= 6; ++i)
    Compte(autre, QStringLiteral("autre%1@ecole.fr").arg(i), E(i % 7), QStringLiteral("mdp%1").arg(i));
  autre.SupprimerArticle(autre.NumeroParIdent(1));
  autre.SupprimerArticle(autre.NumeroParIdent(3));

  ici.MarquerTousNonSynchronises();
  for (const auto& [ident, c] : Contenu(ici)) EXPECT_FALSE(std::get<3>(c)) << ident;
  ici.FusionnerDepuis(autre);
  ici.SupprimerNonSynchronises();

  EXPECT_EQ(Contenu(ici), Contenu(autre));
  // Creations go on past the highest ident taken over.
  EXPECT_EQ(ici.CompteurIdent(), 6u);
  TypeReriRuz r;
  ici.InitialiserEnregistrement(&r);
  ici.CreerArticle(r);
  EXPECT_EQ(r.Ident, 7u);
}
