#pragma once
// A users base of the tests and the records it is filled with.
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include <memory>

namespace kol::data_test {

inline std::unique_ptr<TBaseXiUtilisateurs> BaseUtilisateursEssai()
{
  return TBaseXi::Creer<TBaseXiUtilisateurs>(0);
}

inline uint32_t CreerProfil(TBaseXiUtilisateurs& ABase, const QString& ANom, const QString& APort)
{
  TypeProfilServeur p;
  ABase.XiProfilServeur()->InitialiserEnregistrement(&p);
  p.Nom = ANom;
  p.PortTcpEcoute = APort;
  return ABase.XiProfilServeur()->CreerArticle(p);
}

inline uint32_t CreerUtilisateur(TBaseXiUtilisateurs& ABase, const QString& ANom, const QString& ALogin,
                                 TypeGenreUtilisateur AGenre = TypeGenreUtilisateur::GU_Standard, uint32_t AReriRuz = 0)
{
  TypeUtilisateur u;
  ABase.XiUtilisateur()->InitialiserEnregistrement(&u);
  u.NomUtilisateur = ANom;
  u.LoginUtilisateur = EcrireLoginCrypte(ALogin);
  u.GenreUtilisateur = AGenre;
  u.NumeroReriRuz = AReriRuz;
  return ABase.XiUtilisateur()->CreerArticle(u);
}

inline uint32_t CreerGroupe(TBaseXiUtilisateurs& ABase, const QString& ANom,
                            TypeGenreAutorisation AAutorisations = TypeGenreAutorisation::GA_Modif,
                            uint32_t AReriRuz = 0)
{
  TypeGroupeUtilisateurs g;
  ABase.XiGroupeUtilisateurs()->InitialiserEnregistrement(&g);
  g.Nom = ANom;
  g.Autorisations = AAutorisations;
  g.NumeroReriRuz = AReriRuz;
  return ABase.XiGroupeUtilisateurs()->CreerArticle(g);
}

inline uint32_t CreerAffectation(TBaseXiUtilisateurs& ABase, uint32_t AProfil, uint32_t AGroupe, uint32_t AUtilisateur)
{
  TypeAffectationUtilisateur a;
  ABase.XiAffectationUtilisateur()->InitialiserEnregistrement(&a);
  a.NumeroProfilServeur = AProfil;
  a.NumeroGroupeUtilisateurs = AGroupe;
  a.NumeroUtilisateur = AUtilisateur;
  return ABase.XiAffectationUtilisateur()->CreerArticle(a);
}

inline uint32_t CreerReriRuz(TBaseXiUtilisateurs& ABase, const QString& AEmail)
{
  TypeReriRuz r;
  ABase.XiReriRuz()->InitialiserEnregistrement(&r);
  r.Email = AEmail;
  return ABase.XiReriRuz()->CreerArticle(r);
}

} // namespace kol::data_test
