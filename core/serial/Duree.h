#pragma once
// Durations (lesson lengths, service hours, absences, workloads), held as a real number of days, and the formatters
// that write them and read them back in the five text forms the screens and options choose from.
#include "core/serial/Description.h"
#include "core/serial/Resultat.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include <QString>
#include <cstdint>
#include <limits>
#include <memory>

namespace kol {

KOL_RS_DECLARER(FormateurDuree_RS_FormatDureeNegative_S);
KOL_RS_DECLARER(FormateurDuree_RS_CaractereInattendu_SS);
KOL_RS_DECLARER(FormateurDuree_RS_NombreDeMinutesIncorrect_D);
KOL_RS_DECLARER(FormateurDuree_RS_NombreDeSecondesIncorrect_D);
KOL_RS_DECLARER(FormateurDuree_RS_UniteInconnue_SS);
KOL_RS_DECLARER(FormateurDuree_RS_UniteInconnue_SSS);
KOL_RS_DECLARER(FormateurDuree_RS_UniteInconnue_SSSS);
KOL_RS_DECLARER(FormateurDuree_RS_ErreurChaineEnDuree_S);
KOL_RS_DECLARER(FormateurDuree_RS_FormatNombreDecimalDHeures);

struct TypeDuree {
  double FValeur = 0; // days; NaN: no duration

  static TypeDuree Nan() { return {std::numeric_limits<double>::quiet_NaN()}; }
  // count / units per day (minutes: 1440).
  void Initialiser(double unitesParJour, double nombre);
  static TypeDuree De(double unitesParJour, double nombre)
  {
    TypeDuree d;
    d.Initialiser(unitesParJour, nombre);
    return d;
  }
  double EnUnites(double unitesParJour) const;
  int32_t DureeEnEntierArrondi(double unitesParJour) const;
  int32_t EnCentiemes() const;
  // Whole minutes and hundredths of an hour correspond exactly, 3 minutes to 5 hundredths.
  TypeDuree ConvertirMinutesEnCentiemes() const;
  TypeDuree ConvertirCentiemesEnMinutes() const;
  bool EstNan() const;
  bool EstInfinie() const;

  // -1, 0 or 1 within the comparers' tolerance.
  static int32_t Comparer(TypeDuree a, TypeDuree b);
  static int32_t ComparerReel(TypeDuree a, double r);
  static double Rapport(TypeDuree a, TypeDuree b);
  // Integer part of a / b; 2147483647 when b is 0.
  static int32_t DivisionEntiere(TypeDuree a, TypeDuree b);
  static void Ajouter(TypeDuree& a, TypeDuree b);
  static double PlusReel(TypeDuree a, double r);

  friend bool operator==(TypeDuree a, TypeDuree b) { return Comparer(a, b) == 0; }
  friend bool operator<(TypeDuree a, TypeDuree b) { return Comparer(a, b) < 0; }
  friend bool operator>(TypeDuree a, TypeDuree b) { return Comparer(a, b) > 0; }
  friend bool operator<=(TypeDuree a, TypeDuree b) { return Comparer(a, b) <= 0; }
  friend bool operator>=(TypeDuree a, TypeDuree b) { return Comparer(a, b) >= 0; }
  friend bool operator==(TypeDuree a, double b) { return ComparerReel(a, b) == 0; }
  friend bool operator<(TypeDuree a, double b) { return ComparerReel(a, b) < 0; }
  friend bool operator>(TypeDuree a, double b) { return ComparerReel(a, b) > 0; }
  friend bool operator<=(TypeDuree a, double b) { return ComparerReel(a, b) <= 0; }
  friend bool operator>=(TypeDuree a, double b) { return ComparerReel(a, b) >= 0; }

  friend TypeDuree operator+(TypeDuree a, TypeDuree b);
  friend TypeDuree operator-(TypeDuree a, TypeDuree b);
  friend TypeDuree operator-(TypeDuree a);
  friend TypeDuree operator*(TypeDuree a, double r);
  friend TypeDuree operator*(double r, TypeDuree a);
  friend TypeDuree operator/(TypeDuree a, double r);
};

// The duration's own comparer: 0 for the same bit pattern, otherwise the tolerant comparison.
struct TComparerDuree {
  static int32_t ComparerDurees(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerDurees; }
};

KOL_DECRIRE_ENREGISTREMENT(TypeDuree, (FValeur))
KOL_DEFAULT_COMPARER(TypeDuree, TComparerDuree)

// The error of a failed parse: the general message for the text, then the detail after a blank when there is one.
class TErreurChaineEnDuree : public TErreur {
  KOL_SERIALISABLE(TErreurChaineEnDuree, TErreur)
  explicit TErreurChaineEnDuree(bool liberationAutomatique = true) : TErreur(liberationAutomatique) {}
  TErreurChaineEnDuree(const QString& texte, const QString& detail);
  TErreurChaineEnDuree(const QString& texte, const TChaineRessource& format, std::initializer_list<TVarRec> args);
};
// None on success.
using TErreurDuree = IPtr<IErreur>;

class TCustomFormateurDuree {
public:
  virtual ~TCustomFormateurDuree() = default;
  // NaN and infinities give the empty text (except in the debugging form).
  virtual QString DureeEnChaine(TypeDuree duree) const = 0;
  // Never raises: on failure the duration is NaN and the error is returned.
  virtual TErreurDuree TryChaineEnDuree(const QString& texte, TypeDuree& duree) const = 0;
  TypeDuree ChaineEnDureeDef(const QString& texte, TypeDuree defaut) const;
  // Raises the error (EResultat carrying its message).
  TypeDuree ChaineEnDuree(const QString& texte) const;
};

class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
public:
  TFormateurDureeEnHeuresEtMinutes(const QString& uniteHeures, const QString& separateurMilliers,
                                   const QString& uniteMinutes);
  QString DureeEnChaine(TypeDuree duree) const override;
  TErreurDuree TryChaineEnDuree(const QString& texte, TypeDuree& duree) const override;

private:
  QString FUniteHeures, FUniteMinutes, FSeparateurMilliers, FMasqueUnites, FMasqueSeparateurMilliers;
};

class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(const QString& uniteHeures, const QString& separateurMilliers,
                                             const QString& uniteSecondes, const QString& uniteMinutes);
  QString DureeEnChaine(TypeDuree duree) const override;
  TErreurDuree TryChaineEnDuree(const QString& texte, TypeDuree& duree) const override;

private:
  QString FUniteHeures, FUniteMinutes, FUniteSecondes, FSeparateurMilliers, FMasqueUnites, FMasqueSeparateurMilliers;
};

class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
public:
  QString DureeEnChaine(TypeDuree duree) const override;
  TErreurDuree TryChaineEnDuree(const QString& texte, TypeDuree& duree) const override;
};

class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
public:
  QString DureeEnChaine(TypeDuree duree) const override;
  TErreurDuree TryChaineEnDuree(const QString& texte, TypeDuree& duree) const override;
};

class TFormateurDureePourDebogage : public TCustomFormateurDuree {
public:
  QString DureeEnChaine(TypeDuree duree) const override;
  TErreurDuree TryChaineEnDuree(const QString& texte, TypeDuree& duree) const override;
};

// Declares the error class, so that it can be read by name.
void InitialiserDuree();

} // namespace kol
