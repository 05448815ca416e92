#pragma once
// Week domains: the set of school weeks 1 to 52 over which something happens (a course, a group, a period), with its
// text form of ranges in square brackets, its wording by dates, and the operations that need the calendar.
#include "core/serial/InfosChamps.h"
#include "core/serial/Parametres.h"
#include "core/object/Ressources.h"
#include "core/object/DateTime.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace kol {

KOL_RS_DECLARER(MethodesDomaine_RS_Semaine);
KOL_RS_DECLARER(MethodesDomaine_RS_DomaineDu);
KOL_RS_DECLARER(MethodesDomaine_RS_DomaineAu);
KOL_RS_DECLARER(MethodesDomaine_RS_DomaineLe);
KOL_RS_DECLARER(MethodesDomaine_RS_DomaineEntreLe);
KOL_RS_DECLARER(MethodesDomaine_RS_DomaineEtLe);

// The months 1..13 of the school year (month m is bit m), 16 bits.
struct TypeDomaineMensuel {
  uint16_t FBits = 0;
  bool Contient(int32_t mois) const { return mois >= 0 && mois < 16 && (FBits >> mois) & 1u; }
  void Inclure(int32_t mois)
  {
    if (mois >= 1 && mois <= 13) FBits = uint16_t(FBits | (1u << mois));
  }
  friend bool operator==(TypeDomaineMensuel a, TypeDomaineMensuel b) { return a.FBits == b.FBits; }
};

// Days 1..31 of a month (day d is bit d).
struct TypeDomaineJours {
  uint32_t FBits = 0;
};

using TypeDatesParSemaine = std::array<TDateTime, 52>;

// Week w is bit w of the 56-bit little-endian image of FSemaines; only bits 1 to 52 are weeks.
struct TypeDomaine {
  static constexpr int32_t NombreSemainesMax = 52;
  static constexpr uint64_t MasqueSemaines = 0x001FFFFFFFFFFFFEull;

  uint8_t FSemaines[7] = {};
  uint8_t FEmpty = 0; // carried along in copies of the 8-byte image; not a week

  // The 8-byte image, little-endian.
  uint64_t Image() const;
  void SetImage(uint64_t image);
  uint64_t Semaines() const { return Image() & MasqueSemaines; }
  static TypeDomaine DepuisSemaines(uint64_t bits);

  bool Contient(int32_t semaine) const
  {
    return semaine >= 1 && semaine <= NombreSemainesMax && (FSemaines[semaine / 8] >> (semaine % 8)) & 1u;
  }
  bool EstVide() const { return Semaines() == 0; }
  void Vider() { SetImage(0); }
  // Weeks above 55 are ignored; 53 to 55 are masked out by later set operations.
  void Inclure(int32_t semaine);
  void Exclure(int32_t semaine);
  void InclureIntervalle(int32_t premiere, int32_t derniere);
  // Copies the week bytes; FEmpty becomes 0.
  void Affecter(const TypeDomaine& autre);

  QString EnChaine() const;
  // Empties the domain first; False on a malformed text (weeks of the items before it stay).
  bool DepuisChaine(const QString& texte);

  int32_t NombreSemaines() const;
  int32_t PremiereSemaine() const;
  int32_t DerniereSemaine() const;
  int32_t NiemeSemaine(int32_t n) const;
  void BornesPremiereSuite(int32_t& premiere, int32_t& derniere, bool& continu) const;
  TypeDomaineMensuel MoisComplets(TDateTime premierJourAnnee) const;
  void DomaineDepuisMois(TypeDomaineMensuel mois, TDateTime premierJourAnnee);
  static int32_t PremierMois(TypeDomaineMensuel mois);
  static int32_t DernierMois(TypeDomaineMensuel mois);

  friend bool operator==(const TypeDomaine& a, const TypeDomaine& b) { return a.Semaines() == b.Semaines(); }
  // Set operations give the week bits only.
  friend TypeDomaine operator+(const TypeDomaine& a, const TypeDomaine& b)
  {
    return DepuisSemaines(a.Semaines() | b.Semaines());
  }
  friend TypeDomaine operator-(const TypeDomaine& a, const TypeDomaine& b)
  {
    return DepuisSemaines(a.Semaines() & ~b.Semaines());
  }
  friend TypeDomaine operator*(const TypeDomaine& a, const TypeDomaine& b)
  {
    return DepuisSemaines(a.Semaines() & b.Semaines());
  }
};
static_assert(sizeof(TypeDomaine) == 8);

using TDomaineDynArray = std::vector<TypeDomaine>;

struct TComparerDomaine {
  // The week bits as unsigned integers: the domain holding the latest week not in the other is greater.
  static int32_t ComparerDomaines(const void* a, const void* b);
  // The first week present in exactly one decides: -1 when it is in A.
  static int32_t ComparerDomainesCompat(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerDomaines; }
};
struct TSerializerDomaine {
  // The 8-byte image as a 64-bit integer.
  static int32_t SerialiserDomaine(bool lecture, void* valeur, IFormatterTypesSimples* formatter);
  static TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};
