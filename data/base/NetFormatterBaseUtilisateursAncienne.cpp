#include "data/base/NetFormatterBaseUtilisateursAncienne.h"
#include "core/object/Format.h"
#include "core/serial/Formatter.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/format/ChaineCourte.h"
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <vector>

namespace kol {

KOL_RS(BaseUtilisateursAncienne_RS_VersionProfilServeurInconnue, u"Version ProfilServeur inconnue");
KOL_RS(BaseUtilisateursAncienne_RS_LectureProfilsServeur,
       u"Un problème est survenu lors de la lecture des profils serveur !");
KOL_RS(BaseUtilisateursAncienne_RS_VersionUtilisateursInconnue, u"Version Utilisateurs inconnue");
KOL_RS(BaseUtilisateursAncienne_RS_LectureUtilisateurs,
       u"Un problème est survenu lors de la lecture des utilisateurs !");
KOL_RS(BaseUtilisateursAncienne_RS_VersionGroupeInconnue, u"Version groupe utilisateurs inconnue");
KOL_RS(BaseUtilisateursAncienne_RS_LectureGroupes, u"Problème de lecture des groupes utilisateurs");
KOL_RS(BaseUtilisateursAncienne_RS_LectureAffectation, u"Problème de lecture de l'affectation utilisateur");

namespace {

using A = TypeGenreAutorisation;

[[noreturn]] void FinPrematuree()
{
  throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
}

// One record: its bytes at fixed positions, little-endian.
struct TEnregistrement {
  QByteArrayView Octets;
  const uint8_t* A(int p) const { return reinterpret_cast<const uint8_t*>(Octets.data()) + p; }
  uint32_t U32(int p) const { return qFromLittleEndian<uint32_t>(A(p)); }
  uint16_t U16(int p) const { return qFromLittleEndian<uint16_t>(A(p)); }
  uint8_t Octet(int p) const { return *A(p); }
  template <int N>
  QString Ansi(int p) const
  {
    TChaineCourteAnsi<N> s;
    s.LireOctets(A(p));
    return s.VersChaine();
  }
  template <int N>
  QString Large(int p) const
  {
    TChaineCourte<N> s;
    s.LireOctets(A(p));
    return s.VersChaine();
  }
};

struct TSection {
  uint32_t Version = 0;
  uint32_t DernierIdent = 0;
  std::vector<TEnregistrement> Enregistrements;
};

struct TDescriptionSection {
  int (*Taille)(uint32_t version); // 0: unknown version
  const TChaineRessource* MessageVersion;
  uint32_t Marqueur;
  const TChaineRessource* MessageMarqueur;
};

class TLecteur {
public:
  explicit TLecteur(QByteArrayView AOctets) : FOctets(AOctets) {}
  QByteArrayView Prendre(qsizetype n)
  {
    if (n < 0 || n > FOctets.size() - FPosition) FinPrematuree();
    const QByteArrayView r = FOctets.sliced(FPosition, n);
    FPosition += n;
    return r;
  }
  uint32_t U32() { return qFromLittleEndian<uint32_t>(Prendre(4).data()); }
  qsizetype Restant() const { return FOctets.size() - FPosition; }

