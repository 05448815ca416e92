#include "data/parameters/ParametresTachesAuto.h"
#include "core/object/Sources.h"
#include "data/testing/CycleParametres.h"
#include "net/platform/ObjRegistre.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol {
namespace {

using data_test::Date;
using data_test::TCasModification;
using data_test::TexteValeurs;
using data_test::TPersistanceParametresEnregistree;
using data_test::Valeurs;
using P = TParametresBase;
using T = TParametresTachesAuto;

TEST(ParametresTachesAuto, ValeursParDefaut)
{
  T p;
  TPersistanceParametresEnregistree persistance(&p);
  persistance.NomFichier = QStringLiteral("C:\\Bases\\Lycee 2011.kvb");
  persistance.Locale = true;
  DefinirSourceHorloge([] { return QDateTime(QDate(2011, 9, 5), QTime(10, 0)); });
  auto horloge = qScopeGuard([] { DefinirSourceHorloge({}); });
  p.InitialiserValeursParDefaut();

  for (bool serveur : {false, true}) {
    const TypeExportAutoKV& e = p.ExportAutoKV(serveur);
    EXPECT_FALSE(e.Actif);
    EXPECT_EQ(TMethodesModificationsExportAutoKV::EnsembleEnCardinal(e.Modifications), 7u);
    EXPECT_EQ(e.HeureExport, 480u);
    EXPECT_TRUE(e.HeureFixe);
    EXPECT_EQ(e.PeriodeExport, 1.0);
    EXPECT_EQ(p.ExportSocleKV(serveur).Partenaire, TypeSocleEntPartenaire::TSEP_Aucun);
    EXPECT_EQ(p.SauvegardeZrt(serveur).FrequenceSauvegarde, 24);
    EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(p.ArchivageZrt(serveur).OptionsArchivage), 2u);
    EXPECT_EQ(p.ArchivageZrt(serveur).HeureArchivage, 780u);
    EXPECT_EQ(p.ArchivageZrt(serveur).NombreMax, 15u);
  }
  const TypeParametresArchivageKolvane& a = p.ArchivageKolvane();
  EXPECT_TRUE(a.ArchivageActif);
  EXPECT_EQ(a.HeureArchivage.Valeur, 1.0 / 3);
  EXPECT_EQ(a.NombreArchives, 15u);
  EXPECT_EQ(a.RepertoireArchivage, QStringLiteral("C:\\Bases\\Archives_Lycee 2011"));
  EXPECT_EQ(a.DateProchainArchivage.Valeur, Date(2011, 9, 5).Valeur + 1.0 / 3);
  EXPECT_EQ(p.CopieArchivageKolvane(), a);
  EXPECT_TRUE(p.SauvegardeKolvane().SauvegardeActive);
  EXPECT_EQ(p.SauvegardeKolvane().RepertoireSauvegarde, QStringLiteral("C:\\Bases\\Sauvegardes_Lycee 2011"));
  EXPECT_EQ(p.CopieSauvegardeKolvane(), p.SauvegardeKolvane());
  EXPECT_EQ(p.LectureAutoZrt().IntervalleDImport, 2u);
  EXPECT_EQ(p.LectureAutoZrt().RepertoireDeLecture, QStringLiteral("C:\\Bases\\"));
  EXPECT_EQ(p.InfoExportCasIdProduit(), TypeInfoExportCasIdProduit{});

  // The base's archive and backup are sent, flagged, even while the base sends nothing else.
  ASSERT_EQ(persistance.Modifications.size(), 2u);
  EXPECT_EQ(persistance.Modifications[0].Numero, 5);
  EXPECT_EQ(persistance.Modifications[1].Numero, 6);
  EXPECT_TRUE(persistance.Modifications[0].Option && persistance.Modifications[1].Option);

  // The next archive moves to the next day once 08:00 has passed, only when asked.
  p.InitialiserArchivageKolvane(true);
  EXPECT_EQ(p.ArchivageKolvane().DateProchainArchivage.Valeur, Date(2011, 9, 6).Valeur + 1.0 / 3);
}

