#include "core/object/Sources.h"
#include "core/testing/FormatterJournal.h"
#include "core/serial/OrdreReseau.h"
#include "core/serial/Parametres.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

// An order with two request parameters: Traiter fails when Valeur is 0.
class TOrdreEssai : public TOrdreReseau {
  KOL_SERIALISABLE(TOrdreEssai, TOrdreReseau)
  explicit TOrdreEssai(bool liberationAutomatique = false) : TOrdreReseau(liberationAutomatique) {}
  explicit TOrdreEssai(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {}
  static const TProprietesPubliees& ProprietesPubliees()
  {
    static const TProprietesPubliees p = [] {
      TProprietesPubliees r = TOrdreReseau::ProprietesPubliees();
      r.push_back(Propriete(1, QStringLiteral("Valeur"), QStringLiteral("CARDINAL")));
      r.push_back(Propriete(2, QStringLiteral("Texte"), QStringLiteral("STRING")));
      return r;
    }();
    return p;
  }
  void Traiter(IPtr<IResultat>& resultat) override
  {
    Journal << QStringLiteral("Traiter");
    if (GetParametreCardinal(1) == 0)
      resultat = IPtr<IResultat>(Nouveau<TErreur>(QStringLiteral("valeur nulle")));
    else
      resultat.reset();
  }
  void AvantTraitement() override { Journal << QStringLiteral("Avant"); }
  void ApresTraitement() override { Journal << QStringLiteral("Après"); }
  QStringList Journal;
};

// An order of the obsolete kind, which offers the sending behaviours itself.
class TOrdreAncien : public TOrdreEssai, public virtual IComportementSynchrone, public virtual IComportementAsynchrone {
  KOL_CLASSE(TOrdreAncien, TOrdreEssai)
  KOL_INTERFACES(TOrdreEssai, IComportementSynchrone, IComportementAsynchrone)
  using TOrdreEssai::TOrdreEssai;
  void EnvoyerSynchrone(TOrdreReseau*, uint32_t, IPtr<IResultat>&) override {}
  void EnvoyerAsynchrone(TOrdreReseau*, uint32_t, IPtr<IResultat>&) override {}
};

// The far party over an in-process loop: the request is written, a new order is made from the class name read
// and processed there, and its answer, when one is asked for, is read back into the sender's order.
class TInterlocuteurEssai : public TInterlocuteur,
                            public virtual IComportementSynchrone,
                            public virtual IComportementAsynchrone {
  KOL_CLASSE(TInterlocuteurEssai, TInterlocuteur)
  KOL_INTERFACES(TInterlocuteur, IComportementSynchrone, IComportementAsynchrone)
  explicit TInterlocuteurEssai(TypeClasseComportementCS defaut = TComportementSynchrone::Classe())
      : TInterlocuteur(1, defaut)
  {}

  void EnvoyerSynchrone(TOrdreReseau* ordre, uint32_t autorisations, IPtr<IResultat>& resultat) override
  {
    Envois << Trace("sync", autorisations, ordre);
    resultat.reset();
    Possede<TOrdreReseau> recu = Transmettre(ordre);
    if (!recu->AttendReponse()) return;
    test::TFormatterJournal reponse;
    TFSModeReponse::Classe()->Serialiser(recu->AsIInterface(), &reponse);
    Reponse = reponse.Journal();
    reponse.Rembobiner();
    TFSModeReponse::Classe()->Deserialiser(ordre->AsIInterface(), &reponse);
    resultat = ordre->GetResultatTraiter();
  }
  void EnvoyerAsynchrone(TOrdreReseau* ordre, uint32_t autorisations, IPtr<IResultat>& resultat) override
  {
    Envois << Trace("async", autorisations, ordre);
    Transmettre(ordre);
    resultat.reset();
  }

  Possede<TOrdreReseau> Transmettre(TOrdreReseau* ordre)
  {
    test::TFormatterJournal requete;
    requete.EcrireObjet(static_cast<TObject*>(ordre), TFSModeRequete::Classe());
    Requete = requete.Journal();
    requete.Rembobiner();
    Possede<TOrdreReseau> recu(
        static_cast<TOrdreReseau*>(requete.LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe())));
    IPtr<IResultat> r;
    recu->TraiterLocalement(r);
    return recu;
  }

