#include "net/format/CommandeModification.h"
#include "core/serial/FSModeRequete.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/NetFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// A target that records the commands it applies and refuses them on demand.
class TCibleEssai : public TCustomNetDonnee {
public:
  explicit TCibleEssai(const QString& nom) : TCustomNetDonnee(nullptr, nom) {}
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void AppliquerCommande(TObject* commande, IPtr<IResultat>& resultat) override
  {
    appliquees.push_back(commande);
    resultat.reset();
    if (refuser) resultat = IPtr<IResultat>(static_cast<IResultat*>(Nouveau<TErreur>(QStringLiteral("refusée"))));
  }
  std::vector<TObject*> appliquees;
  bool refuser = false;
};

// A kind with a number as its own part: 32 bits now, 16 bits in the older file layouts.
class TCommandeEssai : public TCommandeModification {
  KOL_SERIALISABLE(TCommandeEssai, TCommandeModification)
  explicit TCommandeEssai(bool liberationAutomatique = false) : TCommandeModification(liberationAutomatique) {}
  static IPtr<IMetaInfo> AliasCommande() { return AliasEssai(); }
  // An alias of its own: "MA" and "MP" belong to the real kinds.
  static IPtr<IMetaInfo> AliasEssai()
  {
    return TSingletonMetaInfo::GetMetaInfo(GuidDe("{0C7F3E21-5A94-4B6D-9E13-2F8A6D4C7B90}"), QStringLiteral("MT"));
  }

  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::SerialiserRequete(f, format);
    f->Write(Valeur);
  }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::DeserialiserRequete(f, format);
    f->Read(Valeur);
  }
  void SerialiserFichierCommandes(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::SerialiserFichierCommandes(f, format);
    f->Write(Valeur);
  }
  void DeserialiserFichierCommandes(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::DeserialiserFichierCommandes(f, format);
    f->Read(Valeur);
  }
  void DeserialiserFichierCommandesPlusFormat(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::DeserialiserFichierCommandesPlusFormat(f, format);
    LireAncien(f);
  }
  void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* f,
                                                              TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(f, format);
    LireAncien(f);
  }
  void LireAncien(IFormatter* f)
  {
    uint16_t v = 0;
    f->Read(v);
    Valeur = v;
  }
  uint32_t Valeur = 0;
};

class CommandeModification : public ::testing::Test {
protected:
  void SetUp() override
  {
    TCommandeEssai::DeclarerMetaInfoClasse();
    contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
    contexte->EnregistrerObjet(cible.Nom(), &cible);
  }
  // A binary formatter over a fresh memory stream, with the context.
  Possede<TBinaryFormatter> Formatter()
  {
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
    f->SetContexte(contexte);
    return f;
  }
  static void Rembobiner(IFormatter* f) { f->Flux()->seek(0); }

  TCibleEssai cible{QStringLiteral("ELEVES")};
  IPtr<IContexteSerialisation> contexte;
};

TEST_F(CommandeModification, AliasMAetMPLiesAuxClassesDansLesDeuxSens)
{
  struct Cas {
    IPtr<IMetaInfo> alias;
    const char* nom;
    TGUID guid;
    IPtr<IMetaInfoClasse> classe;
  };
  const Cas cas[] = {
      // The article command is declared with the net base's units, at start.
      {MetaInfoAliasCommandeArticle(), "MA", GuidDe("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"),
       Supports<IMetaInfoClasse>(
           TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TCommandeModificationArticle")))},
      {MetaInfoAliasCommandeParametreBase(), "MP", GuidDe("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"),
       TSingletonMetaInfo::GetMetaInfoClasse(TCommandeModificationParametreBase::Classe())},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.alias->GetNom(), QLatin1String(c.nom));
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(c.alias), c.guid);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QLatin1String(c.nom)).get(), c.alias.get());
    auto avecAlias = Supports<IAvecAliasCommande>(c.classe);
    ASSERT_TRUE(avecAlias);
    EXPECT_EQ(avecAlias->AliasCommande().identite(), c.alias.identite());
    auto alias = Supports<IAliasCommande>(c.alias);
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->MetaInfoCommande().identite(), IPtr<IMetaInfo>(c.classe.get()).identite());
  }
}

TEST_F(CommandeModification, DeclarerDeuxFoisAttacheLesLiensUneSeuleFois)
{
  IPtr<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(TCommandeEssai::Classe());
  auto avant = Supports<IAvecAliasCommande>(m);
  auto aliasAvant = Supports<IAliasCommande>(TCommandeEssai::AliasEssai());
  TCommandeEssai::DeclarerMetaInfoClasse();
  TCommandeModification::DeclarerAlias(m, TCommandeEssai::AliasEssai());
  EXPECT_EQ(Supports<IAvecAliasCommande>(m).get(), avant.get());
  EXPECT_EQ(Supports<IAliasCommande>(TCommandeEssai::AliasEssai()).get(), aliasAvant.get());
}

TEST_F(CommandeModification, AllerRetourDansLesFormesEcrites)
{
  const TypeClasseFormatSerialisation formes[] = {TFSModeRequete::Classe(), TFSFichierCommandes::Classe()};
  for (auto forme : formes) {
    SCOPED_TRACE(forme->NomFormat());
    TCommandeEssai c;
    c.SetCible(&cible);
    c.Valeur = 0x12345678;
    auto f = Formatter();
    forme->Serialiser(c.AsIInterface(), f.get());
    const qint64 taille = f->Flux()->pos();
    Rembobiner(f.get());
    TCommandeEssai lue;
    forme->Deserialiser(lue.AsIInterface(), f.get());
    EXPECT_EQ(lue.Cible(), &cible);
    EXPECT_EQ(lue.Valeur, 0x12345678u);
    EXPECT_EQ(f->Flux()->pos(), taille);
  }
}

