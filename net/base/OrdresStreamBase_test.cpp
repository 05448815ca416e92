// Whole bases over the network: a base written into one stream and read back, the stream fetched by request, and
// the empty base made by request, through the in-process channel.
#include "net/base/OrdresStreamBase.h"
#include "core/object/ListeNetBases.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/testing/BaseEssai.h"
#include "net/testing/SqueletteEssai.h"
#include "net/testing/UtilisateurConnecteEssai.h"
#include "core/serial/FSComplet.h"
#include "core/serial/FSModeRequete.h"
#include "core/object/OptionsLibrairies.h"
#include "net/format/BinaryFormatter.h"
#include "net/testing/CanalEssai.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;
using namespace kol::netbase_test;

namespace {

class TSignalementEssai : public TObjetInterfacable, public virtual ISignalementChargementBase {
  KOL_CLASSE(TSignalementEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ISignalementChargementBase)
  TSignalementEssai() : TObjetInterfacable(true) {}
  void SignalerChargementBase(int32_t, int32_t ACharge, const QString& ANomBase) override
  {
    Signalements.append(QStringLiteral("%1 %2").arg(ACharge).arg(ANomBase));
  }
  QStringList Signalements;
};

std::vector<QString> Noms(TXi* table)
{
  std::vector<QString> r;
  for (uint32_t n : table->ListeNumeros())
    r.push_back(static_cast<const TypeFicheEssai*>(table->EnregistrementDe(n))->Nom);
  return r;
}

// Creation settings as a peer sends them, and another serialisable object that is not.
class TParametrageEssai : public TObjetSerialisable, public virtual IParametrageCreationBase {
  KOL_SERIALISABLE(TParametrageEssai, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, IParametrageCreationBase)
  using TObjetSerialisable::TObjetSerialisable;
  QString Etablissement;
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override
  {
    EcrireEntete(f);
    f->Write(Etablissement);
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override
  {
    LireEntete(f);
    f->Read(Etablissement);
  }
};

class TAutreObjetEssai : public TObjetSerialisable {
  KOL_SERIALISABLE(TAutreObjetEssai, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
};

class TUtilisateurConnecteEssai : public TObjetInterfacable, public essai::TUtilisateurConnecteValeurs {
  KOL_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
  TUtilisateurConnecteEssai() : TObjetInterfacable(true)
  {
    Genre = 3;
    Ident = 4071;
  }
};

// Records what its creation was given.
class TNetBaseCreationNotee : public TNetBaseEssai {
  KOL_CLASSE(TNetBaseCreationNotee, TNetBaseEssai)
  using TNetBaseEssai::TNetBaseEssai;
  void CreerBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                 int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, IGestionnaireResultatVerrouillage* AReceveur,
                 IProgressionNetBase* AProgression) override
  {
    Genre = AGenreUtilisateur;
    Ident = AIdentUtilisateur;
    auto* p = dynamic_cast<TParametrageEssai*>(ParametrageCreation().get());
    Etablissement = p ? p->Etablissement : QStringLiteral("(aucun)");
    TNetBaseEssai::CreerBase(ANomFichier, AModes, AErreur, AGenreUtilisateur, AIdentUtilisateur, AReceveur,
                             AProgression);
  }
  int32_t Genre = -1;
  uint32_t Ident = 0;
  QString Etablissement;
};

// A single-file base in the container's layout, which can copy a subset of its data objects.
class TListeConteneurMono : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<kol::essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<kol::essai::TFormatterBaseEssai>()};
  }
};

class TPersonnalisationConteneurMono : public TPersonnalisationEssai {
public:
  TPersonnalisationConteneurMono()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeConteneurMono>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
};

class OrdresStreamBase : public ::testing::Test {
protected:
  netbase_test::TProgrammeEssai Programme;

