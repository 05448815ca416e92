#pragma once
// The event journals: the application keeps two (an HTML file and the system log); lower layers reach them through
// the extension registry and write entries by category, priority and level. The journal kept here holds its entries
// in memory; the application replaces it with the real journals at start-up.
#include "core/object/Objet.h"
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class QIODevice;

namespace kol {

enum class TypeGenreJournalEvenement : uint8_t { GJE_HTML, GJE_Windows };

// Priority texts, as events carry them.
namespace PrioriteJournal {
QString Informations();
QString Avertissement();
QString Anomalie();
QString SuccesSecurite();
QString EchecSecurite();
} // namespace PrioriteJournal

struct IJournalEvenements : virtual IInterface {
  KOL_IID("{8C3E1776-61BC-4147-8CA4-D6C349E29413}");
  virtual void EcrireEvenement(const QString& categorie, const QString& priorite, const QString& information,
                               const QString& detail, uint32_t niveau) = 0;
  virtual void DeclarerCategorie(const QString& ident, const QString& nom, const QString& description, bool obligatoire,
                                 uint32_t niveauMax, uint32_t niveauActivation) = 0;
  virtual void AfficherJournal() = 0;
  virtual void SetNiveauActivation(const QString& ident, uint32_t niveau) = 0;

protected:
  ~IJournalEvenements() = default;
};

// A journal kept in a file.
struct IJournalEvenementsFichier : virtual IJournalEvenements {
  KOL_IID("{5D7E0B3A-2C64-4E18-9F35-B6A1D4C8E072}");
  virtual void GetNomFichier(QString& nom) = 0;
  // The open stream, or nil.
  virtual QIODevice* GetFlux() = 0;
  virtual int32_t GetNombreSauvegardesMax() = 0;
  virtual void SetNombreSauvegardesMax(int32_t nombre) = 0;

protected:
  ~IJournalEvenementsFichier() = default;
};

struct IJournauxEvenements : virtual IInterface {
  KOL_IID("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
  virtual void OuvrirJournaux() = 0;
  // To each journal whose kind is active.
  virtual void EcrireEvenement(const QString& categorie, const QString& priorite, const QString& information,
                               const QString& detail, uint32_t niveau) = 0;
  virtual void DeclarerCategorie(const QString& ident, const QString& nom, const QString& description, bool obligatoire,
                                 uint32_t niveauMax, uint32_t niveauActivation) = 0;
  virtual void SetNiveauActivation(const QString& ident, uint32_t niveau) = 0;
  virtual void SetJournalActif(TypeGenreJournalEvenement genre, bool actif) = 0;
  virtual void GetJournal(TypeGenreJournalEvenement genre, IPtr<IJournalEvenements>& journal) = 0;
  virtual void GetNomFichierJournal(TypeGenreJournalEvenement genre, QString& nom) = 0;
  virtual QIODevice* GetFluxJournal(TypeGenreJournalEvenement genre) = 0;
  virtual void AfficherJournal(TypeGenreJournalEvenement genre) = 0;

protected:
  ~IJournauxEvenements() = default;
};

struct TEntreeJournal {
  QString Categorie, Priorite, Information, Detail;
  uint32_t Niveau = 0;
};

// A journal kept in memory. Filtering as the file journal does: an event is kept only when its category is declared
// and the category's activation level reaches the event's level; without filtering, as the system log, all are kept.
class TJournalEvenementsMemoire : public TObjetInterfacable, public virtual IJournalEvenements {
  KOL_CLASSE(TJournalEvenementsMemoire, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IJournalEvenements)
  explicit TJournalEvenementsMemoire(bool filtrerParNiveau = true, bool liberationAutomatique = true);
  void EcrireEvenement(const QString& categorie, const QString& priorite, const QString& information,
                       const QString& detail, uint32_t niveau) override;
  void DeclarerCategorie(const QString& ident, const QString& nom, const QString& description, bool obligatoire,
                         uint32_t niveauMax, uint32_t niveauActivation) override;
  void AfficherJournal() override {}
  void SetNiveauActivation(const QString& ident, uint32_t niveau) override;

  const std::vector<TEntreeJournal>& Entrees() const { return FEntrees; }
  void Vider() { FEntrees.clear(); }

private:
  struct TCategorie {
    QString Nom, Description;
    bool Obligatoire = false;
    uint32_t NiveauActivation = 0, NiveauActivationMax = 0;
  };
  bool FFiltrerParNiveau;
  std::map<QString, TCategorie> FCategories;
  std::vector<TEntreeJournal> FEntrees;
};

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
  KOL_CLASSE(TJournaux, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IJournauxEvenements)
  explicit TJournaux(bool liberationAutomatique = true);
  // Journals in memory for the kinds that have none yet.
  void OuvrirJournaux() override;
  void EcrireEvenement(const QString& categorie, const QString& priorite, const QString& information,
                       const QString& detail, uint32_t niveau) override;
  void DeclarerCategorie(const QString& ident, const QString& nom, const QString& description, bool obligatoire,
                         uint32_t niveauMax, uint32_t niveauActivation) override;
  void SetNiveauActivation(const QString& ident, uint32_t niveau) override;
  void SetJournalActif(TypeGenreJournalEvenement genre, bool actif) override;
  void GetJournal(TypeGenreJournalEvenement genre, IPtr<IJournalEvenements>& journal) override;
  // The file's name and stream when that journal is kept in a file; empty and nil otherwise.
  void GetNomFichierJournal(TypeGenreJournalEvenement genre, QString& nom) override;
  QIODevice* GetFluxJournal(TypeGenreJournalEvenement genre) override;
  void AfficherJournal(TypeGenreJournalEvenement genre) override;

  // Puts the application's own journal of a kind in place.
  void DefinirJournal(TypeGenreJournalEvenement genre, IPtr<IJournalEvenements> journal);

private:
  IPtr<IJournalEvenements> FJournaux[2];
  bool FActifs[2] = {true, true};
};

} // namespace kol
