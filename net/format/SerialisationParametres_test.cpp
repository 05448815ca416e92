#include "net/format/SerialisationParametres.h"
#include "core/serial/Description.h"
#include "net/format/BinaryFormatter.h"
#include "core/serial/Resultat.h"
#include "net/format/DispositionRecord.h"
#include <QBuffer>
#include <QTemporaryFile>
#include <cstring>
#include <gtest/gtest.h>

using namespace kol;

namespace essai_parametres {

KOL_ENUMERATION(TypeCouleur, uint8_t, (Rouge)(Vert)(Bleu))

struct TypeSous {
  int32_t A = 0;
  QString B;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSous, (A)(B))

// One field of every kind the builder describes.
struct TypeFixture {
  bool Booleen = false;
  int16_t Court = 0;
  int32_t Entier = 0;
  TExtended Etendu{};
  double Reel = 0;
  int64_t Long = 0;
  QString Texte;
  TEnsemble<TypeCouleur> Couleurs;
  TypeCouleur Couleur = TypeCouleur::Rouge;
  std::array<int16_t, 3> Fixe{};
  std::vector<int32_t> Dynamique;
  TypeSous Sous;
  TObject* Objet = nullptr;
  IPtr<IInterface> Interface;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeFixture,
    (Booleen)(Court)(Entier)(Etendu)(Reel)(Long)(Texte)(Couleurs)(Couleur)(Fixe)(Dynamique)(Sous)(Objet)(Interface))

} // namespace essai_parametres

using namespace essai_parametres;

namespace {

// A value written through a fresh manager and container, as a call's sending side does.
template <class T>
QByteArray Ecrire(ISerialisateurParametre* s, const T& valeur)
{
  TInfoParametreServiceInvocable info;
  info.Nom = QStringLiteral("P");
  info.Serialisateur = IPtr<ISerialisateurParametre>(s);
  auto f = FormatterMemoire();
  {
    TGestionnaireConteneurs g;
    TConteneurParametre* c = g.GetOrCreate(&info);
    s->CopierValeur(&valeur, c->FAdresseValeur, false);
    s->EcrireValeur(c, f.get(), false);
    s->LibererConteneur(c, false);
  }
  return OctetsMemoire(*f);
}

template <class T>
T Lire(ISerialisateurParametre* s, const QByteArray& octets)
{
  TInfoParametreServiceInvocable info;
  info.Nom = QStringLiteral("P");
  info.Serialisateur = IPtr<ISerialisateurParametre>(s);
  auto f = FormatterMemoire(octets);
  T r{};
  TGestionnaireConteneurs g;
  TConteneurParametre* c = g.GetOrCreate(&info);
  s->LireValeur(c, f.get(), false);
  s->CopierValeur(c->FAdresseValeur, &r, false);
  s->LibererConteneur(c, false);
  EXPECT_TRUE(f->Flux()->atEnd());
  return r;
}

QByteArray Hex(const char* h)
{
  return QByteArray::fromHex(h);
}

} // namespace

TEST(SerialisationParametres, TaillesDesValeursBrutes)
{
  struct Cas {
    const char* nom;
    const TInfoType* type;
    int32_t taille;
  };
  const TInfoType etendu = [] {
    TInfoType t = *InfoTypeDe<double>();
    t.Flottant = TTypeFlottant::ftExtended;
    t.Taille = 10;
    return t;
  }();
  const Cas cas[] = {{"Boolean", InfoTypeDe<bool>(), 1},
                     {"ShortInt", InfoTypeDe<int8_t>(), 1},
                     {"Enumeration", InfoTypeDe<TypeCouleur>(), 1},
                     {"SmallInt", InfoTypeDe<int16_t>(), 2},
                     {"Integer", InfoTypeDe<int32_t>(), 4},
                     {"Int64", InfoTypeDe<int64_t>(), 8},
                     {"Single", InfoTypeDe<float>(), 4},
                     {"Double", InfoTypeDe<double>(), 8},
                     {"Extended", &etendu, 10},
                     {"Ensemble", InfoTypeDe<TEnsemble<TypeCouleur>>(), 1}};
  for (const Cas& c : cas) {
    auto s = CreerSerialisateurAuto(QStringLiteral("P"), c.type);
    ASSERT_TRUE(s) << c.nom;
    EXPECT_EQ(s->TailleValeur(), c.taille) << c.nom;
    EXPECT_NE(dynamic_cast<TSerialisateurParametreRaw*>(s.get()), nullptr) << c.nom;
  }
  EXPECT_EQ(TailleEnsemble(0, 7), 1u);
  EXPECT_EQ(TailleEnsemble(8, 15), 1u);
  EXPECT_EQ(TailleEnsemble(3, 12), 2u);
}

