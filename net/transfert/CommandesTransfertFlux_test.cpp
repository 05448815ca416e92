#include "net/transfert/CommandesTransfertFlux.h"
#include "core/object/Extensions.h"
#include "core/testing/Essais.h"
#include "net/testing/Binaire.h"
#include "net/transfert/InfosFluxBaseAnneePrecedente.h"
#include "net/transfert/InfosFluxBaseArchive.h"
#include "net/transfert/InfosFluxNetBaseProduit.h"
#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include "net/transfert/InfosProductionFluxNetBase.h"
#include <functional>
#include <gtest/gtest.h>

namespace kol {
namespace {

using essai::Binaire;
using essai::MessageDe;

TEST(InfosFlux, FormesBinaires)
{
  struct Cas {
    const char* nom;
    std::function<TInfosFlux*()> creer;
    const char* hex;
  };
  const Cas cas[] = {
      {"production net base",
       [] {
         auto* i = Nouveau<TInfosProductionFluxNetBase>();
         i->Empreintes = QByteArray::fromHex("ABCD");
         i->Textes = {u"A"_qs};
         return i;
       },
       "00 02000000 ABCD 01000000 01000000 41"},
      {"production net base sans empreinte", [] { return Nouveau<TInfosProductionFluxNetBase>(); },
       "00 00000000 00000000"},
      {"net base produit",
       [] {
         auto* i = Nouveau<TInfosFluxNetBaseProduit>();
         i->Texte = u"T"_qs;
         i->FluxMinimal = true;
         return i;
       },
       "00 01000000 54 01"},
      // No byte of the base here.
      {"paramètres utilisateur",
       [] {
         auto* i = Nouveau<TInfosFluxParametresUtilisateur>();
         i->GenreUtilisateur = 1;
         i->IdentUtilisateur = 0x10;
         i->IdentUtilisateurEtendu = 0x20;
         i->GenreBaseDemandee = TypeGenreBaseDemandee::GBD_BaseAnneePrecedente;
         i->IdentifiantBase = u"B"_qs;
         return i;
       },
       "01 10000000 20000000 02000000 01000000 42"},
      {"production année précédente",
       [] {
         auto* i = Nouveau<TInfosProductionFluxBaseAnneePrecedente>();
         i->IdentifiantBase = u"I"_qs;
         i->MarqueCopieLocale = u"M"_qs;
         i->Option = 1;
         return i;
       },
       "00 01000000 49 01000000 4D 01"},
      {"année précédente produite",
       [] {
         auto* i = Nouveau<TInfosFluxBaseAnneePrecedenteProduit>();
         i->NomBase = u"N"_qs;
         i->LibelleAnnee = u"L"_qs;
         i->CopieLocaleAJour = true;
         i->MarqueCopieLocale = u"M"_qs;
         return i;
       },
       "00 01000000 4E 01000000 4C 01 01000000 4D"},
      {"exploitation année précédente",
       [] {
         auto* i = Nouveau<TInfosExploitationFluxBaseAnneePrecedente>();
         i->Nom = u"N"_qs;
         i->Texte = u"T"_qs;
         i->Valeur1 = 1;
         i->Valeur2 = -2;
         return i;
       },
       "00 01000000 4E 01000000 54 0100000000000000 FEFFFFFFFFFFFFFF"},
      {"production archive",
       [] {
         auto* i = Nouveau<TInfosProductionFluxBaseArchivee>();
         i->IdentifiantBase = u"I"_qs;
         i->GenreBaseDemandee = TypeGenreBaseDemandee::GBD_BaseArchive;
         return i;
       },
       "00 01000000 49 03000000"},
      {"archive produite",
       [] {
         auto* i = Nouveau<TInfosFluxBaseArchiveProduit>();
         i->NomBase = u"N"_qs;
         i->Libelle = u"L"_qs;
         return i;
       },
       "00 01000000 4E 01000000 4C"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Possede<TInfosFlux> infos(c.creer());
    Binaire f;
    infos->Serialiser(f.get(), {});
    EXPECT_EQ(f.Octets().toHex(), QByteArray::fromHex(c.hex).toHex());
    // Made again from its class name, it writes the same bytes.
    Binaire g;
    g->EcrireObjet(static_cast<TObject*>(infos.get()), TFSComplet::Classe());
    g.Relire();
    Possede<TObject> relu(g->LireObjet(TFSComplet::Classe(), TInfosFlux::Classe()));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->ClassName(), infos->ClassName());
    EXPECT_TRUE(g.Fini());
    Binaire h;
    static_cast<TInfosFlux*>(relu.get())->Serialiser(h.get(), {});
    EXPECT_EQ(h.Octets().toHex(), f.Octets().toHex());
  }
}

TEST(InfosFlux, LecturesRefusees)
{
  struct Cas {
    const char* nom;
    std::function<TInfosFlux*()> creer;
    const char* hex;
  };
  const Cas cas[] = {
      {"empreintes au-delà du flux", [] { return Nouveau<TInfosProductionFluxNetBase>(); }, "00 05000000 ABCD"},
      {"empreintes négatives", [] { return Nouveau<TInfosProductionFluxNetBase>(); }, "00 FFFFFFFF"},
      {"textes au-delà du flux", [] { return Nouveau<TInfosProductionFluxNetBase>(); }, "00 00000000 FFFFFF7F"},
      {"genre de base hors du type", [] { return Nouveau<TInfosFluxParametresUtilisateur>(); },
       "00 00000000 00000000 05000000 00000000"},
      {"genre d'archive hors du type", [] { return Nouveau<TInfosProductionFluxBaseArchivee>(); },
       "00 00000000 FF000000"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Possede<TInfosFlux> infos(c.creer());
    Binaire f;
    f->Write(QByteArray::fromHex(c.hex).constData(), int32_t(QByteArray::fromHex(c.hex).size()));
    f.Relire();
    EXPECT_EQ(MessageDe([&] { infos->Deserialiser(f.get(), {}); }), QStringLiteral("Erreur de lecture du flux"));
  }
}

TEST(InfosFlux, TextesDeTransfert)
{
  const std::pair<std::function<TInfosFlux*()>, QString> cas[] = {
      {[] { return Nouveau<TInfosProductionFluxNetBase>(); }, u"Transfert de la base en cours ..."_qs},
      {[] { return Nouveau<TInfosFluxNetBaseProduit>(); }, u"Transfert en cours ..."_qs},
      {[] { return Nouveau<TInfosFluxParametresUtilisateur>(); },
       u"Transfert des paramètres utilisateur en cours ..."_qs},
      {[] { return Nouveau<TInfosProductionFluxBaseAnneePrecedente>(); }, u"Transfert de la base en cours ..."_qs},
      {[] { return Nouveau<TInfosProductionFluxBaseArchivee>(); }, u"Transfert de la base en cours ..."_qs},
  };
  for (const auto& [creer, texte] : cas) {
    Possede<TInfosFlux> infos(creer());
    QString debut, cours;
    infos->GetLibelleInitialisation(debut);
    infos->GetLibelleTransfert(cours);
    EXPECT_EQ(debut, u"Initialisation du transfert ..."_qs);
    EXPECT_EQ(cours, texte) << infos->ClassName().toStdString();
  }
}

// ---- the commands, from the requester's bytes to the executor and back ----

// Records what the executors hand to it and answers from fixed values.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionnaireTransfertFlux {
  KOL_CLASSE(TGestionnaireEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFlux)
public:
  TGestionnaireEssai() : TObjetInterfacable(true) {}
  void PreparerLecture(TInfosFlux* infos, int32_t identConnexion, TypeInfosTransfert& transfert,
                       Possede<TInfosFlux>& reponse) override
  {
    Journal << QStringLiteral("lecture %1 %2").arg(infos->ClassName()).arg(identConnexion);
    transfert = {41, int64_t(1) << 33};
    auto* r = Nouveau<TInfosFluxNetBaseProduit>();
    r->Texte = u"réponse"_qs;
    reponse.reset(r);
  }
  void CopierFlux(int32_t ident, int32_t identConnexion, int32_t position, int32_t nombre, QByteArray& octets) override
  {
    Journal << QStringLiteral("copier %1 %2 %3 %4").arg(ident).arg(identConnexion).arg(position).arg(nombre);
    octets = QByteArray(nombre, 'x');
  }
  void PreparerEcriture(TInfosFlux* infos, int64_t taille, int32_t identConnexion, int32_t& ident) override
  {
    Journal << QStringLiteral("écriture %1 %2 %3").arg(infos->ClassName()).arg(taille).arg(identConnexion);
    ident = 42;
  }
  void StockerFlux(int32_t ident, int32_t identConnexion, int32_t position, const QByteArray& octets) override
  {
    Journal << QStringLiteral("stocker %1 %2 %3 %4")
                   .arg(ident)
                   .arg(identConnexion)
                   .arg(position)
                   .arg(QString::fromLatin1(octets));
  }
  void TerminerTransfert(int32_t ident, int32_t identConnexion, bool succes) override
  {
    Journal << QStringLiteral("fin %1 %2 %3").arg(ident).arg(identConnexion).arg(succes);
  }
  QStringList Journal;
};

// What the server does with a command the client sent: read it by class name from its request bytes, run it for
// connection 5, and write its reply, which the client reads back into its own object.
void AllerRetour(TOrdreReseau& commande)
{
  // As the synchronous run sets it.
  commande.SetAttendReponse(true);
  auto f = FormatterMemoire();
  f->EcrireObjet(static_cast<TObject*>(&commande), TFSModeRequete::Classe());
  auto g = FormatterMemoire(OctetsMemoire(*f));
  Possede<TObject> recu(g->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe()));
  auto* ordre = dynamic_cast<TOrdreReseau*>(recu.get());
  ASSERT_TRUE(ordre);
  EXPECT_EQ(ordre->ClassName(), commande.ClassName());
  EXPECT_TRUE(ordre->AttendReponse());
  ordre->SetIdentConnexionEmetteur(5);
  IPtr<IResultat> r;
  ordre->TraiterLocalement(r);
  auto h = FormatterMemoire();
  h->EcrireObjet(static_cast<TObject*>(ordre), TFSModeReponse::Classe());
  auto k = FormatterMemoire(OctetsMemoire(*h));
  IPtr<IMetaInfo> mi;
  k->LireMetaInfo(mi);
  TFSModeReponse::Classe()->Deserialiser(commande.AsIInterface(), k.get());
  EXPECT_EQ(k->OctetsRestants(), 0);
}

class CommandesTransfertFlux : public ::testing::Test {
protected:
  void SetUp() override
  {
    FGestionnaire = Nouveau<TGestionnaireEssai>();
    FGarde = IPtr<IInterface>(FGestionnaire->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFlux::IID, FGarde.get());
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFlux::IID); }
  TGestionnaireEssai* FGestionnaire = nullptr;
  IPtr<IInterface> FGarde;
};

