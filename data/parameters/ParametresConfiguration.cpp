#include "data/parameters/ParametresConfiguration.h"
#include "core/object/Format.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresAnnee.h"

namespace kol {

KOL_RS(ParametresBri_Configuration_RS_WinFichiCommentaireFichier,
       u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.");

using namespace parametres;

namespace {

enum : int32_t {
  cGestionParEleves = 0,
  cGenreAffichageEtRangRessourceEleve = 1,
  cAffichageRessourceEleve = 2,
  cRangRessourceEleve = 3,
  cAfficherSequences = 4,
  cDisciplineProfesseurAffichee = 5,
  cCommentaireBase = 6,
  cFichierRacineHTML = 7,
  cSemainesCloturees = 8,
  cNomFichierDOS = 9,
  cCompresserFichierDeNotes = 10,
  cGestionFilieres = 11,
  cSuspensionImport = 12,
  cNumeroCourrier = 13,
  cGestionEntrepriseActive = 14,
  cGestionENTActive = 15,
  cGestionAppelsNonFaits = 16,
  cActivationGestionDemiPension = 17,
  cParametresServiceParDefaut = 18,
  cDeconnexionAutomatique = 19,
  cTailleMaxDocJointEtablissement = 20,
  cVerrouillerCDTVises = 21,
  cSemainesCalendaires = 22,
  cGestionB2I = 23,
  cGestionECTS = 24,
  cMiseAJourBrevet = 25,
};

const QString FILIERE = QStringLiteral("FILIERE");
const QString DECONNEXION = QStringLiteral("DECONNEXION");
const QString TAILLEMAXDOCJOINTETABLISSEMENT = QStringLiteral("TAILLEMAXDOCJOINTETABLISSEMENT");
const QString SEMAINESCALENDAIRES = QStringLiteral("SEMAINESCALENDAIRES");

const QString cCleGenreAffichage = QStringLiteral("GA");
const QString cCleRang = QStringLiteral("RS");
const QString cCleClotureAuto = QStringLiteral("ClotureAuto");
const QString cCleDomaineVerrou = QStringLiteral("DomaineVerrou");
const QString cCleDateFin = QStringLiteral("DFSI");
const QString cCleDemiPensionMidi = QStringLiteral("ADPM");
const QString cCleDemiPensionSoir = QStringLiteral("ADPS");
const QString cCleDeconnexion = QStringLiteral("DECO");
const QString cCleDelai = QStringLiteral("DELAI");

QString CleCreneau(const char* format, int32_t numero)
{
  return Format(QString::fromLatin1(format), {numero});
}

// The members of the service defaults, in the order they are compared and sent.
struct TypeCleService {
  const char* Cle;
  bool TypeParametresServiceParDefaut::*Membre;
};
using S = TypeParametresServiceParDefaut;
const TypeCleService cClesService[] = {
    {"ASS", &S::AvecSousServices},
    {"AMSS", &S::AvecMoyennesSousServices},
    {"AMM", &S::AvecMoyenneMatiere},
    {"APSS", &S::AppreciationParSousService},
    {"PR", &S::ProfResponsable},
    {"APSSS", &S::AfficherProfServiceSansSousServices},
    {"APSME", &S::AfficherProfServiceMonoEnseignant},
    {"TPLR", &S::ToutProfSurLigneResponsable},
    {"PSM", &S::ProfSousMatiere},
    {"MSS", &S::MatiereSousService},
    {"MPSML", &S::MatiereProfSurMemeLigne},
};

// The domain as a domain can hold it: weeks 1 to 52.
TypeDomaine Semaines(const TypeDomaine& d)
{
  return TypeDomaine::DepuisSemaines(d.Semaines());
}

} // namespace

TParametresConfiguration::TParametresConfiguration(TParametresAnnee* AAnnee) : FAnnee(AAnnee)
{
  InitialiserValeursParDefaut();
}

void TParametresConfiguration::InitialiserValeursParDefaut()
{
  FGestionParEleves = false;
  FAffichageRessourceEleve = TypeGenreAffichageRessourceEleve::greElevesDeClasse;
  FRangRessourceEleve = 0;
  FAfficherSequences = false;
  FDisciplineProfesseurAffichee = false;
  FCommentaireBase = ChargerChaineRessource(ParametresBri_Configuration_RS_WinFichiCommentaireFichier);
  FFichierRacineHTML.clear();
  InitialiserSemainesCloturees(FSemainesCloturees);
  FNomFichierDOS = false;
  FCompresserFichierDeNotes = true;
  FGestionFilieres = true;
  FSuspensionImport.DateFinSuspensionImport = TDateTime(0);
  // 08:00 to 12:00 and 14:00 to 18:00, as exact fractions of a day
  FSuspensionImport.CreneauxSuspensionImport = {
      TypeCreneauSuspensionImport{false, TDateTime(1.0 / 3), TDateTime(0.5)},
      TypeCreneauSuspensionImport{false, TDateTime(7.0 / 12), TDateTime(0.75)}};
  FNumeroCourrier = 0;
  FGestionEntrepriseActive = true;
  FGestionENTActive = false;
  FGestionAppelsNonFaits = true;
  FActivationGestionDemiPension = {true, false};
  FParametresServiceParDefaut = TypeParametresServiceParDefaut();
  FDeconnexionAutomatique = TypeDeconnexionAutomatique();
  FTailleMaxDocJointEtablissement = 10240;
  FVerrouillerCDTVises = false;
  FSemainesCalendaires = false;
  FGestionB2I = false;
  FGestionECTS = false;
  FMiseAJourBrevet = false;
}

void TParametresConfiguration::Notifier(void* adresse, const QString& nom)
{
  if (Publisher()) Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, adresse, nom);
}

void TParametresConfiguration::ModifierGestionParEleves(bool valeur)
{
  ChangerSansNom(*this, cGestionParEleves, FGestionParEleves, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve genre,
                                                                          int32_t rang)
{
  TTableauParametres valeurs;
  if (genre != FAffichageRessourceEleve) valeurs.push_back(ParametreCardinal(cCleGenreAffichage, uint32_t(genre)));
  if (rang != FRangRessourceEleve) valeurs.push_back(ParametreInteger(cCleRang, rang));
  if (valeurs.empty()) return;
  PreparerModification();
  FAffichageRessourceEleve = genre;
  FRangRessourceEleve = rang;
  Envoyer(*this, cGenreAffichageEtRangRessourceEleve, valeurs);
}

void TParametresConfiguration::ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve valeur)
{
  ChangerSansNom(*this, cAffichageRessourceEleve, FAffichageRessourceEleve, valeur, &ParametreCardinal);
}

void TParametresConfiguration::ModifierRangRessourceEleve(int32_t valeur)
{
  ChangerSansNom(*this, cRangRessourceEleve, FRangRessourceEleve, valeur, &ParametreInteger);
}

void TParametresConfiguration::ModifierAfficherSequences(bool valeur)
{
  ChangerSansNom(*this, cAfficherSequences, FAfficherSequences, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierDisciplineProfesseurAffichee(bool valeur)
{
  ChangerSansNom(*this, cDisciplineProfesseurAffichee, FDisciplineProfesseurAffichee, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierCommentaireBase(const QString& valeur)
{
  ChangerSansNom(*this, cCommentaireBase, FCommentaireBase, valeur, &ParametreString);
}

void TParametresConfiguration::ModifierFichierRacineHTML(const QString& valeur)
{
  ChangerSansNom(*this, cFichierRacineHTML, FFichierRacineHTML, valeur, &ParametreString);
}

void TParametresConfiguration::ModifierSemainesCloturees(const TypeSemainesCloturees& valeur)
{
  const TypeSemainesCloturees nouvelles{Semaines(valeur.Domaine), valeur.Automatique};
  TTableauParametres valeurs;
  if (nouvelles.Automatique != FSemainesCloturees.Automatique)
    valeurs.push_back(ParametreBooleen(cCleClotureAuto, nouvelles.Automatique));
  if (!(nouvelles.Domaine == FSemainesCloturees.Domaine))
    valeurs.push_back(ParametreDomaine(cCleDomaineVerrou, nouvelles.Domaine));
  ChangerModifiees(*this, cSemainesCloturees, FSemainesCloturees, nouvelles, valeurs);
}

void TParametresConfiguration::ModifierNomFichierDOS(bool valeur)
{
  ChangerSansNom(*this, cNomFichierDOS, FNomFichierDOS, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierCompresserFichierDeNotes(bool valeur)
{
  ChangerSansNom(*this, cCompresserFichierDeNotes, FCompresserFichierDeNotes, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierGestionFilieres(bool valeur)
{
  if (valeur == FGestionFilieres) return;
  ChangerSansNom(*this, cGestionFilieres, FGestionFilieres, valeur, &ParametreBooleen);
  Notifier(&FGestionFilieres, FILIERE);
}

void TParametresConfiguration::ModifierSuspensionImport(const TypeSuspensionImport& valeur)
{
  TTableauParametres valeurs;
  if (valeur.DateFinSuspensionImport != FSuspensionImport.DateFinSuspensionImport)
    valeurs.push_back(ParametreDateTime(cCleDateFin, valeur.DateFinSuspensionImport));
  for (int32_t i = 0; i < 2; ++i) {
    const TypeCreneauSuspensionImport& ancien = FSuspensionImport.CreneauxSuspensionImport[std::size_t(i)];
    const TypeCreneauSuspensionImport& nouveau = valeur.CreneauxSuspensionImport[std::size_t(i)];
    if (nouveau.Active != ancien.Active) valeurs.push_back(ParametreBooleen(CleCreneau("SA%d", i + 1), nouveau.Active));
    if (nouveau.HeureDebut != ancien.HeureDebut)
      valeurs.push_back(ParametreDateTime(CleCreneau("SD%d", i + 1), nouveau.HeureDebut));
    if (nouveau.HeureFin != ancien.HeureFin)
      valeurs.push_back(ParametreDateTime(CleCreneau("SF%d", i + 1), nouveau.HeureFin));
  }
  ChangerModifiees(*this, cSuspensionImport, FSuspensionImport, valeur, valeurs);
}

void TParametresConfiguration::ModifierNumeroCourrier(uint32_t valeur)
{
  ChangerSansNom(*this, cNumeroCourrier, FNumeroCourrier, valeur, &ParametreCardinal);
}

void TParametresConfiguration::ModifierGestionEntrepriseActive(bool valeur)
{
  ChangerSansNom(*this, cGestionEntrepriseActive, FGestionEntrepriseActive, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierGestionENTActive(bool valeur)
{
  ChangerSansNom(*this, cGestionENTActive, FGestionENTActive, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierGestionAppelsNonFaits(bool valeur)
{
  ChangerSansNom(*this, cGestionAppelsNonFaits, FGestionAppelsNonFaits, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierActivationGestionDemiPension(const TypeActivationGestionDemiPension& valeur)
{
  TTableauParametres valeurs;
  if (valeur[0] != FActivationGestionDemiPension[0])
    valeurs.push_back(ParametreBooleen(cCleDemiPensionMidi, valeur[0]));
  if (valeur[1] != FActivationGestionDemiPension[1])
    valeurs.push_back(ParametreBooleen(cCleDemiPensionSoir, valeur[1]));
  ChangerModifiees(*this, cActivationGestionDemiPension, FActivationGestionDemiPension, valeur, valeurs);
}

void TParametresConfiguration::ModifierParametresServiceParDefaut(const TypeParametresServiceParDefaut& valeur)
{
  TTableauParametres valeurs;
  for (const TypeCleService& c : cClesService)
    if (valeur.*c.Membre != FParametresServiceParDefaut.*c.Membre)
      valeurs.push_back(ParametreBooleen(QString::fromLatin1(c.Cle), valeur.*c.Membre));
  ChangerModifiees(*this, cParametresServiceParDefaut, FParametresServiceParDefaut, valeur, valeurs);
}

void TParametresConfiguration::ModifierDeconnexionAutomatique(const TypeDeconnexionAutomatique& valeur)
{
  TTableauParametres valeurs;
  if (valeur.ActivationDeconnexionAutomatique != FDeconnexionAutomatique.ActivationDeconnexionAutomatique)
    valeurs.push_back(ParametreBooleen(cCleDeconnexion, valeur.ActivationDeconnexionAutomatique));
  if (valeur.DelaiDeconnexionAutomatique != FDeconnexionAutomatique.DelaiDeconnexionAutomatique)
    valeurs.push_back(ParametreCardinal(cCleDelai, valeur.DelaiDeconnexionAutomatique));
  if (valeurs.empty()) return;
  ChangerModifiees(*this, cDeconnexionAutomatique, FDeconnexionAutomatique, valeur, valeurs);
  Notifier(&FDeconnexionAutomatique, DECONNEXION);
}

void TParametresConfiguration::ModifierTailleMaxDocJointEtablissement(int32_t valeur)
{
  if (valeur == FTailleMaxDocJointEtablissement) return;
  ChangerSansNom(*this, cTailleMaxDocJointEtablissement, FTailleMaxDocJointEtablissement, valeur, &ParametreInteger);
  Notifier(&FTailleMaxDocJointEtablissement, TAILLEMAXDOCJOINTETABLISSEMENT);
}

void TParametresConfiguration::ModifierVerrouillerCDTVises(bool valeur)
{
  ChangerSansNom(*this, cVerrouillerCDTVises, FVerrouillerCDTVises, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierSemainesCalendaires(bool valeur)
{
  if (valeur == FSemainesCalendaires) return;
  ChangerSansNom(*this, cSemainesCalendaires, FSemainesCalendaires, valeur, &ParametreBooleen);
  Notifier(&FSemainesCalendaires, SEMAINESCALENDAIRES);
}

void TParametresConfiguration::ModifierGestionB2I(bool valeur)
{
  ChangerSansNom(*this, cGestionB2I, FGestionB2I, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierGestionECTS(bool valeur)
{
  ChangerSansNom(*this, cGestionECTS, FGestionECTS, valeur, &ParametreBooleen);
}

void TParametresConfiguration::ModifierMiseAJourBrevet(bool valeur)
{
  ChangerSansNom(*this, cMiseAJourBrevet, FMiseAJourBrevet, valeur, &ParametreBooleen);
}

void TParametresConfiguration::IncrementerNumeroCourrier()
{
  ModifierNumeroCourrier(FNumeroCourrier + 1);
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique()
{
  if (!FSemainesCloturees.Automatique || !FAnnee) return;
  TypeDomaine ecoulees;
  SemainesEcoulees(ecoulees, FAnnee->DerniereDate(), FAnnee->PremiereDate(), FAnnee->PremiereDate());
  ModifierSemainesCloturees({FSemainesCloturees.Domaine + ecoulees, true});
}

bool TParametresConfiguration::DemiPensionActivePour(TypeGenreRepasEleve repas) const
{
  const auto i = std::size_t(repas);
  return i < FActivationGestionDemiPension.size() && FActivationGestionDemiPension[i];
}

void TParametresConfiguration::ModifierActivationParGenreRepas(bool valeur, TypeGenreRepasEleve repas)
{
  const auto i = std::size_t(repas);
  if (i >= FActivationGestionDemiPension.size()) return;
  TypeActivationGestionDemiPension activation = FActivationGestionDemiPension;
  activation[i] = valeur;
  ModifierActivationGestionDemiPension(activation);
}

const TypeCreneauSuspensionImport& TParametresConfiguration::CreneauSuspensionImport(int32_t numero) const
{
  VerifierIndice(*this, "numero", numero, 1, 2);
  return FSuspensionImport.CreneauxSuspensionImport[std::size_t(numero - 1)];
}

void TParametresConfiguration::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  constexpr uint32_t genreMax = NombreValeurs<TypeGenreAffichageRessourceEleve> - 1;
  switch (code) {
  case cGestionParEleves: ModifierGestionParEleves(m.Booleen({})); break;
  case cGenreAffichageEtRangRessourceEleve: {
    uint32_t genre = uint32_t(FAffichageRessourceEleve);
    int32_t rang = FRangRessourceEleve;
    m.TryCardinal(cCleGenreAffichage, genre, 0, genreMax);
    m.TryInteger(cCleRang, rang);
    ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve(genre), rang);
    break;
  }
  case cAffichageRessourceEleve:
    ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve(m.Cardinal({}, 0, genreMax)));
    break;
  case cRangRessourceEleve: ModifierRangRessourceEleve(m.Integer({})); break;
  case cAfficherSequences: ModifierAfficherSequences(m.Booleen({})); break;
  case cDisciplineProfesseurAffichee: ModifierDisciplineProfesseurAffichee(m.Booleen({})); break;
  case cCommentaireBase: ModifierCommentaireBase(m.Chaine({})); break;
  case cFichierRacineHTML: ModifierFichierRacineHTML(m.Chaine({})); break;
  case cSemainesCloturees: {
    TypeSemainesCloturees s = FSemainesCloturees;
    m.TryBooleen(cCleClotureAuto, s.Automatique);
    m.TryDomaine(cCleDomaineVerrou, s.Domaine);
    ModifierSemainesCloturees(s);
    break;
  }
  case cNomFichierDOS: ModifierNomFichierDOS(m.Booleen({})); break;
  case cCompresserFichierDeNotes: ModifierCompresserFichierDeNotes(m.Booleen({})); break;
  case cGestionFilieres: ModifierGestionFilieres(m.Booleen({})); break;
  case cSuspensionImport: {
    TypeSuspensionImport s = FSuspensionImport;
    m.TryDateTime(cCleDateFin, s.DateFinSuspensionImport);
    for (int32_t i = 0; i < 2; ++i) {
      TypeCreneauSuspensionImport& c = s.CreneauxSuspensionImport[std::size_t(i)];
      m.TryBooleen(CleCreneau("SA%d", i + 1), c.Active);
      m.TryDateTime(CleCreneau("SD%d", i + 1), c.HeureDebut);
      m.TryDateTime(CleCreneau("SF%d", i + 1), c.HeureFin);
    }
    ModifierSuspensionImport(s);
    break;
  }
  case cNumeroCourrier: ModifierNumeroCourrier(m.Cardinal({})); break;
  case cGestionEntrepriseActive: ModifierGestionEntrepriseActive(m.Booleen({})); break;
  case cGestionENTActive: ModifierGestionENTActive(m.Booleen({})); break;
  case cGestionAppelsNonFaits: ModifierGestionAppelsNonFaits(m.Booleen({})); break;
  case cActivationGestionDemiPension: {
    TypeActivationGestionDemiPension a = FActivationGestionDemiPension;
    m.TryBooleen(cCleDemiPensionMidi, a[0]);
    m.TryBooleen(cCleDemiPensionSoir, a[1]);
    ModifierActivationGestionDemiPension(a);
    break;
  }
  case cParametresServiceParDefaut: {
    TypeParametresServiceParDefaut p = FParametresServiceParDefaut;
    for (const TypeCleService& c : cClesService) m.TryBooleen(QString::fromLatin1(c.Cle), p.*c.Membre);
    ModifierParametresServiceParDefaut(p);
    break;
  }
  case cDeconnexionAutomatique: {
    TypeDeconnexionAutomatique d = FDeconnexionAutomatique;
    m.TryBooleen(cCleDeconnexion, d.ActivationDeconnexionAutomatique);
    m.TryCardinal(cCleDelai, d.DelaiDeconnexionAutomatique);
    ModifierDeconnexionAutomatique(d);
    break;
  }
  case cTailleMaxDocJointEtablissement: ModifierTailleMaxDocJointEtablissement(m.Integer({})); break;
  case cVerrouillerCDTVises: ModifierVerrouillerCDTVises(m.Booleen({})); break;
  case cSemainesCalendaires: ModifierSemainesCalendaires(m.Booleen({})); break;
  case cGestionB2I: ModifierGestionB2I(m.Booleen({})); break;
  case cGestionECTS: ModifierGestionECTS(m.Booleen({})); break;
  case cMiseAJourBrevet: ModifierMiseAJourBrevet(m.Booleen({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
