#pragma once
// The register of deleted articles, kept for the teachers' off-line marks product: for each table (by its data
// name), a companion table of the same class and record that holds copies of the articles deleted from it, with
// their idents.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

namespace kol {

class TXiClientServeur_;

class TArticlesSupprimes {
public:
  TArticlesSupprimes();
  ~TArticlesSupprimes();
  TArticlesSupprimes(const TArticlesSupprimes&) = delete;
  TArticlesSupprimes& operator=(const TArticlesSupprimes&) = delete;

  // The name the register knows a table by: its persistence's table name, else its class name.
  static QString NomDonnees(const TXiClientServeur_& ATable);

  // Copies the article (ident kept) into the table's companion, made on first use; a number that is not live
  // records nothing.
  void AjouterArticleSupprime(const TXiClientServeur_* ATable, uint32_t ANumero);
  // Forgets the copy of that ident; EExceptionArticleInexistant when the companion holds none. Nothing when the
  // register has no companion under that name.
  void EnleverArticleSupprime(const QString& ANomDonnees, uint32_t AIdent);
  // nullptr when nothing was recorded for the table.
  TXiClientServeur_* GetArticles(const TXiClientServeur_* ATable) const;
  // Frees every companion.
  void Vider();
  std::size_t NombreTables() const { return FTables.size(); }

private:
  std::map<QString, std::unique_ptr<TXiClientServeur_>> FTables;
};

} // namespace kol
