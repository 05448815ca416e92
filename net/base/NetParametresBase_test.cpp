// Settings blocks of a net base: the name and canary around a block, its copies in open transactions put back by
// rollbacks, the change notification, and the "MP" command in its written forms and applied to the block.
#include "net/base/NetParametresBase.h"
#include "core/testing/Essais.h"
#include "core/serial/FSModeRequete.h"
#include "core/serial/Parametres.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/base/NetBaseTrans.h"
#include "net/testing/NetXiEssai.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::netparametresbase_test {

using netxi_test::TXiFicheEssai;
using TBaseFiches = netxi_test::TBaseXiFiches;

// A block with one setting, changed as every parameter object changes its settings.
class TParametresAnnee : public TParametresBase {
  KOL_CLASSE(TParametresAnnee, TParametresBase)
  TParametresAnnee() : TParametresBase(false) {}
  void InitialiserValeursParDefaut() override { Annee = 2026; }
  void AppliquerModification(int32_t ACode, const TDictionnaireParametres& AParametres) override
  {
    Appliquees.push_back(ACode);
    NombreValeurs = AParametres.Count();
    AParametres.TryGetInteger(QStringLiteral("Annee"), Annee);
  }
  void SetAnnee(int32_t AValeur)
  {
    if (AValeur == Annee) return;
    PreparerModification();
    Annee = AValeur;
    if (SansEnregistrement()) return;
    TTableauParametres valeurs;
    int32_t nombre = 0;
    AjouterParametre(valeurs, ParametreInteger(QStringLiteral("Annee"), AValeur), nombre);
    EnregistrerModification(1, valeurs, false, nombre);
  }
  int32_t Annee = 2026;
  std::vector<int> Appliquees; // a QList compares two empty lists through a null pointer
  int NombreValeurs = -1;
};

class TNetParametresAnnee : public TNetParametresBase {
  KOL_CLASSE(TNetParametresAnnee, TNetParametresBase)
  TNetParametresAnnee(TNetBase* ANetBase, TParametresAnnee* AParametres, const QString& ANom = QStringLiteral("ANNEE"))
      : TNetParametresBase(ANetBase, AParametres, ANom), P(AParametres)
  {}
  void Lire(IBinaryFormatter* f) override
  {
    TNetParametresBase::Lire(f);
    VerifierCanary(f);
    f->Read(P->Annee);
    VerifierCanary(f);
  }
  void Ecrire(IBinaryFormatter* f) override
  {
    if (EchecEcriture) throw EWriteError(QStringLiteral("plein"));
    TNetParametresBase::Ecrire(f);
    EcrireCanary(f);
    f->Write(P->Annee);
    EcrireCanary(f);
  }
  TParametresAnnee* P;
  bool EchecEcriture = false;
};

class TNetBaseParametres : public TNetBaseTrans {
  KOL_CLASSE(TNetBaseParametres, TNetBaseTrans)
  using TNetBaseTrans::TNetBaseTrans;
  void NotifierModificationParametreBase(const QString& ANom, int32_t ANumero, const TTableauParametres&, bool,
                                         int32_t ANombre) override
  {
    Notifications << QStringLiteral("%1:%2:%3").arg(ANom).arg(ANumero).arg(ANombre);
  }
  QStringList Notifications;
};

Possede<TBinaryFormatter> Formatter(const IPtr<IContexteSerialisation>& AContexte = {})
{
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  f->SetContexte(AContexte);
  return f;
}

class NetParametresBase : public ::testing::Test {
protected:
  NetParametresBase()
  {
    net->AjouterNetDonneeAuFichier(QStringLiteral(".kol"), donnee);
    bloc = new TNetParametresAnnee(net.get(), &annee);
    donnee->AjouterParametres(bloc);
  }
  IPtr<ITransactionBase> Demarrer()
  {
    IPtr<ITransactionBase> t;
    net->DemarrerTransaction(false, t);
    return t;
  }
  static TInfosRollbackParametresBase* Infos(const IPtr<ITransactionBase>& t)
  {
    return dynamic_cast<TInfosRollbackParametresBase*>(
        t->GetInfosSupplementaires(QStringLiteral("INFOSTRANSPARAMBASE")));
  }

  std::unique_ptr<TBaseFiches> baseXi = TBaseXi::Creer<TBaseFiches>();
  TParametresAnnee annee; // outlives the net base, whose block is bound to it
  Possede<TNetBaseParametres> net{Nouveau<TNetBaseParametres>(0, ClasseSessionDeTravail<TKolSessionDeTravail>(),
                                                              nullptr, nullptr, IPtr<IPersonnalisationNetBase>(),
                                                              nullptr, 0, baseXi.get())};
  TNetDonneeParametresBase* donnee = new TNetDonneeParametresBase(net.get());
  TNetParametresAnnee* bloc = nullptr;
};

