#pragma once
// What the benchmarks of tables share for their references: the French collator of text keys (the users' locale,
// case ignored, as the project's text indexes compare), and SQLite in memory with that collation under the name "FR".
#include <QCollator>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <sqlite3.h>

namespace kol::banc {

inline QCollator& CollateurFrancais()
{
  static QCollator c = [] {
    QCollator x(QLocale::system());
    x.setCaseSensitivity(Qt::CaseInsensitive);
    return x;
  }();
  return c;
}

// Case and accents folded: decomposed, combining marks dropped, case folded (the key of the hash maps that stand
// for the accent-insensitive searches).
inline QString Plier(const QString& ATexte)
{
  const QString d = ATexte.normalized(QString::NormalizationForm_D);
  QString r;
  r.reserve(d.size());
  for (QChar c : d)
    if (c.category() != QChar::Mark_NonSpacing) r += c;
  return r.toCaseFolded();
}

// A database in memory made from a schema; statements are prepared by the benchmarks and finalised by them.
class TSqliteMemoire {
public:
  explicit TSqliteMemoire(const char* ASchema)
  {
    sqlite3_open(":memory:", &db);
    sqlite3_create_collation(db, "FR", SQLITE_UTF8, nullptr, &ComparerFr);
    Executer(ASchema);
  }
  ~TSqliteMemoire() { sqlite3_close(db); }
  TSqliteMemoire(const TSqliteMemoire&) = delete;
  TSqliteMemoire& operator=(const TSqliteMemoire&) = delete;

  sqlite3_stmt* Preparer(const char* ASql)
  {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ASql, -1, &st, nullptr);
    return st;
  }
  void Executer(const char* ASql) { sqlite3_exec(db, ASql, nullptr, nullptr, nullptr); }
  // The sum of the first column over every row of the statement, which is reset for the next run.
  static int64_t SommeColonne(sqlite3_stmt* AStatement)
  {
    int64_t somme = 0;
    while (sqlite3_step(AStatement) == SQLITE_ROW) somme += sqlite3_column_int(AStatement, 0);
    sqlite3_reset(AStatement);
    return somme;
  }

  sqlite3* db = nullptr;

private:
  static int ComparerFr(void*, int l1, const void* p1, int l2, const void* p2)
  {
    return CollateurFrancais().compare(QString::fromUtf8(static_cast<const char*>(p1), l1),
                                       QString::fromUtf8(static_cast<const char*>(p2), l2));
  }
};

} // namespace kol::banc
