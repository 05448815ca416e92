// Serialisable objects and TSerializable written and read with the plain binary formatter.
#include "core/serial/Parametres.h"
#include "core/serial/Serialisable.h"
#include "net/testing/Binaire.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Binaire;

namespace {

class TOrdreEssai : public TSerializable {
  KOL_SERIALISABLE(TOrdreEssai, TSerializable)
  using TSerializable::TSerializable;
  static const TProprietesPubliees& ProprietesPubliees()
  {
    static const TProprietesPubliees p{
        Propriete(0, QStringLiteral("Numero"), QStringLiteral("Cardinal")),
        Propriete(2, QStringLiteral("Libelle"), QStringLiteral("String")),
        ProprieteInterface(3, QStringLiteral("Resultat")),
        Propriete(4, QStringLiteral("Actif"), QStringLiteral("Boolean")),
        ProprieteObjet<TParametreInteger>(5, QStringLiteral("Objet")),
    };
    return p;
  }
};

class TOrdreDerive : public TOrdreEssai {
  KOL_SERIALISABLE(TOrdreDerive, TOrdreEssai)
  using TOrdreEssai::TOrdreEssai;
  static const TProprietesPubliees& ProprietesPubliees()
  {
    static const TProprietesPubliees p = [] {
      TProprietesPubliees r = TOrdreEssai::ProprietesPubliees();
      r.push_back(Propriete(6, QStringLiteral("Date"), QStringLiteral("TDateTime")));
      return r;
    }();
    return p;
  }
};

class TOrdreIncomplet : public TSerializable {
  KOL_SERIALISABLE(TOrdreIncomplet, TSerializable)
  using TSerializable::TSerializable;
  static const TProprietesPubliees& ProprietesPubliees()
  {
    static const TProprietesPubliees p{Propriete(0, QStringLiteral("A"), QStringLiteral("Integer")),
                                       Propriete(1, QStringLiteral("B"), QStringLiteral("TypeEnregistrementInconnu"))};
    return p;
  }
};

class TObjetSimple : public TObjetSerialisable {
  KOL_SERIALISABLE(TObjetSimple, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
  int32_t Valeur = 0;
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override
  {
    EcrireEntete(f);
    f->Write(Valeur);
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override
  {
    LireEntete(f);
    f->Read(Valeur);
  }
};

} // namespace

TEST(ObjetSerialisable, DeclarationUneFois)
{
  IPtr<IMetaInfoClasse> m = TObjetSimple::DeclarerMetaInfoClasse();
  IPtr<IInstanciateur> premier = Supports<IInstanciateur>(m);
  ASSERT_TRUE(premier);
  EXPECT_TRUE(Supports<IInstanciateurObjetSerialisable>(m));
  EXPECT_EQ(TObjetSimple::DeclarerMetaInfoClasse(), m);
  EXPECT_EQ(Supports<IInstanciateur>(m), premier);
  EXPECT_EQ(m->GetNom(), QStringLiteral("TOBJETSIMPLE"));
  // Re-created without automatic release, or with it on request.
  Possede<TObject> o(premier->Instancier());
  ASSERT_NE(dynamic_cast<TObjetSimple*>(o.get()), nullptr);
  EXPECT_FALSE(dynamic_cast<TObjetSimple*>(o.get())->LiberationAutomatique());
  IPtr<IInterface> auto_(dynamic_cast<IInterface*>(Supports<IInstanciateurObjetSerialisable>(m)->Instancier(true)));
  EXPECT_TRUE(dynamic_cast<TObjetSimple*>(auto_.get())->LiberationAutomatique());
}

TEST(ObjetSerialisable, EnteteEtAllerRetour)
{
  Possede<TObjetSimple> o(Nouveau<TObjetSimple>());
  o->Valeur = 77;
  Binaire b;
  TObjetSerialisable::EcrireEntete(b.get());
  EXPECT_EQ(b.Octets(), QByteArray(1, '\0'));
  b->EcrireObjet(static_cast<TObject*>(o.get()), TFSComplet::Classe());
  b->EcrireObjet(static_cast<TObject*>(nullptr), TFSComplet::Classe());
  b.Relire();
  TObjetSerialisable::LireEntete(b.get());
  Possede<TObject> lu(b->LireObjet(TFSComplet::Classe()));
  ASSERT_NE(dynamic_cast<TObjetSimple*>(lu.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TObjetSimple*>(lu.get())->Valeur, 77);
  EXPECT_EQ(b->LireObjet(TFSComplet::Classe()), nullptr); // "NIL"
  EXPECT_TRUE(b.Fini());
  // Any header byte is accepted.
  QByteArray octets("\x7F", 1);
  QBuffer tampon(&octets);
  tampon.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
  TObjetSerialisable::LireEntete(f.get());
  EXPECT_EQ(f->Flux()->pos(), 1);
}

TEST(Serializable, ParametresParPositionAvecTrou)
{
  Possede<TOrdreEssai> o(Nouveau<TOrdreEssai>());
  ASSERT_EQ(o->NombreParametres(), 6);
  const char* noms[] = {"Numero", "", "Libelle", "Resultat", "Actif", "Objet"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(o->Parametre(i)->Nom(), QString::fromLatin1(noms[i])) << i;
  EXPECT_NE(dynamic_cast<TParametreCardinal*>(o->Parametre(0)), nullptr);
  auto* trou = dynamic_cast<TParametreObject*>(o->Parametre(1));
  ASSERT_NE(trou, nullptr);
  EXPECT_EQ(trou->GetValeur(), nullptr);
  EXPECT_NE(dynamic_cast<TParametreInterface*>(o->Parametre(3)), nullptr);
  EXPECT_NE(dynamic_cast<TParametreObject*>(o->Parametre(5)), nullptr);
  // Fresh parameters for every object.
  Possede<TOrdreEssai> autre(Nouveau<TOrdreEssai>());
  EXPECT_NE(autre->Parametre(0), o->Parametre(0));
  // Numbered accessors check the kind.
  o->SetParametreCardinal(0, 9);
  EXPECT_EQ(o->GetParametreCardinal(0), 9u);
  EXPECT_THROW(o->GetParametreString(0), EInvalidCast);
  EXPECT_THROW(o->SetParametreBooleen(2, true), EInvalidCast);
  EXPECT_THROW(o->Parametre(6), EListError);
}

TEST(Serializable, TypeSansMetaInfo)
{
  Possede<TOrdreIncomplet> o(Nouveau<TOrdreIncomplet>());
  try {
    o->Parametres();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(
        e.Message(),
        QStringLiteral("Les méta-informations de nom \"TypeEnregistrementInconnu\" sont incomplètes ou manquantes."));
  }
  // The list stays as far as it was declared.
  Possede<TOrdreIncomplet> encore(Nouveau<TOrdreIncomplet>());
  EXPECT_EQ(encore->NombreParametres(), 1);
}

TEST(Serializable, AllerRetourEtClasseEcrite)
{
  Possede<TOrdreDerive> o(Nouveau<TOrdreDerive>());
  o->SetParametreCardinal(0, 12);
  o->SetParametreString(2, QStringLiteral("Libellé"));
  o->SetParametreInterface(3, IPtr<IInterface>(TParametreReal::Creer(QStringLiteral("R"), 2.5)->AsIInterface()));
  o->SetParametreBooleen(4, true);
  auto* objet = dynamic_cast<TParametreObject*>(o->Parametre(5));
  objet->SetProprietaire(true);
  auto* entier = Nouveau<TParametreInteger>(QStringLiteral("E"), false);
  entier->SetValeur(-3);
  objet->SetValeur(entier);
  dynamic_cast<TParametreDateTime*>(o->Parametre(6))->SetValeur(TDateTime(45001.5));

  Binaire b;
  b->EcrireObjet(static_cast<TObject*>(o.get()), TFSComplet::Classe());
  EXPECT_TRUE(b.Octets().startsWith(QByteArray::fromHex("0c000000") + "TORDREDERIVE"));
  b.Relire();
  // The reader expects the parent class and gets the class written.
  Possede<TObject> lu(b->LireObjet(TFSComplet::Classe(), TOrdreEssai::Classe()));
  EXPECT_TRUE(b.Fini());
  auto* r = dynamic_cast<TOrdreDerive*>(lu.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetParametreCardinal(0), 12u);
  EXPECT_EQ(r->GetParametreString(2), QStringLiteral("Libellé"));
  auto* reel = dynamic_cast<TParametreReal*>(r->GetParametreInterface(3).get());
  ASSERT_NE(reel, nullptr);
  EXPECT_EQ(reel->GetValeur(), 2.5);
  EXPECT_TRUE(r->GetParametreBooleen(4));
  auto* lue = dynamic_cast<TParametreInteger*>(dynamic_cast<TParametreObject*>(r->Parametre(5))->GetValeur());
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->GetValeur(), -3);
  EXPECT_EQ(dynamic_cast<TParametreDateTime*>(r->Parametre(6))->GetValeur(), TDateTime(45001.5));
  // Written again, the same bytes.
  Binaire b2;
  b2->EcrireObjet(static_cast<TObject*>(r), TFSComplet::Classe());
  EXPECT_EQ(b2.Octets(), b.Octets());
  // A reader expecting an unrelated class refuses it before making anything.
  b.Relire();
  EXPECT_THROW(b->LireObjet(TFSComplet::Classe(), TParametreCardinal::Classe()), EReadError);
}

TEST(Serializable, Trace)
{
  Possede<TOrdreEssai> o(Nouveau<TOrdreEssai>());
  o->SetParametreCardinal(0, 3);
  TTraceurTexte t;
  const QString trace = o->Tracer(false, &t);
  EXPECT_TRUE(trace.startsWith(QStringLiteral("TOrdreEssai\r\n    TParametreCardinal\r\n")));
  EXPECT_TRUE(trace.contains(QStringLiteral("Valeur = 3\r\n")));
  EXPECT_EQ(t.Indentation(), 0);
  o->SetTracable(false);
  EXPECT_EQ(o->EnTexte(), QString());
  EXPECT_EQ(o->Tracer(true, &t), QString());
}