  static QString Trace(const char* genre, uint32_t autorisations, TOrdreReseau* ordre)
  {
    return QString::fromLatin1(genre) + QLatin1Char(' ') + QString::number(autorisations) +
           (ordre->AttendReponse() ? QStringLiteral(" attend=true") : QStringLiteral(" attend=false"));
  }

  QStringList Envois, Requete, Reponse;
};

QString NomMeta(TClasse c)
{
  return TSingletonMetaInfo::GetMetaInfoClasse(c)->GetNom();
}

class OrdreReseau : public ::testing::Test {
protected:
  void SetUp() override
  {
    InitialiserOrdreReseau();
    TOrdreEssai::DeclarerMetaInfoClasse();
  }
  void TearDown() override { DefinirSourceAleatoire({}); }
  IPtr<TInterlocuteurEssai> FInterlocuteur{Nouveau<TInterlocuteurEssai>()};
};

QStringList FormeParametre(const char* nom, const QString& valeur)
{
  return {"b:0", "s:" + QString::fromUtf8(nom), "b:0", "i32:0", valeur};
}

} // namespace

TEST_F(OrdreReseau, FormesRequeteEtReponse)
{
  TOrdreEssai ordre(FInterlocuteur.get());
  ordre.SetParametreCardinal(1, 42);
  ordre.SetParametreString(2, QStringLiteral("abc"));
  ordre.SetResultatTraiter(IPtr<IResultat>(Nouveau<TErreur>(QStringLiteral("échec"))).get());
  ordre.SetAttendReponse(true);

  test::TFormatterJournal requete;
  TFSModeRequete::Classe()->Serialiser(ordre.AsIInterface(), &requete);
  EXPECT_EQ(requete.Journal(),
            (QStringList{"b:1"} + FormeParametre("Valeur", "u32:42") + FormeParametre("Texte", "s:abc")));

  test::TFormatterJournal reponse;
  TFSModeReponse::Classe()->Serialiser(ordre.AsIInterface(), &reponse);
  EXPECT_EQ(reponse.Journal(),
            (FormeParametre("ResultatTraiter", "s:" + NomMeta(TErreur::Classe())) + QStringList{"i32:0", "s:échec"}));

  // Read back into a fresh order: each form fills its own half.
  TOrdreEssai relu(nullptr);
  requete.Rembobiner();
  TFSModeRequete::Classe()->Deserialiser(relu.AsIInterface(), &requete);
  EXPECT_TRUE(relu.AttendReponse());
  EXPECT_EQ(relu.GetParametreCardinal(1), 42u);
  EXPECT_EQ(relu.GetParametreString(2), QStringLiteral("abc"));
  EXPECT_FALSE(relu.GetResultatTraiter());
  reponse.Rembobiner();
  TFSModeReponse::Classe()->Deserialiser(relu.AsIInterface(), &reponse);
  ASSERT_TRUE(relu.GetResultatTraiter());
  EXPECT_EQ(relu.GetResultatTraiter()->Message(), QStringLiteral("échec"));
}

TEST_F(OrdreReseau, SeulsDesOrdresEtDesResultatsSontCreesDepuisLeFlux)
{
  // A request naming a class that is no order.
  test::TFormatterJournal requete;
  IPtr<IResultat> erreur(Nouveau<TErreur>(QStringLiteral("x")));
  requete.EcrireObjet(erreur.identite(), TFSModeRequete::Classe());
  requete.Rembobiner();
  EXPECT_THROW(Possede<TObject>(requete.LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe())), EReadError);

  // An answer whose result names an order class.
  TCommandeTestConnexion intrus(nullptr);
  test::TFormatterJournal reponse;
  for (const QString& l : FormeParametre("ResultatTraiter", QString()).mid(0, 4)) {
    if (l.startsWith("b:")) reponse.Write(l == "b:1");
    if (l.startsWith("s:")) reponse.Write(l.mid(2));
    if (l.startsWith("i32:")) reponse.Write(int32_t(0));
  }
  reponse.EcrireObjet(static_cast<TObject*>(&intrus), TFSModeRequete::Classe());
  reponse.Rembobiner();
  TOrdreEssai ordre(nullptr);
  EXPECT_THROW(TFSModeReponse::Classe()->Deserialiser(ordre.AsIInterface(), &reponse), EReadError);
  EXPECT_FALSE(ordre.GetResultatTraiter());
}

