#include "server/serveur/BaseUtilisateursServeur.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/base/NetBaseUtilisateurs.h"
#include "data/base/ServicesBaseUtilisateursLocaux.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/format/ChaineCourte.h"
#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <vector>

namespace kol::serveur {

namespace {

class TEcriture {
public:
  void U32(uint32_t v)
  {
    const qsizetype p = FOctets.size();
    FOctets.resize(p + 4);
    qToLittleEndian(v, FOctets.data() + p);
  }
  // A record of the given size, zero-filled, handed to the caller to fill.
  uint8_t* Enregistrement(int ATaille)
  {
    const qsizetype p = FOctets.size();
    FOctets.resize(p + ATaille, '\0');
    return reinterpret_cast<uint8_t*>(FOctets.data() + p);
  }
  QByteArray FOctets;
};

template <int N>
void Large(uint8_t* e, int p, const QString& t)
{
  TChaineCourte<N>(t).EcrireOctets(e + p);
}

template <EnregistrementDecrit T, class F>
void Section(TEcriture& w, uint32_t AVersion, const TXiClientServeur<T>& ATable, int ATaille, uint32_t AMarqueur,
             F&& AEcrire)
{
  const std::vector<uint32_t> numeros = ATable.ListeNumeros();
  w.U32(AVersion);
  w.U32(uint32_t(numeros.size()));
  w.U32(ATable.CompteurIdent());
  for (uint32_t n : numeros) {
    uint8_t* e = w.Enregistrement(ATaille);
    const T& r = *ATable.EnregistrementType(n);
    qToLittleEndian(r.Ident, e);
    AEcrire(r, e);
  }
  w.U32(AMarqueur);
}

// The server's users take the idents below this one.
constexpr uint32_t cIdentsUtilisateursServeur = 1000;

// The built-in logins keep their kind, as the users base gives it to them.
TypeGenreUtilisateur GenreDuLogin(const QString& ALogin)
{
  const QString l = LoginNormalise(ALogin);
  if (l == u"SPR") return TypeGenreUtilisateur::GU_SuperUtilisateur;
  if (l == u"INV") return TypeGenreUtilisateur::GU_Invite;
  return TypeGenreUtilisateur::GU_Standard;
}

} // namespace

TBaseUtilisateursServeur::TBaseUtilisateursServeur(const TUtilisateursServeur& AUtilisateurs)
    : FServices(std::make_unique<TListeProxiesServicesInvocables>()), FBase(TBaseXi::Creer<TBaseXiUtilisateurs>(0))
{
  FBase->XiProfilServeur()->FixerModeMonoProfil(true);
  InstallerServicesBaseUtilisateursLocaux(*FBase, *FServices);
  DeclarerArticlesInitiauxUtilisateursKOL(*FBase);

  Completer(AUtilisateurs);
  FBase->XiUtilisateur()->FixerCompteurIdent(
      std::max<uint32_t>(FBase->XiUtilisateur()->CompteurIdent(), cIdentsUtilisateursServeur));
  FBase->GererArticlesInitiaux(nullptr, false);
  // the users came before the Administration group: assigned now
  Completer(AUtilisateurs);
}

void TBaseUtilisateursServeur::Completer(const TUtilisateursServeur& AUtilisateurs)
{
  // Each user under the ident the login exchange gives the client, which looks the connected user up by it; the
  // built-in articles after a gap, so that their idents stay put when the list of users changes.
  TXiUtilisateur& utilisateurs = *FBase->XiUtilisateur();
  TXiAffectationUtilisateur& affectations = *FBase->XiAffectationUtilisateur();
  const uint32_t profil = FBase->XiProfilServeur()->NumeroProfilInitial();
  const uint32_t administration = FBase->XiGroupeUtilisateurs()->NumeroGroupeAdministration();
  for (const TUtilisateurServeur& u : AUtilisateurs.Liste()) {
    uint32_t n = utilisateurs.NumeroParIdent(u.Ident);
    if (n == 0) {
      // a login the base gives another user (a built-in one) stays that user's
      if (utilisateurs.NumeroParLogin(EcrireLoginCrypte(u.Login)) != 0) continue;
      TypeUtilisateur r;
      utilisateurs.InitialiserEnregistrement(&r);
      r.NomUtilisateur = u.Login;
      r.LoginUtilisateur = EcrireLoginCrypte(u.Login);
      r.GenreUtilisateur = GenreDuLogin(u.Login);
      const uint32_t compteur = utilisateurs.CompteurIdent();
      utilisateurs.FixerCompteurIdent(u.Ident - 1);
      n = utilisateurs.CreerArticle(r);
      utilisateurs.FixerCompteurIdent(std::max(compteur, u.Ident));
      if (profil == 0 || administration == 0) continue;
    } else if (FAffectes.count(u.Ident) != 0 || profil == 0 || administration == 0) {
      continue;
    }
    // assigned once: an assignment the server's base later loses stays lost
    FAffectes.insert(u.Ident);
    TypeAffectationUtilisateur a;
    if (affectations.AffectationDeLUtilisateur(n, profil, a)) continue;
    affectations.InitialiserEnregistrement(&a);
    a.NumeroProfilServeur = profil;
    a.NumeroGroupeUtilisateurs = administration;
    a.NumeroUtilisateur = n;
    affectations.CreerArticle(a);
  }
}

bool TBaseUtilisateursServeur::PeutSeConnecter(uint32_t AIdent) const
{
  const uint32_t n = AIdent == 0 ? 0 : FBase->XiUtilisateur()->NumeroParIdent(AIdent);
  return FBase->XiAffectationUtilisateur()->PeutSeConnecter(n, FBase->XiProfilServeur()->NumeroProfilInitial());
}

TypeGenreAutorisation TBaseUtilisateursServeur::Autorisation(uint32_t AIdent) const
{
  const uint32_t n = AIdent == 0 ? 0 : FBase->XiUtilisateur()->NumeroParIdent(AIdent);
  try {
    return FBase->XiAffectationUtilisateur()->AutorisationDeLUtilisateur(
        n, FBase->XiProfilServeur()->NumeroProfilInitial());
  } catch (const EExceptionArticleInexistant&) {
    // an assignment to a group that is gone gives nothing more than consultation
    return TypeGenreAutorisation::GA_Consult;
  }
}

TBaseUtilisateursServeur::~TBaseUtilisateursServeur()
{
  // the base lets go of the list before the list goes
  if (FBase) TSetupBaseXi::FixerServices(FBase.get(), nullptr);
}

QByteArray TBaseUtilisateursServeur::Flux() const
{
  QBuffer flux;
  flux.open(QIODevice::WriteOnly);
  EcrireFluxBaseUtilisateurs(*FBase, &flux);
  return flux.data();
}

QByteArray TBaseUtilisateursServeur::FluxAncien() const
{
  TEcriture w;
  Section(w, 5, *FBase->XiProfilServeur(), 808, 555, [](const TypeProfilServeur& p, uint8_t* e) {
    Large<32>(e, 4, p.Nom);
    Large<30>(e, 70, p.PortTcpEcoute);
    Large<255>(e, 132, p.BaseAssociee);
    Large<30>(e, 644, p.PosteHote);
    std::copy(p.AdresseHote.begin(), p.AdresseHote.end(), e + 708);
    e[806] = p.Iconifier;
    e[807] = p.DemarrerEnService;
  });
  Section(w, 10, *FBase->XiUtilisateur(), 168, 666, [](const TypeUtilisateur& u, uint8_t* e) {
    Large<32>(e, 4, u.NomUtilisateur);
    std::copy(u.LoginUtilisateur.FValeurCryptee.begin(), u.LoginUtilisateur.FValeurCryptee.end(), e + 70);
    std::copy(u.MotDePasse.FValeurCryptee.begin(), u.MotDePasse.FValeurCryptee.end(), e + 138);
    e[166] = u.MDPModifiable;
    e[167] = u.AdminPotentiel;
  });
  Section(w, 10, *FBase->XiGroupeUtilisateurs(), 108, 666, [](const TypeGroupeUtilisateurs& g, uint8_t* e) {
    Large<32>(e, 4, g.Nom);
    e[70] = uint8_t(g.Autorisations);
    std::copy_n(g.Droits.begin(), std::min<size_t>(g.Droits.size(), 32), e + 71);
    e[103] = g.DeconnexionAuto;
    qToLittleEndian(g.DelaiDeconnexion, e + 104);
  });
  const TBaseXiUtilisateurs& b = *FBase;
  Section(w, 1, *FBase->XiAffectationUtilisateur(), 16, 555, [&](const TypeAffectationUtilisateur& a, uint8_t* e) {
    qToLittleEndian(b.XiProfilServeur()->IdentParNumero(a.NumeroProfilServeur), e + 4);
    qToLittleEndian(b.XiGroupeUtilisateurs()->IdentParNumero(a.NumeroGroupeUtilisateurs), e + 8);
    qToLittleEndian(b.XiUtilisateur()->IdentParNumero(a.NumeroUtilisateur), e + 12);
  });
  return w.FOctets;
}

} // namespace kol::serveur
