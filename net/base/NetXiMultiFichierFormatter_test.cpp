// Older one-file-per-table layouts read back through a net base's file: the three layouts, the slot that is not an
// article, 0xFF slots, a foreign base identifier, files shorter than a slot, and which formatter recognises a file.
#include "net/base/NetXiMultiFichierFormatter.h"
#include "net/testing/BaseMultiFichierEssai.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::multifichier_test;

namespace {

const QString IdentifiantEssai = QStringLiteral("{0B6E1D2A-6C4F-4E0B-9D1A-3C5E7F901234}");
const QString AutreIdentifiant = QStringLiteral("{FFFFFFFF-6C4F-4E0B-9D1A-3C5E7F901234}");

QString Messages(const IPtr<IResultat>& r)
{
  if (!r) return {};
  QString t = r->Message();
  for (const IPtr<IResultat>& s : r->TousLesSousResultats()) t += QLatin1Char('\n') + s->Message();
  return t;
}

struct TLecture {
  std::vector<std::pair<uint32_t, QString>> Fiches;
  uint32_t DernierIdent = 0;
  uint32_t Compte = 0;
  QString Erreurs;
  bool Leve = false;
  TypeClasseNetFormatter Classe = nullptr;
};

// The bytes as the table's file of a version-10 Kolvane base, read by the file the base registered for it.
TLecture Lire(const QByteArray& octets, const QString& identifiantBase = IdentifiantEssai)
{
  QTemporaryDir dossier;
  TMondeAncien monde;
  monde.Net->SetIdentifiantBase(identifiantBase);
  monde.Net->SetNomFichier(QDir(dossier.path()).filePath(QStringLiteral("base.kol")), false);
  TNetFichier* fichier = monde.Fichier();
  {
    QFile f(fichier->GetNomFichier());
    f.open(QIODevice::WriteOnly);
    f.write(octets);
  }
  TLecture r;
  IPtr<IResultat> erreur;
  fichier->Ouvrir(int32_t(TypeModeOuvertureFichier::GOF_LectureSeule), false, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur).toStdString();
  IPtr<IListeNetFormatterClass> liste = monde.Net->IdentificateurFichiers()->ListeFormatterClass();
  r.Classe = liste->ClasseLecturePourFichier(fichier);
  try {
    fichier->Lire(nullptr, nullptr, erreur);
  } catch (EResultat& e) {
    r.Leve = true;
    erreur = e.GetResultat();
  }
  r.Erreurs = Messages(erreur);
  TXi* table = monde.BaseXi->Fiches;
  for (uint32_t n : table->ListeNumeros()) {
    const auto* fiche = static_cast<const TypeFicheEssai*>(table->EnregistrementDe(n));
    r.Fiches.emplace_back(fiche->Ident, fiche->Nom);
  }
  r.DernierIdent = monde.BaseXi->Fiches->CompteurIdent();
  r.Compte = monde.Table()->Compte();
  return r;
}

using TFiches = std::vector<std::pair<uint32_t, QString>>;
const TFiches DeuxFiches = {{3, QStringLiteral("Anaïs")}, {7, QStringLiteral("Bérénice")}};

std::vector<QByteArray> EnregistrementsEssai()
{
  return {FicheAncienne(3, 10, QStringLiteral("Anaïs")), SlotVide(), FicheAncienne(7, 20, QStringLiteral("Bérénice"))};
}

TEST(NetXiMultiFichier, LesTroisDispositionsRelues)
{
  struct Cas {
    const char* Nom;
    TypeDisposition Disposition;
    TypeClasseNetFormatter Classe;
    uint32_t DernierIdent;
  };
  const Cas cas[] = {
      {"sans entête", TypeDisposition::SansEntete, ClasseNetFormatter<TFormatterSansEnteteEssai>(), 7},
      {"avec entête", TypeDisposition::AvecEntete, ClasseNetFormatter<TFormatterAvecEnteteEssai>(), 7},
      // The stored last ident stands above the articles'.
      {"avec compteur", TypeDisposition::AvecEnteteEtCompteur, ClasseNetFormatter<TFormatterAvecCompteurEssai>(), 12},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TLecture r = Lire(FichierAncien(c.Disposition, IdentifiantEssai, 12, EnregistrementsEssai()));
    EXPECT_EQ(r.Classe, c.Classe);
    EXPECT_FALSE(r.Leve);
    EXPECT_TRUE(r.Erreurs.isEmpty()) << r.Erreurs.toStdString();
    // The 0xFF slot counts as an entry and makes nothing.
    EXPECT_EQ(r.Compte, 3u);
    EXPECT_EQ(r.Fiches, DeuxFiches);
    EXPECT_EQ(r.DernierIdent, c.DernierIdent);
  }
}

TEST(NetXiMultiFichier, IdentifiantEtrangerSignaleEtTableLue)
{
  for (TypeDisposition d : {TypeDisposition::AvecEntete, TypeDisposition::AvecEnteteEtCompteur}) {
    const TLecture r = Lire(FichierAncien(d, AutreIdentifiant, 0, EnregistrementsEssai()));
    EXPECT_FALSE(r.Leve);
    EXPECT_TRUE(r.Erreurs.contains(QStringLiteral("IdentifiantBase différent dans le fichier ")))
        << r.Erreurs.toStdString();
    EXPECT_TRUE(r.Erreurs.contains(QStringLiteral("base.fic")));
    EXPECT_EQ(r.Fiches, DeuxFiches);
  }
  // A stored length beyond the string's capacity names no base.
  QByteArray octets = FichierAncien(TypeDisposition::AvecEntete, IdentifiantEssai, 0, EnregistrementsEssai());
  octets[cPositionIdentifiantMultiFichier] = char(0xFF);
  const TLecture r = Lire(octets);
  EXPECT_TRUE(r.Erreurs.contains(QStringLiteral("IdentifiantBase différent"))) << r.Erreurs.toStdString();
  EXPECT_EQ(r.Fiches, DeuxFiches);
}

TEST(NetXiMultiFichier, FichiersCourts)
{
  struct Cas {
    const char* Nom;
    QByteArray Octets;
    const char* Erreur; // nullptr: read without error
    uint32_t DernierIdent;
  };
  const QByteArray avecCompteur = FichierAncien(TypeDisposition::AvecEnteteEtCompteur, IdentifiantEssai, 12, {});
  const QByteArray sansEntete = FichierAncien(TypeDisposition::SansEntete, IdentifiantEssai, 0, {});
  const QByteArray avecEntete = FichierAncien(TypeDisposition::AvecEntete, IdentifiantEssai, 0, {});
  const Cas cas[] = {
      {"sans entête, quatre octets", sansEntete.left(4), nullptr, 0},
      {"sans entête, un slot moins un octet", sansEntete + FicheAncienne(3, 1, {}).left(cTailleFicheAncienne - 1),
       nullptr, 0},
      {"entête seul", avecEntete.left(cTailleEnteteMultiFichier), nullptr, 0},
      {"entête et compteur sans slot", avecCompteur.left(cTailleEnteteMultiFichier + 4), nullptr, 12},
      {"entête tronqué", avecCompteur.left(cTailleEnteteMultiFichier - 1), "LireEnteteFichier ", 0},
      {"compteur tronqué", avecCompteur.left(cTailleEnteteMultiFichier + 2),
       "Erreur lecture entête de la donnée FICHES", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TLecture r = Lire(c.Octets);
    EXPECT_TRUE(r.Fiches.empty());
    EXPECT_EQ(r.Compte, 0u);
    EXPECT_EQ(r.DernierIdent, c.DernierIdent);
    if (c.Erreur) {
      EXPECT_TRUE(r.Leve);
      EXPECT_TRUE(r.Erreurs.contains(QString::fromUtf8(c.Erreur))) << r.Erreurs.toStdString();
    } else {
      EXPECT_FALSE(r.Leve);
      EXPECT_TRUE(r.Erreurs.isEmpty()) << r.Erreurs.toStdString();
    }
  }
}

TEST(NetXiMultiFichier, SansEnteteSeulementQuatreOctetsFF)
{
  struct Cas {
    QByteArray Debut;
    bool Reconnu;
  };
  const Cas cas[] = {
      {QByteArray(4, char(0xFF)) + "abc", true},
      {QByteArray::fromHex("ffffff00") + "abc", false},
      {QByteArray::fromHex("ffff00ff"), false},
      {QByteArray::fromHex("ffffff"), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Debut.toHex().toStdString());
    QByteArray octets = c.Debut;
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::Ansi, true, &flux, false));
    flux.seek(2);
    EXPECT_EQ(TNetXiMultiFichierSansEnteteFormatter::FormatReconnu(0xFFFF, QString(), f.get()), c.Reconnu);
    EXPECT_EQ(flux.pos(), 2);
  }
  QByteArray octets(8, char(0xFF));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::Ansi, true, &flux, false));
  EXPECT_FALSE(TNetXiMultiFichierSansEnteteFormatter::FormatReconnu(0xFFFE, QString(), f.get()));

  // Through the base: such a file is not taken for a headerless table.
  QByteArray fichier = FichierAncien(TypeDisposition::SansEntete, IdentifiantEssai, 0, EnregistrementsEssai());
  fichier[3] = 0;
  const TLecture r = Lire(fichier);
  EXPECT_EQ(r.Classe, nullptr);
  EXPECT_TRUE(r.Fiches.empty());
}

} // namespace
