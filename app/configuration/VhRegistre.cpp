#include "app/configuration/VhRegistre.h"
#include "core/object/Format.h"
#include "platform/registry/RegistreFichiers.h"

namespace kol {
KOL_RS(VhRegistre_RS_EchecOuvertureCle_SD, u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d");
KOL_RS(VhRegistre_RS_EchecCreationCle_SD, u"Échec de création de la clé de registre \"%s\". Erreur #%d");
KOL_RS(VhRegistre_RS_LectureChaineImpossible_SSD,
       u"Impossible de lire la valeur chaîne de la clé \"%s\\%s\". Erreur #%d");
KOL_RS(VhRegistre_RS_CleIntrouvable_SS, u"Key \"%s\" not found in path \"%s\"");
KOL_RS(VhRegistre_RS_ErreurLectureMultiChaine_SSDS,
       u"Erreur en lisant la valeur (multi-chaînes) de la clé \"%s/%s\". Erreur #%d : %s");
KOL_RS(VhRegistre_RS_EcritureImpossible_SS, u"RegSetValueEx failed for path \"%s\" key \"%s\"");
} // namespace kol

namespace kol::VhRegistre {

namespace {

RucheRegistre Ruche(bool utilisateur)
{
  return utilisateur ? RucheRegistre::Utilisateur : RucheRegistre::Machine;
}

// The system's text of the codes the hives answer, as the original showed it (at most 256 characters).
QString TexteErreurSysteme(int32_t code)
{
  switch (code) {
  case CodeRegistre::Introuvable: return QStringLiteral("Le fichier spécifié est introuvable.");
  case CodeRegistre::AccesRefuse: return QStringLiteral("Accès refusé.");
  case CodeRegistre::DonneesInvalides: return QStringLiteral("Les données ne sont pas valides.");
  case CodeRegistre::ErreurEcriture:
    return QStringLiteral("Le système ne peut pas écrire sur le périphérique spécifié.");
  case CodeRegistre::Parametre: return QStringLiteral("Paramètre incorrect.");
  default: return {};
  }
}

} // namespace

void TRegistre::Effacer()
{
  FWasError = false;
  FErrorMessage.clear();
}

void TRegistre::Erreur(const QString& message)
{
  FWasError = true;
  FErrorMessage = message;
}

bool TRegistre::Lire(bool utilisateur, const QString& chemin, const QString& nom, QString& valeur)
{
  Effacer();
  int32_t code = RegistreFichiers::OuvrirCle(Ruche(utilisateur), chemin, true);
  if (code != CodeRegistre::Succes) {
    Erreur(Format(VhRegistre_RS_EchecOuvertureCle_SD, {chemin, code}));
    return false;
  }
  TValeurRegistre v;
  code = RegistreFichiers::LireValeur(Ruche(utilisateur), chemin, nom, v);
  if (code == CodeRegistre::Succes && v.Type != TypeValeurRegistre::Chaine) code = CodeRegistre::DonneesInvalides;
  // The value travels without its terminator; a longer one does not fit the buffer.
  if (code == CodeRegistre::Succes && v.Chaine.size() * 2 > TailleMaxLectureChaine) code = 234; // more data
  if (code != CodeRegistre::Succes) {
    Erreur(Format(VhRegistre_RS_LectureChaineImpossible_SSD, {chemin, nom, code}));
    return false;
  }
  valeur = v.Chaine;
  return true;
}

bool TRegistre::LireEntier(bool utilisateur, const QString& nom, int32_t& valeur)
{
  Effacer();
  const int32_t code = RegistreFichiers::OuvrirCle(Ruche(utilisateur), FPath, true);
  if (code != CodeRegistre::Succes) {
    Erreur(Format(VhRegistre_RS_EchecOuvertureCle_SD, {FPath, code}));
    return false;
  }
  TValeurRegistre v;
  if (RegistreFichiers::LireValeur(Ruche(utilisateur), FPath, nom, v) != CodeRegistre::Succes ||
      v.Type != TypeValeurRegistre::Entier) {
    Erreur(Format(VhRegistre_RS_CleIntrouvable_SS, {nom, FPath}));
    return false;
  }
  valeur = int32_t(v.Entier);
  return true;
}

bool TRegistre::LireMulti(bool utilisateur, const QString& nom, QStringList& liste)
{
  Effacer();
  int32_t code = RegistreFichiers::OuvrirCle(Ruche(utilisateur), FPath, true);
  if (code != CodeRegistre::Succes) {
    Erreur(Format(VhRegistre_RS_EchecOuvertureCle_SD, {FPath, code}));
    return false;
  }
  TValeurRegistre v;
  code = RegistreFichiers::LireValeur(Ruche(utilisateur), FPath, nom, v);
  if (code == CodeRegistre::Succes && v.Type != TypeValeurRegistre::MultiChaine) code = CodeRegistre::DonneesInvalides;
  if (code != CodeRegistre::Succes) {
    Erreur(Format(VhRegistre_RS_ErreurLectureMultiChaine_SSDS, {FPath, nom, code, TexteErreurSysteme(code)}));
    return false;
  }
  liste.clear();
  for (const QString& s : v.Multi)
    if (!s.isEmpty()) liste.append(s);
  return true;
}

void TRegistre::Ecrire(bool utilisateur, const QString& chemin, const QString& nom, const TValeurRegistre& valeur)
{
  Effacer();
  const int32_t code = RegistreFichiers::CreerCle(Ruche(utilisateur), chemin);
  if (code != CodeRegistre::Succes) {
    Erreur(Format(VhRegistre_RS_EchecCreationCle_SD, {chemin, code}));
    return;
  }
  if (RegistreFichiers::EcrireValeur(Ruche(utilisateur), chemin, nom, valeur) != CodeRegistre::Succes)
    Erreur(Format(VhRegistre_RS_EcritureImpossible_SS, {chemin, nom}));
}

void TRegistre::Detruire(bool utilisateur, const QString& chemin, const QString& nom)
{
  Effacer();
  int32_t code = RegistreFichiers::OuvrirCle(Ruche(utilisateur), chemin, true);
  if (code != CodeRegistre::Succes) {
    Erreur(Format(VhRegistre_RS_EchecOuvertureCle_SD, {chemin, code}));
    return;
  }
  const QString cle = RegistreFichiers::NormaliserChemin(chemin) + u'\\' + nom;
  QStringList sousCles;
  code = RegistreFichiers::SousCles(Ruche(utilisateur), cle, sousCles);
  // The system deletes only a key without sub-keys.
  if (code == CodeRegistre::Succes && !sousCles.isEmpty()) code = CodeRegistre::AccesRefuse;
  if (code == CodeRegistre::Succes) code = RegistreFichiers::SupprimerCle(Ruche(utilisateur), cle);
  if (code != CodeRegistre::Succes) Erreur(Format(VhRegistre_RS_EchecOuvertureCle_SD, {cle, code}));
}

void TRegistre::LireMachineClef(const QString& chemin, const QString& nom, QString& valeur, TypeRegistreAlternatif)
{
  if (!Lire(false, chemin, nom, valeur)) valeur.clear();
}

void TRegistre::LireUserClef(const QString& chemin, const QString& nom, QString& valeur, TypeRegistreAlternatif)
{
  if (!Lire(true, chemin, nom, valeur)) valeur.clear();
}

void TRegistre::LireMachineClefStr(const QString& nom, const QString& defaut, QString& valeur, TypeRegistreAlternatif)
{
  if (!Lire(false, FPath, nom, valeur)) valeur = defaut;
}

void TRegistre::LireUserClefStr(const QString& nom, const QString& defaut, QString& valeur, TypeRegistreAlternatif)
{
  if (!Lire(true, FPath, nom, valeur)) valeur = defaut;
}

int32_t TRegistre::LireMachineClefInt(const QString& nom, int32_t defaut, TypeRegistreAlternatif)
{
  int32_t v = defaut;
  return LireEntier(false, nom, v) ? v : defaut;
}

int32_t TRegistre::LireUserClefInt(const QString& nom, int32_t defaut, TypeRegistreAlternatif)
{
  int32_t v = defaut;
  return LireEntier(true, nom, v) ? v : defaut;
}

QStringList& TRegistre::LireMachineClefMultiStr(const QString& nom, QStringList& liste, TypeRegistreAlternatif)
{
  LireMulti(false, nom, liste);
  return liste;
}

QStringList& TRegistre::LireUserClefMultiStr(const QString& nom, QStringList& liste, TypeRegistreAlternatif)
{
  LireMulti(true, nom, liste);
  return liste;
}

void TRegistre::EcrireMachineClef(const QString& chemin, const QString& nom, const QString& valeur,
                                  TypeRegistreAlternatif)
{
  Ecrire(false, chemin, nom, TValeurRegistre::DeChaine(valeur.left(LongueurMaxEcritureChaine)));
}

void TRegistre::EcrireUserClef(const QString& chemin, const QString& nom, const QString& valeur, TypeRegistreAlternatif)
{
  Ecrire(true, chemin, nom, TValeurRegistre::DeChaine(valeur.left(LongueurMaxEcritureChaine)));
}

void TRegistre::EcrireMachineClefStr(const QString& nom, const QString& valeur, TypeRegistreAlternatif vue)
{
  EcrireMachineClef(FPath, nom, valeur, vue);
}

void TRegistre::EcrireUserClefStr(const QString& nom, const QString& valeur, TypeRegistreAlternatif vue)
{
  EcrireUserClef(FPath, nom, valeur, vue);
}

void TRegistre::EcrireMachineClefInt(const QString& nom, int32_t valeur, TypeRegistreAlternatif)
{
  Ecrire(false, FPath, nom, TValeurRegistre::DEntier(uint32_t(valeur)));
}

void TRegistre::EcrireUserClefInt(const QString& nom, int32_t valeur, TypeRegistreAlternatif)
{
  Ecrire(true, FPath, nom, TValeurRegistre::DEntier(uint32_t(valeur)));
}

void TRegistre::EcrireMachineClefMultiStr(const QString& nom, const QStringList& liste, TypeRegistreAlternatif)
{
  Ecrire(false, FPath, nom, TValeurRegistre::DeMulti(liste));
}

void TRegistre::EcrireUserClefMultiStr(const QString& nom, const QStringList& liste, TypeRegistreAlternatif)
{
  Ecrire(true, FPath, nom, TValeurRegistre::DeMulti(liste));
}

void TRegistre::DetruireMachineClef(const QString& nom, TypeRegistreAlternatif)
{
  Detruire(false, FPath, nom);
}
void TRegistre::DetruireUserClef(const QString& nom, TypeRegistreAlternatif)
{
  Detruire(true, FPath, nom);
}
void TRegistre::DetruireMachineClef(const QString& chemin, const QString& nom, TypeRegistreAlternatif)
{
  Detruire(false, chemin, nom);
}
void TRegistre::DetruireUserClef(const QString& chemin, const QString& nom, TypeRegistreAlternatif)
{
  Detruire(true, chemin, nom);
}

void TRegistre::LireClefsStr(const QString& nom, const QString& defaut, TypeOrdreLectureClefs ordre, QString& valeur)
{
  QString premier;
  switch (ordre) {
  case TypeOrdreLectureClefs::OLC_MachineUser:
    LireMachineClefStr(nom, defaut, premier);
    LireUserClefStr(nom, premier, valeur);
    return;
  case TypeOrdreLectureClefs::OLC_UserMachine:
    LireUserClefStr(nom, defaut, premier);
    LireMachineClefStr(nom, premier, valeur);
    return;
  }
  valeur = defaut;
}

int32_t TRegistre::LireClefsInt(const QString& nom, int32_t defaut, TypeOrdreLectureClefs ordre)
{
  switch (ordre) {
  case TypeOrdreLectureClefs::OLC_MachineUser: return LireUserClefInt(nom, LireMachineClefInt(nom, defaut));
  case TypeOrdreLectureClefs::OLC_UserMachine: return LireMachineClefInt(nom, LireUserClefInt(nom, defaut));
  }
  return defaut;
}

QStringList TRegistre::LireClefsMultiStr(const QString& nom, const QStringList& defaut, TypeOrdreLectureClefs ordre)
{
  QStringList r = defaut;
  switch (ordre) {
  case TypeOrdreLectureClefs::OLC_MachineUser:
    LireMachineClefMultiStr(nom, r);
    LireUserClefMultiStr(nom, r);
    break;
  case TypeOrdreLectureClefs::OLC_UserMachine:
    LireUserClefMultiStr(nom, r);
    LireMachineClefMultiStr(nom, r);
    break;
  }
  return r;
}

void TRegistre::EcrireClefsStr(const QString& nom, const QString& valeur)
{
  EcrireUserClefStr(nom, valeur);
  EcrireMachineClefStr(nom, valeur);
}

void TRegistre::EcrireClefsInt(const QString& nom, int32_t valeur)
{
  EcrireUserClefInt(nom, valeur);
  EcrireMachineClefInt(nom, valeur);
}

void TRegistre::EcrireClefsMultiStr(const QString& nom, const QStringList& valeur)
{
  EcrireUserClefMultiStr(nom, valeur);
  EcrireMachineClefMultiStr(nom, valeur);
}

void TRegistre::DetruireClefs(const QString& nom)
{
  DetruireUserClef(nom);
  DetruireMachineClef(nom);
}

} // namespace kol::VhRegistre
