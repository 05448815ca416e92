#pragma once
// Reference declarations of a client-server table: a 32-bit field of its records that holds the number (or the
// ident) of an article of one table, or of a table chosen by a one-byte genre field. A declaration checks a record's
// reference, and finds the articles of its table that refer to a given article through a search index, never a scan.
#include "core/object/Objet.h"
#include "core/values/EnsembleCardinal.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol {

class TXiClientServeur_;
class TIndexComparaison_;
class TInfoChamp;
struct TInfoType;

// (data, referenced table, the field's value, by ident): the value to store in the field.
using TypeRemplacementReference = uint32_t (*)(void* AData, TXiClientServeur_* ATable, uint32_t AValeur,
                                               bool AParIdent);

// Article numbers a reference may not take; the last declared first.
using TListeValInterdites = std::vector<uint32_t>;

class TReferencement : public TObject {
  KOL_CLASSE(TReferencement, TObject)
  TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}

  virtual bool ReferenceValide(const void* AEnregistrement) const = 0;
  virtual TXiClientServeur_* TableReferencee(const void* AEnregistrement) const = 0;
  virtual uint32_t NumeroReference(const void* AEnregistrement) const = 0;
  virtual void RemplacerReference(void* AEnregistrement, TypeRemplacementReference ACallback, void* AData) const = 0;
  virtual bool EstAutoReference() const = 0;
  virtual void InscrireSurTablesReferencees() = 0;
  virtual bool MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const = 0;
  virtual std::vector<TXiClientServeur_*> TablesReferencees() const = 0;
  virtual void ListeNumerosReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                       TypeListeCardinal& AResultat, bool AIgnorerAutoreference) const = 0;
  virtual const TListeValInterdites* ValeursInterdites(const void* AEnregistrement) const = 0;
  virtual QString NomCible() const = 0;
  virtual QString ToString() const = 0;
  QString ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const;

  // A referenced table is going away: the declaration stops pointing to it.
  virtual void OublierTable(const TXiClientServeur_* ATable) = 0;
  virtual TListeValInterdites* ValeursInterditesModifiables(int32_t AGenre) = 0;
  virtual void OublierValeursInterdites() = 0;

  TInfoChamp* Champ() const { return FChamp; }
  TXiClientServeur_* Owner() const { return FOwner; }

protected:
  uint32_t Valeur(const void* AEnregistrement) const;
  void FixerValeur(void* AEnregistrement, uint32_t AValeur) const;

  TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
};

using TReferencements = std::vector<TReferencement*>;

class TImplReferencement : public TReferencement {
  KOL_CLASSE(TImplReferencement, TReferencement)
  TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent)
      : TReferencement(AOwner, AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent)
  {}
  bool ReferenceValide(const void* AEnregistrement) const override;
  uint32_t NumeroReference(const void* AEnregistrement) const override;
  void RemplacerReference(void* AEnregistrement, TypeRemplacementReference ACallback, void* AData) const override;
  QString ToString() const override;

  bool NullAutorise() const { return FNullAutorise; }
  bool ParIdent() const { return FParIdent; }
  TIndexComparaison_* IndexRecherche() const { return FIndexRecherche_; }

protected:
  // The declaring table's index over the referencing fields (genre field first), made when none is declared.
  void InstallerIndexRecherche(TInfoChamp* AChampGenre);
  // The articles of the declaring table holding AValeur (and the genre, when AGenre >= 0).
  void Chercher(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle, int32_t AGenre,
                TypeListeCardinal& AResultat, bool AIgnorerAutoreference) const;
  virtual void EcrireGenre(void* /*AEnregistrement*/, int32_t /*AGenre*/) const {}

  bool FNullAutorise;
  bool FParIdent;
  TIndexComparaison_* FIndexRecherche_ = nullptr;
  int32_t FNbChamps = 1;
};

class TReferencementSimple : public TImplReferencement {
  KOL_CLASSE(TReferencementSimple, TImplReferencement)
  TReferencementSimple(TXiClientServeur_* AOwner, bool ANullAutorise, TXiClientServeur_* ATableDest, TInfoChamp* AChamp,
                       bool AParIdent = false);
  static TReferencementSimple* CreateParIdent(TXiClientServeur_* AOwner, bool ANullAutorise,
                                              TXiClientServeur_* ATableDest, TInfoChamp* AChamp)
  {
    return new TReferencementSimple(AOwner, ANullAutorise, ATableDest, AChamp, true);
  }

  TXiClientServeur_* TableReferencee(const void*) const override { return FTableDest; }
  bool EstAutoReference() const override;
  void InscrireSurTablesReferencees() override;
  bool MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const override;
  std::vector<TXiClientServeur_*> TablesReferencees() const override;
  void ListeNumerosReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                               TypeListeCardinal& AResultat, bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void*) const override { return &FValsInterdites; }
  QString NomCible() const override;
  void OublierTable(const TXiClientServeur_* ATable) override;
  TListeValInterdites* ValeursInterditesModifiables(int32_t) override { return &FValsInterdites; }
  void OublierValeursInterdites() override { FValsInterdites.clear(); }

private:
  TXiClientServeur_* FTableDest;
  TListeValInterdites FValsInterdites;
};

class TReferencementParGenre : public TImplReferencement {
  KOL_CLASSE(TReferencementParGenre, TImplReferencement)
  TReferencementParGenre(TXiClientServeur_* AOwner, bool ANullAutorise, TInfoChamp* AChampGenre, TInfoChamp* AChamp,
                         const TInfoType* AInfosGenre, bool AParIdent = false);

  TXiClientServeur_* TableReferencee(const void* AEnregistrement) const override;
  bool EstAutoReference() const override;
  void InscrireSurTablesReferencees() override;
  bool MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const override;
  std::vector<TXiClientServeur_*> TablesReferencees() const override { return FTables; }
  void ListeNumerosReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                               TypeListeCardinal& AResultat, bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void* AEnregistrement) const override;
  QString NomCible() const override;
  void OublierTable(const TXiClientServeur_* ATable) override;
  TListeValInterdites* ValeursInterditesModifiables(int32_t AGenre) override;
  void OublierValeursInterdites() override
  {
    for (TListeValInterdites& l : FValsInterdites) l.clear();
  }

  int32_t Genre(const void* AEnregistrement) const;

protected:
  void EcrireGenre(void* AEnregistrement, int32_t AGenre) const override;

private:
  int32_t FMaxValGenre = 0;
  TInfoChamp* FChampGenre;
  const TInfoType* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TListeValInterdites> FValsInterdites;
};

} // namespace kol