  TSection Section(const TDescriptionSection& ADescription, bool AVersion9En10 = false)
  {
    TSection s;
    s.Version = U32();
    if (AVersion9En10 && s.Version == 9) s.Version = 10;
    const uint32_t nombre = U32();
    s.DernierIdent = U32();
    const int taille = ADescription.Taille(s.Version);
    if (taille == 0) throw Exception(ChargerChaineRessource(*ADescription.MessageVersion));
    // the count comes from the file: nothing is reserved beyond what the stream holds
    if (qint64(nombre) * taille > Restant()) FinPrematuree();
    s.Enregistrements.reserve(nombre);
    for (uint32_t i = 0; i < nombre; ++i) s.Enregistrements.push_back({Prendre(taille)});
    if (U32() != ADescription.Marqueur) throw Exception(ChargerChaineRessource(*ADescription.MessageMarqueur));
    return s;
  }

private:
  QByteArrayView FOctets;
  qsizetype FPosition = 0;
};

int TailleProfil(uint32_t v)
{
  switch (v) {
  case 1: return 372;
  case 2: return 420;
  case 3: return 448;
  case 4: return 456;
  case 5: return 808;
  default: return 0;
  }
}
int TailleUtilisateur(uint32_t v)
{
  switch (v) {
  case 1: return 80;
  case 2:
  case 7: return 112;
  case 9: return 91;
  case 10: return 168;
  default: return 0;
  }
}
int TailleGroupe(uint32_t v)
{
  if (v >= 1 && v <= 6) return 72;
  switch (v) {
  case 7: return 76;
  case 8:
  case 9: return 75;
  case 10: return 108;
  default: return 0;
  }
}
int TailleAffectation(uint32_t)
{
  return 16;
}

const TDescriptionSection cProfils{&TailleProfil, &BaseUtilisateursAncienne_RS_VersionProfilServeurInconnue, 555,
                                   &BaseUtilisateursAncienne_RS_LectureProfilsServeur};
const TDescriptionSection cUtilisateurs{&TailleUtilisateur, &BaseUtilisateursAncienne_RS_VersionUtilisateursInconnue,
                                        666, &BaseUtilisateursAncienne_RS_LectureUtilisateurs};
const TDescriptionSection cGroupes{&TailleGroupe, &BaseUtilisateursAncienne_RS_VersionGroupeInconnue, 666,
                                   &BaseUtilisateursAncienne_RS_LectureGroupes};
const TDescriptionSection cAffectations{&TailleAffectation, nullptr, 555,
                                        &BaseUtilisateursAncienne_RS_LectureAffectation};

// Empty when the record has no ident or no name (versions 1 to 4).
bool ConvertirProfil(const TEnregistrement& e, uint32_t v, TypeProfilServeur& p)
{
  p = TypeProfilServeur{};
  p.Synchronise = true;
  p.Ident = e.U32(0);
  int adresse, iconifier;
  if (v == 5) {
    p.Nom = e.Large<32>(4);
    p.PortTcpEcoute = e.Large<30>(70);
    p.BaseAssociee = e.Large<255>(132);
    p.PosteHote = e.Large<30>(644);
    adresse = 708;
    iconifier = 806;
  } else {
    p.Nom = e.Ansi<32>(4);
    if (p.Ident == 0 || p.Nom.isEmpty()) return false;
    if (v <= 2) {
      p.PortTcpEcoute = QString::number(e.U16(38));
      p.BaseAssociee = e.Ansi<255>(40);
      p.PosteHote = e.Ansi<30>(296);
      adresse = 328;
      iconifier = v == 1 ? 368 : 418;
    } else {
      p.PortTcpEcoute = e.Ansi<30>(37);
      p.BaseAssociee = e.Ansi<255>(68);
      p.PosteHote = e.Ansi<30>(324);
      adresse = 356;
      iconifier = v == 3 ? 446 : 454;
    }
  }
  std::copy_n(e.A(adresse), p.AdresseHote.size(), p.AdresseHote.begin());
  p.Iconifier = e.Octet(iconifier) != 0;
  p.DemarrerEnService = e.Octet(iconifier + 1) != 0;
  return true;
}

TypeGenreUtilisateur GenreSelonLogin(const QString& ALogin)
{
  if (ALogin == u"SPR") return TypeGenreUtilisateur::GU_SuperUtilisateur;
  if (ALogin == u"INV") return TypeGenreUtilisateur::GU_Invite;
  if (ALogin == u"ENT") return TypeGenreUtilisateur::GU_ENT;
  if (ALogin == u"SSO") return TypeGenreUtilisateur::GU_SSO;
  return TypeGenreUtilisateur::GU_Standard;
}

void ConvertirUtilisateur(const TEnregistrement& e, uint32_t v, TypeUtilisateur& u)
{
  u = TypeUtilisateur{};
  u.Synchronise = true;
  u.AdminPotentiel = true;
  u.Ident = e.U32(0);
  QString nom, login;
  int mdp;
  if (v == 10) {
    nom = e.Large<32>(4);
    std::copy_n(e.A(70), u.LoginUtilisateur.FValeurCryptee.size(), u.LoginUtilisateur.FValeurCryptee.begin());
    std::copy_n(e.A(138), u.MotDePasse.FValeurCryptee.size(), u.MotDePasse.FValeurCryptee.begin());
    login = LireLoginCrypte(u.LoginUtilisateur);
    mdp = 166;
  } else {
    nom = e.Ansi<32>(4);
    const int ancienMdp = v == 1 ? 41 : v == 9 ? 73 : 72;
    bool garderCasse = false;
    if (v == 9) {
      ConvertirAncienLoginCrypte(u.LoginUtilisateur, QByteArrayView(e.A(37), 36));
      login = LireLoginCrypte(u.LoginUtilisateur);
    } else {
      login = e.Ansi<3>(37);
      u.LoginUtilisateur = EcrireLoginCrypte(login);
      garderCasse = login == u"ENT" || login == u"SSO";
    }
    ConvertirAncienMotDePasseCrypte(u.MotDePasse, QByteArrayView(e.A(ancienMdp), 16), garderCasse);
    mdp = v == 1 ? 57 : v == 9 ? 89 : 88;
  }
  u.MDPModifiable = e.Octet(mdp) != 0;
  u.AdminPotentiel = e.Octet(v == 1 ? 79 : v == 9 || v == 10 ? mdp + 1 : 110) != 0;
  u.NomUtilisateur = nom.isEmpty() ? login : nom;
  u.GenreUtilisateur = GenreSelonLogin(login);
}

A AutorisationLue(uint8_t AOctet, uint32_t v)
{
  if (v <= 2) return AOctet < 2 ? A::GA_Admin : AOctet == 2 ? A::GA_Modif : A::GA_Consult;
  if (v <= 8) return AOctet > 1 && AOctet != uint8_t(A::GA_Consult) ? A::GA_Modif : A(AOctet);
  // an authorisation this program does not know gives the least
  return AOctet <= uint8_t(A::GA_Consult) ? A(AOctet) : A::GA_Consult;
}

// False for a record without ident or name.
bool ConvertirGroupe(const TEnregistrement& e, uint32_t v, TypeGroupeUtilisateurs& g)
{
  g = TypeGroupeUtilisateurs{};
  g.Synchronise = true;
  g.Ident = e.U32(0);
  g.Nom = v == 10 ? e.Large<32>(4) : e.Ansi<32>(4);
  if (g.Ident == 0 || g.Nom.isEmpty()) return false;
  const int autorisations = v == 10 ? 70 : 37;
  g.Autorisations = AutorisationLue(e.Octet(autorisations), v);
  g.Droits.assign(e.A(autorisations + 1), e.A(autorisations + 33));
  if (v <= 6) {
    g.DeconnexionAuto = false;
    g.DelaiDeconnexion = 900;
  } else {
    const int deconnexion = v == 10 ? 103 : 70;
    g.DeconnexionAuto = e.Octet(deconnexion) != 0;
    g.DelaiDeconnexion = e.U32(v == 7 ? 72 : deconnexion + 1);
  }
  return true;
}

template <EnregistrementDecrit T>
void Creer(TXiClientServeur<T>& ATable, const std::vector<T>& AEnregistrements, uint32_t ADernierIdent)
{
  uint32_t compteur = ADernierIdent;
  for (const T& r : AEnregistrements)
    if (ATable.Creer(r) != 0) compteur = std::max(compteur, r.Ident);
  // later idents must not meet those read
  ATable.FixerCompteurIdent(compteur);
}

} // namespace

int32_t TNetFormatterBaseUtilisateursAncienne::LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit)
{
  version = TypeVersion::Creer({1, 0, 0});
  produit = GenreProduit();
  return 1;
}

