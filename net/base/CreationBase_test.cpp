// A new base goes to disk once, as it stands once read back: a table whose articles were given idents past its ident
// counter is stored with the counter the read brings up to them, as opening and saving the base stores it again.
#include "core/testing/Essais.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/testing/BaseEssai.h"
#include "net/testing/SqueletteEssai.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

// Named: the test sources of this folder are compiled in batches.
namespace creation_base {

using essai::Contenu;

class TListeConteneur : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<essai::TFormatterBaseEssai>()};
  }
};

class TPersonnalisationConteneur : public netbase_test::TPersonnalisationEssai {
public:
  TPersonnalisationConteneur()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeConteneur>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
};

// Notes the files' bytes each time a step of the creation begins.
class TProgressionNotee : public IProgressionNetBase {
public:
  explicit TProgressionNotee(QStringList chemins) : FChemins(std::move(chemins)) {}
  void Total(int32_t) override {}
  void Avancer(int32_t) override {}
  void SetTitre(const QString&) override { Etapes.push_back(Fichiers()); }
  void SetPosition(int32_t) override {}
  void Terminer() override {}
  QList<QByteArray> Fichiers() const
  {
    QList<QByteArray> r;
    for (const QString& c : FChemins) r.append(Contenu(c));
    return r;
  }
  std::vector<QList<QByteArray>> Etapes;

private:
  QStringList FChemins;
};

struct Cas {
  const char* nom;
  IPersonnalisationNetBase* (*personnalisation)();
  bool monoFichier;
};

template <class P>
IPersonnalisationNetBase* Nouvelle()
{
  return static_cast<IPersonnalisationNetBase*>(Nouveau<P>());
}

} // namespace creation_base

using namespace creation_base;

TEST(CreationBase, EcriteUneFoisCommeRelue)
{
  netbase_test::TProgrammeEssai programme;
  const Cas cas[] = {
      {"deux fichiers", &Nouvelle<netbase_test::TPersonnalisationEssai>, false},
      {"conteneur", &Nouvelle<TPersonnalisationConteneur>, false},
      {"un seul fichier", &Nouvelle<monofichier_test::TPersonnalisationMonoEssai>, true},
  };
  for (const Cas& c : cas) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("college.kol"));
    const QStringList chemins =
        c.monoFichier ? QStringList{chemin} : QStringList{chemin, dossier.filePath(QStringLiteral("college.tab"))};
    const auto remplir = TRappelInitialisationBase::Fonction([](TNetBase* b) {
      TypeFicheEssai a;
      a.Ident = 7;
      a.Nom = QStringLiteral("Dupré");
      static_cast<netbase_test::TBaseEssai*>(b->BaseXi())->Fiches->Creer(&a);
    });
    QList<QByteArray> creee;
    TProgressionNotee progression(chemins);
    {
      auto xi = TBaseXi::Creer<netbase_test::TBaseEssai>(0);
      const IPtr<IPersonnalisationNetBase> perso(c.personnalisation());
      Possede<TNetBase> net(c.monoFichier ? static_cast<TNetBase*>(Nouveau<monofichier_test::TNetBaseEcoleEssai>(
                                                0, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(),
                                                nullptr, perso, nullptr, 0, xi.get()))
                                          : static_cast<TNetBase*>(Nouveau<netbase_test::TNetBaseEssai>(
                                                0, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(),
                                                nullptr, perso, nullptr, 0, xi.get())));
      IPtr<IResultat> e;
      net->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, &progression, remplir);
      ASSERT_FALSE(e) << c.nom << e->Message().toStdString();
      EXPECT_EQ(xi->Fiches->CompteurIdent(), 7u) << c.nom;
      creee = progression.Fichiers();
      // Up to the last step the files stay as they were made, empty: the one write comes last.
      ASSERT_EQ(progression.Etapes.size(), 4u) << c.nom;
      for (const auto& etape : progression.Etapes)
        for (const QByteArray& f : etape) EXPECT_TRUE(f.isEmpty()) << c.nom;
      for (const QByteArray& f : creee) EXPECT_FALSE(f.isEmpty()) << c.nom;

      // Opened again and saved, the base is stored with the same bytes.
      net->FermerBase();
      net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
      ASSERT_FALSE(e) << c.nom << e->Message().toStdString();
      EXPECT_EQ(xi->Fiches->CompteurIdent(), 7u) << c.nom;
      net->Enregistrer(0, 0, e, nullptr, 1, nullptr);
      ASSERT_FALSE(e) << c.nom;
    }
    EXPECT_EQ(progression.Fichiers(), creee) << c.nom;
  }
}
