#pragma once
// The server's users: read from a file of "login:password" lines, or generated at start with random passwords
// (shown once by the program). No account is built in.
#include "core/object/Ressources.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol::serveur {

KOL_RS_DECLARER(UtilisateursServeur_RS_FichierIllisible_S);
KOL_RS_DECLARER(UtilisateursServeur_RS_LigneIncorrecte_DS);
KOL_RS_DECLARER(UtilisateursServeur_RS_LoginEnDouble_S);
KOL_RS_DECLARER(UtilisateursServeur_RS_AucunUtilisateur_S);

struct TUtilisateurServeur {
  uint32_t Ident = 0; // 1, 2, 3 ... in file order; none for a person, who connects under the guest account
  // The login mode the account answers to (ML_*): 0 for the users of the users base.
  uint8_t Genre = 0;
  // A person's ident in the school base (teacher or staff member); 0 for the users of the users base.
  uint32_t IdentEtendu = 0;
  // As the client's blocks hold them: the login trimmed and upper-cased, the password upper-cased.
  QString Login;
  QString MotDePasse;
  // The extended credentials of a single sign-on; empty for local accounts.
  QString LoginEtendu;
  QString MotDePasseEtendu;
};

// Characters a client's password block carries.
constexpr int32_t LongueurMaxMotDePasse = cLongueurMaxMotDePasse;

class TUtilisateursServeur {
public:
  // One "login:password" per line; blank lines and lines starting with '#' are skipped. The password is everything
  // after the first ':'. Raises Exception on an unreadable file, a malformed line, a login given twice (case
  // ignored) or a file without users.
  static TUtilisateursServeur DepuisTexte(const QString& texte, const QString& nomFichier = QString());
  static TUtilisateursServeur DepuisFichier(const QString& chemin);
  // The logins given, each with a fresh password of 16 characters drawn from the random source.
  static TUtilisateursServeur Generer(const QStringList& logins);

  void Ajouter(const QString& login, const QString& motDePasse);
  const std::vector<TUtilisateurServeur>& Liste() const { return FListe; }
  // A teacher (mode 1) or a school-life staff member (mode 2): connects under the guest account "INV" with an empty
  // password, its own login and password travelling as the person's. Raises on another mode, on a login given twice
  // for that mode or on a password too long.
  void AjouterPersonne(uint8_t aMode, const QString& login, const QString& motDePasse, uint32_t aIdentEtendu);
  const std::vector<TUtilisateurServeur>& Personnes() const { return FPersonnes; }
  // Compared as login blocks compare them (trimmed, case ignored); none when unknown.
  const TUtilisateurServeur* ParLogin(const QString& login) const;
  const TUtilisateurServeur* ParIdent(uint32_t ident) const;

private:
  std::vector<TUtilisateurServeur> FListe;
  std::vector<TUtilisateurServeur> FPersonnes;
};

// The account persons connect under.
inline constexpr char16_t cLoginInvite[] = u"INV";

// A password of n characters among letters and digits (no look-alikes), unbiased.
QString MotDePasseAleatoire(int n);

} // namespace kol::serveur
