#include "data/parameters/UtilitaireBri_VacancesScolaires.h"
#include "core/object/Format.h"
#include "core/object/Sources.h"
#include "core/text/ChangementDeLangue.h"
#include "core/values/Calendrier.h"
#include "data/values/Type_ParametresCalculateur.h"
#include "platform/xml/DocumentXml.h"
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace kol {

KOL_RS(UtilitaireBri_VacancesScolaires_RS_FichierIncorrect_SS, u"Fichier des vacances scolaires \"%s\" incorrect : %s");
KOL_RS(UtilitaireBri_VacancesScolaires_RS_FichierTropGrand_SD,
       u"Fichier des vacances scolaires \"%s\" trop volumineux (plus de %d octets)");
KOL_RS(UtilitaireBri_VacancesScolaires_RS_DateIncorrecte_SS, u"Fichier des vacances scolaires \"%s\" : date \"%s\" incorrecte");

namespace {

struct TypeDateLue {
  int32_t Annee = 0, Mois = 0, Jour = 0;
};

// Year at characters 1-4, month at 6-7, day at 9-10; the separators play no part.
TypeDateLue LireDate(const QString& texte, const QString& nomFichier)
{
  auto incorrecte = [&] {
    return EFichierVacancesIncorrect(
        Format(UtilitaireBri_VacancesScolaires_RS_DateIncorrecte_SS, {nomFichier, texte.left(32)}));
  };
  auto nombre = [&](qsizetype debut, qsizetype longueur) {
    if (texte.size() < debut + longueur) throw incorrecte();
    int32_t n = 0;
    for (qsizetype i = debut; i < debut + longueur; ++i) {
      const QChar c = texte[i];
      if (c < u'0' || c > u'9') throw incorrecte();
      n = n * 10 + (c.unicode() - u'0');
    }
    return n;
  };
  TypeDateLue d{nombre(0, 4), nombre(5, 2), nombre(8, 2)};
  if (d.Annee < 1 || !QDate::isValid(d.Annee, d.Mois, d.Jour)) throw incorrecte();
  return d;
}

TDateTime Date(int32_t annee, int32_t mois, int32_t jour)
{
  return TMethodesCalendrier::EncoderDate(annee, mois, jour);
}

} // namespace

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         const QString& AFichier)
    : FZone(AZone)
{
  int32_t annee, mois, jour;
  TMethodesCalendrier::DecoderDate(ADateDepartPourCalcul, annee, mois, jour);
  FAnneePourCalcul = annee;
  const int32_t depart = TMethodesCalendrier::Jour(ADateDepartPourCalcul);
  if (ZoneAnneeCivile()) {
    const int32_t versSuivante = std::abs(TMethodesCalendrier::Jour(Date(annee + 1, 1, 1)) - depart);
    const int32_t versCourante = std::abs(depart - TMethodesCalendrier::Jour(Date(annee, 1, 1)));
    if (versSuivante < versCourante) ++FAnneePourCalcul;
  } else if (ADateLimitePourCalcul.Valeur > 0 && ADateLimitePourCalcul <= Date(annee, 8, 1)) {
    --FAnneePourCalcul;
  }
  LireVacances(AFichier.isEmpty() ? FichierParDefaut() : AFichier);
}

bool TRecuperateurDatesAnneeScolaireZone::ZoneAnneeCivile() const
{
  return FZone == TypeZoneDeVacances::ZoneCaledonie || FZone == TypeZoneDeVacances::ZoneWallisFutuna;
}

QString TRecuperateurDatesAnneeScolaireZone::FichierParDefaut()
{
  return TChangementDeLangue::DossierProgramme() + QStringLiteral("/vacances.xml");
}

void TRecuperateurDatesAnneeScolaireZone::LireVacances(const QString& fichier)
{
  FVacances.clear();
  if (FZone == TypeZoneDeVacances::ZoneNulle) return;
  QFile f(fichier);
  if (!QFileInfo(fichier).isFile() || !f.open(QIODevice::ReadOnly)) return;
  const QString nom = QFileInfo(fichier).fileName();
  // One byte past the limit tells a file of exactly the limit from a larger one.
  const QByteArray contenu = f.read(TailleMaximale + 1);
  if (contenu.size() > TailleMaximale)
    throw EFichierVacancesIncorrect(Format(UtilitaireBri_VacancesScolaires_RS_FichierTropGrand_SD, {nom, TailleMaximale}));
  FVacances = LirePeriodes(contenu, FZone, FAnneePourCalcul, nom);
}

