#include "data/parameters/ParametresLibelle.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresGrille.h"
#include "data/values/Times.h"
#include <algorithm>
#include <cmath>

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cLibelleSemaineA = 0,
  cLibelleSemaineB = 1,
  cReinitialiserLibellesHoraires = 3,
  cHeureLibelleHoraire = 4,
  cAfficherHeureLibelleHoraire = 5,
  cRemplirLibelleHeures = 6,
  cStrLibelleHoraire = 7,
  cStrSequence = 8,
  cAffichageSequence = 9,
  cRemplirSequencesParDefaut = 10,
};

const QString HORAIREPOS = QStringLiteral("HORAIREPOS");
const QString HORAIREPLACE = QStringLiteral("HORAIREPLACE");
const QString HORAIREHEURE = QStringLiteral("HORAIREHEURE");
const QString HORAIRESORTIE = QStringLiteral("HORAIRESORTIE");
const QString HORAIREVISIBLE = QStringLiteral("HORAIREVISIBLE");
const QString HORAIREREPERCUTER = QStringLiteral("HORAIREREPERCUTER");
const QString HORAIREDEPUISSAISIE = QStringLiteral("HORAIREDEPUISSAISIE");
const QString HORAIRESTRHEURE = QStringLiteral("HORAIRESTRHEURE");

constexpr double HuitHeures = 1.0 / 3;

// A time typed in a label: minutes outside 0 to 59 give 0 rather than an error.
TDateTime HeureSaisie(int32_t heures, int32_t minutes)
{
  try {
    return TCustomTime::EncoderHeures(heures, minutes);
  } catch (const EConvertError&) {
    return {};
  }
}

TDateTime Decaler(TDateTime date, double jours)
{
  return TDateTime(date.Valeur + jours);
}

} // namespace

TParametresLibelle::TParametresLibelle(TParametresGrille* AGrille) : FGrille(AGrille) {}

// ---- entries ----

TypeInfosLibelleHoraire* TParametresLibelle::Entree(TypePositionPlage position, uint32_t place)
{
  const auto r = std::size_t(position);
  if (r >= FLibellesHoraires.size() || place >= FLibellesHoraires[r].size()) return nullptr;
  return &FLibellesHoraires[r][place];
}

const TypeInfosLibelleHoraire* TParametresLibelle::Entree(TypePositionPlage position, uint32_t place) const
{
  return const_cast<TParametresLibelle*>(this)->Entree(position, place);
}

TypeInfosLibelleHoraire& TParametresLibelle::EntreeVerifiee(TypePositionPlage position, uint32_t place)
{
  VerifierIndice(*this, "HORAIREPOS", int64_t(position), 0, 1);
  TypeInfosLibelleHoraire* e = Entree(position, place);
  if (!e) VerifierIndice(*this, "HORAIREPLACE", place, 0, int64_t(FLibellesHoraires[std::size_t(position)].size()) - 1);
  return *e;
}

int64_t TParametresLibelle::DernierePlace() const
{
  return int64_t(std::min(FLibellesHoraires[0].size(), FLibellesHoraires[1].size())) - 1;
}

// ---- defaults ----

void TParametresLibelle::InitialiserValeursParDefaut()
{
  ModifierLibelleSemaineA(QStringLiteral("Q1"));
  ModifierLibelleSemaineB(QStringLiteral("Q2"));
  ReinitialiserLibellesHoraires();
  RemplirLibelleHeures(0, TypePositionPlage::H_Debut, false, false, TDateTime(HuitHeures));
  PreparerModification();
  FSequences.resize(FGrille->SequencesParJour());
  RemplirSequencesParDefaut();
}

// ---- setters ----

void TParametresLibelle::ModifierLibelleSemaineA(const QString& valeur)
{
  ChangerSansNom(*this, cLibelleSemaineA, FLibelleSemaineA, valeur, &ParametreString);
}

void TParametresLibelle::ModifierLibelleSemaineB(const QString& valeur)
{
  ChangerSansNom(*this, cLibelleSemaineB, FLibelleSemaineB, valeur, &ParametreString);
}

