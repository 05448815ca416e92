#pragma once
// The serialiser of a service parameter that is a whole article record: the record travels in the wire layout of its
// table's network table, so that references inside it travel as idents.
#include "net/base/NetXi.h"

namespace kol {

class TSerialisateurArticle : public TSerialisateurParametreRaw {
  KOL_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw)
  explicit TSerialisateurArticle(bool liberationAutomatique = false)
      : TSerialisateurParametreRaw(liberationAutomatique)
  {
  }
  // The network table is the one that serves ATable; found here or later by the table's data name.
  TSerialisateurArticle(TXi* ATable, TNetXi* ANetXi);

  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void InitialiserValeur(void* adresse) override;
  void DetruireValeur(void* adresse) override;

  TXi* Table() const { return FTable; }
  TNetXi* NetXi() const { return FNetXi; }

private:
  TNetXi* NetXiVerifie();

  TXi* FTable = nullptr;
  TNetXi* FNetXi = nullptr;
};

void InitialiserSerialisateurArticle();

} // namespace kol