TEST(ParametresTachesAuto, VocabulaireDesModifications)
{
  auto exportModifie = [] {
    TypeExportAutoKV e;
    e.Actif = true;
    e.ExportOnSave = e.ExportPourTousEtabs = true;
    e.HeureExport = 600;
    e.PeriodeExport = 2.5;
    return e;
  };
  const TCasModification<T> cas[] = {
      {"export client",
       [&](T& p) { p.ModifierExportAutoKV(false, exportModifie()); },
       0,
       {"CS", "AC", "MO", "ON", "TE", "HE", "HF", "PE"}},
      {"sauvegarde ZRT serveur",
       [](T& p) {
         p.ModifierSauvegardeZrt(true, {true, 12, QStringLiteral("D:\\S"), 3, Date(2011, 1, 1)});
       },
       1,
       {"CS", "AC", "FR", "RE", "CD", "DD"}},
      {"compteur", [](T& p) { p.ModifierCompteurSauvegardeZrt(true, 9); }, 3, {"CS", "CD"}},
      {"archivage ZRT",
       [](T& p) {
         p.ModifierArchivageZrt(false, {true, {TypeOptionArchivage::oaAChaqueOuverture}, 60, QStringLiteral("A"), 4});
       },
       4,
       {"CS", "AC", "OA", "HA", "RE", "MX"}},
      {"archivage base",
       [](T& p) {
         p.ModifierArchivageKolvane({true, TDateTime(0.5), 3, QStringLiteral("X"), Date(2012, 1, 1), true, true, true});
       },
       5,
       {"AAC", "AH", "AN", "AR", "ADP", "AP", "ALT", "ADJ"}},
      {"sauvegarde base",
       [](T& p) {
         p.ModifierSauvegardeKolvane({true, 6, QStringLiteral("S"), 2, Date(2012, 2, 2)});
       },
       6,
       {"SAC", "SF", "SR", "SDC", "SDDS"}},
      {"export socle serveur",
       [&](T& p) {
         TypeExportSocleKV e;
         static_cast<TypeExportAutoKV&>(e) = exportModifie();
         e.Partenaire = TypeSocleEntPartenaire::TSEP_LIBERSCOL;
         p.ModifierExportSocleKV(true, e);
       },
       7,
       {"CS", "AC", "MO", "ON", "TE", "HE", "HF", "PE", "KV"}},
      {"lecture ZRT",
       [](T& p) {
         TypeParametresLectureAutoZrt l;
         l.FrequenceDActivation = TypeFrequenceDActivation::FA_Permanente;
         l.HeureImport = TDateTime(0.25);
         l.IntervalleDImport = 5;
         l.RepertoireDeLecture = QStringLiteral("L");
         for (int i = 0; i < 8; ++i) l.DateGenerationZrt[std::size_t(i)] = Date(2010, 1, i + 1);
         l.MessagesDAlerte = {TypeMessageAlerteImportAutoZrt::MessageIA_PremierJourSemaine};
         l.DateTimeProchainImportAutoZrt = Date(2010, 2, 1);
         l.ImportAutomatiqueDe = TypeImportAutomatique::TI_VX;
         l.IgnorerGAEV = true;
         p.ModifierLectureAutoZrt(l);
       },
       8,
       {"FQA", "HIM", "INT", "REP", "DAT0", "DAT1", "DAT2", "DAT3", "DAT4", "DAT5", "DAT6", "DAT7", "ALT", "DPI", "IMP",
        "GAEV"}},
      {"identifiants",
       [](T& p) {
         p.ModifierInfoExportCasIdProduit(
             {true, TypeDestExportCasIdProduit::DEIP_Kosmos, QStringLiteral("c"), QStringLiteral("https://x"), true});
       },
       9,
       {"IDPR", "IDPD", "IDPCR", "IDPURL", "IDPAUT"}},
  };
  // The kind each key travels as.
  const std::string exportKV = "B B C B B C B R";
  const std::string genres[] = {exportKV,          "B B I S I D", "B I",           "B B C C S C",
                                "B D C S D B B B", "B I S I D",   exportKV + " C", "C D C S D D D D D D D D C D C B",
                                "B C S S B"};
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const auto& c = cas[i];
    T a, b;
    const auto m = data_test::VerifierCycle(c, a, b, [](const auto& x) { return data_test::Etat(x); });
    std::string lus;
    for (const std::string& v : TexteValeurs(m)) lus += (lus.empty() ? "" : " ") + v.substr(v.find('|') + 1, 1);
    EXPECT_EQ(lus, genres[i]) << c.Nom;
    // Only the archive and the backup of the base are flagged.
    EXPECT_EQ(m.Option, c.Numero == 5 || c.Numero == 6) << c.Nom;
  }
  {
    // The matching code travels, but traces leave it out.
    T t;
    TPersistanceParametresEnregistree envoi(&t);
    TypeInfoExportCasIdProduit i;
    i.CodeRapprochement = QStringLiteral("secret");
    t.ModifierInfoExportCasIdProduit(i);
    ASSERT_EQ(envoi.Modifications.size(), 1u);
    EXPECT_FALSE(Supports<ITracable>(envoi.Modifications[0].Valeurs[0])->GetTracable());
  }
  T p;
  p.ModifierExportSocleKV(false, TTachesAuto::ExportSocleParDefaut());
  TPersistanceParametresEnregistree persistance(&p);
  TypeExportSocleKV e = p.ExportSocleKV(false);
  e.Partenaire = TypeSocleEntPartenaire::TSEP_LIBERSCOL;
  e.Modifications = {TypeModificationExportAutoKV::MEAKV_ABS};
  p.ModifierExportSocleKV(false, e);
  EXPECT_EQ(TexteValeurs(persistance.Modifications.at(0)),
            (std::vector<std::string>{"CS|Booleen|False", "MO|Cardinal|2", "KV|Cardinal|8"}));
  TypeParametresLectureAutoZrt l = p.LectureAutoZrt();
  l.MessagesDAlerte = {TypeMessageAlerteImportAutoZrt::MessageIA_PremierJourSemaine,
                       TypeMessageAlerteImportAutoZrt::MessageIA_NbrProf};
  p.ModifierLectureAutoZrt(l);
  EXPECT_EQ(TexteValeurs(persistance.Modifications.at(1)), std::vector<std::string>{"ALT|Cardinal|8193"});
}