void TParametresLibelle::ReinitialiserLibellesHoraires()
{
  PreparerModification();
  for (TypeLibellesHoraire& ligne : FLibellesHoraires) {
    ligne.clear();
    ligne.resize(std::size_t(FGrille->PlacesParJour()) + 1);
  }
  Envoyer(*this, cReinitialiserLibellesHoraires, {});
}

void TParametresLibelle::ModifierHeureLibelleHoraire(TypePositionPlage position, uint32_t place, TDateTime heure)
{
  TypeInfosLibelleHoraire& e = EntreeVerifiee(position, place);
  const QString texte = TexteDeHeure(heure);
  if (e.Heure == heure && e.StrHeure == texte) return;
  PreparerModification();
  e.Heure = heure;
  e.StrHeure = texte;
  Envoyer(*this, cHeureLibelleHoraire,
          {ParametreCardinal(HORAIREPOS, uint32_t(position)), ParametreCardinal(HORAIREPLACE, place),
           ParametreDateTime(HORAIREHEURE, heure)});
}

void TParametresLibelle::ModifierAfficherHeureLibelleHoraire(TypePositionPlage position, uint32_t place,
                                                             TypeSortie sortie, bool visible)
{
  TypeInfosLibelleHoraire& e = EntreeVerifiee(position, place);
  VerifierIndice(*this, "HORAIRESORTIE", int64_t(sortie), 0, 1);
  if (!Changer(*this, e.AffichageHeure[std::size_t(sortie)], visible)) return;
  Envoyer(*this, cAfficherHeureLibelleHoraire,
          {ParametreCardinal(HORAIREPOS, uint32_t(position)), ParametreCardinal(HORAIREPLACE, place),
           ParametreCardinal(HORAIRESORTIE, uint32_t(sortie)), ParametreBooleen(HORAIREVISIBLE, visible)});
}

void TParametresLibelle::AfficherDeuxSorties(TypePositionPlage position, uint32_t place, bool visible)
{
  ModifierAfficherHeureLibelleHoraire(position, place, TypeSortie::Ecran, visible);
  ModifierAfficherHeureLibelleHoraire(position, place, TypeSortie::Imprimante, visible);
}

void TParametresLibelle::RemplirLibelleHeures(uint32_t place, TypePositionPlage position, bool repercuter,
                                              bool depuisSaisie, TDateTime heure)
{
  if (depuisSaisie && (heure.Valeur == 0 || !repercuter)) {
    ModifierHeureLibelleHoraire(position, place, heure);
  } else if (depuisSaisie) {
    const double decalage = heure.Valeur - EntreeVerifiee(position, place).Heure.Valeur;
    if (decalage == 0) return;
    for (int64_t i = place; i <= DernierePlace(); ++i) {
      const auto p = uint32_t(i);
      if (p > place || position == TypePositionPlage::H_Debut)
        ModifierHeureLibelleHoraire(TypePositionPlage::H_Debut, p,
                                    Decaler(HeureDuLibelle(TypePositionPlage::H_Debut, p), decalage));
      ModifierHeureLibelleHoraire(TypePositionPlage::H_Fin, p,
                                  Decaler(HeureDuLibelle(TypePositionPlage::H_Fin, p), decalage));
    }
  } else {
    RemplirDepuisHeure(place, heure);
  }
  Envoyer(*this, cRemplirLibelleHeures,
          {ParametreCardinal(HORAIREPLACE, place), ParametreCardinal(HORAIREPOS, uint32_t(position)),
           ParametreBooleen(HORAIREREPERCUTER, repercuter), ParametreBooleen(HORAIREDEPUISSAISIE, depuisSaisie),
           ParametreDateTime(HORAIREHEURE, heure)});
}

