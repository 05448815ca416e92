// The commands appended to a single-file base in the container layout, whose every command opens with the 7-byte
// "CMD" marker: a tail cut at any byte is reported and read past.
#include "net/base/NetBaseMonoFichierTestFixture.h"
#include "net/base/SqueletteEssai_test.h"
#include "net/files/NetFichier.h"
#include <QFile>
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

QByteArray Contenu(const QString& chemin)
{
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
};

} // namespace commandes_coupees

using namespace commandes_coupees;

// Cut at every byte of the second command, its marker included: the first command is read, the tail reported, the
// file left as it is; the next append takes its place.
TEST_F(CommandesCoupees, DerniereCommandeCoupeeAChaqueOctet)
{
  const auto etapes = Etapes({1, 2}, Chemin);
  const QByteArray& une = etapes[1];
  const QByteArray& deux = etapes[2];
  // The marker is a 4-byte length and "CMD"; the command's length follows it.
  ASSERT_EQ(deux.mid(une.size(), 7), QByteArray("\x03\0\0\0CMD", 7));
  for (qsizetype taille = une.size() + 1; taille < deux.size(); ++taille) {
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
    Monde m;
    const IPtr<IResultat> e = m.Ouvrir(Chemin);
    EXPECT_FALSE(e) << taille << Messages(e).join(u'|').toStdString();
    EXPECT_EQ(Appliquees(), (std::vector<int32_t>{1, 4})) << taille;
  }
}