  void SetUp() override
  {
    TOrdreCreerBaseVide::DeclarerMetaInfoClasse();
    TOrdreGetStreamBase::DeclarerMetaInfoClasse();
    TParametrageEssai::DeclarerMetaInfoClasse();
    TAutreObjetEssai::DeclarerMetaInfoClasse();
    Serveur =
        IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteur>(1, TComportementLocal::Classe())));
    Canal = Nouveau<TCanalEssai>(Serveur.get());
    CanalRef = IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(Canal));
    Client = IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteurClient>(1, 1, Canal)));
    InstallerGestionnaireInterlocuteurs()->Ajouter({1}, Client.get());
  }
  void TearDown() override
  {
    RetirerGestionnaireInterlocuteurs();
    TSingletonListeNetBases::GetListeNetBases()->Vider();
    FinaliserOrdresStreamBase();
    TSingletonDictionnaireExtensions::SupprimerExtension(ISignalementChargementBase::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  }

  // A net base of the fixture's kind over one of the in-memory bases kept here.
  TNetBaseEssai* NouvelleNetBase(int32_t numero)
  {
    BasesXi.push_back(TBaseXi::Creer<TBaseEssai>(0));
    auto* perso = Nouveau<TPersonnalisationEssai>();
    IPtr<IPersonnalisationNetBase> persoRef(static_cast<IPersonnalisationNetBase*>(perso));
    return Nouveau<TNetBaseEssai>(numero, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr, persoRef,
                                  nullptr, 0, BasesXi.back().get());
  }

  // The fixture base: two articles in the first table and the settings block, filed under the number.
  TNetBaseEssai* BaseRemplie(int32_t numero)
  {
    TNetBaseEssai* net = NouvelleNetBase(numero);
    TSingletonListeNetBases::GetListeNetBases()->AssignerNetBase(numero, net);
    IPtr<IResultat> e;
    net->CreerNouvelleBase(Dossier.filePath(QStringLiteral("college.kol")), {}, e, nullptr, 0, 0, nullptr,
                           TRappelInitialisationBase::Fonction([](TNetBase* b) {
                             auto* x = static_cast<TBaseEssai*>(b->BaseXi());
                             TypeFicheEssai a, c;
                             a.Ident = 1;
                             a.Nom = QStringLiteral("Dupré");
                             a.Valeur = 12;
                             c.Ident = 2;
                             c.Nom = QStringLiteral("Léa");
                             c.Valeur = 15;
                             x->Fiches->Creer(&a);
                             x->Fiches->Creer(&c);
                             static_cast<TNetBaseEssai*>(b)->Parametres()->Nombre = 2026;
                           }));
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    return net;
  }

  // Reads the name, then the base, from a stream as EcrireStreamBase and the fetch request write it.
  QString Relire(const QByteArray& octets, TNetBaseEssai* cible)
  {
    QByteArray copie = octets;
    QBuffer flux(&copie);
    flux.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &flux, false));
    QString nom;
    f->Read(nom);
    IPtr<IResultat> e;
    cible->InitialiserBaseVide({}, false, e);
    cible->BaseXi()->Vider();
    cible->LireDepuisFluxAgglomere(f.get(), nullptr, e);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    return nom;
  }

  // A single-file base in the container's layout: two articles in the first table, one in the second.
  Possede<monofichier_test::TNetBaseEcoleEssai> BaseMonoFichier(const QString& chemin)
  {
    BasesXi.push_back(TBaseXi::Creer<TBaseEssai>(0));
    IPtr<IPersonnalisationNetBase> perso(
        static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationConteneurMono>()));
    Possede<monofichier_test::TNetBaseEcoleEssai> net(Nouveau<monofichier_test::TNetBaseEcoleEssai>(
        0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr, perso, nullptr, 0, BasesXi.back().get()));
    if (chemin.isEmpty()) return net;
    IPtr<IResultat> e;
    net->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr, TRappelInitialisationBase::Fonction([](TNetBase* b) {
                             auto* x = static_cast<TBaseEssai*>(b->BaseXi());
                             TypeFicheEssai a, c, d;
                             a.Ident = 1;
                             a.Nom = QStringLiteral("Dupré");
                             c.Ident = 2;
                             c.Nom = QStringLiteral("Léa");
                             c.Valeur = 15;
                             d.Ident = 1;
                             d.Nom = QStringLiteral("salle B");
                             x->Fiches->Creer(&a);
                             x->Fiches->Creer(&c);
                             x->Autres->Creer(&d);
                             static_cast<monofichier_test::TNetBaseEcoleEssai*>(b)->Parametres()->Nombre = 2026;
                           }));
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    return net;
  }

  IPtr<IInterlocuteur> Serveur, Client;
  TCanalEssai* Canal = nullptr;
  IPtr<ICommuniquantReseau> CanalRef;
  std::vector<std::unique_ptr<TBaseEssai>> BasesXi;
  QTemporaryDir Dossier;
};

} // namespace

