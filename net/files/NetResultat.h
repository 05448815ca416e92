#pragma once
// Results of the base's own operations on articles: a missing article, a creation, modification or deletion that
// the table refused, an operation refused on the default article. Raised by Lever when the operation must succeed.
#include "core/serial/Resultat.h"
#include "core/object/Ressources.h"

namespace kol {

class TXi;
class TNetXi;
class TCustomNetDonnee;

KOL_RS_DECLARER(NetResultat_RS_ArticleInexistant);
KOL_RS_DECLARER(NetResultat_RS_CreationImpossible);
KOL_RS_DECLARER(NetResultat_RS_ModificationImpossible);
KOL_RS_DECLARER(NetResultat_RS_SuppressionImpossible);
KOL_RS_DECLARER(NetResultat_RS_TraitementSurArticleParDefaut);

// Marks a missing article, so that a receiver recognises it whatever the message's language.
struct IBaseArticleInexistant : virtual IInterface {
  KOL_IID("{75900533-7290-4528-971D-75E79E10D20E}");

protected:
  ~IBaseArticleInexistant() = default;
};

class TResultatBase : public TErreur_ {
  KOL_SERIALISABLE(TResultatBase, TErreur_)
  using TErreur_::TErreur_;
};

// The tables concerned are plain references, neither owned nor serialised: nil on the receiving side.
class TResultatBaseOperationTable : public TResultatBase {
  KOL_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)
  using TResultatBase::TResultatBase;

  // The network table, held through its data-object base, which gives the data name.
  TCustomNetDonnee* NetXi() const { return FNetXi; }
  void SetNetXi(TCustomNetDonnee* ANetXi) { FNetXi = ANetXi; }
  TXi* Xi() const { return FXi; }
  void SetXi(TXi* AXi) { FXi = AXi; }

private:
  TCustomNetDonnee* FNetXi = nullptr;
  TXi* FXi = nullptr;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public virtual IBaseArticleInexistant {
  KOL_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
  KOL_INTERFACES(TResultatBaseOperationTable, IBaseArticleInexistant)
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  QString Message() override;
};

// Carries the text of the hook (usually an index) that refused the operation.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  KOL_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
  using TResultatBaseOperationTable::TResultatBaseOperationTable;

  // The result's form, then the index information.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  bool AvecInfosIndex() const { return !FInfosIndex.isEmpty(); }
  const QString& InfosIndex() const { return FInfosIndex; }
  void SetInfosIndex(const QString& AInfos) { FInfosIndex = AInfos; }

protected:
  // The message followed, when index information is present, by ": info (data name)".
  QString MessageAvecInfos(const TChaineRessource& ATexte);

private:
  QString FInfosIndex;
};

// A refusal by an index is a cancellation: Lever raises EResultatAnnulation.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  KOL_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  QString Message() override { return MessageAvecInfos(NetResultat_RS_CreationImpossible); }
  bool EstAnnulation() override { return AvecInfosIndex(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  KOL_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  QString Message() override { return MessageAvecInfos(NetResultat_RS_ModificationImpossible); }
  bool EstAnnulation() override { return AvecInfosIndex(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  KOL_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  QString Message() override;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  KOL_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  QString Message() override;
};

// Declares the result classes, so that results read from the wire are made by name.
void InitialiserNetResultat();

} // namespace kol