void TParametresLibelle::RemplirDepuisHeure(uint32_t place, TDateTime heure)
{
  const double dureePlace = FGrille->DureePlace().FValeur;
  // A grid without places per sequence shows every label.
  const uint32_t parSequence = std::max<uint32_t>(FGrille->PlacesParSequence(), 1);
  const uint32_t finPause = FGrille->DemiPension().Fin;
  const uint32_t g = finPause % parSequence;
  const bool heuresPleines = FGrille->AvecHeuresPleinesApresMidi() && g != 0;
  for (int64_t i = place; i <= DernierePlace(); ++i) {
    const auto p = uint32_t(i);
    const double k = double(p - place);
    if (heuresPleines && p >= finPause) {
      AfficherDeuxSorties(TypePositionPlage::H_Debut, p, p % parSequence == g);
      AfficherDeuxSorties(TypePositionPlage::H_Fin, p, (p + 1) % parSequence == g);
      if (p == finPause && p >= 1)
        ModifierAfficherHeureLibelleHoraire(TypePositionPlage::H_Fin, p - 1, TypeSortie::Imprimante, true);
    } else {
      AfficherDeuxSorties(TypePositionPlage::H_Debut, p, p % parSequence == 0);
      AfficherDeuxSorties(TypePositionPlage::H_Fin, p, (p + 1) % parSequence == 0);
    }
    ModifierHeureLibelleHoraire(TypePositionPlage::H_Debut, p, Decaler(heure, k * dureePlace));
    ModifierHeureLibelleHoraire(TypePositionPlage::H_Fin, p, Decaler(heure, (k + 1) * dureePlace));
  }
}

void TParametresLibelle::ModifierStrLibelleHoraire(TypePositionPlage position, uint32_t place, const QString& texte)
{
  TypeInfosLibelleHoraire& e = EntreeVerifiee(position, place);
  if (!Changer(*this, e.StrHeure, texte)) return;
  Envoyer(*this, cStrLibelleHoraire,
          {ParametreCardinal(HORAIREPOS, uint32_t(position)), ParametreCardinal(HORAIREPLACE, place),
           ParametreString(HORAIRESTRHEURE, texte)});
}

void TParametresLibelle::ModifierStrSequence(uint32_t sequence, const QString& texte)
{
  VerifierIndice(*this, "PL", sequence, 0, int64_t(FSequences.size()) - 1);
  if (!Changer(*this, FSequences[sequence].StrSequence, texte)) return;
  Envoyer(*this, cStrSequence,
          {ParametreCardinal(QStringLiteral("PL"), sequence), ParametreString(QStringLiteral("ST"), texte)});
}

void TParametresLibelle::ModifierAffichageSequence(uint32_t sequence, TypeSortie sortie, bool valeur)
{
  VerifierIndice(*this, "PL", sequence, 0, int64_t(FSequences.size()) - 1);
  VerifierIndice(*this, "TS", int64_t(sortie), 0, 1);
  if (!Changer(*this, FSequences[sequence].AffichageSequence[std::size_t(sortie)], valeur)) return;
  Envoyer(*this, cAffichageSequence,
          {ParametreCardinal(QStringLiteral("PL"), sequence), ParametreCardinal(QStringLiteral("TS"), uint32_t(sortie)),
           ParametreBooleen(QStringLiteral("AF"), valeur)});
}

void TParametresLibelle::RemplirSequencesParDefaut()
{
  PreparerModification();
  for (std::size_t i = 0; i < FSequences.size(); ++i) FSequences[i] = {QString::number(i + 1), {true, true}};
  Envoyer(*this, cRemplirSequencesParDefaut, {});
}

void TParametresLibelle::RemplirLibellesHeuresParDefaut()
{
  const uint32_t placesParJour = FGrille->PlacesParJour();
  // Rows of another size are first put to the grid's, so that every holder keeps the same rows.
  if (FLibellesHoraires[0].size() != placesParJour + 1u || FLibellesHoraires[1].size() != placesParJour + 1u)
    ReinitialiserLibellesHoraires();
  const uint32_t parSequence = std::max<uint32_t>(FGrille->PlacesParSequence(), 1);
  const double minutes = double(FGrille->DureeSequenceEnMinutes() / int32_t(parSequence));
  for (uint32_t i = 0; i <= placesParJour; ++i) {
    AfficherDeuxSorties(TypePositionPlage::H_Debut, i, i % parSequence == 0);
    AfficherDeuxSorties(TypePositionPlage::H_Fin, i, (i + 1) % parSequence == 0);
    ModifierHeureLibelleHoraire(TypePositionPlage::H_Debut, i, Decaler(TDateTime(HuitHeures), i * minutes / 1440));
    ModifierHeureLibelleHoraire(TypePositionPlage::H_Fin, i, Decaler(TDateTime(HuitHeures), (i + 1) * minutes / 1440));
  }
}