// The weeks present as the standard text of a set of integers, without ranges.
struct TStringReprDomaine : TStringReprDecl {
  QString ToStringRepr(const void* valeur) const override;
  static const TStringReprDomaine Instance;
};
KOL_DEFAULT_COMPARER(TypeDomaine, TComparerDomaine)
KOL_DEFAULT_SERIALIZER(TypeDomaine, TSerializerDomaine)
KOL_DEFAULT_STRINGREPR(TypeDomaine, TStringReprDomaine)
KOL_INFO_TYPE_DECLARER(TypeDomaine)

class TMethodesDomaine {
public:
  static bool EstContinu(const TypeDomaine& domaine);
  static void RendreContinu(TypeDomaine& domaine);
  static void SupprimerLesSemaines(int32_t premiere, int32_t derniere, TypeDomaine& domaine);
  static void InverserLesSemaines(TypeDomaine& domaine, const TypeDomaine& masque);
  static int32_t RangSemaine(int32_t semaine, const TypeDomaine& domaine);
  static bool PlusTardQue(const TypeDomaine& a, const TypeDomaine& b);
  static TypeDomaine PremieresSemaines(const TypeDomaine& domaine, int32_t n);
  static bool Etendre(int32_t semainesAvant, int32_t semainesApres, TypeDomaine& etendu, const TypeDomaine& domaine);
  static void EstEnQuinzaine(const TypeDomaine& domaine, int32_t& premiere, bool& quinzaine, int32_t& derniere);
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& domaine);
  static TypeDomaine CreerDepuisDate(bool remplir, bool dateIncluse, TDateTime premierJourAnnee, TDateTime date);
  static TypeDomaine CreerDepuisDates(TDateTime premierJourAnnee, TDateTime dateA, TDateTime dateB);
  static TypeDomaine SemainesDuMois(int32_t mois, TDateTime premierJourAnnee);
  static uint32_t TypeDomaineMensuelToCardinal(TypeDomaineMensuel mois);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t masque);
  static int64_t DomaineEnInt64(const TypeDomaine& domaine);
  static TypeDomaine Int64EnDomaine(int64_t valeur);
  static TypeDomaine CreerDepuisString(const QString& texte);
  static QString ToStringWithoutBracket(const TypeDomaine& domaine);
  static QString ToStrDomaine(const TypeDomaine& domaine, bool semainesCalendaires, TDateTime premierJourAnnee);
  static TypeDomaine CreerDepuisStrDomaine(const QString& texte, bool semainesCalendaires, TDateTime premierJourAnnee);
  static QString ToStrSemaineDomaine(const TypeDomaine& domaine, bool semainesCalendaires, TDateTime premierJourAnnee);
  // The run text form of the elements 1..plusGrand of a set held as bits (element e is bit e).
  static QString TraceDebug(const uint8_t* bits, int32_t plusGrand);

  // Date wording. debutPremiereSemaine is the date of the first week's first day; day indexes count from it.
  static QString ToStrDate(const TypeDomaine& domaine, int32_t indexJourDebut, const QString& format,
                           int32_t indexJourFin, TDateTime dateMax, TDateTime dateMin, TDateTime debutPremiereSemaine);
  static QString ToStrDatePremiereSemaine(const TypeDomaine& domaine, int32_t indexJourDebut, const QString& format,
                                          TDateTime dateMin, TDateTime debutPremiereSemaine);
  static QString ToStrDates(const TypeDomaine& domaine, int32_t indexJourDebut, const QString& format,
                            int32_t indexJourFin, TDateTime dateMax, TDateTime dateMin, TDateTime debutPremiereSemaine);
  static QString ToStrDatesAvecSeparateur(const TypeDomaine& domaine, int32_t indexJourDebut, const QString& format,
                                          int32_t indexJourFin, const QString& separateur, TDateTime dateMax,
                                          TDateTime dateMin, TDateTime debutPremiereSemaine);
};

// The value methods of the domain's typed parameter.
struct TMethodesValeurDomaine : TCustomMethodes {
  using TValeur = TypeDomaine;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(TypeDomaine& v, bool) { v.SetImage(0); }
  static bool EstValeurNulle(const TypeDomaine& v) { return v.EstVide(); }
  static TypeResultatComparaison Comparer(const TypeDomaine& a, const TypeDomaine& b, int32_t mode,
                                          TObject* param = nullptr);
  static QString Tracer(const TypeDomaine& v, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const TypeDomaine& v, IFormatter* formatter, TypeClasseFormatSerialisation format);
  static TypeDomaine Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format);
};

KOL_PARAMETRE(TParametreDomaine, TypeDomaine, TMethodesValeurDomaine)

// Declares the domain's typed parameter class and its value type.
void InitialiserDomaine();

} // namespace kol