TEST(ParametresTachesAuto, CopieSelectionneeEtNotifications)
{
  T p;
  TPersistanceParametresEnregistree persistance(&p);
  data_test::TPublisherEnregistre publisher;
  p.SetPublisher(&publisher);
  TypeExportAutoKV e = p.ExportAutoKV(true);
  e.HeureExport = 500;
  p.ModifierExportAutoKV(true, e);
  ASSERT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[0]),
            (std::vector<std::string>{"CS|Booleen|True", "HE|Cardinal|500"}));
  EXPECT_EQ(p.ExportAutoKV(false).HeureExport, 480u);
  ASSERT_EQ(publisher.Chemins.size(), 1);
  EXPECT_TRUE(publisher.Chemins[0].endsWith(QStringLiteral("PEXPORTKV")));

  // The same record again: nothing sent, no notice.
  p.ModifierSauvegardeZrt(false, p.SauvegardeZrt(false));
  EXPECT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(publisher.Chemins.size(), 1);

  // A received generation date changes that date only.
  TypeParametresLectureAutoZrt l = p.LectureAutoZrt();
  l.DateGenerationZrt[2] = Date(2011, 3, 3);
  p.ModifierLectureAutoZrt(l);
  EXPECT_EQ(TexteValeurs(persistance.Modifications.back()),
            std::vector<std::string>{"DAT2|DateTime|" + std::to_string(int(Date(2011, 3, 3).Valeur))});
  T recu;
  recu.AppliquerModification(8, persistance.Dictionnaire(persistance.Modifications.size() - 1));
  EXPECT_EQ(recu.LectureAutoZrt(), l);

  // Kind 3 names the copy and the counter.
  recu.AppliquerModification(
      3, Valeurs({P::ParametreBooleen(QStringLiteral("CS"), false), P::ParametreInteger(QStringLiteral("CD"), 4)}));
  EXPECT_EQ(recu.SauvegardeZrt(false).CompteurDerniereSauvegarde, 4);
  EXPECT_EQ(recu.SauvegardeZrt(true).CompteurDerniereSauvegarde, 0);
}

TEST(ParametresTachesAuto, IdentifiantsRecusSansNotice)
{
  T p;
  TPersistanceParametresEnregistree persistance(&p);
  p.AppliquerModification(9, Valeurs({P::ParametreString(QStringLiteral("IDPCR"), QStringLiteral("code")),
                                      P::ParametreBooleen(QStringLiteral("IDPR"), true)}));
  EXPECT_EQ(p.InfoExportCasIdProduit().CodeRapprochement, QStringLiteral("code"));
  EXPECT_TRUE(p.InfoExportCasIdProduit().RechercheParIdProduit);
  EXPECT_EQ(persistance.AvantModifications, 0);
  EXPECT_TRUE(persistance.Modifications.empty());
  p.AppliquerModification(2, {});
}

