#pragma once
// Received modifications of the settings blocks (grid, year, labels, marking, forecast, resources, absences, exam,
// exports, staff import, statistics, calculator, survey, printing) decoded from raw bytes, as the fuzz target of the
// modification reader and the replay of its kept inputs apply them. Whatever the bytes, each modification is applied or
// refused with EModificationParametresIncorrecte; any other way out is a fault.
#include "core/serial/Parametres.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresConfiguration.h"
#include "data/parameters/ParametresGrille.h"
#include "data/parameters/ParametresIdentite.h"
#include "data/parameters/ParametresLibelle.h"
#include "data/parameters/ParametresMarvik.h"
#include "data/parameters/ParametresMonoposte.h"
#include "data/parameters/ParametresNotation.h"
#include "data/parameters/UtilitaireBri_VacancesScolaires.h"
#include "data/testing/CycleParametres.h"
#include "data/values/FluxSerialisable.h"
#include <cstring>

namespace kol::data_test {

class TLecteurOctets {
public:
  TLecteurOctets(const uint8_t* donnees, size_t taille) : FDonnees(donnees), FTaille(taille) {}
  bool Fini() const { return FPosition >= FTaille; }
  uint8_t Octet() { return Fini() ? 0 : FDonnees[FPosition++]; }
  template <class T>
  T Valeur()
  {
    uint8_t octets[sizeof(T)] = {};
    for (auto& o : octets) o = Octet();
    T v;
    std::memcpy(&v, octets, sizeof(T));
    return v;
  }

private:
  const uint8_t* FDonnees;
  size_t FTaille;
  size_t FPosition = 0;
};

// The forecast and resource blocks send on what they apply, as a base's own changes: refused, a modification leaves
// the block as it was and sends nothing; applied, what it sent, replayed into a twin in the same state, gives the same
// state with no echo.
template <class B, class TEtat>
class TBlocRejoue {
public:
  // The block and its twin are made from the same arguments.
  template <class... A>
  explicit TBlocRejoue(TEtat Etat, A... AArguments) : Bloc(AArguments...), FEtat(Etat), FJumeau(AArguments...)
  {
    FReception.Locale = true;
  }

  B Bloc;

  void Appliquer(int32_t numero, const TDictionnaireParametres& valeurs)
  {
    const auto avant = FEtat(Bloc);
    FEnvoi.Modifications.clear();
    try {
      Bloc.AppliquerModification(numero, valeurs);
    } catch (const EModificationParametresIncorrecte&) {
      if (!(FEtat(Bloc) == avant) || !FEnvoi.Modifications.empty()) __builtin_trap();
      return;
    }
    FEnvoi.Rejouer(FJumeau);
    if (!(FEtat(Bloc) == FEtat(FJumeau)) || !FReception.Modifications.empty()) __builtin_trap();
  }

private:
  TEtat FEtat;
  B FJumeau;
  TPersistanceParametresEnregistree FEnvoi{&Bloc}, FReception{&FJumeau};
};

template <class B, class TEtat, class... A>
TBlocRejoue<B, TEtat> BlocRejoue(TEtat Etat, A... AArguments)
{
  return TBlocRejoue<B, TEtat>(Etat, AArguments...);
}

// Blocks that apply some received modifications without sending them (properties, sites, scheduled tasks): each
// modification is applied to the block and to a twin that applies received ones, both in the same state. Refused,
// neither changed nor sent anything; applied, both end in the same state and the twin sent nothing back.
template <class B, class TEtat>
class TBlocJumeau {
public:
  explicit TBlocJumeau(TEtat Etat) : FEtat(Etat) { FReception.Locale = true; }

  B Bloc;

