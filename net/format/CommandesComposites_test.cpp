// Composite commands: run in order with errors gathered, written and read back by name, and bounded when read.
#include "net/format/CommandesComposites.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

QStringList gJournal;

// Logs its name when run; fails when asked to.
class TCommandeJournalisee : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeJournalisee, TCommandeReseau)
  explicit TCommandeJournalisee(bool liberationAutomatique = false) : TCommandeReseau(liberationAutomatique) {}
  TCommandeJournalisee(const QString& nom, bool echoue) : TCommandeReseau(nullptr), Nom(nom), Echoue(echoue) {}
  void Traiter(IPtr<IResultat>& resultat) override
  {
    gJournal << Nom;
    if (Echoue)
      resultat = IPtr<IResultat>(Nouveau<TErreur>(Nom + QStringLiteral(" échoue")));
    else
      resultat.reset();
  }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeReseau::SerialiserRequete(f, format);
    f->Write(Nom);
    f->Write(Echoue);
  }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeReseau::DeserialiserRequete(f, format);
    f->Read(Nom);
    f->Read(Echoue);
  }
  QString Nom;
  bool Echoue = false;
};

class CommandesComposites : public ::testing::Test {
protected:
  void SetUp() override
  {
    TCommandeJournalisee::DeclarerMetaInfoClasse();
    gJournal.clear();
  }

  static Possede<TBinaryFormatter> Formatter()
  {
    return Possede<TBinaryFormatter>(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  }
  static QByteArray Ecrire(TObject* o)
  {
    auto f = Formatter();
    f->EcrireObjet(o, TFSModeRequete::Classe());
    return qobject_cast<QBuffer*>(f->Flux())->data();
  }
  static Possede<TObject> Lire(const QByteArray& octets)
  {
    auto f = Formatter();
    f->Flux()->write(octets);
    f->Flux()->seek(0);
    Possede<TObject> o(f->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe()));
    EXPECT_EQ(f->OctetsRestants(), 0);
    return o;
  }
};

} // namespace

TEST_F(CommandesComposites, ToutesLesCommandesTourneesEtLesErreursRassemblees)
{
  struct Cas {
    std::vector<bool> echecs;
    int enfants; // -1: no result at all
  };
  const Cas cas[] = {{{false, true, false}, 1}, {{false, false}, -1}, {{true, true, true}, 3}, {{}, -1}};
  for (const Cas& c : cas) {
    gJournal.clear();
    TCommandeReseauComposee composee(true, nullptr);
    QStringList attendu;
    for (size_t i = 0; i < c.echecs.size(); ++i) {
      attendu << QString::number(i);
      composee.AjouterCommande(new TCommandeJournalisee(QString::number(i), c.echecs[i]));
    }
    IPtr<IResultat> r;
    composee.TraiterLocalement(r);
    EXPECT_EQ(gJournal, attendu);
    if (c.enfants < 0) {
      EXPECT_FALSE(r);
      continue;
    }
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(r->Message().isEmpty());
    ASSERT_EQ(r->NombreSousResultats(), c.enfants);
    EXPECT_EQ(r->SousResultats()[0]->Message(), QString::number(c.echecs[0] ? 0 : 1) + QStringLiteral(" échoue"));
  }
}

TEST_F(CommandesComposites, AllerRetourParLeNom)
{
  TNotificationsReseau notifications(nullptr);
  EXPECT_FALSE(notifications.AttendReponseParDefaut());
  EXPECT_TRUE(TCommandeReseauComposee(true, nullptr).AttendReponseParDefaut());
  notifications.AjouterCommande(new TCommandeJournalisee(QStringLiteral("a"), false));
  auto* interne = new TCommandeReseauComposee(false, nullptr);
  interne->AjouterCommande(new TCommandeJournalisee(QStringLiteral("b"), true));
  notifications.AjouterCommande(interne);
  notifications.AjouterCommande(new TCommandeJournalisee(QStringLiteral("c"), false));

  Possede<TObject> o = Lire(Ecrire(&notifications));
  auto* recue = dynamic_cast<TNotificationsReseau*>(o.get());
  ASSERT_TRUE(recue);
  ASSERT_EQ(recue->NombreCommandes(), 3);
  IPtr<IResultat> r;
  recue->TraiterLocalement(r);
  EXPECT_EQ(gJournal, (QStringList{"a", "b", "c"}));
  // The inner composite's error (with its own child) is the one child.
  ASSERT_TRUE(r);
  ASSERT_EQ(r->NombreSousResultats(), 1);
  EXPECT_EQ(r->TousLesSousResultats().size(), 2u);

  // Nothing is written or read for the answer.
  auto f = Formatter();
  recue->SerialiserReponse(f.get(), TFSModeReponse::Classe());
  EXPECT_EQ(f->Flux()->size(), 0);
}

TEST_F(CommandesComposites, LectureBornee)
{
  TCommandeReseauComposee composee(false, nullptr);
  composee.AjouterCommande(new TCommandeJournalisee(QStringLiteral("a"), false));
  const QByteArray octets = Ecrire(&composee);
  // The count follows the name and the order's own fields.
  const qsizetype posNombre = octets.indexOf(QByteArray::fromHex("01000000"), 4 + 23);
  ASSERT_GT(posNombre, 0);
  ASSERT_EQ(octets.mid(posNombre, 4), QByteArray::fromHex("01000000"));

  QByteArray gonfle = octets;
  gonfle.replace(posNombre, 4, QByteArray::fromHex("ffffff7f"));
  EXPECT_THROW(Lire(gonfle), EReadError);

  // A class that is no command is not made.
  IPtr<IResultat> erreur(Nouveau<TErreur>(QStringLiteral("x")));
  QByteArray intrus = octets.left(posNombre) + QByteArray::fromHex("01000000");
  {
    auto f = Formatter();
    f->EcrireObjet(erreur.identite(), TFSModeRequete::Classe());
    intrus += qobject_cast<QBuffer*>(f->Flux())->data();
  }
  EXPECT_ANY_THROW(Lire(intrus));

  // Composites nested beyond the bound.
  Possede<TCommandeReseauComposee> racine(new TCommandeReseauComposee(false, nullptr));
  TCommandeReseauComposee* courant = racine.get();
  for (int i = 0; i < TCustomFormatter::ProfondeurMaximale; ++i) {
    auto* suivant = new TCommandeReseauComposee(false, nullptr);
    courant->AjouterCommande(suivant);
    courant = suivant;
  }
  courant->AjouterCommande(new TCommandeJournalisee(QStringLiteral("z"), false));
  EXPECT_THROW(Lire(Ecrire(racine.get())), EReadError);
}

TEST_F(CommandesComposites, EnvoiAsynchroneSansInterlocuteur)
{
  TNotificationsReseau notifications(nullptr);
  notifications.AjouterCommande(new TCommandeJournalisee(QStringLiteral("a"), true));
  IPtr<IResultat> r(Nouveau<TErreur>(QStringLiteral("avant")));
  TComportementAsynchrone::Classe()->Traiter(&notifications, nullptr, r, 0);
  EXPECT_FALSE(r);
  EXPECT_TRUE(gJournal.isEmpty());
}
