#pragma once
// Service parameters that carry article numbers. A number means nothing outside the base that gave it: the article's
// ident travels instead, converted through the table on the way out and back. A number may also come with a genre
// parameter of the same call that chooses its table. The serialisers write and read themselves (the table by its
// network name, found again in the serialisation context), so that a proxy's description travels with them.
#include "core/xi/XiClientServeur.h"
#include "net/format/SerialisationParametres.h"
#include <vector>

namespace kol {

KOL_RS_DECLARER(SerialisateurNumeroArticle_RS_ParametreInconnu_S_S);

class TXi;
class TNetXi;
class TProxyGeneriqueServiceInvocable;

// A 4-byte unsigned value of one call.
class TConteneurParametreCardinal : public TConteneurParametre {
  KOL_CLASSE(TConteneurParametreCardinal, TConteneurParametre)
  TConteneurParametreCardinal(const QString& ANom, const IPtr<ISerialisateurParametre>& serialisateur);
  uint32_t FValeur = 0;
};

// A number whose table is chosen by the genre that the genre parameter's container holds in the same call.
class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
  KOL_CLASSE(TConteneurNumeroEtGenreArticle, TConteneurParametreCardinal)
  TConteneurNumeroEtGenreArticle(const QString& ANom, const IPtr<ISerialisateurParametre>& serialisateur,
                                 TConteneurParametre* AConteneurGenreArticle);
  // 0 without a genre container.
  uint8_t ValeurGenre() const;
  TConteneurParametre* FConteneurGenreArticle = nullptr; // the call's, not owned
};

// No byte form of its own: its descendants give one.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  KOL_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)
  explicit TSerialisateurParametreCardinal(bool liberationAutomatique = false)
      : TSerialisateurParametre(liberationAutomatique)
  {}
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const QString& nom) override;
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool) override { InitialiserValeur(adresse); }
  void InitialiserValeur(void* adresse) override;
  int32_t TailleValeur() override { return 4; }
  int32_t TailleMemoire() override { return 4; }

  // The container must be a TConteneurParametreCardinal (EInvalidCast otherwise).
  static uint32_t ValeurConteneur(TConteneurParametre* AConteneur);
  static void AffecterValeurConteneur(TConteneurParametre* AConteneur, uint32_t AValeur);
};

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  KOL_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
  explicit TSerialisateurNumeroArticle(bool liberationAutomatique = false)
      : TSerialisateurParametreCardinal(liberationAutomatique)
  {}
  explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable);

  // The ident as a u32; a number of no article raises EExceptionArticleInexistant.
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  // The table's network name; read back, the table of the network table of that name in the context.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TXiClientServeur_* Table() const { return FTable; }

private:
  TXiClientServeur_* FTable = nullptr;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  KOL_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
  explicit TSerialisateurNumeroEtGenreArticle(bool liberationAutomatique = false)
      : TSerialisateurParametreCardinal(liberationAutomatique)
  {}
  // AIndexGenre: the genre parameter's position among the method's parameters (where the call gives its value).
  TSerialisateurNumeroEtGenreArticle(TInfoParametreServiceInvocable* AInfoGenre, int32_t AIndexGenre,
                                     std::vector<TXiClientServeur_*> ATables);

  void ResoudreLiens(TInfosParametresParNomComplet& dictionnaire) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const QString& nom) override;
  // `pile`: the call's values, one address per parameter of the method.
  void PreparerEnvoi(void* pile, int32_t taillePile, TConteneurParametre* conteneur) override;
  // The genre byte then the u32 value, an ident where the genre has a table.
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  // Nil where the genre has no table, and beyond the last entry.
  TXiClientServeur_* TableDuGenre(uint8_t AGenre) const;
  const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }
  TInfoParametreServiceInvocable* InfoGenre() const { return FInfoGenre; }
  const QString& NomCompletGenre() const { return FNomCompletGenre; }

  // A genre is one byte.
  static constexpr int32_t NombreMaximalTables = 256;

private:
  TInfoParametreServiceInvocable* FInfoGenre = nullptr; // not owned
  QString FNomCompletGenre;
  std::vector<TXiClientServeur_*> FTables;
  int32_t FIndexGenre = -1;
};

// The network name of a table: its persistence's (the network table), empty when it has none.
QString NomReseauTable(TXi* ATable);
// The network table of that name in the formatter's serialisation context (EInvalidCast when it is no network table
// or when there is no context; EListError when the name is unknown).
TNetXi* NetXiDuContexte(IFormatter* formatter, const QString& ANom);
// A named element holding a text, in a description.
void DecrireElement(IFormatter* formatter, const QString& AElement, const QString& AValeur);

// Bind a parameter of a method of the proxy (names compared without regard to case; a dotted path reaches the
// elements of an array). The method and parameter must exist.
void LierParametreNumeroArticle(TProxyGeneriqueServiceInvocable* AProxy, const QString& AMethode,
                                const QString& AParametre, TXiClientServeur_* ATable);
void LierParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* AProxy, const QString& AMethode,
                                       const QString& AParametre, const std::vector<TXiClientServeur_*>& ATables,
                                       const QString& AParametreGenre);
void LierParametreArticle(TProxyGeneriqueServiceInvocable* AProxy, const QString& AMethode, const QString& AParametre,
                          TXi* ATable, TNetXi* ANetXi = nullptr);

void InitialiserSerialisateurNumeroArticle();

} // namespace kol