TEST_F(NetParametresBase, NomEtCanary)
{
  EXPECT_EQ(annee.Persistance().identite(), bloc->AsIInterface());
  auto f = Formatter();
  bloc->Ecrire(f.get());
  const QByteArray octets = static_cast<QBuffer*>(f->Flux())->data();
  const QByteArray canary("\xAB\xCD\xEF\xFF", 4);
  EXPECT_EQ(octets.mid(9, 4), canary); // after the name's length and its five bytes
  EXPECT_EQ(octets.right(4), canary);

  struct Cas {
    const char* nom;
    uint32_t canary;
    std::string message;
  };
  const Cas cas[] = {
      {"annee", 0xFFEFCDABu, ""},
      {"AUTRE", 0xFFEFCDABu, "EExceptionLectureFichier|Nom de paramètres de base incorrect (décalage ?)"},
      {"ANNEE", 0xFFEFCDACu, "EExceptionLectureFichier|Canary non vérifié (décalage ?)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    annee.Annee = 1;
    auto l = Formatter();
    l->Write(QString::fromLatin1(c.nom));
    l->Write(c.canary);
    l->Write(int32_t(1999));
    l->Write(uint32_t(0xFFEFCDABu));
    l->Flux()->seek(0);
    EXPECT_EQ(essai::ClasseEtMessage([&] { bloc->Lire(l.get()); }), c.message);
    EXPECT_EQ(annee.Annee, c.message.empty() ? 1999 : 1); // a wrong marker stops the read at once
  }

  // one block per name
  EXPECT_THROW(donnee->DictionnaireParametres().AjouterNetParametresBase(new TNetParametresAnnee(nullptr, nullptr)),
               EListError);
  EXPECT_EQ(donnee->DictionnaireParametres().Count(), 1);
}

TEST_F(NetParametresBase, CopiesEtRollback)
{
  // one transaction, two changes: one copy, from before the first
  auto t = Demarrer();
  annee.SetAnnee(2027);
  annee.SetAnnee(2028);
  ASSERT_TRUE(Infos(t));
  EXPECT_TRUE(Infos(t)->AUneCopie(QStringLiteral("ANNEE")));
  t->Rollback();
  EXPECT_EQ(annee.Annee, 2026);

  // nested: the inner change is copied in both levels
  struct Cas {
    const char* nom;
    bool commitInterne;
  };
  for (const Cas& c : {Cas{"rollback interne", false}, Cas{"commit interne puis rollback externe", true}}) {
    SCOPED_TRACE(c.nom);
    auto t0 = Demarrer();
    auto t1 = Demarrer();
    annee.SetAnnee(2030);
    EXPECT_TRUE(Infos(t0)->AUneCopie(QStringLiteral("ANNEE")));
    EXPECT_TRUE(Infos(t1)->AUneCopie(QStringLiteral("ANNEE")));
    if (c.commitInterne) {
      t1->Commit();
      EXPECT_EQ(annee.Annee, 2030);
    } else {
      t1->Rollback();
      EXPECT_EQ(annee.Annee, 2026);
      annee.SetAnnee(2031);
    }
    t0->Rollback();
    EXPECT_EQ(annee.Annee, 2026);
  }

  // a block that cannot be written has no copy, and the change goes through
  bloc->EchecEcriture = true;
  auto u = Demarrer();
  annee.SetAnnee(2040);
  EXPECT_FALSE(Infos(u)->AUneCopie(QStringLiteral("ANNEE")));
  u->Rollback();
  EXPECT_EQ(annee.Annee, 2040);
  bloc->EchecEcriture = false;

  // outside transactions nothing is copied and nothing comes back
  annee.SetAnnee(2041);
  EXPECT_EQ(annee.Annee, 2041);
}

TEST_F(NetParametresBase, NotificationDesModifications)
{
  EXPECT_TRUE(bloc->ModificationLocale());
  annee.SetAnnee(2027);
  EXPECT_TRUE(net->Notifications.isEmpty());
  EXPECT_FALSE(net->SessionModifiee());
  net->ActiverEtat(cEtatNetBaseChargee);
  EXPECT_TRUE(bloc->BaseChargee());
  annee.SetAnnee(2028); // a loaded base kept on this side: its work session is now modified
  EXPECT_TRUE(net->SessionModifiee());
  net->SetEcritureDirecteEtDiffusionActives(true);
  annee.SetAnnee(2029);
  EXPECT_EQ(net->Notifications, QStringList({"ANNEE:1:1"}));
  EXPECT_EQ(bloc->NumeroBase(), 0);
}

TEST_F(NetParametresBase, CommandeMPFormesEcritesEtLues)
{
  TCommandeModificationParametreBase c;
  c.SetCible(donnee);
  c.NomParametres = QStringLiteral("ANNEE");
  c.NumeroParametre = 7;
  c.Valeurs = std::make_unique<TDictionnaireParametres>();
  c.Valeurs->Add(QStringLiteral("Annee"), TParametresBase::ParametreInteger(QStringLiteral("Annee"), 2033));
  IPtr<IContexteSerialisation> contexte = net->ContexteSerialisation();

  // the file form: the target's name, then the block's name, the number, the count and each named value
  auto f = Formatter(contexte);
  TFSFichierCommandes::Classe()->Serialiser(c.AsIInterface(), f.get());
  const QByteArray octets = static_cast<QBuffer*>(f->Flux())->data();
  auto attendu = Formatter();
  attendu->Write(QStringLiteral("PARAMBASE"));
  attendu->Write(QStringLiteral("ANNEE"));
  attendu->Write(int32_t(7));
  attendu->Write(int32_t(1));
  attendu->Write(QStringLiteral("Annee"));
  const QByteArray tete = static_cast<QBuffer*>(attendu->Flux())->data();
  ASSERT_TRUE(octets.startsWith(tete));
  EXPECT_TRUE(octets.endsWith(QByteArray("\xF1\x07\x00\x00", 4))); // the value alone, after its class

  struct Cas {
    TypeClasseFormatSerialisation forme;
    QByteArray avant; // what the older layouts put first
  };
  auto prefixe = [](bool motFormat) {
    auto p = Formatter();
    if (motFormat) p->Write(QStringLiteral("FORMAT 3"));
    p->Write(true);
    return static_cast<QBuffer*>(p->Flux())->data();
  };
  auto requete = Formatter(contexte);
  TFSModeRequete::Classe()->Serialiser(c.AsIInterface(), requete.get());
  const Cas cas[] = {
      {TFSModeRequete::Classe(), {}},
      {TFSFichierCommandes::Classe(), {}},
      {TFSFichierCommandesPlusFormat::Classe(), prefixe(true)},
      {TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), prefixe(false)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.forme->NomFormat());
    auto l = Formatter(contexte);
    const QByteArray source =
        k.forme == TFSModeRequete::Classe() ? static_cast<QBuffer*>(requete->Flux())->data() : k.avant + octets;
    l->Flux()->write(source);
    l->Flux()->seek(0);
    TCommandeModificationParametreBase lue;
    k.forme->Deserialiser(lue.AsIInterface(), l.get());
    EXPECT_EQ(l->Flux()->pos(), source.size());
    EXPECT_EQ(lue.Cible(), donnee);
    EXPECT_EQ(lue.NomParametres, QStringLiteral("ANNEE"));
    EXPECT_EQ(lue.NumeroParametre, 7);
    ASSERT_TRUE(lue.Valeurs);
    ASSERT_EQ(lue.Valeurs->Count(), 1);
    EXPECT_EQ(lue.Valeurs->GetInteger(QStringLiteral("Annee")), 2033);
    EXPECT_EQ(lue.Valeurs->GetParametre(QStringLiteral("Annee"))->GetNom(), QStringLiteral("Annee"));
  }
}