TypeTableauVacancesScolaires TRecuperateurDatesAnneeScolaireZone::LirePeriodes(const QByteArray& contenu,
                                                                               TypeZoneDeVacances zone, int32_t annee,
                                                                               const QString& nomFichier)
{
  if (zone == TypeZoneDeVacances::ZoneNulle) return {};
  if (contenu.size() > TailleMaximale)
    throw EFichierVacancesIncorrect(
        Format(UtilitaireBri_VacancesScolaires_RS_FichierTropGrand_SD, {nomFichier, TailleMaximale}));
  platform::DocumentXml document;
  QString erreur;
  if (!document.Charger(contenu, &erreur))
    throw EFichierVacancesIncorrect(Format(UtilitaireBri_VacancesScolaires_RS_FichierIncorrect_SS, {nomFichier, erreur}));
  // The label comes from our own table, never from outside.
  const QString chemin =
      QStringLiteral("//calendrier/zone[@libelle=\"") + LibelleZoneDeVacances(zone) + QStringLiteral("\"]/vacances");
  const int32_t Y = annee;
  TypeTableauVacancesScolaires periodes;
  bool anneeCivile = false;
  bool premier = true;
  for (const platform::NoeudXml& noeud : document.Racine().Selectionner(chemin)) {
    QString texte;
    noeud.LireAttribut(QStringLiteral("fin"), texte);
    const TypeDateLue fin = LireDate(texte, nomFichier);
    if (premier) anneeCivile = fin.Mois < 7;
    premier = false;
    const bool tropTot = anneeCivile ? fin.Annee < Y - 1 || (fin.Annee == Y - 1 && fin.Mois < 12)
                                     : fin.Annee < Y || (fin.Annee == Y && fin.Mois < 8);
    if (tropTot) continue;
    texte.clear();
    noeud.LireAttribut(QStringLiteral("debut"), texte);
    const TypeDateLue debut = LireDate(texte, nomFichier);
    const bool tropTard = anneeCivile ? debut.Annee > Y + 1 || (debut.Annee == Y + 1 && debut.Mois > 1)
                                      : debut.Annee > Y + 1 || (debut.Annee == Y + 1 && debut.Mois > 8);
    if (tropTard) break;
    TypePlageVacances plage{Date(debut.Annee, debut.Mois, debut.Jour), Date(fin.Annee, fin.Mois, fin.Jour)};
    if (anneeCivile) {
      if (debut.Annee == Y - 1 && debut.Mois < 12) plage.DateDebut = Date(Y - 1, 12, 1);
      if (fin.Annee == Y + 1 && fin.Mois > 1) plage.DateFin = Date(Y + 1, 1, 31);
    } else {
      if (debut.Annee == Y && debut.Mois < 8) plage.DateDebut = Date(Y, 7, 31);
      if (fin.Annee == Y + 1 && fin.Mois > 8) plage.DateFin = Date(Y + 1, 8, 31);
    }
    periodes.push_back(plage);
  }
  if (periodes.size() <= 2) periodes.clear();
  return periodes;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const
{
  if (FVacances.empty()) return {};
  const TDateTime reference = ZoneAnneeCivile() ? Date(FAnneePourCalcul, 1, 1) : Date(FAnneePourCalcul, 8, 1);
  TDateTime r;
  for (const TypePlageVacances& p : FVacances)
    if (p.DateDebut < reference && p.DateFin > reference) r = p.DateFin;
  return r;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const
{
  if (FVacances.empty()) return {};
  const TDateTime reference =
      ZoneAnneeCivile() ? Date(FAnneePourCalcul, 12, 31) : Date(FAnneePourCalcul + 1, 7, 31);
  TDateTime r;
  for (const TypePlageVacances& p : FVacances)
    if (p.DateDebut < reference && p.DateFin > reference) r = p.DateDebut;
  return r;
}

void TRecuperateurDatesAnneeScolaireZone::DatesAnneeScolaireParDefaut(TDateTime& APremiere, TDateTime& ADerniere,
                                                                      bool& ATrouve)
{
  int32_t annee, mois, jour;
  TMethodesCalendrier::DecoderDate(Maintenant(), annee, mois, jour);
  APremiere = Date(annee, 9, 1);
  ADerniere = TDateTime(APremiere.Valeur + 363);
  ATrouve = false;
  if (PaysDistribution != TypeInfoBasePaysDistribution::IBP_FRANCE) return;
  const TRecuperateurDatesAnneeScolaireZone vacances(TypeZoneDeVacances::ZoneA, ADerniere, APremiere);
  if (!vacances.LesVacancesScolairesSontDefinies()) return;
  // Periods that straddle neither reference date give no year.
  const TDateTime debut = vacances.GetDateDebutAnneeScolaire();
  const TDateTime fin = vacances.GetDateFinAnneeScolaire();
  if (debut.Valeur == 0 || fin.Valeur == 0) return;
  APremiere = debut;
  ADerniere = fin;
  ATrouve = true;
}

} // namespace kol
