#pragma once
// Named typed parameters read back by name and type: the options and parameter blocks that travel as name-value sets.
#include "core/serial/CustomParametre.h"
#include "core/object/DateTime.h"
#include "core/serial/Domaine.h"
#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace kol {

KOL_RS_DECLARER(DictionnaireParametres_RS_NomParametresInconnu);
KOL_RS_DECLARER(DictionnaireParametres_RS_CleDupliquee);

// Names are compared exactly; entries keep their order of addition.
class TDictionnaireParametres {
public:
  using Entree = std::pair<QString, IPtr<ICustomParametre>>;

  // EListError when the name is already there.
  void Add(const QString& nom, const IPtr<ICustomParametre>& parametre);
  void AddOrSetValue(const QString& nom, const IPtr<ICustomParametre>& parametre);
  void Remove(const QString& nom);
  void Clear();
  bool ContainsKey(const QString& nom) const { return FIndex.contains(nom); }
  bool TryGetValue(const QString& nom, IPtr<ICustomParametre>& parametre) const;
  int32_t Count() const { return int32_t(FEntrees.size()); }
  const std::vector<Entree>& Entrees() const { return FEntrees; }

  // None when no parameter has the name.
  IPtr<ICustomParametre> GetParametre(const QString& nom) const;

  // False when the name is absent (the value is left as it was); EInvalidCast for a parameter of another class.
  bool TryGetBoolean(const QString& nom, bool& valeur) const;
  bool TryGetInteger(const QString& nom, int32_t& valeur) const;
  bool TryGetCardinal(const QString& nom, uint32_t& valeur) const;
  bool TryGetChaine(const QString& nom, QString& valeur) const;
  bool TryGetReal(const QString& nom, double& valeur) const;
  bool TryGetDateTime(const QString& nom, TDateTime& valeur) const;
  bool TryGetInt64(const QString& nom, int64_t& valeur) const;
  bool TryGetDomaine(const QString& nom, TypeDomaine& valeur) const;

  // EExceptionLectureFichier "Nom de paramètres inconnu" when the name is absent.
  bool GetBoolean(const QString& nom) const;
  int32_t GetInteger(const QString& nom) const;
  uint32_t GetCardinal(const QString& nom) const;
  QString GetChaine(const QString& nom) const;
  double GetReal(const QString& nom) const;
  TDateTime GetDateTime(const QString& nom) const;
  int64_t GetInt64(const QString& nom) const;
  TypeDomaine GetDomaine(const QString& nom) const;

private:
  template <class P>
  bool TryGet(const QString& nom, typename P::TValeur& valeur) const;
  template <class P>
  typename P::TValeur Get(const QString& nom) const;

  std::vector<Entree> FEntrees;
  QHash<QString, int32_t> FIndex;
};

} // namespace kol
