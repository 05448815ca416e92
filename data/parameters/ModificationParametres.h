#pragma once
// What the settings blocks of the school base share around their changes: the change of one stored value, the
// sending of one modification (or both at once for a setter of one unnamed value), and the reading of a received one,
// whose values are checked for name, kind and range before a setter sees them.
#include "core/object/Exception.h"
#include "core/object/Ressources.h"
#include "core/xi/Publication.h"
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace kol {

KOL_RS_DECLARER(ModificationParametres_RS_ProprieteInconnue_DS);
KOL_RS_DECLARER(ModificationParametres_RS_ValeurAbsente_SDS);
KOL_RS_DECLARER(ModificationParametres_RS_ValeurTypeIncorrect_SDS);
KOL_RS_DECLARER(ModificationParametres_RS_ValeurHorsLimites_SDS);
KOL_RS_DECLARER(ModificationParametres_RS_IndiceHorsLimites_SDS);

// A received modification that names no property of the block, or whose values are missing, of another kind or out
// of range; also an index out of range given to a setter.
KOL_EXCEPTION(EModificationParametresIncorrecte, Exception)

namespace parametres {

// Compares, and on a difference gives the block's notice before a change and stores. True when stored.
template <class T>
bool Changer(TParametresBase& bloc, T& champ, const T& valeur)
{
  if (champ == valeur) return false;
  bloc.PreparerModification();
  champ = valeur;
  return true;
}

// Sends one modification, unless the block is applying received modifications or reading.
void Envoyer(TParametresBase& bloc, int32_t numero, std::initializer_list<IPtr<ICustomParametre>> valeurs);
void Envoyer(TParametresBase& bloc, int32_t numero, const TTableauParametres& valeurs);

// The setter of one unnamed value: nothing when it equals the stored one (reals by numeric equality); otherwise the
// notice, the value stored, and the modification sent with the value made by creer.
template <class T, class V>
void ChangerSansNom(TParametresBase& bloc, int32_t numero, T& champ, const T& valeur,
                    IPtr<ICustomParametre> (*creer)(const QString&, V))
{
  if (!Changer(bloc, champ, valeur)) return;
  Envoyer(bloc, numero, {creer(QString(), V(valeur))});
}

// The setter of a record sent as named values, valeurs holding those that changed: nothing when none did; otherwise
// the notice, the whole record stored, and the changed values sent.
template <class T>
void ChangerModifiees(TParametresBase& bloc, int32_t numero, T& champ, const T& valeur,
                      const TTableauParametres& valeurs)
{
  if (valeurs.empty()) return;
  bloc.PreparerModification();
  champ = valeur;
  Envoyer(bloc, numero, valeurs);
}

// A text value that traces leave out (a password block, a code shared with a recipient only).
IPtr<ICustomParametre> ChaineNonTracee(const QString& nom, const QString& valeur);

// Raises EModificationParametresIncorrecte unless min <= valeur <= max; nom names the index in the message.
void VerifierIndice(const TParametresBase& bloc, const char* nom, int64_t valeur, int64_t min, int64_t max);

// The earliest and latest dates that the calendar routines take (years 1 to 9999).
inline constexpr double DateMin = -693593.0;
inline constexpr double DateMax = 2958466.0;

} // namespace parametres

// The values of one received modification, read by name (an empty name reads the unnamed value). A missing value,
// one of another kind or one out of range raises EModificationParametresIncorrecte naming the value, the property
// and the block.
class TLectureModification {
public:
  TLectureModification(const TParametresBase& bloc, int32_t numero, const TDictionnaireParametres& valeurs)
      : FBloc(bloc), FNumero(numero), FValeurs(valeurs)
  {}

  uint32_t Cardinal(const QString& nom, uint32_t min = 0, uint32_t max = UINT32_MAX) const;
  int32_t Integer(const QString& nom, int32_t min = INT32_MIN, int32_t max = INT32_MAX) const;
  bool Booleen(const QString& nom) const;
  QString Chaine(const QString& nom) const;
  // A number (NaN refused) within [min, max].
  double Reel(const QString& nom, double min = -std::numeric_limits<double>::infinity(),
              double max = std::numeric_limits<double>::infinity()) const;
  // A date the calendar routines take.
  TDateTime Date(const QString& nom) const;
  TypeDomaine Domaine(const QString& nom) const;
  int64_t Int64(const QString& nom) const;
  // False when the name is absent; the kind is checked when present.
  bool TryBooleen(const QString& nom, bool& valeur) const;
  bool TryCardinal(const QString& nom, uint32_t& valeur, uint32_t min = 0, uint32_t max = UINT32_MAX) const;
  bool TryInteger(const QString& nom, int32_t& valeur, int32_t min = INT32_MIN, int32_t max = INT32_MAX) const;
  bool TryDomaine(const QString& nom, TypeDomaine& valeur) const;
  bool TryChaine(const QString& nom, QString& valeur) const;
  // A number, NaN refused.
  bool TryReel(const QString& nom, double& valeur) const;
  // Any number, NaN refused (Date also wants the calendar's range).
  bool TryDateTime(const QString& nom, TDateTime& valeur) const;

  // The property names nothing the block knows.
  [[noreturn]] void ProprieteInconnue() const;
  [[noreturn]] void HorsLimites(const QString& nom) const;
  [[noreturn]] void TypeIncorrect(const QString& nom) const;

private:
  template <class P>
  bool Lire(const QString& nom, typename P::TValeur& valeur) const;
  template <class P>
  typename P::TValeur Exiger(const QString& nom) const;

  const TParametresBase& FBloc;
  int32_t FNumero;
  const TDictionnaireParametres& FValeurs;
};

} // namespace kol
