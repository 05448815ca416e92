#include "net/remote/InterlocuteurReseau.h"
#include "core/testing/Essais.h"
#include "core/object/Extensions.h"
#include "net/testing/CanalEssai.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;

namespace {

// Processes itself by raising what it was given.
class TOrdreQuiEchoue : public TOrdreReseau {
  KOL_SERIALISABLE(TOrdreQuiEchoue, TOrdreReseau)
  explicit TOrdreQuiEchoue(bool a = false) : TOrdreReseau(a) {}
  explicit TOrdreQuiEchoue(IInterlocuteur* i) : TOrdreReseau(i) {}
  void Traiter(IPtr<IResultat>&) override
  {
    if (Serialisable) throw EResultatAnnulation(IPtr<IResultat>(Nouveau<TErreur>(QStringLiteral("annulé"))));
    throw EListError(QStringLiteral("abc"));
  }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TOrdreReseau::SerialiserRequete(f, format);
    f->Write(Serialisable);
  }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TOrdreReseau::DeserialiserRequete(f, format);
    f->Read(Serialisable);
  }
  bool Serialisable = false;
};

// An interlocutor over a given channel (or none).
class TInterlocuteurEssai : public TInterlocuteurReseau {
  KOL_CLASSE(TInterlocuteurEssai, TInterlocuteurReseau)
  TInterlocuteurEssai(uint8_t protocole, ICommuniquantReseau* c)
      : TInterlocuteurReseau(3, protocole, TComportementSynchrone::Classe()), Canal(c)
  {}
  IPtr<ICommuniquantReseau> ObjetCommuniquant() override { return Canal; }
  IPtr<ICommuniquantReseau> Canal;
};

} // namespace

TEST(InterlocuteurReseau, ConnexionActiveSelonLeProtocole)
{
  struct Cas {
    uint8_t protocole;
    bool avecCanal, udp, tcp, attendu;
  };
  const Cas cas[] = {{0, true, true, false, true},  {0, true, false, true, false}, {1, true, false, true, true},
                     {1, true, true, false, false}, {2, true, true, true, false},  {1, false, true, true, false}};
  for (const Cas& c : cas) {
    auto* canal = Nouveau<TCanalEssai>();
    IPtr<ICommuniquantReseau> garde(static_cast<ICommuniquantReseau*>(canal));
    canal->Udp = c.udp;
    canal->Tcp = c.tcp;
    canal->Exclusif = true;
    IPtr<IInterlocuteurReseau> i(Nouveau<TInterlocuteurEssai>(c.protocole, c.avecCanal ? canal : nullptr));
    EXPECT_EQ(i->ConnexionActive(), c.attendu) << int(c.protocole) << c.avecCanal << c.udp << c.tcp;
    EXPECT_EQ(i->ModeExclusifActif(), c.avecCanal);
  }
}

TEST(InterlocuteurReseau, EnvoiSurConnexionClose)
{
  for (bool avecCanal : {false, true}) {
    auto* canal = Nouveau<TCanalEssai>();
    IPtr<ICommuniquantReseau> garde(static_cast<ICommuniquantReseau*>(canal));
    canal->Tcp = false;
    canal->Udp = true;
    auto* i = Nouveau<TInterlocuteurEssai>(0, avecCanal ? canal : nullptr);
    IPtr<IInterlocuteur> ref(static_cast<IInterlocuteur*>(i));
    TCommandeTestConnexion ordre(ref.get());
    for (auto comportement : {TComportementSynchrone::Classe(), TComportementAsynchrone::Classe()}) {
      IPtr<IResultat> r;
      ordre.Executer(comportement, 0, r);
      ASSERT_TRUE(r);
      EXPECT_TRUE(r->EstErreur());
      EXPECT_EQ(r->Message(), QStringLiteral("Tentative d'envoi sur connexion close"));
    }
    EXPECT_TRUE(canal->Envois.empty());
  }
}

TEST(InterlocuteurReseau, EnvoiParLeCanal)
{
  auto* canal = Nouveau<TCanalEssai>();
  IPtr<ICommuniquantReseau> garde(static_cast<ICommuniquantReseau*>(canal));
  struct Cas {
    TInterlocuteurReseau* interlocuteur;
    TypeInfosEchange infos;
  };
  auto* general = Nouveau<TInterlocuteurEssai>(1, canal);
  auto* unique = Nouveau<TInterlocuteurClientUnique>(5, 1, canal, 77);
  IPtr<IInterlocuteur> g1(static_cast<IInterlocuteur*>(general)), g2(static_cast<IInterlocuteur*>(unique));
  EXPECT_EQ(unique->GetComportement(), TComportementAsynchrone::Classe());
  const Cas cas[] = {{general, {9, TypeGenreEchange::GE_TousConnectes}}, {unique, {77, TypeGenreEchange::GE_Unique}}};
  for (const Cas& c : cas) {
    canal->Envois.clear();
    TCommandeTestConnexion ordre(static_cast<IInterlocuteur*>(c.interlocuteur));
    ordre.SetIdentConnexionEmetteur(9);
    IPtr<IResultat> r;
    ordre.Executer(TComportementAsynchrone::Classe(), 0x21, r);
    ordre.Executer(TComportementSynchrone::Classe(), 0x40, r);
    ASSERT_EQ(canal->Envois.size(), 2u);
    EXPECT_FALSE(canal->Envois[0].Synchrone);
    EXPECT_TRUE(canal->Envois[1].Synchrone);
    for (const auto& e : canal->Envois) {
      EXPECT_EQ(e.Transport, 1);
      EXPECT_EQ(e.Infos, c.infos);
      EXPECT_EQ(e.Classe, QStringLiteral("TCommandeTestConnexion"));
    }
    EXPECT_EQ(canal->Envois[0].Autorisations, 0x21u);
    EXPECT_EQ(canal->Envois[1].Autorisations, 0x40u);
  }
}