void TParametresLibelle::RemplirLibellesDepuisHeure(TDateTime heure)
{
  PreparerModification();
  const uint32_t placesParJour = FGrille->PlacesParJour();
  const uint32_t parSequence = std::max<uint32_t>(FGrille->PlacesParSequence(), 1);
  const double minutes = double(FGrille->DureeSequenceEnMinutes() / int32_t(parSequence));
  for (TypeLibellesHoraire& ligne : FLibellesHoraires) ligne.resize(std::size_t(placesParJour) + 1);
  for (uint32_t i = 0; i <= placesParJour; ++i) {
    TypeInfosLibelleHoraire& debut = FLibellesHoraires[0][i];
    TypeInfosLibelleHoraire& fin = FLibellesHoraires[1][i];
    debut.AffichageHeure.fill(i % parSequence == 0);
    fin.AffichageHeure.fill((i + 1) % parSequence == 0);
    debut.Heure = Decaler(heure, i * minutes / 1440);
    fin.Heure = Decaler(heure, (i + 1) * minutes / 1440);
    debut.StrHeure = TexteDeHeure(debut.Heure);
    fin.StrHeure = TexteDeHeure(fin.Heure);
  }
}

void TParametresLibelle::AffecterSequences(const std::vector<TypeSequence>& sequences)
{
  PreparerModification();
  std::vector<TypeSequence> nouvelles(FGrille->SequencesParJour());
  std::copy_n(sequences.begin(), std::min(sequences.size(), nouvelles.size()), nouvelles.begin());
  FSequences = std::move(nouvelles);
}

// ---- received modifications ----

void TParametresLibelle::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  auto position = [&] { return TypePositionPlage(m.Cardinal(HORAIREPOS, 0, 1)); };
  auto place = [&] {
    const uint32_t p = m.Cardinal(HORAIREPLACE);
    if (int64_t(p) > DernierePlace()) m.HorsLimites(HORAIREPLACE);
    return p;
  };
  auto sequence = [&] {
    const uint32_t s = m.Cardinal(QStringLiteral("PL"));
    if (s >= FSequences.size()) m.HorsLimites(QStringLiteral("PL"));
    return s;
  };
  switch (code) {
  case cLibelleSemaineA: ModifierLibelleSemaineA(m.Chaine({})); break;
  case cLibelleSemaineB: ModifierLibelleSemaineB(m.Chaine({})); break;
  case cReinitialiserLibellesHoraires: ReinitialiserLibellesHoraires(); break;
  case cHeureLibelleHoraire: {
    const TypePositionPlage r = position();
    const uint32_t p = place();
    ModifierHeureLibelleHoraire(r, p, m.Date(HORAIREHEURE));
    break;
  }
  case cAfficherHeureLibelleHoraire: {
    const TypePositionPlage r = position();
    const uint32_t p = place();
    const auto sortie = TypeSortie(m.Cardinal(HORAIRESORTIE, 0, 1));
    ModifierAfficherHeureLibelleHoraire(r, p, sortie, m.Booleen(HORAIREVISIBLE));
    break;
  }
  case cRemplirLibelleHeures: {
    const uint32_t p = place();
    const TypePositionPlage r = position();
    const bool repercuter = m.Booleen(HORAIREREPERCUTER);
    const bool depuisSaisie = m.Booleen(HORAIREDEPUISSAISIE);
    RemplirLibelleHeures(p, r, repercuter, depuisSaisie, m.Date(HORAIREHEURE));
    break;
  }
  case cStrLibelleHoraire: {
    const TypePositionPlage r = position();
    const uint32_t p = place();
    ModifierStrLibelleHoraire(r, p, m.Chaine(HORAIRESTRHEURE));
    break;
  }
  case cStrSequence: {
    const uint32_t s = sequence();
    ModifierStrSequence(s, m.Chaine(QStringLiteral("ST")));
    break;
  }
  case cAffichageSequence: {
    const uint32_t s = sequence();
    const auto sortie = TypeSortie(m.Cardinal(QStringLiteral("TS"), 0, 1));
    ModifierAffichageSequence(s, sortie, m.Booleen(QStringLiteral("AF")));
    break;
  }
  case cRemplirSequencesParDefaut: RemplirSequencesParDefaut(); break;
  // The number of a setting that no longer exists: older journals may still hold it.
  case 2: break;
  default: m.ProprieteInconnue();
  }
}