TEST(SerialisationParametres, TableauxOuvertDynamiqueEtFixe)
{
  // Empty open array: -1 and nothing else; empty dynamic array: 0.
  auto ouvert = CreerSerialisateurTableauOuvert(QStringLiteral("T"), InfoTypeDe<int32_t>());
  EXPECT_EQ(Ecrire(ouvert.get(), TypeTableauOuvert{}), Hex("ffffffff"));
  int32_t valeurs[2] = {7, -2};
  EXPECT_EQ(Ecrire(ouvert.get(), TypeTableauOuvert{valeurs, 1}), Hex("01000000 07000000 feffffff"));

  auto dyn = CreerSerialisateurAuto(QStringLiteral("D"), InfoTypeDe<std::vector<int32_t>>());
  ASSERT_TRUE(dyn);
  EXPECT_EQ(Ecrire(dyn.get(), std::vector<int32_t>{}), Hex("00000000"));
  EXPECT_EQ(Ecrire(dyn.get(), std::vector<int32_t>{5, 6}), Hex("02000000 05000000 06000000"));
  EXPECT_EQ(Lire<std::vector<int32_t>>(dyn.get(), Hex("02000000 05000000 06000000")), (std::vector<int32_t>{5, 6}));

  auto fixe = CreerSerialisateurAuto(QStringLiteral("F"), InfoTypeDe<std::array<int16_t, 3>>());
  ASSERT_TRUE(fixe);
  EXPECT_EQ(fixe->TailleValeur(), 6);
  EXPECT_EQ(Ecrire(fixe.get(), std::array<int16_t, 3>{1, 2, 3}), Hex("0100 0200 0300"));

  auto chaines = CreerSerialisateurAuto(QStringLiteral("S"), InfoTypeDe<std::vector<QString>>());
  const std::vector<QString> texte{QStringLiteral("é"), QString()};
  EXPECT_EQ(Lire<std::vector<QString>>(chaines.get(), Ecrire(chaines.get(), texte)), texte);
}

TEST(SerialisationParametres, CompteLuInvalideEstUneErreurDeLecture)
{
  auto dyn = CreerSerialisateurAuto(QStringLiteral("D"), InfoTypeDe<std::vector<int32_t>>());
  auto ouvert = CreerSerialisateurTableauOuvert(QStringLiteral("T"), InfoTypeDe<QString>());
  for (const char* h : {"ffffff7f", "feffffff", "10000000 01000000"}) {
    EXPECT_THROW(Lire<std::vector<int32_t>>(dyn.get(), Hex(h)), EReadError) << h;
  }
  EXPECT_THROW(Lire<TypeTableauOuvert>(ouvert.get(), Hex("feffffff")), EReadError);
}

