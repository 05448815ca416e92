#pragma once
// The event journals: an HTML file in the user's data folder, which a browser shows with a script that filters and
// sorts the events, and the system log (syslog stands for the Windows event log); the set of both is what the
// application registers under IJournauxEvenements.
#include "core/object/Journaux.h"
#include "core/object/Ressources.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QFile;

namespace kol {

KOL_RS_DECLARER(JournalEvenements_RS_Interne);
KOL_RS_DECLARER(JournalEvenements_RS_TailleMaximaleAtteinte);
KOL_RS_DECLARER(JournalEvenements_RS_SauvegardeDansLeFichier);
KOL_RS_DECLARER(JournalEvenements_RS_ActiverJavascript);
KOL_RS_DECLARER(JournalEvenements_RS_ChoisissezLesFiltres);
KOL_RS_DECLARER(JournalEvenements_RS_ListeDesEvenements);
KOL_RS_DECLARER(JournalEvenements_RS_Divers);
KOL_RS_DECLARER(JournalEvenements_RS_Base);
KOL_RS_DECLARER(JournalEvenements_RS_Archivage);
KOL_RS_DECLARER(JournalEvenements_RS_Sauvegarde);
KOL_RS_DECLARER(JournalEvenements_RS_Analyse);
KOL_RS_DECLARER(JournalEvenements_RS_TacheDeFond);
KOL_RS_DECLARER(JournalEvenements_RS_AntiVirus);
KOL_RS_DECLARER(JournalEvenements_RS_Export);

class TFormateurTexte;

class TCategorie : public TObject {
  KOL_CLASSE(TCategorie, TObject)
  TCategorie(const QString& ident, const QString& nom, const QString& description, bool obligatoire,
             uint32_t niveauActivation, uint32_t niveauActivationMax)
      : FIdent(ident), FNom(nom), FDescription(description), FObligatoire(obligatoire),
        FNiveauActivation(niveauActivation), FNiveauActivationMax(niveauActivationMax)
  {}
  QString FIdent, FNom, FDescription;
  bool FObligatoire;
  uint32_t FNiveauActivation, FNiveauActivationMax;
};

// Opens a document with the desktop's program for it.
using TOuvrirDocument = std::function<void(const QString& chemin)>;
TOuvrirDocument OuvrirDocumentParDefaut();

namespace JournalEvenements {

// A value of an event as the page's script receives it: HTML entities for the markup's characters, then the script
// string's escapes (backslash, quotes, line breaks).
QString EchapperValeur(const QString& valeur);
// The page written at the head of the file (without its byte-order mark).
QString EnTetePage();

class TJournalEvenementsHTML : public TObjetInterfacable, public virtual IJournalEvenementsFichier {
  KOL_CLASSE(TJournalEvenementsHTML, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IJournalEvenements, IJournalEvenementsFichier)
  // An empty folder is the application's user data folder + "JournalEvenements" (the program's data folder before
  // an application is registered).
  explicit TJournalEvenementsHTML(const QString& repertoire = {}, bool liberationAutomatique = true);
  ~TJournalEvenementsHTML() override;

  void EcrireEvenement(const QString& categorie, const QString& priorite, const QString& information,
                       const QString& detail, uint32_t niveau) override;
  void DeclarerCategorie(const QString& ident, const QString& nom, const QString& description, bool obligatoire,
                         uint32_t niveauMax, uint32_t niveauActivation) override;
  void AfficherJournal() override;
  void SetNiveauActivation(const QString& ident, uint32_t niveau) override;
  void GetNomFichier(QString& nom) override;
  QIODevice* GetFlux() override;
  int32_t GetNombreSauvegardesMax() override { return FNombreSauvegardesMax; }
  void SetNombreSauvegardesMax(int32_t nombre) override { FNombreSauvegardesMax = nombre; }

  QString FRepertoire;
  QString FNomBase = QStringLiteral("Journal");
  QString FExtension = QStringLiteral(".log");
  QString FPrefixeSauvegarde = QStringLiteral("Backup");
  QString FRepertoireAffichage;
  int64_t FTailleMax = 1000000;
  int32_t FNombreSauvegardesMax = 10;
  TOuvrirDocument FOuvrirDocument;

private:
  void Ecrire(const QString& categorie, const QString& priorite, const QString& information, const QString& detail);
  bool Ouvrir();
  void EcrireEntete();
  void Sauvegarder();
  void SupprimerAncienneSauvegarde();
  QString Dossier() const;

  std::map<QString, std::unique_ptr<TCategorie>> FCategories;
  std::unique_ptr<QFile> FFichier;
  std::unique_ptr<TFormateurTexte> FFormateur;
};

// The writer of the system log. The source is registered at its first message.
class TEventLogger : public TObject {
  KOL_CLASSE(TEventLogger, TObject)
  enum class TypeEvenement : uint8_t { Erreur, Avertissement, Information, SuccesAudit, EchecAudit };
  // What receives the messages: syslog unless a test puts something else.
  using TEcrivain =
      std::function<void(TypeEvenement type, const QString& source, const QString& message, uint32_t numero)>;
  static void DefinirEcrivain(TEcrivain ecrivain);

  explicit TEventLogger(const QString& nomSource);
  ~TEventLogger() override;
  // The source's key under the machine's event-log key; nothing when it cannot be opened.
  void AjouterClesDeRegistre(const QString& fichierMessages);
  void SupprimerClesDeRegistre();
  void LogMessage(const QString& message, TypeEvenement type, uint32_t numeroMessage, uint16_t categorie);
  void EcrireMessageErreur(const QString& m, uint32_t numero, uint16_t categorie);
  void EcrireMessageAvertissement(const QString& m, uint32_t numero, uint16_t categorie);
  void EcrireMessageInformation(const QString& m, uint32_t numero, uint16_t categorie);
  void EcrireMessageSuccesSecurite(const QString& m, uint32_t numero, uint16_t categorie);
  void EcrireMessageEchecSecurite(const QString& m, uint32_t numero, uint16_t categorie);

  QString FNomSource;

private:
  QByteArray FIdentSyslog; // openlog keeps the pointer
  bool FSourceEnregistree = false;
  bool FClesEcrites = false;
};

class TJournalEvenementsWindows : public TObjetInterfacable, public virtual IJournalEvenements {
  KOL_CLASSE(TJournalEvenementsWindows, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IJournalEvenements)
  explicit TJournalEvenementsWindows(bool liberationAutomatique = true);

  void EcrireEvenement(const QString& categorie, const QString& priorite, const QString& information,
                       const QString& detail, uint32_t niveau) override;
  void DeclarerCategorie(const QString& ident, const QString& nom, const QString& description, bool obligatoire,
                         uint32_t niveauMax, uint32_t niveauActivation) override;
  // No viewer of the system log is opened here.
  void AfficherJournal() override {}
  void SetNiveauActivation(const QString&, uint32_t) override {}

  // 0 for an identifier not in the table.
  uint32_t NumeroCategorie(const QString& ident) const;

private:
  std::map<QString, uint32_t> FCategories;
  std::unique_ptr<TEventLogger> FLogger;
  uint32_t FNombreCategories = 0;
};

// Both journals, opened with their defaults.
class TJournaux : public kol::TJournaux {
  KOL_CLASSE(TJournaux, kol::TJournaux)
  explicit TJournaux(const QString& repertoireHTML = {}, bool liberationAutomatique = true);
  void OuvrirJournaux() override;

private:
  QString FRepertoireHTML;
};

} // namespace JournalEvenements

} // namespace kol
