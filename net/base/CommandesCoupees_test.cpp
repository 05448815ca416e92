// The commands appended to a single-file base in the container layout, whose every command opens with the 7-byte
// "CMD" marker: a tail cut at any byte is reported and read past; a damaged command followed by good ones is read
// past too; and whatever the next append cuts off first is kept beside the base, never over an earlier copy.
#include "core/object/Journaux.h"
#include "core/testing/Essais.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/testing/SqueletteEssai.h"
#include "net/files/NetFichier.h"
#include "net/platform/ObjRegistre.h"
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::monofichier_test;

// Named: the test sources of this folder are compiled in batches.
namespace commandes_coupees {

class TListeConteneurMono : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<essai::TFormatterBaseEssai>()};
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

// A command that notes its value when it is applied.
class TCommandeNoteeEssai : public TCommandeModification {
  KOL_SERIALISABLE(TCommandeNoteeEssai, TCommandeModification)
  explicit TCommandeNoteeEssai(bool liberationAutomatique = false) : TCommandeModification(liberationAutomatique) {}
  static IPtr<IMetaInfo> AliasCommande()
  {
    return TSingletonMetaInfo::GetMetaInfo(GuidDe("{7B2C4E19-3D5A-4F86-9A1B-C0E2D4F6A813}"), QStringLiteral("XN"));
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
  void Traiter(IPtr<IResultat>& resultat) override
  {
    resultat.reset();
    Appliquees().push_back(Valeur);
  }
  static std::vector<int32_t>& Appliquees()
  {
    static std::vector<int32_t> a;
    return a;
  }
  int32_t Valeur = 0;
};

using essai::Contenu;

void Ecrire(const QString& chemin, const QByteArray& octets)
{
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(octets), octets.size());
}

QStringList Messages(const IPtr<IResultat>& r)
{
  if (!r) return {};
  QStringList m{r->Message()};
  for (const auto& s : r->TousLesSousResultats()) m.append(s->Message());
  return m;
}

QString Incomplete(const QString& chemin, qsizetype taille, qsizetype position)
{
  return QStringLiteral("Commande incomplète en fin du fichier %1 : %2 octets ignorés à partir de la position %3")
      .arg(chemin)
      .arg(taille)
      .arg(position);
}

class CommandesCoupees : public ::testing::Test {
protected:
  netbase_test::TProgrammeEssai Programme;
  QTemporaryDir Dossier;
  const QString Chemin = Dossier.filePath(QStringLiteral("ecole.kol"));

  void SetUp() override { TCommandeNoteeEssai::DeclarerMetaInfoClasse(); }

  struct Monde {
    std::unique_ptr<TBaseEssai> baseXi = TBaseXi::Creer<TBaseEssai>(0);
    IPtr<IPersonnalisationNetBase> perso{
        static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationConteneurMono>())};
    Possede<TNetBaseEcoleEssai> net{Nouveau<TNetBaseEcoleEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(),
                                                                nullptr, perso, nullptr, 0, baseXi.get())};
    void Ajouter(int32_t valeur)
    {
      TCommandeNoteeEssai c;
      c.SetCible(net->Parametres());
      c.Valeur = valeur;
      IPtr<IResultat> e;
      net->Fichier(0)->EcrireCommandes({&c}, e);
      ASSERT_FALSE(e);
    }
    // The values of the commands applied.
    IPtr<IResultat> Ouvrir(const QString& chemin)
    {
      TCommandeNoteeEssai::Appliquees().clear();
      IPtr<IResultat> e;
      net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
      return e;
    }
  };

  // The base file after its creation, then after each further command.
  std::vector<QByteArray> Etapes(const std::vector<int32_t>& valeurs) { return Etapes(valeurs, Chemin); }
  std::vector<QByteArray> Etapes(const std::vector<int32_t>& valeurs, const QString& chemin)
  {
    std::vector<QByteArray> etapes;
    Monde m;
    IPtr<IResultat> e;
    m.net->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr);
    EXPECT_FALSE(e) << Messages(e).join(u'|').toStdString();
    etapes.push_back(Contenu(chemin));
    for (int32_t v : valeurs) {
      m.Ajouter(v);
      etapes.push_back(Contenu(chemin));
    }
    return etapes;
  }
  static std::vector<int32_t> Appliquees() { return TCommandeNoteeEssai::Appliquees(); }
  QStringList Copies() const
  {
    return QDir(Dossier.path()).entryList({QStringLiteral("ecole.kol.~coupe-*")}, QDir::Files | QDir::Hidden);
  }
};

} // namespace commandes_coupees

using namespace commandes_coupees;

TEST(FichierOctetsCoupes, NomDuFichierSuiviDuRang)
{
  EXPECT_EQ(FichierOctetsCoupes(QStringLiteral("/b/École.kol"), 1), QStringLiteral("/b/École.kol.~coupe-1"));
  EXPECT_EQ(FichierOctetsCoupes(QStringLiteral("/b/École.kol"), 12), QStringLiteral("/b/École.kol.~coupe-12"));
}