TEST(SerialisationParametres, FixtureDeChaqueGenreDeChamp)
{
  auto s = CreerSerialisateurAuto(QStringLiteral("Fiche"), InfoTypeDe<TypeFixture>());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->TailleValeur(), 72);
  struct Attendu {
    const char* nomComplet;
    int32_t offset;
    int32_t taille;
    const char* classe;
  };
  const Attendu attendus[] = {
      {"Fiche.Booleen", 0, 1, "TSerialisateurParametreRaw"},
      {"Fiche.Court", 2, 2, "TSerialisateurParametreRaw"},
      {"Fiche.Entier", 4, 4, "TSerialisateurParametreRaw"},
      {"Fiche.Etendu", 8, 10, "TSerialisateurParametreRaw"},
      {"Fiche.Reel", 24, 8, "TSerialisateurParametreRaw"},
      {"Fiche.Long", 32, 8, "TSerialisateurParametreRaw"},
      {"Fiche.Texte", 40, 4, "TSerialisateurParametreString"},
      {"Fiche.Couleurs", 44, 1, "TSerialisateurParametreRaw"},
      {"Fiche.Couleur", 45, 1, "TSerialisateurParametreRaw"},
      {"Fiche.Fixe", 46, 6, "TSerialisateurParametreTableauTailleFixe"},
      {"Fiche.Dynamique", 52, 4, "TSerialisateurParametreTableauDynamique"},
      {"Fiche.Sous", 56, 8, "TSerialisateurParametreRecord"},
      {"Fiche.Objet", 64, 4, "TSerialisateurParametreObject"},
      {"Fiche.Interface", 68, 4, "TSerialisateurParametreInterface"},
  };
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(s.get());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->Champs().Nombre(), int32_t(std::size(attendus)));
  for (int32_t i = 0; i < record->Champs().Nombre(); ++i) {
    auto* c = record->Champs().Item(i);
    EXPECT_EQ(c->NomComplet, QString::fromLatin1(attendus[i].nomComplet));
    EXPECT_EQ(c->Offset, attendus[i].offset) << attendus[i].nomComplet;
    EXPECT_EQ(c->TailleValeur(), attendus[i].taille) << attendus[i].nomComplet;
    EXPECT_EQ(c->Mode, 0);
    EXPECT_EQ(dynamic_cast<TObject*>(c->Serialisateur.get())->ClassName(), QString::fromLatin1(attendus[i].classe));
  }
  // Lookups ignore case; arrays answer their element.
  TListeInfoParametresServiceInvocable liste;
  auto* p = liste.Ajouter(Possede<TInfoParametreServiceInvocable>(Nouveau<TInfoParametreServiceInvocable>()));
  p->Nom = QStringLiteral("Fiche");
  p->NomComplet = QStringLiteral("Fiche");
  p->Serialisateur = s;
  EXPECT_EQ(liste.Trouver(QStringLiteral("fiche.SOUS.b")),
            record->Champs().Item(11)->Serialisateur->TrouverSousParametre(QStringLiteral("B")));
  ASSERT_NE(liste.Trouver(QStringLiteral("Fiche.Dynamique.Elements")), nullptr);
  EXPECT_EQ(liste.Trouver(QStringLiteral("Fiche.Dynamique.Elements"))->NomComplet,
            QStringLiteral("Fiche.Dynamique.Elements"));
  EXPECT_EQ(liste.Trouver(QStringLiteral("Autre.Sous")), nullptr);
  TInfosParametresParNomComplet dico;
  liste.Enregistrer(dico);
  EXPECT_NE(dico.Trouver(QStringLiteral("Fiche.Sous.B")), nullptr);
  EXPECT_THROW(liste.Enregistrer(dico), EListError);

  // The value: the concatenation of the fields' forms, no count or size for the record.
  TypeFixture v;
  v.Booleen = true;
  v.Court = -2;
  v.Entier = 0x01020304;
  v.Reel = 1.5;
  v.Long = 5;
  v.Texte = QStringLiteral("ab");
  v.Couleurs.Inclure(TypeCouleur::Bleu);
  v.Couleur = TypeCouleur::Vert;
  v.Fixe = {1, 2, 3};
  v.Dynamique = {9};
  v.Sous.A = 7;
  const QByteArray octets = Ecrire(s.get(), v);
  auto attendu = FormatterMemoire();
  attendu->Write(true);
  attendu->Write(int16_t(-2));
  attendu->Write(int32_t(0x01020304));
  attendu->Write(static_cast<const void*>(&v.Etendu), 10);
  attendu->Write(1.5);
  attendu->Write(int64_t(5));
  attendu->Write(QStringLiteral("ab"));
  attendu->Write(uint8_t(4));
  attendu->Write(uint8_t(1));
  for (int16_t e : {1, 2, 3}) attendu->Write(e);
  attendu->Write(int32_t(1));
  attendu->Write(int32_t(9));
  attendu->Write(int32_t(7));
  attendu->Write(QString());
  attendu->EcrireObjet(static_cast<TObject*>(nullptr), TFSComplet::Classe());
  attendu->EcrireObjet(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
  EXPECT_EQ(octets.toHex(' '), OctetsMemoire(*attendu).toHex(' '));

  const TypeFixture relu = Lire<TypeFixture>(s.get(), octets);
  EXPECT_EQ(relu.Texte, v.Texte);
  EXPECT_EQ(relu.Dynamique, v.Dynamique);
  EXPECT_EQ(relu.Fixe, v.Fixe);
  EXPECT_EQ(relu.Couleurs, v.Couleurs);
  EXPECT_EQ(relu.Entier, v.Entier);
  EXPECT_EQ(relu.Sous.A, 7);
}