TEST_F(CommandesTransfertFlux, LesCinqCommandesVontAuGestionnaireDuPair)
{
  TInfosFluxParametresUtilisateur demande;
  TCommandeDemanderInfosFlux infos(nullptr, &demande);
  AllerRetour(infos);
  EXPECT_EQ(infos.Transfert.IdentTransfert, 41);
  EXPECT_EQ(infos.Transfert.Taille, int64_t(1) << 33);
  ASSERT_TRUE(dynamic_cast<TInfosFluxNetBaseProduit*>(infos.Reponse.get()));
  EXPECT_EQ(static_cast<TInfosFluxNetBaseProduit*>(infos.Reponse.get())->Texte, u"réponse"_qs);

  TCommandeDemanderFlux morceau(nullptr, 41, 65536, 3);
  AllerRetour(morceau);
  EXPECT_EQ(morceau.Nombre, 3);
  EXPECT_EQ(morceau.Octets, QByteArray("xxx"));

  TInfosProductionFluxNetBase envoi;
  TCommandeEnvoyerInfosFlux envoyerInfos(nullptr, &envoi, 70000);
  AllerRetour(envoyerInfos);
  EXPECT_EQ(envoyerInfos.Transfert.IdentTransfert, 42);

  TCommandeEnvoyerFlux envoyer(nullptr, 42, 7, QByteArray("abc"));
  AllerRetour(envoyer);
  TCommandeSignalerTransfertFluxTermine fin(nullptr, 42, false);
  AllerRetour(fin);

  EXPECT_EQ(
      FGestionnaire->Journal,
      (QStringList{u"lecture TInfosFluxParametresUtilisateur 5"_qs, u"copier 41 5 65536 3"_qs,
                   u"écriture TInfosProductionFluxNetBase 70000 5"_qs, u"stocker 42 5 7 abc"_qs, u"fin 42 5 0"_qs}));
}