TEST(InterlocuteurReseau, ExceptionRapporteeALEmetteur)
{
  TOrdreQuiEchoue::DeclarerMetaInfoClasse();
  // The server processes the order in place and answers through the same channel.
  IPtr<IInterlocuteur> serveur(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteur>(1, TComportementLocal::Classe())));
  auto* canal = Nouveau<TCanalEssai>(serveur.get());
  IPtr<ICommuniquantReseau> garde(static_cast<ICommuniquantReseau*>(canal));
  IPtr<IInterlocuteur> client(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteurEssai>(1, canal)));

  TOrdreQuiEchoue ordinaire(client.get());
  IPtr<IResultat> r;
  try {
    ordinaire.Executer(TComportementSynchrone::Classe(), 0, r);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EListError&) {
    ADD_FAILURE() << "la classe d'une exception ordinaire ne voyage pas";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.ClassType(), EExceptionSerialisable::Classe());
    EXPECT_EQ(e.Message(), QStringLiteral("abc"));
  }

  TOrdreQuiEchoue serialisable(client.get());
  serialisable.Serialisable = true;
  try {
    serialisable.Executer(TComportementSynchrone::Classe(), 0, r);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("annulé"));
  }
}

TEST(InterlocuteurReseau, OrdreDeclencherExceptionSousLesDeuxFormes)
{
  for (bool avecTaille : {false, true}) {
    for (auto format : {TFSModeRequete::Classe(), TFSModeReponse::Classe()}) {
      TOrdreDeclencherException ordre(EConvertError(QStringLiteral("abc")), nullptr);
      Possede<TBinaryFormatter> f(avecTaille ? Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true)
                                             : Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
      f->EcrireObjet(static_cast<TObject*>(&ordre), format);
      f->Flux()->seek(0);
      Possede<TObject> lu(f->LireObjet(format, TOrdreReseau::Classe()));
      auto* o = dynamic_cast<TOrdreDeclencherException*>(lu.get());
      ASSERT_NE(o, nullptr);
      ASSERT_NE(o->ExceptionPortee(), nullptr);
      EXPECT_EQ(o->ExceptionPortee()->Message(), QStringLiteral("abc"));
      EXPECT_TRUE(f->Flux()->atEnd());
      IPtr<IResultat> r = IPtr<IResultat>(Nouveau<TErreur>(QStringLiteral("x")));
      EXPECT_EQ(MessageDe([&] { o->Executer(TComportementLocal::Classe(), 0, r); }), QStringLiteral("abc"));
    }
  }
}

TEST(GestionnaireInterlocuteurs, AjouterChercherVider)
{
  auto* gestionnaire = InstallerGestionnaireInterlocuteurs();
  ASSERT_EQ(GestionnaireInterlocuteurs().get(), static_cast<IGestionnaireInterlocuteurs*>(gestionnaire));
  IPtr<IInterlocuteur> a(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteur>(1, TComportementLocal::Classe())));
  IPtr<IInterlocuteur> b(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteur>(2, TComportementLocal::Classe())));
  gestionnaire->Ajouter({1, 8}, a.get());
  EXPECT_EQ(MessageDe([&] { gestionnaire->Ajouter({2, 8, 4}, b.get()); }), QStringLiteral("Doublons non autorisés"));
  struct Cas {
    int32_t numero;
    IInterlocuteur* attendu;
  };
  const Cas cas[] = {{1, a.get()}, {8, a.get()}, {2, b.get()}, {4, nullptr}, {0, nullptr}};
  for (const Cas& c : cas) {
    IPtr<IInterlocuteur> trouve = b; // an unknown number clears what was there
    EXPECT_EQ(gestionnaire->Chercher(c.numero, trouve), c.attendu != nullptr) << c.numero;
    EXPECT_EQ(trouve.get(), c.attendu) << c.numero;
  }
  gestionnaire->Vider();
  IPtr<IInterlocuteur> trouve;
  EXPECT_FALSE(gestionnaire->Chercher(1, trouve));
  RetirerGestionnaireInterlocuteurs();
  EXPECT_FALSE(GestionnaireInterlocuteurs());
}

TEST(LancerProgrammeEnAdministrateur, VecteurDArgumentsSansShell)
{
  QTemporaryDir dossier;
  const QString trace = dossier.filePath(QStringLiteral("arguments.txt"));
  // A stand-in pkexec that writes each argument on its own line.
  const QString script = dossier.filePath(QStringLiteral("pkexec"));
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(trace).toUtf8());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  const QByteArray ancien = qgetenv("PATH");
  qputenv("PATH", dossier.path().toUtf8());
  const QStringList parametres{QStringLiteral("a b"), QStringLiteral("$(touch x); rm -rf ~"), QStringLiteral("'\"")};
  const bool lance = LancerProgrammeEnAdministrateur(QStringLiteral("/usr/bin/kolvane-outil"), parametres, 5000);
  QDir vide(dossier.filePath(QStringLiteral("vide")));
  vide.mkpath(QStringLiteral("."));
  qputenv("PATH", vide.path().toUtf8());
  const bool sansPkexec = LancerProgrammeEnAdministrateur(QStringLiteral("/usr/bin/kolvane-outil"), {}, 0);
  qputenv("PATH", ancien);
  EXPECT_TRUE(lance);
  EXPECT_FALSE(sansPkexec);
  QFile f(trace);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("/usr/bin/kolvane-outil\na b\n$(touch x); rm -rf ~\n'\"\n"));
}