TEST_F(OrdresStreamBase, BaseEcriteDansUnFluxEtRelue)
{
  TNetBaseEssai* source = BaseRemplie(3);
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireStreamBase(source, {}, &flux);
  // Named data objects: a layout that cannot copy single data objects writes the whole base instead.
  QBuffer nommes;
  nommes.open(QIODevice::ReadWrite);
  EcrireStreamBase(source, {QStringLiteral("FICHES")}, &nommes);
  EXPECT_EQ(nommes.data(), flux.data());

  Possede<TNetBaseEssai> cible(NouvelleNetBase(4));
  EXPECT_EQ(Relire(flux.data(), cible.get()), source->NomFichier());
  EXPECT_TRUE(cible->EstChargee());
  EXPECT_EQ(Noms(static_cast<TBaseEssai*>(cible->BaseXi())->Fiches),
            (std::vector<QString>{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  EXPECT_EQ(cible->Parametres()->Nombre, 2026);
}

TEST_F(OrdresStreamBase, PreparerFluxNomme)
{
  const QByteArray attendu = QByteArray::fromHex("04000000") + "Base" + QByteArray::fromHex("03000000") + "abc";
  QBuffer ouvert;
  ouvert.open(QIODevice::ReadWrite);
  ouvert.write("ancien contenu plus long");
  PreparerFluxNomme(QByteArray("abc"), &ouvert, QStringLiteral("Base"));
  EXPECT_EQ(ouvert.pos(), 0);
  EXPECT_EQ(ouvert.data(), attendu);
  QBuffer ferme;
  ferme.setData("ancien contenu plus long");
  PreparerFluxNomme(QByteArray("abc"), &ferme, QStringLiteral("Base"));
  EXPECT_EQ(ferme.pos(), 0);
  EXPECT_EQ(ferme.data(), attendu);
  QFile disque(Dossier.filePath(QStringLiteral("nomme")));
  ASSERT_TRUE(disque.open(QIODevice::ReadWrite));
  disque.write("ancien contenu plus long");
  PreparerFluxNomme(QByteArray("abc"), &disque, QStringLiteral("Base"));
  EXPECT_EQ(disque.pos(), 0);
  EXPECT_EQ(disque.readAll(), attendu);
}

TEST_F(OrdresStreamBase, FluxDeBaseParRequete)
{
  TNetBaseEssai* source = BaseRemplie(5);
  auto* signalement = Nouveau<TSignalementEssai>();
  IPtr<ISignalementChargementBase> signalementRef(static_cast<ISignalementChargementBase*>(signalement));
  TSingletonDictionnaireExtensions::AjouterExtension(ISignalementChargementBase::IID, signalementRef.get());
  for (uint32_t mode : {0u, 1u}) {
    SCOPED_TRACE(mode);
    OptionsLibrairies().netbase.affichageTrace = true;
    Possede<TOrdreGetStreamBase> ordre(TOrdreGetStreamBase::Creer(5, mode));
    IPtr<IResultat> r;
    ordre->Executer(TComportementSynchrone::Classe(), 0, r);
    EXPECT_FALSE(r);
    EXPECT_TRUE(OptionsLibrairies().netbase.affichageTrace);
    OptionsLibrairies().netbase.affichageTrace = false;
    ASSERT_FALSE(ordre->Flux.isEmpty());
    // The state flag of a fresh write is the request's only.
    EXPECT_FALSE(source->Etat(cEtatNetBaseSansIdentifiantCopie));

    Possede<TNetBaseEssai> cible(NouvelleNetBase(6));
    EXPECT_EQ(Relire(ordre->Flux, cible.get()), source->NomFichier());
    EXPECT_EQ(Noms(static_cast<TBaseEssai*>(cible->BaseXi())->Fiches),
              (std::vector<QString>{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  }
  EXPECT_EQ(signalement->Signalements, QStringList(2, QStringLiteral("1 %1").arg(source->NomFichier())));
  ASSERT_EQ(Canal->Envois.size(), 2u);
  EXPECT_EQ(Canal->Envois[0].Classe, QStringLiteral("TOrdreGetStreamBase"));

  // An unknown base answers an empty stream.
  Possede<TOrdreGetStreamBase> inconnue(TOrdreGetStreamBase::Creer(9, 0));
  IPtr<IResultat> r;
  inconnue->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_TRUE(inconnue->Flux.isEmpty());
}

TEST_F(OrdresStreamBase, BaseVideParRequete)
{
  TNetBaseEssai* ancienne = BaseRemplie(7);
  ancienne->SetEcritureDirecteEtDiffusionActives(true);
  std::vector<TNetBase*> faites;
  SetFabriqueNetBase([&](int32_t numero) {
    faites.push_back(NouvelleNetBase(numero));
    return faites.back();
  });

  Possede<TOrdreCreerBaseVide> ordre(TOrdreCreerBaseVide::Creer(7, true));
  IPtr<IResultat> r;
  ordre->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_FALSE(r) << (r ? r->Message().toStdString() : "");
  ASSERT_EQ(faites.size(), 1u);
  auto* nouvelle = dynamic_cast<TNetBase*>(TSingletonListeNetBases::GetListeNetBases()->NetBaseNumero(7));
  ASSERT_EQ(nouvelle, faites[0]);
  EXPECT_TRUE(nouvelle->EstChargee());
  EXPECT_TRUE(nouvelle->NomFichier().endsWith(QStringLiteral("/BaseVideTests.kol")));
  EXPECT_TRUE(nouvelle->EcritureDirecteEtDiffusionActives());
  EXPECT_TRUE(static_cast<TBaseEssai*>(nouvelle->BaseXi())->Fiches->ListeNumeros().empty());

  // From the cache: the same base is read again, nothing new is made.
  Possede<TOrdreCreerBaseVide> encore(TOrdreCreerBaseVide::Creer(7, true));
  encore->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_FALSE(r);
  EXPECT_EQ(faites.size(), 1u);
  EXPECT_TRUE(nouvelle->EstChargee());

  // Without a base filed under the number and without a maker, the request fails back to the sender.
  SetFabriqueNetBase(nullptr);
  Possede<TOrdreCreerBaseVide> sans(TOrdreCreerBaseVide::Creer(8, false));
  EXPECT_THROW(sans->Executer(TComportementSynchrone::Classe(), 0, r), Exception);
}

// Named data objects of a single-file base: its one file goes with the named objects alone, a header announcing
// them, and reads back as such; the objects left out are not in the file's skeleton.
TEST_F(OrdresStreamBase, DonneesNommeesSeulesDansLeFlux)
{
  auto source = BaseMonoFichier(Dossier.filePath(QStringLiteral("ecole.kol")));
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireStreamBase(source.get(), {QStringLiteral("FICHES")}, &flux);

  flux.seek(0);
  Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &flux, false));
  QString nom;
  f->Read(nom);
  EXPECT_EQ(nom, source->NomFichier());
  QBuffer fichier;
  fichier.open(QIODevice::ReadWrite);
  ASSERT_GT(f->Read(&fichier), 0);
  EXPECT_EQ(f->Flux()->pos(), flux.size());
  const auto squelette = SqueletteDe(fichier.data());
  ASSERT_EQ(squelette->GetNombreElements(), 2);
  EXPECT_EQ(squelette->GetElement(0)->FGenre, TypeGenreElementSquelette::GES_ParametresBase);
  EXPECT_EQ(squelette->GetElement(1)->FNom, QStringLiteral("FICHES"));
  EXPECT_EQ(squelette->GetElement(1)->Fin(), fichier.size());
  EXPECT_EQ(squelette->FEnteteNetBase.NombreNetDonnees, 1);
  EXPECT_EQ(squelette->FEnteteNetBase.IdentifiantBase.VersChaine(), source->IdentifiantBase());

  auto cible = BaseMonoFichier({});
  flux.seek(0);
  f->Read(nom);
  IPtr<IResultat> e;
  cible->LireDepuisFluxAgglomere(f.get(), nullptr, e);
  EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
  auto* x = static_cast<TBaseEssai*>(cible->BaseXi());
  EXPECT_EQ(Noms(x->Fiches), (std::vector<QString>{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  EXPECT_TRUE(Noms(x->Autres).empty());
  EXPECT_EQ(cible->Parametres()->Nombre, 0);
}

// The whole base goes when the file cannot be cut; nothing but the name when no layout recognises it.
TEST_F(OrdresStreamBase, DonneesNommeesSinonBaseEntiere)
{
  const QString chemin = Dossier.filePath(QStringLiteral("ecole.kol"));
  auto source = BaseMonoFichier(chemin);
  const auto ecrire = [&](const QStringList& noms) {
    QBuffer flux;
    flux.open(QIODevice::ReadWrite);
    EcrireStreamBase(source.get(), noms, &flux);
    return flux.data();
  };
  QFile disque(chemin);
  ASSERT_TRUE(disque.resize(330));
  EXPECT_EQ(ecrire({QStringLiteral("FICHES")}), ecrire({}));
  EXPECT_GT(ecrire({}).size(), 330);

  source->FermerFichiers();
  Possede<TBinaryFormatter> sortie(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  EXPECT_THROW(EcrireNetDonneesBase(source.get(), {QStringLiteral("FICHES")}, sortie.get()),
               EExceptionFormatFichierInconnu);
  Possede<TBinaryFormatterWithSize> nomSeul(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true));
  nomSeul->Write(source->NomFichier());
  EXPECT_EQ(ecrire({QStringLiteral("FICHES")}), OctetsMemoire(*nomSeul));
}

// The creation settings travel with the request and reach the new base with the connected user's kind and ident
// (none without the user service).
TEST_F(OrdresStreamBase, BaseVideAvecSesParametresEtLUtilisateurConnecte)
{
  std::vector<TNetBaseCreationNotee*> faites;
  SetFabriqueNetBase([&](int32_t numero) {
    BasesXi.push_back(TBaseXi::Creer<TBaseEssai>(0));
    IPtr<IPersonnalisationNetBase> perso(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationEssai>()));
    faites.push_back(Nouveau<TNetBaseCreationNotee>(numero, nullptr, ClasseNetFichier<TFichierParametresEssai>(),
                                                    nullptr, perso, nullptr, 0, BasesXi.back().get()));
    return faites.back();
  });
  auto* parametrage = Nouveau<TParametrageEssai>(true);
  parametrage->Etablissement = QStringLiteral("Collège Jean Moulin");
  IPtr<IParametrageCreationBase> parametrageRef(static_cast<IParametrageCreationBase*>(parametrage));

  IPtr<IResultat> r;
  Possede<TOrdreCreerBaseVide> sans(TOrdreCreerBaseVide::Creer(7, false));
  sans->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_FALSE(r) << (r ? r->Message().toStdString() : "");
  ASSERT_EQ(faites.size(), 1u);
  EXPECT_EQ(faites[0]->Genre, 0);
  EXPECT_EQ(faites[0]->Ident, 0u);
  EXPECT_EQ(faites[0]->Etablissement, QStringLiteral("(aucun)"));
  EXPECT_FALSE(faites[0]->ParametrageCreation());

  IPtr<IGestionUtilisateurConnecte> utilisateur(
      static_cast<IGestionUtilisateurConnecte*>(Nouveau<TUtilisateurConnecteEssai>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, utilisateur.get());
  Possede<TOrdreCreerBaseVide> avec(TOrdreCreerBaseVide::Creer(7, false, parametrageRef));
  avec->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_FALSE(r) << (r ? r->Message().toStdString() : "");
  ASSERT_EQ(faites.size(), 2u);
  EXPECT_EQ(faites[1]->Genre, 3);
  EXPECT_EQ(faites[1]->Ident, 4071u);
  EXPECT_EQ(faites[1]->Etablissement, QStringLiteral("Collège Jean Moulin"));
  EXPECT_FALSE(faites[1]->ParametrageCreation());
}

// In place of the settings, a peer may name only a serialisable object that is creation settings.
TEST_F(OrdresStreamBase, ParametresDeCreationVerifiesALaLecture)
{
  const auto requete = [](IInterface* objet) {
    auto f = FormatterMemoire();
    TOrdreCreerBaseVide modele;
    modele.TRequeteReseau::SerialiserRequete(f.get(), TFSModeRequete::Classe());
    f->Write(int32_t(5));
    f->Write(true);
    f->EcrireObjet(objet, TFSComplet::Classe());
    return OctetsMemoire(*f);
  };
  Possede<TAutreObjetEssai> autre(Nouveau<TAutreObjetEssai>());
  auto f = FormatterMemoire(requete(static_cast<IInterface*>(autre.get())));
  TOrdreCreerBaseVide lu;
  EXPECT_THROW(lu.DeserialiserRequete(f.get(), TFSModeRequete::Classe()), EReadError);
  EXPECT_FALSE(lu.Parametrage);

  auto* parametrage = Nouveau<TParametrageEssai>(true);
  parametrage->Etablissement = QStringLiteral("Lycée");
  IPtr<IParametrageCreationBase> ref(static_cast<IParametrageCreationBase*>(parametrage));
  auto g = FormatterMemoire(requete(static_cast<IInterface*>(ref.get())));
  TOrdreCreerBaseVide bon;
  bon.DeserialiserRequete(g.get(), TFSModeRequete::Classe());
  EXPECT_EQ(bon.NumeroBase, 5);
  EXPECT_TRUE(bon.GarderEnCache);
  auto* relu = dynamic_cast<TParametrageEssai*>(bon.Parametrage.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Etablissement, QStringLiteral("Lycée"));
}
