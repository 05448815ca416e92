#include "server/serveur/UtilisateursServeur.h"
#include "core/object/Exception.h"
#include "core/object/Sources.h"
#include "core/object/Format.h"
#include "core/values/Comparateurs.h"
#include "net/platform/Type_LoginCrypte.h"
#include <QFile>
#include <QStringList>

namespace kol::serveur {

KOL_RS(UtilisateursServeur_RS_FichierIllisible_S, u"Impossible de lire le fichier des utilisateurs \"%s\"");
KOL_RS(UtilisateursServeur_RS_LigneIncorrecte_DS,
       u"Ligne %d du fichier des utilisateurs \"%s\" : \"login:mot de passe\" attendu");
KOL_RS(UtilisateursServeur_RS_LoginEnDouble_S, u"Le login \"%s\" est donné deux fois");
KOL_RS(UtilisateursServeur_RS_MotDePasseTropLong_SD,
       u"Le mot de passe de \"%s\" est trop long : %d caractères au plus");
KOL_RS(UtilisateursServeur_RS_ModePersonne_D, u"Le mode de connexion %d n'est pas celui d'une personne");
KOL_RS(UtilisateursServeur_RS_AucunUtilisateur_S, u"Le fichier des utilisateurs \"%s\" ne contient aucun utilisateur");

TUtilisateursServeur TUtilisateursServeur::DepuisTexte(const QString& texte, const QString& nomFichier)
{
  TUtilisateursServeur r;
  const QStringList lignes = texte.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    QString ligne = lignes[i];
    if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
    if (ligne.trimmed().isEmpty() || ligne.trimmed().startsWith(QLatin1Char('#'))) continue;
    const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'));
    const QString login = deuxPoints > 0 ? ligne.left(deuxPoints).trimmed() : QString();
    // A login travels in a 32-character block; a longer one could never be recognised.
    if (login.isEmpty() || login.size() > 32 || deuxPoints + 1 >= ligne.size())
      throw Exception(Format(UtilisateursServeur_RS_LigneIncorrecte_DS, {int32_t(i + 1), nomFichier}));
    r.Ajouter(login, ligne.mid(deuxPoints + 1));
  }
  if (r.FListe.empty()) throw Exception(Format(UtilisateursServeur_RS_AucunUtilisateur_S, {nomFichier}));
  return r;
}

TUtilisateursServeur TUtilisateursServeur::DepuisFichier(const QString& chemin)
{
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw Exception(Format(UtilisateursServeur_RS_FichierIllisible_S, {chemin}));
  return DepuisTexte(QString::fromUtf8(f.readAll()), chemin);
}

TUtilisateursServeur TUtilisateursServeur::Generer(const QStringList& logins)
{
  TUtilisateursServeur r;
  for (const QString& l : logins) r.Ajouter(l, MotDePasseAleatoire(LongueurMaxMotDePasse));
  return r;
}

void TUtilisateursServeur::Ajouter(const QString& login, const QString& motDePasse)
{
  if (ParLogin(login)) throw Exception(Format(UtilisateursServeur_RS_LoginEnDouble_S, {login}));
  // The client can only send what its password block holds: a longer password could never be matched.
  if (motDePasse.size() > LongueurMaxMotDePasse)
    throw Exception(Format(UtilisateursServeur_RS_MotDePasseTropLong_SD, {login, LongueurMaxMotDePasse}));
  TUtilisateurServeur u;
  u.Ident = uint32_t(FListe.size() + 1);
  // Kept as the client's blocks carry them, so that the key texts built on both sides are the same.
  u.Login = LoginNormalise(login);
  u.MotDePasse = MotDePasseNormalise(motDePasse);
  FListe.push_back(u);
}

void TUtilisateursServeur::AjouterPersonne(uint8_t aMode, const QString& login, const QString& motDePasse,
                                           uint32_t aIdentEtendu)
{
  if (aMode != 1 && aMode != 2) throw Exception(Format(UtilisateursServeur_RS_ModePersonne_D, {int32_t(aMode)}));
  const QString etendu = LoginNormalise(login);
  int32_t r = 0;
  for (const TUtilisateurServeur& p : FPersonnes)
    if (p.Genre == aMode && !ComparerTextes(p.LoginEtendu, etendu, r))
      throw Exception(Format(UtilisateursServeur_RS_LoginEnDouble_S, {login}));
  if (motDePasse.size() > LongueurMaxMotDePasse)
    throw Exception(Format(UtilisateursServeur_RS_MotDePasseTropLong_SD, {login, LongueurMaxMotDePasse}));
  TUtilisateurServeur p;
  p.Genre = aMode;
  p.IdentEtendu = aIdentEtendu;
  p.Login = LoginNormalise(QStringView(cLoginInvite));
  p.LoginEtendu = etendu;
  p.MotDePasseEtendu = MotDePasseNormalise(motDePasse);
  FPersonnes.push_back(p);
}

const TUtilisateurServeur* TUtilisateursServeur::ParLogin(const QString& login) const
{
  const QString cherche = LoginNormalise(login);
  int32_t r = 0;
  for (const TUtilisateurServeur& u : FListe)
    if (!ComparerTextes(u.Login, cherche, r)) return &u;
  return nullptr;
}

const TUtilisateurServeur* TUtilisateursServeur::ParIdent(uint32_t ident) const
{
  return ident >= 1 && ident <= FListe.size() ? &FListe[ident - 1] : nullptr;
}

QString MotDePasseAleatoire(int n)
{
  // Upper case only: the client upper-cases what is typed, so lower-case letters would add nothing.
  static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  constexpr uint32_t taille = sizeof alphabet - 1;
  // Every character equally likely from a byte.
  static_assert(256 % taille == 0);
  QString r;
  while (r.size() < n) {
    uint8_t o = 0;
    OctetsAleatoires(&o, 1);
    r += QLatin1Char(alphabet[o % taille]);
  }
  return r;
}

} // namespace kol::serveur