TEST_F(OrdreReseau, AttendReponseSelonLeComportement)
{
  const struct {
    bool commande;
    TypeClasseComportementCS comportement;
    const char* envoi;
  } cas[] = {
      {true, TComportementAsynchrone::Classe(), "async 5 attend=false"},
      {true, TComportementSynchrone::Classe(), "sync 5 attend=true"},
      {false, TComportementAsynchrone::Classe(), "async 5 attend=true"},
      {false, TComportementSynchrone::Classe(), "sync 5 attend=true"},
      {true, nullptr, "sync 5 attend=true"}, // the interlocutor's default
  };
  for (const auto& c : cas) {
    FInterlocuteur->Envois.clear();
    Possede<TOrdreReseau> ordre(c.commande
                                    ? static_cast<TOrdreReseau*>(new TCommandeTestConnexion(FInterlocuteur.get()))
                                    : new TOrdreEssai(FInterlocuteur.get()));
    ordre->SetAttendReponse(false);
    IPtr<IResultat> r;
    ordre->Executer(c.comportement, 5, r);
    EXPECT_EQ(FInterlocuteur->Envois, QStringList{QString::fromLatin1(c.envoi)});
    EXPECT_FALSE(ordre->AttendReponse()) << c.envoi; // restored
  }
}

TEST_F(OrdreReseau, TraitementSynchroneRapporteLeResultatDistant)
{
  TOrdreEssai ordre(FInterlocuteur.get());
  ordre.SetParametreCardinal(1, 0);
  IPtr<IResultat> r;
  ordre.Executer(TComportementSynchrone::Classe(), 0, r);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Message(), QStringLiteral("valeur nulle"));
  EXPECT_EQ(FInterlocuteur->Requete.first(), "s:" + NomMeta(TOrdreEssai::Classe()));
  EXPECT_TRUE(ordre.Journal.isEmpty()); // processed on the far side only

  // A command sent without waiting carries no answer back.
  TCommandeTestConnexion commande(FInterlocuteur.get());
  IPtr<IResultat> r2(Nouveau<TErreur>(QStringLiteral("ancien")));
  commande.Executer(TComportementAsynchrone::Classe(), 0, r2);
  EXPECT_FALSE(r2);
}

TEST_F(OrdreReseau, TraitementLocal)
{
  TOrdreEssai ordre(FInterlocuteur.get());
  IPtr<IResultat> r;
  ordre.Executer(TComportementLocal::Classe(), 0, r);
  EXPECT_EQ(ordre.Journal, (QStringList{"Avant", "Traiter", "Après"}));
  ASSERT_TRUE(ordre.GetResultatTraiter());
  EXPECT_EQ(ordre.GetResultatTraiter()->Message(), QStringLiteral("valeur nulle"));
  EXPECT_EQ(r, ordre.GetResultatTraiter());
  EXPECT_TRUE(FInterlocuteur->Envois.isEmpty());

  ordre.SetParametreCardinal(1, 3);
  TComportementLocal::Classe()->Traiter(&ordre, nullptr, r, 0);
  EXPECT_FALSE(r);
  EXPECT_FALSE(ordre.GetResultatTraiter());
}

TEST_F(OrdreReseau, ErreursDeComportement)
{
  IPtr<IInterlocuteur> simple = NouvelleInterface<IInterlocuteur, TInterlocuteur>(2, TComportementSynchrone::Classe());
  TOrdreEssai ordre(simple.get());
  TOrdreAncien ancien(simple.get());
  IPtr<IResultat> pasUnOrdre(Nouveau<TErreur>(QStringLiteral("x")));
  auto* objetErreur = dynamic_cast<TObject*>(pasUnOrdre.get());
  const QString obsolete = QStringLiteral("Ce mécanisme de traitement des ordres réseau est obsolète");
  const struct {
    TypeClasseComportementCS comportement;
    TObject* objet;
    IInterface* interlocuteur;
    QString message; // empty: no result
  } cas[] = {
      {TComportementSynchrone::Classe(), &ordre, simple.get(),
       QStringLiteral("Le comportement client serveur TComportementSynchrone n'est pas implémenté par la classe")},
      {TComportementAsynchrone::Classe(), &ordre, simple.get(),
       QStringLiteral("Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe")},
      {TComportementSynchrone::Classe(), &ancien, simple.get(), obsolete},
      {TComportementAsynchrone::Classe(), &ancien, simple.get(), obsolete},
      {TComportementSynchrone::Classe(), &ordre, nullptr, QString()},
      {TComportementAsynchrone::Classe(), &ordre, nullptr, QString()},
      {TComportementLocal::Classe(), objetErreur, nullptr,
       QStringLiteral("L'objet de classe TErreur n'est pas un TOrdreReseau")},
  };
  for (const auto& c : cas) {
    IPtr<IResultat> r(Nouveau<TResultat>());
    c.comportement->Traiter(c.objet, c.interlocuteur, r, 0);
    if (c.message.isEmpty()) {
      EXPECT_FALSE(r) << c.comportement->NomClasse();
    } else {
      ASSERT_TRUE(r) << c.message.toStdString();
      EXPECT_TRUE(r->EstErreur());
      EXPECT_EQ(r->Message(), c.message);
    }
  }
}

