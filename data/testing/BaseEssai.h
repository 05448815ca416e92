#pragma once
// The product's school base with the test table of classes after its own tables: it declares the genre of that
// table's targets, cleans the calendars nobody refers to, and notes in its journal the references being declared
// and the defaults being put back.
#include "data/base/BaseXiBriListes.h"
#include "data/base/BaseXiKol.h"
#include "data/testing/TablesEssai.h"

namespace kol::data_test {

class TBaseEssai : public TBaseXiKol {
  KOL_CLASSE(TBaseEssai, TBaseXiKol)
  explicit TBaseEssai(int32_t ANumero) : TBaseXiKol(ANumero) {}

  void CreerTables() override
  {
    TBaseXiKol::CreerTables();
    Classes = AjouterTable(new TXiClasseEssai(XiCalendrier));
    Classes->Noter = [this](const QString& AEtape) { NoterEtape(AEtape); };
  }
  void DeclarerAssociations() override
  {
    TBaseXiKol::DeclarerAssociations();
    static const TypeLigneGenre genres[] = {{"gcCalendrier", "TXiCalendrier"}, {"gcClasse", "TXiClasseEssai"}};
    basexibri::DeclarerGenres<TypeGenreCibleEssai>(*this, genres);
  }
  std::vector<TClasse> ClassesTablesANettoyer() const override
  {
    std::vector<TClasse> classes = TBaseXiKol::ClassesTablesANettoyer();
    classes.push_back(TXiCalendrier::Classe());
    return classes;
  }
  void InitialiserParametres() override
  {
    NoterEtape(QStringLiteral("InitialiserParametres"));
    TBaseXiKol::InitialiserParametres();
  }

  using TBaseXiKol::SupprimerDossiersOrphelins;

  TXiClasseEssai* Classes = nullptr;
};

} // namespace kol::data_test
