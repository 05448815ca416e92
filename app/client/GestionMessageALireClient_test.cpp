// Messages to read: shown here or kept by the server, and those kept fetched after login, against the stand-in
// server on 127.0.0.1.
#include "app/client/GestionMessageALireClient.h"
#include "app/application/FenetresMessages.h"
#include "app/testing/ClientServeurEssai.h"
#include "core/serial/Resultat.h"
#include "net/testing/UtilisateurConnecteEssai.h"
#include "server/serveur/MessagesALireServeur.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

class TPersonneConnecteeMessages : public TObjetInterfacable, public essai::TUtilisateurConnecteValeurs {
  KOL_CLASSE(TPersonneConnecteeMessages, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
  TPersonneConnecteeMessages() : TObjetInterfacable(true) {}
};

// A message with a title, which travels with it.
class TMessageTitre : public TErreur, public virtual IResultatAvecTitre {
  KOL_SERIALISABLE(TMessageTitre, TErreur)
  KOL_INTERFACES(TErreur, IResultatAvecTitre)
  explicit TMessageTitre(bool liberationAutomatique = true) : TErreur(liberationAutomatique) {}
  TMessageTitre(const QString& ATexte, const QString& ATitre) : TErreur(ATexte), FTitre(ATitre) {}
  QString Titre() override { return FTitre; }
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TErreur::Serialiser(f, format);
    f->Write(FTitre);
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TErreur::Deserialiser(f, format);
    f->Read(FTitre);
  }

private:
  QString FTitre;
};

IPtr<IResultat> Message(const char* texte)
{
  return NouvelleInterface<IResultat, TErreur>(QString::fromUtf8(texte));
}

// One logged-in client whose connected person is the server's "dupont" (mode 0, ident 1), the server's message
// service offered.
class MessagesALire : public ::testing::Test {
protected:
  void SetUp() override
  {
    ViderFenetresAffichees();
    TMessageTitre::DeclarerMetaInfoClasse();
    ASSERT_TRUE(Monde.Connecter());
    Service->Offrir(*Monde.Serveur);
    Personne->Ident = 1;
  }
  void TearDown() override { Monde.Serveur->Proxies().Vider(); }
  QStringList Affiches() const
  {
    QStringList r;
    for (const TFenetreAffichee& f : FenetresAffichees()) r << f.Titre + u'|' + f.Texte;
    return r;
  }

  essai::TClientServeurEssai Monde;
  serveur::TServiceMessagesALireServeur* Service = Nouveau<serveur::TServiceMessagesALireServeur>();
  IPtr<IServiceMessagesALire> FRefService{Service};
  TPersonneConnecteeMessages* Personne = Nouveau<TPersonneConnecteeMessages>();
  IPtr<IGestionUtilisateurConnecte> FRefPersonne{Personne};
  IPtr<IGestionMessageALireClient> Gestion{
      NouvelleInterface<IGestionMessageALireClient, TGestionMessageALireClient>(FRefPersonne, nullptr)};
};

} // namespace

// Who the message is for and the options decide between showing it here and leaving it on the server.
TEST_F(MessagesALire, MontreIciOuGardeParLeServeur)
{
  struct Cas {
    const char* nom;
    uint8_t mode;
    uint32_t ident;
    uint32_t options;
    bool montre;
  };
  const Cas cas[] = {
      {"la personne connectée", 0, 1, 0, true},
      {"la personne connectée, option 1", 0, 1, 1, false},
      {"un autre ident", 0, 2, 0, false},
      {"le même ident dans un autre mode", 1, 1, 0, false},
  };
  for (const Cas& c : cas) {
    ViderFenetresAffichees();
    const int32_t avant = Service->NombreMessages(c.mode, c.ident);
    Gestion->EnvoyerMessage(1, QStringLiteral("APPLICATIF"), c.mode, c.ident,
                            IPtr<IResultat>(NouvelleInterface<IResultat, TMessageTitre>(QStringLiteral("Sauvegarde"),
                                                                                        QStringLiteral("Echec"))),
                            c.options);
    if (c.montre) {
      EXPECT_EQ(Affiches(), QStringList{QStringLiteral("Echec|Sauvegarde")}) << c.nom;
      EXPECT_EQ(Service->NombreMessages(c.mode, c.ident), avant) << c.nom;
    } else {
      EXPECT_TRUE(Affiches().isEmpty()) << c.nom;
      EXPECT_TRUE(essai::Attendre([&] { return Service->NombreMessages(c.mode, c.ident) == avant + 1; })) << c.nom;
    }
  }
}

// Kept for the person, then fetched at login in the categories asked, all in one display, once.
TEST_F(MessagesALire, LusApresLeLoginEnUneSeuleFois)
{
  Service->EnvoyerMessage(QStringLiteral("APPLICATIF"), 0, 1, Message("Echec de l'archivage"));
  Service->EnvoyerMessage(QStringLiteral("Ecole"), 0, 1, Message("Avertissement SMS"));
  Service->EnvoyerMessage(QStringLiteral("Autre base"), 0, 1, Message("Pas pour cette base"));
  Service->EnvoyerMessage(QStringLiteral("APPLICATIF"), 0, 2, Message("Pour quelqu'un d'autre"));

  Gestion->LireMessages({1}, {QStringLiteral("APPLICATIF"), QStringLiteral("Ecole")});
  EXPECT_EQ(Affiches(), QStringList{QStringLiteral("Avertissements|Echec de l'archivage\r\n- Avertissement SMS")});
  EXPECT_EQ(Service->NombreMessages(0, 1), 1);
  EXPECT_EQ(Service->NombreMessages(0, 2), 1);

  ViderFenetresAffichees();
  Gestion->LireMessages({1}, {QStringLiteral("APPLICATIF"), QStringLiteral("Ecole")});
  EXPECT_TRUE(Affiches().isEmpty());
}

// A link without interlocutor or without the service is passed over; the others' messages are still shown.
TEST_F(MessagesALire, LienSansServiceIgnore)
{
  Service->EnvoyerMessage(QStringLiteral("APPLICATIF"), 0, 1, Message("Mise à jour du client"));
  Gestion->LireMessages({5, 1}, {QStringLiteral("APPLICATIF")});
  EXPECT_EQ(Affiches(), QStringList{QStringLiteral("Avertissements|Mise à jour du client")});

  ViderFenetresAffichees();
  Monde.Serveur->Proxies().Vider();
  Gestion->LireMessages({1}, {QStringLiteral("APPLICATIF")});
  EXPECT_TRUE(Affiches().isEmpty());
}

// A client reads only the messages of the person logged in on its connection: asking for another's gives nothing and
// leaves them kept.
TEST_F(MessagesALire, MessagesDAutruiRefuses)
{
  Service->EnvoyerMessage(QStringLiteral("APPLICATIF"), 0, 2, Message("Pour martin"));
  Service->EnvoyerMessage(QStringLiteral("APPLICATIF"), 1, 1, Message("Pour le professeur"));
  for (const auto& [mode, ident] : {std::pair<uint8_t, uint32_t>{0, 2}, {1, 1}}) {
    Personne->ModeDeLogin = mode;
    Personne->Ident = ident;
    Personne->IdentEtendu = ident;
    Gestion->LireMessages({1}, {QStringLiteral("APPLICATIF")});
    EXPECT_TRUE(Affiches().isEmpty());
    EXPECT_EQ(Service->NombreMessages(mode, ident), 1);
  }
}