TEST_F(CommandesTransfertFlux, FormesDesRequetesEtDesReponses)
{
  // Behind the order's own request data, which ends with the flag that an answer is awaited.
  auto requete = [](TOrdreReseau& c) {
    Binaire f;
    c.SerialiserRequete(f.get(), TFSModeRequete::Classe());
    return f.Octets();
  };
  TCommandeDemanderFlux demander(nullptr, 7, 65536, 65536);
  demander.SetAttendReponse(true);
  EXPECT_TRUE(requete(demander).endsWith(QByteArray::fromHex("01 07000000 00000100 00000100")));
  TCommandeEnvoyerFlux envoyer(nullptr, 7, 1, QByteArray("\x01\x02", 2));
  envoyer.SetAttendReponse(true);
  EXPECT_TRUE(requete(envoyer).endsWith(QByteArray::fromHex("01 07000000 01000000 02000000 0102")));
  TCommandeSignalerTransfertFluxTermine fin(nullptr, 7, true);
  fin.SetAttendReponse(true);
  EXPECT_TRUE(requete(fin).endsWith(QByteArray::fromHex("01 07000000 01")));
  TInfosFlux brut;
  brut.SetFluxBrut(true);
  TCommandeEnvoyerInfosFlux envoyerInfos(nullptr, &brut, 65537);
  EXPECT_TRUE(requete(envoyerInfos).endsWith(QByteArray::fromHex("01 0100010000000000")));

  // Behind the order's own reply data.
  auto reponse = [](TOrdreReseau& c) {
    Binaire f;
    c.SerialiserReponse(f.get(), TFSModeReponse::Classe());
    return f.Octets();
  };
  demander.Octets = QByteArray("xyz");
  EXPECT_TRUE(reponse(demander).endsWith(QByteArray::fromHex("03000000 78797A")));
  TCommandeDemanderInfosFlux infos(nullptr, &brut);
  infos.Transfert = {9, 65537};
  auto* produit = Nouveau<TInfosFluxNetBaseProduit>();
  produit->Texte = u"T"_qs;
  infos.Reponse.reset(produit);
  // The answer by its class name (upper case, as every class name goes), then its own form.
  EXPECT_TRUE(reponse(infos).endsWith(QByteArray::fromHex("09000000 0100010000000000 18000000") +
                                      QByteArray("TINFOSFLUXNETBASEPRODUIT") +
                                      QByteArray::fromHex("00 01000000 54 00")));
  envoyerInfos.Transfert.IdentTransfert = 9;
  EXPECT_TRUE(reponse(envoyerInfos).endsWith(QByteArray::fromHex("09000000")));
}

