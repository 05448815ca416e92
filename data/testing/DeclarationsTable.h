#pragma once
// What a school table declares, as text: its record's fields in order with their types, its indexes in declaration
// order (fields, uniqueness, filter), its references (field, target, by ident, null rule). One table-driven test per
// group of tables compares these with the description of each table:
//
//   {"TXiCalendrier", {"Ident:Cardinal", "Libelle:string", ...}, {"unique [Ident]", "[ModeleCalendrier, Libelle]",
//    "unique [Rang]"}, {}}
//
// References to a table that is not in the base read "-> NIL".
#include "core/xi/XiClientServeur.h"
#include "data/base/BaseXiKol.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <span>

namespace kol::data_test {

struct TypeDeclarationsTable {
  QString Table;
  QStringList Champs;
  QStringList Index;
  QStringList References;
  friend bool operator==(const TypeDeclarationsTable&, const TypeDeclarationsTable&) = default;
};

// "Nom:Type" of each field of the record, sub-fields left out.
inline QStringList ChampsDeclares(const TXi& ATable)
{
  QStringList r;
  for (const TInfoChamp* c : ATable.GetInfosChamps().GetListeChamps())
    if (!c->FParent) r << c->FNomChamp + u':' + QString::fromLatin1(c->FTypeInfo ? c->FTypeInfo->Nom : "?");
  return r;
}

// Each declared index: "unique " when unique, "filtre " when a filter decides which articles it holds, "fonction"
// for one ordered by a function, else its fields in order ("!" reversed). The engine's own indexes of references
// are left out.
inline QStringList IndexDeclares(const TXi& ATable)
{
  QStringList r;
  for (THookXi* h : ATable.Hooks()) {
    auto* i = dynamic_cast<TIndexComparaison_*>(h);
    if (!i || i->InheritsFrom(TIndexComparaisonInterne_::Classe())) continue;
    QString s = i->EstIndexUnique() ? QStringLiteral("unique ") : QString();
    if (!i->EstIndexDeclare()) s += QStringLiteral("filtre ");
    const QString texte = i->ToString();
    const qsizetype crochet = texte.indexOf(u'[');
    if (crochet >= 0)
      s += texte.mid(crochet);
    else if (i->Champs().empty())
      s += QStringLiteral("fonction");
    else {
      QStringList noms;
      for (const TInfoChamp* c : i->Champs()) noms << c->FNomChamp;
      s += u'[' + noms.join(QStringLiteral(", ")) + u']';
    }
    r << s;
  }
  return r;
}

// Each reference in declaration order: "(par_ident, null_ok) Champ -> TXiCible" (the flags only when set).
inline QStringList ReferencesDeclarees(const TXiClientServeur_& ATable)
{
  QStringList r;
  for (const TReferencement* ref : ATable.ReferencementsSortants()) {
    const QString s = ref->ToString();
    r << s.mid(s.indexOf(QStringLiteral(" : ")) + 3);
  }
  return r;
}

inline TypeDeclarationsTable Declarations(const TXiClientServeur_& ATable)
{
  return {ATable.ClassName(), ChampsDeclares(ATable), IndexDeclares(ATable), ReferencesDeclarees(ATable)};
}

inline void PrintTo(const TypeDeclarationsTable& ADecl, std::ostream* AFlux)
{
  *AFlux << ADecl.Table.toStdString() << "\n  champs: " << ADecl.Champs.join(u" ").toStdString()
         << "\n  index: " << ADecl.Index.join(u" | ").toStdString()
         << "\n  references: " << ADecl.References.join(u" | ").toStdString();
}

// Each expected table, found by name in a new school base, declares what it is expected to.
inline void VerifierDeclarations(std::span<const TypeDeclarationsTable> AAttendues)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  for (const TypeDeclarationsTable& attendues : AAttendues) {
    SCOPED_TRACE(attendues.Table.toStdString());
    const TXiClientServeur_* table = base->TableParNom(attendues.Table.toLatin1().constData());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Declarations(*table), attendues);
  }
}

// A table with built-in articles, and how many a new school's base has; a downloaded base gets none made.
struct TypeArticlesIntegres {
  const char* Table;
  uint32_t Nombre;
};

inline void VerifierArticlesIntegres(std::span<const TypeArticlesIntegres> ACas)
{
  const auto neuve = NouvelleBaseEcole();
  const auto telechargee = NouvelleBaseEcole(true);
  for (const TypeArticlesIntegres& k : ACas) {
    SCOPED_TRACE(k.Table);
    EXPECT_EQ(neuve->TableParNom(k.Table)->NombreArticles(), k.Nombre);
    EXPECT_EQ(telechargee->TableParNom(k.Table)->NombreArticles(), 0u);
  }
}

} // namespace kol::data_test
