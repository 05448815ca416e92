#pragma once
// The serialiser of a service parameter that is a whole article record: the record travels in the wire layout of its
// table's network table, so that references inside it travel as idents.
#include "net/base/NetXi.h"

namespace kol {

class TSerialisateurArticle : public TSerialisateurParametreRaw {
  KOL_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw)
  explicit TSerialisateurArticle(bool liberationAutomatique = false) : TSerialisateurParametreRaw(liberationAutomatique)
  {}
  // The network table is the one that serves ATable; found here or later by the table's data name.
  TSerialisateurArticle(TXi* ATable, TNetXi* ANetXi);

  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void InitialiserValeur(void* adresse) override;
  void DetruireValeur(void* adresse) override;
  // A record of the table here; nothing without a table (a description that holds no value).
  int32_t TailleMemoire() override;
  // The record size, then the network table's name; read back, the network table of that name in the context.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TXi* Table() const { return FTable; }
  TNetXi* NetXi() const { return FNetXi; }

private:
  // Found in the formatter's context by the table's network name when not yet known.
  TNetXi* NetXiVerifie(IFormatter* formatter);

  TXi* FTable = nullptr;
  TNetXi* FNetXi = nullptr;
};

void InitialiserSerialisateurArticle();

} // namespace kol