TEST_F(CommandesTransfertFlux, ComptesDuPairBornes)
{
  // A count that the bytes received cannot hold is a read error, on either side.
  TCommandeDemanderFlux demander(nullptr, 1, 0, 4);
  Binaire vide;
  demander.SerialiserReponse(vide.get(), TFSModeReponse::Classe());
  const QByteArray entete = vide.Octets().chopped(4);
  for (const char* hex : {"05000000 6162", "FFFFFFFF"}) {
    SCOPED_TRACE(hex);
    Binaire f;
    const QByteArray octets = entete + QByteArray::fromHex(hex);
    f->Write(octets.constData(), int32_t(octets.size()));
    f.Relire();
    EXPECT_EQ(MessageDe([&] { demander.DeserialiserReponse(f.get(), TFSModeReponse::Classe()); }),
              QStringLiteral("Erreur de lecture du flux"));
  }
  TCommandeEnvoyerFlux envoyer;
  Binaire f;
  f->Write(true);
  for (int32_t v : {1, 0, 0x7FFFFFFF}) f->Write(v);
  f.Relire();
  EXPECT_EQ(MessageDe([&] { envoyer.DeserialiserRequete(f.get(), TFSModeRequete::Classe()); }),
            QStringLiteral("Erreur de lecture du flux"));
  EXPECT_TRUE(envoyer.Octets.isEmpty());
}

TEST(CommandesTransfertFluxSansGestionnaire, ChaqueCommandeLeSignale)
{
  TInfosFlux infos;
  TCommandeDemanderInfosFlux a(nullptr, &infos);
  TCommandeDemanderFlux b(nullptr, 1, 0, 1);
  TCommandeEnvoyerInfosFlux c(nullptr, &infos, 1);
  TCommandeEnvoyerFlux d(nullptr, 1, 0, QByteArray("x"));
  TCommandeSignalerTransfertFluxTermine e(nullptr, 1, true);
  for (TOrdreReseau* o : std::initializer_list<TOrdreReseau*>{&a, &b, &c, &d, &e}) {
    IPtr<IResultat> r;
    EXPECT_EQ(MessageDe([&] { o->TraiterLocalement(r); }),
              QStringLiteral("Erreur interne : Pas de gestionnaire de transfert de flux"))
        << o->ClassName().toStdString();
  }
}

} // namespace
} // namespace kol