// ---- readers ----

TDateTime TParametresLibelle::HeureDuLibelle(TypePositionPlage position, uint32_t place) const
{
  const TypeInfosLibelleHoraire* e = Entree(position, place);
  return e ? e->Heure : TDateTime();
}

QString TParametresLibelle::TexteDuLibelle(TypePositionPlage position, uint32_t place) const
{
  const TypeInfosLibelleHoraire* e = Entree(position, place);
  return e ? e->StrHeure : QString();
}

bool TParametresLibelle::OptionDuLibelle(TypePositionPlage position, uint32_t place, TypeSortie sortie) const
{
  const TypeInfosLibelleHoraire* e = Entree(position, place);
  return e && std::size_t(sortie) < 2 && e->AffichageHeure[std::size_t(sortie)];
}

QString TParametresLibelle::LibelleHoraireDePlace(uint32_t place) const
{
  const uint32_t placesParJour = FGrille->PlacesParJour();
  if (place == placesParJour && placesParJour > 0) return TexteDuLibelle(TypePositionPlage::H_Fin, placesParJour - 1);
  return TexteDuLibelle(TypePositionPlage::H_Debut, place);
}

QString TParametresLibelle::LibelleHoraireFinDePlace(uint32_t place) const
{
  const uint32_t placesParJour = FGrille->PlacesParJour();
  if ((place + 1 == placesParJour || place == placesParJour) && placesParJour > 0)
    return TexteDuLibelle(TypePositionPlage::H_Fin, placesParJour - 1);
  return TexteDuLibelle(TypePositionPlage::H_Debut, place + 1);
}

QString TParametresLibelle::TexteSequence(uint32_t sequence) const
{
  return sequence < FSequences.size() ? FSequences[sequence].StrSequence : QString();
}

bool TParametresLibelle::AffichageSequence(uint32_t sequence, TypeSortie sortie) const
{
  return sequence < FSequences.size() && std::size_t(sortie) < 2 &&
         FSequences[sequence].AffichageSequence[std::size_t(sortie)];
}

// ---- hour texts ----

QString TParametresLibelle::TexteDeHeure(TDateTime heure)
{
  // Rounded to the millisecond, as the platform's time decoding does.
  const long double ms = std::isfinite(heure.Valeur) ? std::roundl((long double)heure.Valeur * 86400000.0L) : 0;
  const auto duJour = int64_t(std::fmod(std::fabs(ms), 86400000.0L));
  const int64_t heures = duJour / 3600000;
  const int64_t minutes = duJour / 60000 % 60;
  return QStringLiteral("%1h%2").arg(heures, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

TDateTime TParametresLibelle::HeureDeTexte(const QString& texte)
{
  if (texte.isEmpty()) return {};
  QString heures = texte;
  QString minutes = QStringLiteral("0");
  const qsizetype h = texte.indexOf(u'h');
  if (h >= 0) {
    heures = texte.left(h);
    if (h + 1 < texte.size()) minutes = texte.mid(h + 1);
  }
  bool okHeures = false, okMinutes = false;
  const int32_t nh = heures.trimmed().toInt(&okHeures);
  const int32_t nm = minutes.trimmed().toInt(&okMinutes);
  if (!okHeures || !okMinutes) return {};
  return HeureSaisie(nh, nm);
}

void TParametresLibelle::NormaliserTexteHeure(QString& texte)
{
  if (texte.size() == 4) texte.prepend(u'0');
  if (texte.size() == 5 && texte[2] != u'h') texte[2] = u'h';
}

} // namespace kol