void TNetFormatterBaseUtilisateursAncienne::LireBase(TBaseXiUtilisateurs& ABase)
{
  QIODevice* flux = Flux();
  if (!flux) FinPrematuree();
  const qint64 restant = flux->bytesAvailable();
  if (restant > cTailleMaxBaseUtilisateurs) FinPrematuree();
  const QByteArray octets = flux->read(restant);
  if (octets.size() != restant) FinPrematuree();
  LireBase(octets, ABase);
}

void TNetFormatterBaseUtilisateursAncienne::LireBase(QByteArrayView AOctets, TBaseXiUtilisateurs& ABase)
{
  TLecteur l(AOctets);
  const TSection profils = l.Section(cProfils);
  // a profiles section of version 5 tells that users and groups of version 9 are in fact of version 10
  const bool neuf = profils.Version == 5;
  const TSection utilisateurs = l.Section(cUtilisateurs, neuf);
  const TSection groupes = l.Section(cGroupes, neuf);
  const TSection affectations = l.Section(cAffectations);
  const uint32_t vUtilisateurs = utilisateurs.Version;
  const uint32_t vGroupes = groupes.Version;

  // every record taken apart first: a failure creates nothing
  std::vector<TypeProfilServeur> p(profils.Enregistrements.size());
  std::vector<TypeProfilServeur> pGardes;
  for (size_t i = 0; i < p.size(); ++i)
    if (ConvertirProfil(profils.Enregistrements[i], profils.Version, p[i])) pGardes.push_back(p[i]);
  std::vector<TypeUtilisateur> u(utilisateurs.Enregistrements.size());
  for (size_t i = 0; i < u.size(); ++i) ConvertirUtilisateur(utilisateurs.Enregistrements[i], vUtilisateurs, u[i]);
  std::vector<TypeGroupeUtilisateurs> g;
  for (const TEnregistrement& e : groupes.Enregistrements) {
    TypeGroupeUtilisateurs x;
    if (ConvertirGroupe(e, vGroupes, x)) g.push_back(std::move(x));
  }

  Creer(*ABase.XiProfilServeur(), pGardes, profils.DernierIdent);
  Creer(*ABase.XiUtilisateur(), u, utilisateurs.DernierIdent);
  Creer(*ABase.XiGroupeUtilisateurs(), g, groupes.DernierIdent);

  std::vector<TypeAffectationUtilisateur> a;
  for (const TEnregistrement& e : affectations.Enregistrements) {
    TypeAffectationUtilisateur x;
    x.Ident = e.U32(0);
    x.NumeroProfilServeur = ABase.XiProfilServeur()->NumeroParIdent(e.U32(4));
    x.NumeroGroupeUtilisateurs = ABase.XiGroupeUtilisateurs()->NumeroParIdent(e.U32(8));
    x.NumeroUtilisateur = ABase.XiUtilisateur()->NumeroParIdent(e.U32(12));
    x.Synchronise = true;
    if (x.NumeroProfilServeur && x.NumeroGroupeUtilisateurs && x.NumeroUtilisateur) a.push_back(x);
  }
  Creer(*ABase.XiAffectationUtilisateur(), a, affectations.DernierIdent);
}

} // namespace kol