TEST(ParametresTachesAuto, ValeursRecuesRefusees)
{
  const auto cs = P::ParametreBooleen(QStringLiteral("CS"), false);
  const data_test::TCasRefus cas[] = {
      {"inconnue", 10, {}, "Propriété 10 inconnue dans une modification des paramètres TParametresTachesAuto"},
      {"CS absent", 0, Valeurs({P::ParametreBooleen(QStringLiteral("AC"), true)}),
       "Valeur \"CS\" absente de la modification 0 des paramètres TParametresTachesAuto"},
      {"CD absent", 3, Valeurs({cs}),
       "Valeur \"CD\" absente de la modification 3 des paramètres TParametresTachesAuto"},
      {"modifications hors ensemble", 0, Valeurs({cs, P::ParametreCardinal(QStringLiteral("MO"), 8)}),
       "Valeur \"MO\" hors limites dans la modification 0 des paramètres TParametresTachesAuto"},
      {"periode NaN", 0, Valeurs({cs, P::ParametreReal(QStringLiteral("PE"), std::nan(""))}),
       "Valeur \"PE\" hors limites dans la modification 0 des paramètres TParametresTachesAuto"},
      {"partenaire inconnu", 7, Valeurs({cs, P::ParametreCardinal(QStringLiteral("KV"), 9)}),
       "Valeur \"KV\" hors limites dans la modification 7 des paramètres TParametresTachesAuto"},
      {"options hors ensemble", 4, Valeurs({cs, P::ParametreCardinal(QStringLiteral("OA"), 9)}), nullptr},
      {"alertes hors ensemble", 8, Valeurs({P::ParametreCardinal(QStringLiteral("ALT"), 0x4000)}), nullptr},
      {"frequence inconnue", 8, Valeurs({P::ParametreCardinal(QStringLiteral("FQA"), 4)}), nullptr},
      {"dossier qui remonte", 6,
       Valeurs({P::ParametreString(QStringLiteral("SR"), QStringLiteral("C:\\B\\..\\..\\x"))}),
       "Valeur \"SR\" hors limites dans la modification 6 des paramètres TParametresTachesAuto"},
      {"dossier qui remonte ZRT", 1, Valeurs({cs, P::ParametreString(QStringLiteral("RE"), QStringLiteral("../etc"))}),
       nullptr},
      {"adresse non web", 9, Valeurs({P::ParametreString(QStringLiteral("IDPURL"), QStringLiteral("file:///etc/x"))}),
       "Valeur \"IDPURL\" hors limites dans la modification 9 des paramètres TParametresTachesAuto"},
      {"CS de type", 1, Valeurs({P::ParametreCardinal(QStringLiteral("CS"), 1)}), nullptr},
  };
  T p;
  for (const auto& c : cas) data_test::VerifierRefus(c, p, [](const auto& x) { return data_test::Etat(x); });
}

TEST(ParametresTachesAuto, VerificationDeLExportDesIdentifiants)
{
  using D = TypeDestExportCasIdProduit;
  const struct {
    const char* Nom;
    TypeInfoExportCasIdProduit Info;
    const char* Etablissement;
    const char* Message;
  } cas[] = {
      {"sans recherche", {false, D::DEIP_Aucun, {}, {}, true}, "", ""},
      {"sans destinataire",
       {true, D::DEIP_Aucun, {}, {}, false},
       "0750001A",
       "Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
      {"sans etablissement ni code",
       {true, D::DEIP_Kosmos, {}, {}, false},
       "",
       "Le numéro de l'établissement ne doit pas être vide."},
      {"sans code",
       {true, D::DEIP_Kosmos, {}, {}, false},
       "0750001A",
       "Le code de rapprochement ne doit pas être vide."},
      {"sans adresse",
       {true, D::DEIP_Kosmos, "c", {}, true},
       "0750001A",
       "L'URL de destination ne doit pas être vide si l'export automatique est activé."},
      {"valide", {true, D::DEIP_Kosmos, "c", {}, false}, "0750001A", ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TTachesAuto::VerifierInfoExportCasIdProduit(c.Info, QString::fromUtf8(c.Etablissement)),
              QString::fromUtf8(c.Message))
        << c.Nom;
}

TEST(ParametresTachesAuto, RepertoiresZrt)
{
  const TypeVersion version = TypeVersion::Creer({21, 1});
  EXPECT_EQ(TTachesAuto::CleSessionZrt(version, false), QStringLiteral("Software\\Varnholt\\ZRT\\21.0\\Session"));
  EXPECT_EQ(TTachesAuto::CleSessionZrt(version, true),
            QStringLiteral("Software\\Varnholt\\ZRT Serveur\\21.0\\Session"));
  EXPECT_EQ(TTachesAuto::RepertoireSauvegardesZrt(TypeVersion::Creer({99}), false), QString());
  ObjRegistre::TRegistre registre;
  registre.EcrireUserClef(TTachesAuto::CleSessionZrt(version, true), QStringLiteral("Chemin executable"),
                          QStringLiteral("D:\\ZRT\\"));
  EXPECT_EQ(TTachesAuto::RepertoireArchivesZrt(version, true), QStringLiteral("D:\\ZRT\\ARCHIVES"));
  EXPECT_EQ(TTachesAuto::RepertoireSauvegardesZrt(version, true), QStringLiteral("D:\\ZRT\\SAUVEGARDES"));
  EXPECT_EQ(TTachesAuto::RepertoireSauvegardesZrt(version, false), QString());
  EXPECT_TRUE(TTachesAuto::RepertoireSauvegardesParDefaut().endsWith(QStringLiteral("\\SAUVEGARDES")));
  EXPECT_TRUE(TTachesAuto::RepertoireArchivesParDefaut().endsWith(QStringLiteral("\\ARCHIVES")));
}

} // namespace
} // namespace kol
