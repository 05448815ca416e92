// Field serialisers and duration errors written and read with the plain binary formatter.
#include "core/serial/InfosChamps.h"
#include "core/serial/Duree.h"
#include "net/testing/Binaire.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Binaire;

namespace {

struct TypeFiche {
  uint8_t Niveau = 0;
  uint8_t Voisin = 0;
  int16_t Ecart = 0;
  QString Nom;
  double Note = 0;
  TypeDuree Duree;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFiche, (Niveau)(Voisin)(Ecart)(Nom)(Note)(Duree))

// Every field that has a serialiser, in order.
void Serialiser(bool lecture, TypeFiche& fiche, IFormatter* f)
{
  for (const TInfoChamp* c : TInfosChamps::De<TypeFiche>().GetListeChamps())
    if (c->FSerialiseur) c->FSerialiseur(lecture, c->Adresse(&fiche), f);
}

} // namespace

TEST(SerialiseursChamps, AllerRetour)
{
  TypeFiche a;
  a.Niveau = 200;
  a.Voisin = 7;
  a.Ecart = -3;
  a.Nom = QStringLiteral("Chloé");
  a.Note = 12.25;
  a.Duree = TypeDuree::De(1440, 90);
  Binaire b;
  Serialiser(false, a, b.get());
  // Narrow integers keep the 4-byte Integer form.
  EXPECT_EQ(b.Octets().left(4), QByteArray("\xC8\0\0\0", 4));
  EXPECT_EQ(b.Octets().mid(8, 4), QByteArray("\xFD\xFF\xFF\xFF", 4));

  TypeFiche lu;
  lu.Nom = QStringLiteral("ancien");
  b.Relire();
  Serialiser(true, lu, b.get());
  EXPECT_EQ(lu.Niveau, 200);
  EXPECT_EQ(lu.Voisin, 7); // the byte after Niveau read as its own field, not overwritten by it
  EXPECT_EQ(lu.Ecart, -3);
  EXPECT_EQ(lu.Nom, a.Nom);
  EXPECT_EQ(lu.Note, 12.25);
  // TypeDuree declares no serialiser: its value travels through its field FValeur.
  EXPECT_EQ(lu.Duree.FValeur, a.Duree.FValeur);
  EXPECT_EQ(TInfosChamps::De<TypeFiche>().CompareContenus(&a, &lu).size(), 1u); // the string's storage only
}

TEST(SerialiseursChamps, ErreurDeDureeRelueAvecSaClasse)
{
  const TFormateurDureeEnHeuresEtMinutes f(QStringLiteral("h"), QStringLiteral(" "), QStringLiteral("mn"));
  TypeDuree d;
  IPtr<IErreur> e = f.TryChaineEnDuree(QStringLiteral("1h75"), d);
  ASSERT_TRUE(e);
  Binaire b;
  b.get()->EcrireObjet(e.identite(), TFSComplet::Classe());
  b.Relire();
  IPtr<IInterface> lu;
  b.get()->LireObjet(TFSComplet::Classe(), lu);
  IPtr<IResultat> r = Supports<IResultat>(lu);
  ASSERT_TRUE(r);
  EXPECT_EQ(dynamic_cast<TObject*>(r.get())->ClassName(), QStringLiteral("TErreurChaineEnDuree"));
  EXPECT_EQ(r->Message(), e->Message());
}