TEST(SerialisationParametres, FormeDeLaDescription)
{
  Possede<TInfoParametreServiceInvocable> d(Nouveau<TInfoParametreServiceInvocable>());
  d->Nom = QStringLiteral("N");
  d->NomComplet = QStringLiteral("N");
  d->Offset = 8;
  d->Mode = 5;
  d->Serialisateur = CreerSerialisateurAuto(QStringLiteral("N"), InfoTypeDe<int32_t>());
  auto f = FormatterMemoire();
  d->Serialiser(f.get(), TFSComplet::Classe());
  auto attendu = FormatterMemoire();
  attendu->Write(QStringLiteral("N"));
  attendu->Write(QStringLiteral("N"));
  attendu->Write(int32_t(8));
  attendu->Write(uint8_t(5));
  attendu->EcrireMetaInfo(TSerialisateurParametreRaw::DeclarerMetaInfoClasse().get());
  attendu->Write(int32_t(4));
  EXPECT_EQ(OctetsMemoire(*f).toHex(' '), OctetsMemoire(*attendu).toHex(' '));

  // A whole record's description travels and comes back equal, but holds no value.
  Possede<TInfoParametreServiceInvocable> r(Nouveau<TInfoParametreServiceInvocable>());
  r->Nom = r->NomComplet = QStringLiteral("Fiche");
  r->Serialisateur = CreerSerialisateurAuto(QStringLiteral("Fiche"), InfoTypeDe<TypeFixture>());
  auto g = FormatterMemoire();
  r->Serialiser(g.get(), TFSComplet::Classe());
  g->Flux()->seek(0);
  Possede<TInfoParametreServiceInvocable> lu(Nouveau<TInfoParametreServiceInvocable>());
  lu->Deserialiser(g.get(), TFSComplet::Classe());
  EXPECT_TRUE(g->Flux()->atEnd());
  EXPECT_TRUE(lu->Correspond(r.get()));
  EXPECT_FALSE(lu->Correspond(d.get()));
  TGestionnaireConteneurs gestionnaire;
  EXPECT_THROW(gestionnaire.GetOrCreate(lu.get()), EConvertError);
}

TEST(SerialisationParametres, DescriptionLueNeCreeQueDesSerialisateurs)
{
  // A description naming a class that is no serialiser is refused before anything is made.
  auto f = FormatterMemoire();
  f->Write(QStringLiteral("N"));
  f->Write(QStringLiteral("N"));
  f->Write(int32_t(0));
  f->Write(uint8_t(1));
  f->EcrireMetaInfo(TErreur::DeclarerMetaInfoClasse().get());
  f->Flux()->seek(0);
  Possede<TInfoParametreServiceInvocable> lu(Nouveau<TInfoParametreServiceInvocable>());
  EXPECT_THROW(lu->Deserialiser(f.get(), TFSComplet::Classe()), EReadError);
}

TEST(SerialisationParametres, TraceDesDescriptions)
{
  struct Cas {
    uint8_t mode;
    const char* attendu; // nullptr: no "Mode" block
  };
  for (const Cas& c :
       {Cas{1, nullptr}, Cas{3, nullptr}, Cas{2, "OUT"}, Cas{6, "OUT"}, Cas{7, "VAR"}, Cas{5, "CONST"}}) {
    Possede<TInfoParametreServiceInvocable> d(Nouveau<TInfoParametreServiceInvocable>());
    d->Nom = QStringLiteral("N");
    d->Mode = c.mode;
    d->Serialisateur = CreerSerialisateurAuto(QStringLiteral("N"), InfoTypeDe<QString>());
    auto f = FormatterMemoire();
    d->TracerInfoInvocation(f.get(), TFSTraceInfoInvocation::Classe());
    auto attendu = FormatterMemoire();
    attendu->Write(QStringLiteral("TInfoParametreServiceInvocable"));
    attendu->Write(QStringLiteral("N"));
    if (c.attendu) attendu->Write(QString::fromLatin1(c.attendu));
    attendu->Write(QStringLiteral("TSerialisateurParametreString"));
    EXPECT_EQ(OctetsMemoire(*f), OctetsMemoire(*attendu)) << int(c.mode);
  }
}