TEST_F(NetParametresBase, CommandeMPAppliquee)
{
  struct Cas {
    const char* bloc;
    bool avecValeur;
    std::vector<int> appliquees;
    int nombreValeurs;
    int32_t annee;
  };
  const Cas cas[] = {
      {"ANNEE", true, {7}, 1, 2033},
      {"ANNEE", false, {7}, 0, 2026}, // no values: applied all the same
      {"INCONNU", true, {}, -1, 2026},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.bloc);
    annee.Appliquees.clear();
    annee.NombreValeurs = -1;
    annee.Annee = 2026;
    TCommandeModificationParametreBase c;
    c.SetCible(donnee);
    c.NomParametres = QString::fromLatin1(k.bloc);
    c.NumeroParametre = 7;
    c.Valeurs = std::make_unique<TDictionnaireParametres>();
    if (k.avecValeur)
      c.Valeurs->Add(QStringLiteral("Annee"), TParametresBase::ParametreInteger(QStringLiteral("Annee"), 2033));
    IPtr<IResultat> resultat;
    c.Traiter(resultat);
    EXPECT_FALSE(resultat);
    EXPECT_EQ(annee.Appliquees, k.appliquees);
    EXPECT_EQ(annee.NombreValeurs, k.nombreValeurs);
    EXPECT_EQ(annee.Annee, k.annee);
  }
}

} // namespace kol::netparametresbase_test