TEST_F(OrdreReseau, SansComportementNiInterlocuteur)
{
  TOrdreEssai ordre(nullptr);
  IPtr<IResultat> r(Nouveau<TResultat>());
  ordre.Executer(nullptr, 0, r);
  EXPECT_FALSE(r);
  EXPECT_TRUE(ordre.Journal.isEmpty());

  // An interlocutor without a default behaviour does the same.
  TOrdreEssai ordre2(NouvelleInterface<IInterlocuteur, TInterlocuteur>(3, nullptr).get());
  r = IPtr<IResultat>(Nouveau<TResultat>());
  ordre2.Executer(nullptr, 0, r);
  EXPECT_FALSE(r);
}

TEST_F(OrdreReseau, CommandeTestConnexion)
{
  DefinirSourceHorloge([] { return QDateTime(QDate(2024, 9, 2), QTime(8, 0)); });
  TCommandeTestConnexion commande(FInterlocuteur.get());
  DefinirSourceHorloge({});
  EXPECT_FALSE(commande.AttendReponseParDefaut());
  EXPECT_EQ(commande.DateCreation(), TDateTime::DepuisQDateTime(QDateTime(QDate(2024, 9, 2), QTime(8, 0))));

  for (auto [octets, mots] : {std::pair{10, 2}, {3, 0}, {4, 1}, {0, 0}, {65536, 16384}}) {
    commande.SetTaille(octets);
    EXPECT_EQ(commande.NombreMots(), mots) << octets;
  }

  // The halves never take 65535: such a draw is made again.
  int appels = 0;
  DefinirSourceAleatoire([&](void* d, size_t n) { memset(d, appels++ == 0 ? 0xFF : 0x01, n); });
  commande.SetTaille(8);
  commande.SetAttendReponse(false);
  test::TFormatterJournal f;
  commande.SerialiserRequete(&f, TFSModeRequete::Classe());
  EXPECT_EQ(f.Journal(), (QStringList{"b:0", "i32:2", "u32:16843009", "u32:16843009"}));

  // The receiver's instance (made by name) expects an answer by default and drops the words.
  IPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(NomMeta(TCommandeTestConnexion::Classe()));
  Possede<TObject> o(Supports<IInstanciateur>(mi)->Instancier());
  auto* recue = dynamic_cast<TCommandeTestConnexion*>(o.get());
  ASSERT_NE(recue, nullptr);
  EXPECT_TRUE(recue->AttendReponseParDefaut());
  f.Write(true); // what follows the words is left for the next reader
  f.Rembobiner();
  recue->DeserialiserRequete(&f, TFSModeRequete::Classe());
  EXPECT_EQ(recue->NombreMots(), 2);
  bool suite = false;
  EXPECT_GT(f.Read(suite), 0);
  EXPECT_TRUE(suite);
}

TEST_F(OrdreReseau, CommandeTestConnexionNombreDeMotsHorsDuFlux)
{
  test::TFormatterJournal f;
  f.Write(false);
  f.Write(int32_t(1000000));
  f.Write(uint32_t(1));
  f.Rembobiner();
  TCommandeTestConnexion commande(nullptr);
  EXPECT_THROW(commande.DeserialiserRequete(&f, TFSModeRequete::Classe()), EReadError);
}