TEST(SerialisationParametres, OptionsDeLaTableChoisissentLeSerialisateur)
{
  const uint8_t brut[4] = {0, 1, 0, 0}, type[4] = {0, 1, 1, 0};
  auto r = CreerSerialisateurParType(InfoTypeDe<TypeSous>(), 8, brut);
  EXPECT_NE(dynamic_cast<TSerialisateurParametreRaw*>(r.get()), nullptr);
  auto t = CreerSerialisateurParType(InfoTypeDe<TypeSous>(), 8, type);
  EXPECT_NE(dynamic_cast<TSerialisateurParametreRecord*>(t.get()), nullptr);
}

// Fields written straight from the record: the bytes are those of the field-by-field copy, the record is left as it
// was, and each field container keeps its own, empty, value even when the write fails.
TEST(SerialisationParametres, RecordEcritSansToucherAuxConteneursDesChamps)
{
  auto s = CreerSerialisateurAuto(QStringLiteral("Sous"), InfoTypeDe<TypeSous>());
  ASSERT_TRUE(s);
  TInfoParametreServiceInvocable info;
  info.Nom = QStringLiteral("P");
  info.Serialisateur = s;
  TGestionnaireConteneurs g;
  TConteneurParametre* c = g.GetOrCreate(&info);
  ASSERT_EQ(c->FConteneursChamps.size(), 2u);
  const void* adresses[] = {c->FConteneursChamps[0]->FAdresseValeur, c->FConteneursChamps[1]->FAdresseValeur};
  const TypeSous valeur{0x01020304, QStringLiteral("é")};
  s->CopierValeur(&valeur, c->FAdresseValeur, false);

  auto f = FormatterMemoire();
  s->EcrireValeur(c, f.get(), false);
  s->EcrireValeur(c, f.get(), false);
  const QByteArray un = Hex("04030201"
                            "02000000"
                            "c3a9");
  EXPECT_EQ(OctetsMemoire(*f), un + un);
  const auto* lu = static_cast<const TypeSous*>(c->FAdresseValeur);
  EXPECT_EQ(lu->A, valeur.A);
  EXPECT_EQ(lu->B, valeur.B);

  QBuffer ferme;
  Possede<TBinaryFormatter> echec(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &ferme, false));
  EXPECT_ANY_THROW(s->EcrireValeur(c, echec.get(), false));

  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(c->FConteneursChamps[i]->FAdresseValeur, adresses[i]);
  EXPECT_EQ(*static_cast<const int32_t*>(c->FConteneursChamps[0]->FAdresseValeur), 0);
  EXPECT_TRUE(static_cast<const QString*>(c->FConteneursChamps[1]->FAdresseValeur)->isEmpty());
  s->LibererConteneur(c, false);
}

// Each serialiser holds its values in the container of its kind, nested values included.
TEST(SerialisationParametres, ConteneurDuGenreDuSerialisateur)
{
  struct Cas {
    const char* nom;
    IPtr<ISerialisateurParametre> serialisateur;
    const char* conteneur;
  };
  const Cas cas[] = {
      {"Integer", CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<int32_t>()), "TConteneurParametreRaw"},
      {"String", CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<QString>()), "TConteneurParametreString"},
      {"Interface", CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<IPtr<IInterface>>()),
       "TConteneurParametreInterface"},
      {"Objet", CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<TObject*>()), "TConteneurParametreObjet"},
      {"Record", CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<TypeSous>()), "TConteneurParametreRecord"},
      {"Dynamique", CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<std::vector<int32_t>>()),
       "TConteneurParametreTableauDynamique"},
      {"Ouvert", CreerSerialisateurTableauOuvert(QStringLiteral("P"), InfoTypeDe<QString>()),
       "TConteneurParametreTableauOuvert"},
      {"Fixe", CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<std::array<int16_t, 3>>()),
       "TConteneurParametreTableauTailleFixe"},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(c.serialisateur) << c.nom;
    TInfoParametreServiceInvocable info;
    info.Nom = QStringLiteral("P");
    info.Serialisateur = c.serialisateur;
    TGestionnaireConteneurs g;
    EXPECT_EQ(g.GetOrCreate(&info)->ClassName(), QLatin1String(c.conteneur)) << c.nom;
  }

  TInfoParametreServiceInvocable info;
  info.Nom = QStringLiteral("P");
  info.Serialisateur = CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<TypeSous>());
  TGestionnaireConteneurs g;
  const TConteneurParametre* record = g.GetOrCreate(&info);
  ASSERT_EQ(record->FConteneursChamps.size(), 2u);
  EXPECT_EQ(record->FConteneursChamps[0]->ClassName(), QStringLiteral("TConteneurParametreRaw"));
  EXPECT_EQ(record->FConteneursChamps[1]->ClassName(), QStringLiteral("TConteneurParametreString"));
}