  void Appliquer(int32_t numero, const TDictionnaireParametres& valeurs)
  {
    const auto avant = FEtat(Bloc);
    bool refuse = false;
    try {
      Bloc.AppliquerModification(numero, valeurs);
    } catch (const EModificationParametresIncorrecte&) {
      refuse = true;
      if (!(FEtat(Bloc) == avant)) __builtin_trap();
    }
    try {
      FJumeau.AppliquerModification(numero, valeurs);
      if (refuse) __builtin_trap();
    } catch (const EModificationParametresIncorrecte&) {
      if (!refuse || !(FEtat(FJumeau) == avant)) __builtin_trap();
    }
    if (!(FEtat(Bloc) == FEtat(FJumeau)) || !FReception.Modifications.empty()) __builtin_trap();
  }

private:
  TEtat FEtat;
  B FJumeau;
  TPersistanceParametresEnregistree FReception{&FJumeau};
};

template <class B, class TEtat>
TBlocJumeau<B, TEtat> BlocJumeau(TEtat Etat)
{
  return TBlocJumeau<B, TEtat>(Etat);
}

// Byte: count of values (low 3 bits); per value a kind byte (0 Boolean, 1 Cardinal, 2 Integer, 3 text, 4 Real,
// 5 DateTime, 6 domain, 7 Int64), a name byte (index in ANoms), then the value: 1 byte, 4 bytes, a length byte and up
// to 31 Latin-1 characters, or 8 bytes.
inline TDictionnaireParametres LireValeursParametres(TLecteurOctets& l, const char* const* ANoms, size_t ANombreNoms)
{
  TDictionnaireParametres valeurs;
  const int n = l.Octet() & 7;
  for (int j = 0; j < n; ++j) {
    const int genre = l.Octet() & 7;
    const QString nom = QString::fromLatin1(ANoms[l.Octet() % ANombreNoms]);
    IPtr<ICustomParametre> v;
    switch (genre) {
    case 0: v = TParametresBase::ParametreBooleen(nom, l.Octet() & 1); break;
    case 1: v = TParametresBase::ParametreCardinal(nom, l.Valeur<uint32_t>()); break;
    case 2: v = TParametresBase::ParametreInteger(nom, l.Valeur<int32_t>()); break;
    case 3: {
      QString texte;
      for (int k = l.Octet() & 31; k > 0; --k) texte += QChar(l.Octet());
      v = TParametresBase::ParametreString(nom, texte);
      break;
    }
    case 4: v = TParametresBase::ParametreReal(nom, l.Valeur<double>()); break;
    case 5: v = TParametresBase::ParametreDateTime(nom, TDateTime(l.Valeur<double>())); break;
    case 6: {
      TypeDomaine d;
      d.SetImage(l.Valeur<uint64_t>());
      v = TParametresBase::ParametreDomaine(nom, d);
      break;
    }
    default: v = TParametresBase::ParametreInt64(nom, l.Valeur<int64_t>()); break;
    }
    valeurs.AddOrSetValue(nom, v);
  }
  return valeurs;
}

// A block whose changes are not sent: refused modifications are passed over.
inline void AppliquerSansEnvoi(TParametresBase& bloc, int32_t numero, const TDictionnaireParametres& valeurs)
{
  try {
    bloc.AppliquerModification(numero, valeurs);
  } catch (const EModificationParametresIncorrecte&) {}
}

// Byte: block (modulo 19); byte: property number (signed); then the values (LireValeursParametres).
inline void AppliquerModificationsDepuisOctets(const uint8_t* donnees, size_t taille)
{
  static const char* const Noms[] = {"",
                                     "NS",
                                     "SE",
                                     "JO",
                                     "VA",
                                     "SA",
                                     "NF",
                                     "EF",
                                     "DE",
                                     "FI",
                                     "DB",
                                     "FN",
                                     "AC",
                                     "AR",
                                     "IN",
                                     "PL",
                                     "ND",
                                     "NJ",
                                     "JO0",
                                     "JO6",
                                     "FP",
                                     "DM",
                                     "NU",
                                     "CO",
                                     "PP",
                                     "PD",
                                     "PF",
                                     "PER",
                                     "DATE",
                                     "App0",
                                     "App6",
                                     "HORAIREPOS",
                                     "HORAIREPLACE",
                                     "HORAIREHEURE",
                                     "HORAIRESORTIE",
                                     "HORAIREVISIBLE",
                                     "HORAIREREPERCUTER",
                                     "HORAIREDEPUISSAISIE",
                                     "HORAIRESTRHEURE",
                                     "ST",
                                     "TS",
                                     "AF",
                                     "CALCLASSE",
                                     "COLSMASQ",
                                     "DATERECUP",
                                     "PatternNom",
                                     "SuffixeNom",
                                     "PrefStd",
                                     "PrefAvecClasse",
                                     "PrefSuffPartiesDebl",
                                     "NomPartFille",
                                     "PAU",
                                     "ACT",
                                     "POS",
                                     "GRES",
                                     "MAX",
                                     "CS",
                                     "MO",
                                     "ON",
                                     "HE",
                                     "PE",
                                     "KV",
                                     "RE",
                                     "CD",
                                     "OA",
                                     "MX",
                                     "ADP",
                                     "SR",
                                     "SF",
                                     "FQA",
                                     "REP",
                                     "DAT2",
                                     "ALT",
                                     "IMP",
                                     "IDPD",
                                     "IDPCR",
                                     "IDPURL",
                                     "LTA",
                                     "LTR",
                                     "STA",
                                     "STR",
                                     "GSAM",
                                     "SAM",
                                     "GR",
                                     "VL",
                                     "CR",
                                     "PS",
                                     "MAT",
                                     "JR",
                                     "AM",
                                     "NB",
                                     "S1",
                                     "S2",
                                     "GO",
                                     "P1",
                                     "P2",
                                     "P3",
                                     "DJ",
                                     "RIA",
                                     "ROIS",
                                     "ROISS",
                                     "BIA",
                                     "BOIS",
                                     "BOISS"};
  constexpr size_t NombreNoms = sizeof(Noms) / sizeof(Noms[0]);
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  annee.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
  TParametresLibelle libelles(&grille);
  libelles.InitialiserValeursParDefaut();
  TParametresNotation notation;
  TParametresBase* blocs[] = {&grille, &annee, &libelles, &notation};
  // Applying received modifications: nothing is sent.
  TPersistanceParametresEnregistree p1(&grille), p2(&annee), p3(&libelles), p4(&notation);
  p1.Locale = p2.Locale = p3.Locale = p4.Locale = true;
  auto previsionnel = BlocRejoue<TParametresPrevisionnel>([](const TParametresPrevisionnel& p) { return Etat(p); });
  auto ressources = BlocRejoue<TParametresRessources>([](const TParametresRessources& p) { return Etat(p); });
  auto propriete = BlocJumeau<TParametresPropriete>([](const TParametresPropriete& p) { return Etat(p); });
  auto site = BlocJumeau<TParametresSite>([](const TParametresSite& p) { return Etat(p); });
  auto taches = BlocJumeau<TParametresTachesAuto>([](const TParametresTachesAuto& p) { return Etat(p); });
  // Local state: what they receive changes nothing.
  TParametresMonoposte monoposte;
  TParametresMarvik marvik;
  auto absences = BlocRejoue<TParametresAbsenceEleve>([](const TParametresAbsenceEleve& p) { return Etat(p); });
  auto brevet = BlocRejoue<TParametresBrevet>([](const TParametresBrevet& p) { return Etat(p); });
  auto notanet = BlocRejoue<TParametresExportNotanet>([](const TParametresExportNotanet& p) { return Etat(p); });
  auto gep = BlocRejoue<TParametresGEP>([](const TParametresGEP& p) { return Etat(p); });
  auto statistiques = BlocRejoue<TParametresStatistiques>([](const TParametresStatistiques& p) { return Etat(p); });
  auto calculateur =
      BlocRejoue<TParametresCalculateur>([](const TParametresCalculateur& p) { return Etat(p); }, &grille);
  auto dep = BlocRejoue<TParametresDEP>([](const TParametresDEP& p) { return Etat(p); });
  auto impression = BlocRejoue<TParametresImpression>([](const TParametresImpression& p) { return Etat(p); });

  TLecteurOctets l(donnees, taille);
  for (int i = 0; i < 64 && !l.Fini(); ++i) {
    const int choix = l.Octet() % 19;
    const int32_t numero = int8_t(l.Octet());
    const TDictionnaireParametres valeurs = LireValeursParametres(l, Noms, NombreNoms);
    switch (choix) {
    case 4: previsionnel.Appliquer(numero, valeurs); break;
    case 5: ressources.Appliquer(numero, valeurs); break;
    case 6: propriete.Appliquer(numero, valeurs); break;
    case 7: site.Appliquer(numero, valeurs); break;
    case 8: taches.Appliquer(numero, valeurs); break;
    case 9: AppliquerSansEnvoi(monoposte, numero, valeurs); break;
    case 10: AppliquerSansEnvoi(marvik, numero, valeurs); break;
    case 11: absences.Appliquer(numero, valeurs); break;
    case 12: brevet.Appliquer(numero, valeurs); break;
    case 13: notanet.Appliquer(numero, valeurs); break;
    case 14: gep.Appliquer(numero, valeurs); break;
    case 15: statistiques.Appliquer(numero, valeurs); break;
    case 16: calculateur.Appliquer(numero, valeurs); break;
    case 17: dep.Appliquer(numero, valeurs); break;
    case 18: impression.Appliquer(numero, valeurs); break;
    default: AppliquerSansEnvoi(*blocs[choix], numero, valeurs);
    }
  }
  // What the screens read afterwards stays within the rows and arrays.
  for (uint32_t p = 0; p <= grille.PlacesParJour() + 1; ++p) {
    libelles.LibelleHoraireDePlace(p);
    libelles.LibelleHoraireFinDePlace(p);
  }
  for (uint32_t p = 0; p < grille.PlacesParSemaine() + 2; ++p) grille.EstPlaceDansDemiJourneeLibre(p);
  // The folders and the export address received stay where they may.
  const TypeInfoExportCasIdProduit& export_ = taches.Bloc.InfoExportCasIdProduit();
  if (!export_.UrlExport.isEmpty() && !export_.UrlExport.startsWith(QStringLiteral("http"), Qt::CaseInsensitive))
    __builtin_trap();
  for (const QString& element :
       QString(taches.Bloc.SauvegardeKolvane().RepertoireSauvegarde).replace(u'/', u'\\').split(u'\\'))
    if (element.trimmed() == QStringLiteral("..")) __builtin_trap();
  annee.TexteSemaine(3, QStringLiteral("-"));
}

// Received modifications of the configuration block, from the bytes: byte: property number (signed); then the
// values (LireValeursParametres) under the block's own names. Each is applied or refused as a whole, what an applied
// one sends replays into a twin to the same state with no echo, and a yearly update of the closed weeks keeps them
// within the weeks a domain holds.
inline void AppliquerModificationsConfigurationDepuisOctets(const uint8_t* donnees, size_t taille)
{
  static const char* const Noms[] = {"",      "GA",   "RS",   "ClotureAuto", "DomaineVerrou", "DFSI", "SA1", "SD1",
                                     "SF1",   "SA2",  "SD2",  "SF2",         "ADPM",          "ADPS", "ASS", "AMSS",
                                     "AMM",   "APSS", "PR",   "APSSS",       "APSME",         "TPLR", "PSM", "MSS",
                                     "MPSML", "DECO", "DELAI"};
  constexpr size_t NombreNoms = sizeof(Noms) / sizeof(Noms[0]);
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  annee.ModifierPremiereEtDerniereDate(false, Date(2024, 9, 2), Date(2025, 7, 4));
  auto configuration =
      BlocRejoue<TParametresConfiguration>([](const TParametresConfiguration& p) { return Etat(p); }, &annee);
  TLecteurOctets l(donnees, taille);
  for (int i = 0; i < 64 && !l.Fini(); ++i) {
    const int32_t numero = int8_t(l.Octet());
    configuration.Appliquer(numero, LireValeursParametres(l, Noms, NombreNoms));
  }
  configuration.Bloc.MAJSemainesClotureesSiClotureAutomatique();
  if (configuration.Bloc.DomaineVerrouillageSemaines().Image() & ~TypeDomaine::MasqueSemaines) __builtin_trap();
}

// The bytes as a received identity image: a bitmap file within bounds is kept and replays to the same state, with no
// echo; anything else is refused as a whole. A kept image larger than the bounds is a fault.
inline void AppliquerImageIdentiteDepuisOctets(const uint8_t* donnees, size_t taille)
{
  const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
  QImage image;
  const bool lue = LireImageIdentite(octets, image);
  if (!lue && !image.isNull()) __builtin_trap();
  if (image.width() > DimensionMaxImageIdentite || image.height() > DimensionMaxImageIdentite) __builtin_trap();
  auto identite = BlocRejoue<TParametresIdentite>([](const TParametresIdentite& p) { return Etat(p); });
  auto* flux = Nouveau<TFluxSerialisable>();
  flux->Charger(octets);
  IPtr<TParametreObject> parametre(TParametreObject::Creer(QString(), flux));
  parametre->SetProprietaire(true);
  TDictionnaireParametres valeurs;
  valeurs.AddOrSetValue(QString(), IPtr<ICustomParametre>(parametre));
  identite.Appliquer(17, valeurs);
  if (lue ? identite.Bloc.BitmapCachet().size() != image.size() : !identite.Bloc.BitmapCachet().isNull())
    __builtin_trap();
}

// First byte: the zone (low four bits, modulo 14) and the year (2005 + high four bits); then the file. The periods
// kept, or none when the file is refused (EFichierVacancesIncorrect); a kept list of one or two periods, or a period
// with an impossible date, is a fault.
inline TypeTableauVacancesScolaires LireVacancesDepuisOctets(const uint8_t* donnees, size_t taille, bool& refuse)
{
  refuse = false;
  if (taille < 1) return {};
  const auto zone = TypeZoneDeVacances((donnees[0] & 15) % 14);
  const int32_t annee = 2005 + (donnees[0] >> 4);
  const QByteArray contenu(reinterpret_cast<const char*>(donnees + 1), qsizetype(taille - 1));
  try {
    TypeTableauVacancesScolaires periodes =
        TRecuperateurDatesAnneeScolaireZone::LirePeriodes(contenu, zone, annee, QStringLiteral("vacances.xml"));
    if (periodes.size() == 1 || periodes.size() == 2) __builtin_trap();
    for (const TypePlageVacances& p : periodes)
      if (!p.DateDebut.VersQDate().isValid() || !p.DateFin.VersQDate().isValid()) __builtin_trap();
    return periodes;
  } catch (const EFichierVacancesIncorrect&) {
    refuse = true;
    return {};
  }
}

} // namespace kol::data_test