// Cut at every byte of the second command, its marker included: the first command is read, the tail reported, the
// file left as it is; the next append keeps the tail beside the base before taking its place.
TEST_F(CommandesCoupees, DerniereCommandeCoupeeAChaqueOctet)
{
  const auto etapes = Etapes({1, 2});
  const QByteArray& une = etapes[1];
  const QByteArray& deux = etapes[2];
  // The marker is a 4-byte length and "CMD"; the command's length follows it.
  ASSERT_EQ(deux.mid(une.size(), 7), QByteArray("\x03\0\0\0CMD", 7));
  for (qsizetype taille = une.size() + 1; taille < deux.size(); ++taille) {
    for (const QString& copie : Copies()) QFile::remove(Dossier.filePath(copie));
    const QByteArray coupe = deux.left(taille);
    Ecrire(Chemin, coupe);
    {
      Monde m;
      IPtr<IResultat> e;
      ASSERT_NO_THROW(e = m.Ouvrir(Chemin)) << taille;
      EXPECT_EQ(Appliquees(), std::vector<int32_t>{1}) << taille;
      EXPECT_TRUE(Messages(e).contains(Incomplete(Chemin, taille - une.size(), une.size())))
          << taille << Messages(e).join(u'|').toStdString();
      EXPECT_EQ(Contenu(Chemin), coupe) << taille;
      m.Ajouter(4);
    }
    EXPECT_EQ(Copies(), QStringList{"ecole.kol.~coupe-1"}) << taille;
    EXPECT_EQ(Contenu(Chemin + QStringLiteral(".~coupe-1")), coupe.mid(une.size())) << taille;
    Monde m;
    const IPtr<IResultat> e = m.Ouvrir(Chemin);
    EXPECT_FALSE(e) << taille << Messages(e).join(u'|').toStdString();
    EXPECT_EQ(Appliquees(), (std::vector<int32_t>{1, 4})) << taille;
  }
}

// A damaged command between good ones: what follows it is read past and reported, and the append that cuts it off
// keeps every byte beside the base, under a name not yet taken, so that the good commands behind it can be put back.
TEST_F(CommandesCoupees, CommandeEndommageeAuMilieuConservee)
{
  const auto etapes = Etapes({1, 2, 3});
  const qsizetype debut = etapes[1].size();
  const qsizetype suivante = etapes[2].size();
  struct Cas {
    const char* nom;
    qsizetype position; // of the damaged byte, from the damaged command's start
    char octet;
  };
  const Cas cas[] = {
      {"marque", 5, 'X'},                      // "CXD"
      {"longueur de la commande", 10, '\x7f'}, // far past the end of the file
  };
  for (const Cas& c : cas) {
    for (const QString& copie : Copies()) QFile::remove(Dossier.filePath(copie));
    QByteArray abimee = etapes[3];
    abimee[debut + c.position] = c.octet;
    Ecrire(Chemin, abimee);
    // An earlier copy is never replaced.
    Ecrire(Chemin + QStringLiteral(".~coupe-1"), "plus ancien");

    auto* journaux = Nouveau<TJournaux>();
    IPtr<IJournauxEvenements> ref(static_cast<IJournauxEvenements*>(journaux));
    journaux->OuvrirJournaux();
    {
      TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, ref.get());
      const auto retirer =
          qScopeGuard([] { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); });
      Monde m;
      const IPtr<IResultat> e = m.Ouvrir(Chemin);
      EXPECT_EQ(Appliquees(), std::vector<int32_t>{1}) << c.nom;
      EXPECT_TRUE(Messages(e).contains(Incomplete(Chemin, abimee.size() - debut, debut))) << c.nom;
      m.Ajouter(4);
    }
    const QString copie = Chemin + QStringLiteral(".~coupe-2");
    EXPECT_EQ(Contenu(Chemin + QStringLiteral(".~coupe-1")), QByteArray("plus ancien")) << c.nom;
    EXPECT_EQ(Contenu(copie), abimee.mid(debut)) << c.nom;
    EXPECT_EQ(QFile(copie).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions())
        << c.nom;
    IPtr<IJournalEvenements> systeme;
    journaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, systeme);
    const auto& entrees = dynamic_cast<TJournalEvenementsMemoire*>(systeme.get())->Entrees();
    ASSERT_EQ(entrees.size(), 1u) << c.nom;
    EXPECT_EQ(entrees[0].Information, QStringLiteral("Fin de fichier coupée"));
    EXPECT_EQ(entrees[0].Detail, QStringLiteral("Fichier %1 : %2 octets coupés à partir de la position %3, conservés "
                                                "dans %4")
                                     .arg(Chemin)
                                     .arg(abimee.size() - debut)
                                     .arg(debut)
                                     .arg(copie));

    // The good command behind the damaged one, put back from the copy, is read again.
    const QByteArray base = Contenu(Chemin);
    Ecrire(Chemin, base + Contenu(copie).mid(suivante - debut));
    Monde m;
    const IPtr<IResultat> e = m.Ouvrir(Chemin);
    EXPECT_FALSE(e) << c.nom << Messages(e).join(u'|').toStdString();
    EXPECT_EQ(Appliquees(), (std::vector<int32_t>{1, 4, 3})) << c.nom;
  }
}

// Without a place to keep them (here the copy's name would pass the system's limit), the bytes stay where they are
// and nothing is appended.
TEST_F(CommandesCoupees, SansCopiePossibleRienNEstCoupe)
{
  const QString chemin = Dossier.filePath(QString(243, u'e') + QStringLiteral(".kol"));
  const auto etapes = Etapes({1, 2}, chemin);
  const QByteArray coupe = etapes[2].left(etapes[2].size() - 3);
  Ecrire(chemin, coupe);
  Monde m;
  ASSERT_TRUE(m.Ouvrir(chemin));
  try {
    m.Ajouter(4);
    ADD_FAILURE() << "ajout sans copie des octets coupés";
  } catch (const EExceptionEcritureFichier& x) {
    EXPECT_TRUE(x.Message().contains(qt_error_string(ENAMETOOLONG))) << x.Message().toStdString();
  }
  EXPECT_EQ(Contenu(chemin), coupe);
}
