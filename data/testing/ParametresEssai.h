#pragma once
// A settings block's persistence for tests: it records each modification the block sends (property number and
// named values) and can hand one back as the dictionary that the block's AppliquerModification receives.
#include "core/serial/DictionnaireParametres.h"
#include "core/xi/Publication.h"
#include <vector>

namespace kol::data_test {

// A received modification's values, each under its own name.
inline TDictionnaireParametres Valeurs(const TTableauParametres& valeurs)
{
  TDictionnaireParametres d;
  for (const auto& v : valeurs) d.AddOrSetValue(v->GetNom(), v);
  return d;
}

class TPersistanceParametresEnregistree : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  KOL_CLASSE(TPersistanceParametresEnregistree, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
  KOL_SANS_COMPTAGE

public:
  struct TypeModification {
    int32_t Numero = 0;
    TTableauParametres Valeurs;
    bool Option = false;
  };

  // Attaches itself to the block; detached on destruction.
  explicit TPersistanceParametresEnregistree(TParametresBase* AParametres) : FParametres(AParametres)
  {
    FParametres->SetPersistance(IPtr<IPersistanceParametresBase>(static_cast<IPersistanceParametresBase*>(this)));
  }
  ~TPersistanceParametresEnregistree() override { FParametres->SetPersistance({}); }

  void AvantModification() override { ++AvantModifications; }
  void NotifierModification(int32_t ANumero, const TTableauParametres& AValeurs, bool AOption, int32_t ANombre) override
  {
    TypeModification m;
    m.Numero = ANumero;
    m.Option = AOption;
    m.Valeurs.assign(AValeurs.begin(), AValeurs.begin() + std::min<size_t>(size_t(ANombre), AValeurs.size()));
    Modifications.push_back(std::move(m));
  }
  bool ModificationLocale() override { return Locale; }
  int32_t NumeroBase() override { return 0; }
  QString NomFichierBase() override { return NomFichier; }
  bool BaseChargee() override { return true; }

  // The values of modification I, as a received modification gives them.
  TDictionnaireParametres Dictionnaire(size_t I) const { return Valeurs(Modifications.at(I).Valeurs); }
  // Hands every recorded modification, in order, to another block of the same class, with changes not sent.
  void Rejouer(TParametresBase& ACible) const
  {
    for (size_t i = 0; i < Modifications.size(); ++i)
      ACible.AppliquerModification(Modifications[i].Numero, Dictionnaire(i));
  }

  std::vector<TypeModification> Modifications;
  int32_t AvantModifications = 0;
  // True: the block is applying received modifications or reading, and sends nothing.
  bool Locale = false;
  // The base file's name the block is given.
  QString NomFichier;

private:
  TParametresBase* FParametres;
};

} // namespace kol::data_test