TEST_F(CommandeModification, FormesAnciennesLuesSeulement)
{
  struct Cas {
    TypeClasseFormatSerialisation forme;
    bool avecMotFormat;
  };
  const Cas cas[] = {{TFSFichierCommandesPlusFormat::Classe(), true},
                     {TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.forme->NomFormat());
    auto f = Formatter();
    // What the older layouts put before the header, which the reader drops.
    if (c.avecMotFormat) f->Write(QStringLiteral("FORMAT 3"));
    f->Write(true);
    f->Write(cible.Nom());
    f->Write(uint16_t(0xBEEF));
    const qint64 taille = f->Flux()->pos();
    Rembobiner(f.get());
    TCommandeEssai lue;
    c.forme->Deserialiser(lue.AsIInterface(), f.get());
    EXPECT_EQ(lue.Cible(), &cible);
    EXPECT_EQ(lue.Valeur, 0xBEEFu);
    EXPECT_EQ(f->Flux()->pos(), taille);

    TCommandeEssai ecrite;
    ecrite.SetCible(&cible);
    try {
      c.forme->Serialiser(ecrite.AsIInterface(), Formatter().get());
      ADD_FAILURE() << "écriture acceptée";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("L'écriture dans un ancien format n'est pas supportée"));
    }
  }
}

TEST_F(CommandeModification, EnteteSansCibleValide)
{
  TObject autre;
  contexte->EnregistrerObjet(QStringLiteral("AUTRE"), &autre);
  struct Cas {
    const char* nom;
    const char* message;
  };
  const Cas cas[] = {{"INCONNU", "Elément introuvable"}, {"AUTRE", "Transtypage de classe incorrect"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto f = Formatter();
    f->Write(QString::fromLatin1(c.nom));
    Rembobiner(f.get());
    TCommandeEssai lue;
    try {
      lue.LireEnteteCommande(f.get());
      ADD_FAILURE() << "entête acceptée";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(lue.Cible(), nullptr);
  }
  // Without a context nothing can be named.
  Possede<TBinaryFormatter> sansContexte(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  sansContexte->Write(cible.Nom());
  Rembobiner(sansContexte.get());
  TCommandeEssai lue;
  EXPECT_THROW(lue.LireEnteteCommande(sansContexte.get()), EInvalidCast);
}

TEST_F(CommandeModification, TraiterPasseParLaCible)
{
  for (bool refuser : {false, true}) {
    cible.refuser = refuser;
    cible.appliquees.clear();
    TCommandeEssai c;
    c.SetCible(&cible);
    IPtr<IResultat> r;
    c.Traiter(r);
    ASSERT_EQ(cible.appliquees.size(), 1u);
    EXPECT_EQ(cible.appliquees[0], &c);
    EXPECT_EQ(bool(r), refuser);
  }
}

// In a file a command is its alias then its commands-file form; a plain formatter writes its class name.
TEST_F(CommandeModification, ObjetEcritSousSonAliasParUnFormatterDeFichier)
{
  struct Cas {
    bool netFormatter;
    QString nomEcrit;
  };
  const Cas cas[] = {{true, QStringLiteral("MT")},
                     {false, TSingletonMetaInfo::GetMetaInfoClasse(TCommandeEssai::Classe())->GetNom()}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nomEcrit.toStdString());
    auto base = Formatter();
    Possede<TNetFormatter> net;
    IFormatter* f = base.get();
    if (c.netFormatter) {
      struct TNetFormatterNu : TNetFormatter {
        using TNetFormatter::TNetFormatter;
        int32_t LireVersionFichier(TypeVersion&, TypeProduitVarnholt&) override { return -1; }
      };
      net.reset(Nouveau<TNetFormatterNu>(static_cast<IFormatter*>(base.get())));
      net->SetContexte(contexte);
      f = net.get();
    }
    TCommandeEssai c1;
    c1.SetCible(&cible);
    c1.Valeur = 7;
    f->EcrireObjet(c1.AsIInterface(), TFSFichierCommandes::Classe());

    Possede<TBinaryFormatter> attendu(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
    attendu->Write(c.nomEcrit);
    attendu->Write(cible.Nom());
    attendu->Write(uint32_t(7));
    auto* tampon = static_cast<QBuffer*>(base->Flux());
    EXPECT_EQ(tampon->data(), static_cast<QBuffer*>(attendu->Flux())->data());

    Rembobiner(f);
    Possede<TObject> lu(f->LireObjet(TFSFichierCommandes::Classe(), TCommandeModification::Classe()));
    auto* commande = dynamic_cast<TCommandeEssai*>(lu.get());
    ASSERT_NE(commande, nullptr);
    EXPECT_EQ(commande->Cible(), &cible);
    EXPECT_EQ(commande->Valeur, 7u);

    // A name from the stream makes nothing that is not what the reader expects.
    Rembobiner(f);
    EXPECT_THROW(Possede<TObject>(f->LireObjet(TFSFichierCommandes::Classe(), TCustomNetDonnee::Classe())), EReadError);
  }
}

} // namespace