// From memory, runs of plain fields are taken at once: at every cut of the stream, the same values, the same
// failure and the same position as field by field from a file.
TEST(SerialisationParametres, RecordLuEnMemoireCommeDepuisUnFichier)
{
  auto s = CreerSerialisateurAuto(QStringLiteral("Fiche"), InfoTypeDe<TypeFixture>());
  ASSERT_TRUE(s);
  TypeFixture v;
  v.Booleen = true;
  v.Court = -2;
  v.Entier = 0x01020304;
  std::memset(static_cast<void*>(&v.Etendu), 0x5A, 10);
  v.Reel = 1.5;
  v.Long = -5;
  v.Texte = QStringLiteral("élève");
  v.Couleurs.Inclure(TypeCouleur::Vert);
  v.Couleur = TypeCouleur::Bleu;
  v.Fixe = {1, -2, 3};
  v.Dynamique = {9, 8};
  v.Sous = {7, QStringLiteral("b")};
  const QByteArray octets = Ecrire(s.get(), v);
  struct Lu {
    bool erreur = false;
    qint64 position = 0;
    TypeFixture valeur;
  };
  const auto LireDepuis = [&](const QByteArray& flux, bool memoire) {
    Lu r;
    QTemporaryFile fichier;
    Possede<TBinaryFormatter> f;
    if (memoire) {
      f = FormatterMemoire(flux);
    } else {
      EXPECT_TRUE(fichier.open());
      fichier.write(flux);
      fichier.seek(0);
      f.reset(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &fichier, false));
    }
    TInfoParametreServiceInvocable info;
    info.Nom = QStringLiteral("P");
    info.Serialisateur = s;
    TGestionnaireConteneurs g;
    TConteneurParametre* c = g.GetOrCreate(&info);
    try {
      s->LireValeur(c, f.get(), false);
    } catch (const std::exception&) {
      r.erreur = true;
    }
    r.position = f->Flux()->pos();
    s->CopierValeur(c->FAdresseValeur, &r.valeur, false);
    s->LibererConteneur(c, false);
    return r;
  };
  for (qsizetype coupe = 0; coupe <= octets.size(); ++coupe) {
    SCOPED_TRACE(coupe);
    const Lu m = LireDepuis(octets.left(coupe), true), d = LireDepuis(octets.left(coupe), false);
    EXPECT_EQ(m.erreur, d.erreur);
    EXPECT_EQ(m.erreur, coupe < octets.size());
    EXPECT_EQ(m.position, d.position);
    const TypeFixture &a = m.valeur, &b = d.valeur;
    EXPECT_EQ(a.Booleen, b.Booleen);
    EXPECT_EQ(a.Court, b.Court);
    EXPECT_EQ(a.Entier, b.Entier);
    EXPECT_EQ(std::memcmp(&a.Etendu, &b.Etendu, 10), 0);
    EXPECT_EQ(a.Reel, b.Reel);
    EXPECT_EQ(a.Long, b.Long);
    EXPECT_EQ(a.Texte, b.Texte);
    EXPECT_EQ(a.Couleurs, b.Couleurs);
    EXPECT_EQ(a.Couleur, b.Couleur);
    EXPECT_EQ(a.Fixe, b.Fixe);
    EXPECT_EQ(a.Dynamique, b.Dynamique);
    EXPECT_EQ(a.Sous.A, b.Sous.A);
    EXPECT_EQ(a.Sous.B, b.Sous.B);
    if (coupe == octets.size()) {
      EXPECT_EQ(a.Long, -5);
      EXPECT_EQ(a.Texte, v.Texte);
      EXPECT_EQ(a.Couleur, TypeCouleur::Bleu);
      EXPECT_EQ(std::memcmp(&a.Etendu, &v.Etendu, 10), 0);
    }
  }
}
