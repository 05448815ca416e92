// Results, errors and serialisable exceptions written and read with the plain binary formatter.
#include "core/serial/Parametres.h"
#include "core/serial/Resultat.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/testing/Binaire.h"
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Binaire;

namespace {

// The shape of a result tree: class, message and children, recursively.
QString Forme(const IPtr<IResultat>& r)
{
  if (!r) return QStringLiteral("NIL");
  auto* o = dynamic_cast<TObject*>(r.get());
  QString s = o->ClassName() + u'(' + r->Message();
  for (const auto& e : r->SousResultats()) s += u' ' + Forme(e);
  return s + u')';
}

IPtr<IResultat> Relire(Binaire& b)
{
  b.Relire();
  IPtr<IInterface> lu;
  b->LireObjet(TFSComplet::Classe(), lu);
  EXPECT_TRUE(b.Fini());
  return Supports<IResultat>(lu);
}

} // namespace

TEST(ResultatSerialise, ArbreDeResultatsClasseParClasse)
{
  IPtr<IErreur> racine(Nouveau<TErreur>(QStringLiteral("Racine")));
  IPtr<IErreur> enfant(Nouveau<TErreur>(QStringLiteral("Enfant")));
  enfant->AjouterSousResultat(Nouveau<TErreurAnnulation>(QStringLiteral("Annulé"))->AsIInterface());
  racine->AjouterSousResultat(enfant.identite());
  racine->AjouterSousResultat(Nouveau<TResultat>()->AsIInterface());
  racine->AjouterSousResultat(Nouveau<TResultatAvecTitre>()->AsIInterface());
  racine->AjouterSousResultat(Nouveau<TErreur_>()->AsIInterface());

  Binaire b;
  b->EcrireObjet(racine.identite(), TFSComplet::Classe());
  IPtr<IResultat> r = Relire(b);
  ASSERT_TRUE(r);
  EXPECT_EQ(Forme(r), QStringLiteral("TErreur(Racine TErreur(Enfant TErreurAnnulation(Annulé)) TResultat() "
                                     "TResultatAvecTitre() TErreur_())"));
  EXPECT_EQ(r->TousLesSousResultats().size(), 5u);
  EXPECT_TRUE(r->TousLesSousResultats()[1]->EstAnnulation());
  Binaire b2;
  b2->EcrireObjet(r.identite(), TFSComplet::Classe());
  EXPECT_EQ(b2.Octets(), b.Octets());
}

TEST(ResultatSerialise, FormeDUneErreur)
{
  IPtr<IResultat> e(Nouveau<TErreur>(QStringLiteral("E")));
  Binaire b;
  b->EcrireObjet(e.identite(), TFSComplet::Classe());
  // name, no child, the text; no header byte
  EXPECT_EQ(b.Octets(), QByteArray::fromHex("07000000") + "TERREUR" + QByteArray::fromHex("00000000") +
                            QByteArray::fromHex("01000000") + "E");
  Binaire vide;
  vide->EcrireObjet(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
  EXPECT_FALSE(Relire(vide));
}

TEST(ResultatSerialise, EnfantsQuiNeSontPasDesResultats)
{
  // A child named by a class that is no result is refused before anything is made.
  TResultat::DeclarerMetaInfoClasse();
  Binaire b;
  b->Write(QStringLiteral("TRESULTAT"));
  b->Write(int32_t(1));
  IPtr<TParametreCardinal> p(TParametreCardinal::Creer(QStringLiteral("N"), 1));
  b->EcrireObjet(p->AsIInterface(), TFSComplet::Classe());
  b.Relire();
  IPtr<IInterface> lu;
  EXPECT_THROW(b->LireObjet(TFSComplet::Classe(), lu), EReadError);
  // A count larger than the bytes left is a read error, not a long loop.
  Binaire n;
  n->Write(QStringLiteral("TRESULTAT"));
  n->Write(int32_t(0x7FFFFFFF));
  n.Relire();
  EXPECT_THROW(n->LireObjet(TFSComplet::Classe(), lu), EReadError);
}

namespace {
// Writes an exception, reads it back as a plain object and raises it: the catcher sees the class written.
void EnvoyerEtRelever(const EExceptionSerialisable& e, const std::function<void()>& attraper)
{
  Binaire b;
  b->EcrireObjet(const_cast<EExceptionSerialisable&>(e).AsIInterface(), TFSComplet::Classe());
  b.Relire();
  Possede<TObject> lu(b->LireObjet(TFSComplet::Classe(), Exception::Classe()));
  ASSERT_TRUE(b.Fini());
  auto* ex = dynamic_cast<Exception*>(lu.get());
  ASSERT_NE(ex, nullptr);
  try {
    ex->Relancer();
  } catch (...) {
    attraper();
  }
}
} // namespace

TEST(ResultatSerialise, ExceptionsRevenuesCommeEllesMemes)
{
  EnvoyerEtRelever(EExceptionSerialisable(QStringLiteral("simple")), [] {
    try {
      throw;
    } catch (const EResultat&) {
      FAIL();
    } catch (const EExceptionSerialisable& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("simple"));
    }
  });

  IPtr<IErreur> erreur(Nouveau<TErreur>(QStringLiteral("Fichier absent")));
  erreur->AjouterSousResultat(Nouveau<TErreur>(QStringLiteral("détail"))->AsIInterface());
  EnvoyerEtRelever(EExceptionFichierManquant(IPtr<IResultat>(erreur)), [] {
    try {
      throw;
    } catch (EExceptionFichierManquant& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Fichier absent"));
      EXPECT_EQ(Forme(e.GetResultat()), QStringLiteral("TErreur(Fichier absent TErreur(détail))"));
    }
  });

  EnvoyerEtRelever(EResultatAnnulation(IPtr<IResultat>(Nouveau<TErreurAnnulation>(QStringLiteral("Stop")))), [] {
    try {
      throw;
    } catch (EResultatAnnulation& e) {
      EXPECT_TRUE(e.GetResultat()->EstAnnulation());
    }
  });

  EnvoyerEtRelever(EExceptionArretServeurNecessaire(IPtr<IResultat>(Nouveau<TErreur>(QStringLiteral("Arrêt")))), [] {
    try {
      throw;
    } catch (EExceptionNet& e) {
      EXPECT_TRUE(Supports<IArretServeurNecessaire>(e.AsIInterface()));
      EXPECT_EQ(e.Message(), QStringLiteral("Arrêt"));
    }
  });
}

TEST(ResultatSerialise, EResultatSansResultatGardeSonMessage)
{
  EResultat e(IPtr<IResultat>{});
  e.SetMessage(QStringLiteral("message écrit"));
  Binaire b;
  b->EcrireObjet(e.AsIInterface(), TFSComplet::Classe());
  EXPECT_TRUE(b.Octets().endsWith(QByteArray::fromHex("03000000") + "NIL"));
  b.Relire();
  Possede<TObject> lu(b->LireObjet(TFSComplet::Classe(), EResultat::Classe()));
  auto* r = dynamic_cast<EResultat*>(lu.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), QStringLiteral("message écrit"));
  EXPECT_FALSE(r->GetResultat());
}
