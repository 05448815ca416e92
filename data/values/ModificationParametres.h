#pragma once
// The two halves of a settings block's modification: the cycle of a setter once its values differ, and the values of
// a received modification, read by name and checked for kind (reals and dates also for being numbers) before they
// reach a setter. Every refusal of a received value raises EExceptionLectureFichier.
#include "core/object/DateTime.h"
#include "core/object/Ressources.h"
#include "core/xi/Publication.h"
#include <QString>
#include <cstdint>
#include <functional>

namespace kol {

// Announces the change (an open transaction keeps the old state), stores, then sends the property number and the
// first `compte` values unless the base is applying received modifications or reading its data.
void ModifierParametre(TParametresBase& bloc, int32_t numero, const TTableauParametres& valeurs, int32_t compte,
                       const std::function<void()>& stocker);

// A setter of one unnamed value: nothing when it equals the stored one (reals by numeric equality).
template <class T>
void ModifierValeurSansNom(TParametresBase& bloc, int32_t numero, T& stocke, T valeur,
                           IPtr<ICustomParametre> (*creer)(const QString&, T))
{
  if (stocke == valeur) return;
  TTableauParametres valeurs;
  int32_t compte = 0;
  TParametresBase::AjouterParametre(valeurs, creer(QString(), valeur), compte);
  ModifierParametre(bloc, numero, valeurs, compte, [&] { stocke = valeur; });
}

KOL_RS_DECLARER(ModificationParametres_RS_ProprieteInconnue_D);
KOL_RS_DECLARER(ModificationParametres_RS_TypeIncorrect_S);
KOL_RS_DECLARER(ModificationParametres_RS_HorsLimites_S);

class TModificationRecue {
public:
  explicit TModificationRecue(const TDictionnaireParametres& valeurs) : FValeurs(valeurs) {}

  // False, the value unchanged, when the name is absent (required: "Nom de paramètres inconnu"); another kind
  // raises. The empty name is the unnamed value.
  bool LireBooleen(const QString& nom, bool& valeur, bool requis = false) const;
  bool LireCardinal(const QString& nom, uint32_t& valeur, bool requis = false) const;
  bool LireChaine(const QString& nom, QString& valeur, bool requis = false) const;
  bool LireReel(const QString& nom, double& valeur, bool requis = false) const;
  bool LireDateTime(const QString& nom, TDateTime& valeur, bool requis = false) const;

  [[noreturn]] static void ProprieteInconnue(int32_t numero);
  [[noreturn]] static void HorsLimites(const QString& nom);

private:
  template <class P, class T>
  bool Lire(const QString& nom, T& valeur, bool requis) const;

  const TDictionnaireParametres& FValeurs;
};

} // namespace kol
