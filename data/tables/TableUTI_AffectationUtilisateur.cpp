#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/SynchronisationUTI.h"
#include "net/client/TableUTI_ProfilServeur.h"

namespace kol {

template class TXiC<TypeAffectationUtilisateur, TXiClientServeur_>;
template class TXiClientServeur<TypeAffectationUtilisateur>;

TXiAffectationUtilisateur::TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                                                     TXiProfilServeur* AProfils)
    : FGroupes(AGroupes), FUtilisateurs(AUtilisateurs), FProfils(AProfils)
{
  TriProfilUtilisateur = DeclarerIndex(true, {"NumeroProfilServeur", "NumeroUtilisateur"});
  TriGroupe = DeclarerIndex(false, {"NumeroGroupeUtilisateurs"});
  TriUtilisateur = DeclarerIndex(false, {"NumeroUtilisateur"});
}

void TXiAffectationUtilisateur::DeclarerReferencements()
{
  DeclarerReference("NumeroProfilServeur", FProfils, false);
  DeclarerReference("NumeroUtilisateur", FUtilisateurs, false);
  DeclarerReference("NumeroGroupeUtilisateurs", FGroupes, false);
}

void TXiAffectationUtilisateur::InitialiserEnregistrementType(TypeAffectationUtilisateur& AEnregistrement)
{
  AEnregistrement = TypeAffectationUtilisateur{};
  AEnregistrement.Synchronise = true;
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDuGroupe(uint32_t AGroupe) const
{
  TypeAffectationUtilisateur clef;
  clef.NumeroGroupeUtilisateurs = AGroupe;
  return TriGroupe->ListeNumerosCle(clef, 1);
}

uint32_t TXiAffectationUtilisateur::AffectationDeLUtilisateur(uint32_t AUtilisateur, uint32_t AProfil,
                                                              TypeAffectationUtilisateur& AAffectation) const
{
  TypeAffectationUtilisateur clef;
  clef.NumeroProfilServeur = AProfil;
  clef.NumeroUtilisateur = AUtilisateur;
  const uint32_t n = TriProfilUtilisateur->Chercher(clef, 2);
  AAffectation = n ? *EnregistrementType(n) : TypeAffectationUtilisateur{};
  return n;
}

uint32_t TXiAffectationUtilisateur::GroupeDeLUtilisateur(uint32_t AUtilisateur, uint32_t AProfil) const
{
  if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs->NumeroSuperviseur())
    return FGroupes->NumeroGroupeAdministration();
  TypeAffectationUtilisateur a;
  return AffectationDeLUtilisateur(AUtilisateur, AProfil, a) ? a.NumeroGroupeUtilisateurs : 0;
}

uint32_t TXiAffectationUtilisateur::LireGroupeDeLUtilisateur(uint32_t AUtilisateur, uint32_t AProfil,
                                                             TypeGroupeUtilisateurs& AGroupe) const
{
  AGroupe = TypeGroupeUtilisateurs{};
  const uint32_t g = GroupeDeLUtilisateur(AUtilisateur, AProfil);
  if (g != 0) FGroupes->LireArticleExistant(g, AGroupe);
  return g;
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationDeLUtilisateur(uint32_t AUtilisateur,
                                                                            uint32_t AProfil) const
{
  if (!FUtilisateurs->NumeroValide(AUtilisateur)) return TypeGenreAutorisation::GA_Consult;
  if (AUtilisateur != FUtilisateurs->NumeroSuperviseur()) {
    TypeGroupeUtilisateurs g;
    return LireGroupeDeLUtilisateur(AUtilisateur, AProfil, g) ? g.Autorisations : TypeGenreAutorisation::GA_Consult;
  }
  const TypeGroupeUtilisateurs* admin = FGroupes->EnregistrementType(FGroupes->NumeroGroupeAdministration());
  return admin ? admin->Autorisations : TypeGenreAutorisation::GA_Consult;
}

bool TXiAffectationUtilisateur::EstAdministrateur(uint32_t AUtilisateur, uint32_t AProfil) const
{
  if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs->NumeroInvite()) return false;
  if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs->NumeroSuperviseur()) return true;
  TypeAffectationUtilisateur a;
  if (!AffectationDeLUtilisateur(AUtilisateur, AProfil, a)) return false;
  const TypeGroupeUtilisateurs* g = FGroupes->EnregistrementType(a.NumeroGroupeUtilisateurs);
  return g && g->Autorisations == TypeGenreAutorisation::GA_Admin;
}

bool TXiAffectationUtilisateur::PeutSeConnecter(uint32_t AUtilisateur, uint32_t AProfil) const
{
  if (!FUtilisateurs->NumeroValide(AUtilisateur) || !FProfils->NumeroValide(AProfil)) return false;
  if (TXiUtilisateur::EstSuperUtilisateur(*FUtilisateurs->EnregistrementType(AUtilisateur)) ||
      AUtilisateur == FUtilisateurs->NumeroInvite())
    return true;
  return GroupeDeLUtilisateur(AUtilisateur, AProfil) != 0;
}

void TXiAffectationUtilisateur::MarquerNonSynchronises()
{
  uti::MarquerNonSynchronises(*this);
}

void TXiAffectationUtilisateur::SynchroniserDepuis(const TXiAffectationUtilisateur& ASource)
{
  // an assignment whose user, group or profile this base lacks waits: it would name none of them
  uti::SynchroniserDepuis(*this, ASource, [&](TypeAffectationUtilisateur& r) {
    return uti::TraduireReferenceRequise(FProfils, ASource.FProfils, r.NumeroProfilServeur) &&
           uti::TraduireReferenceRequise(FUtilisateurs, ASource.FUtilisateurs, r.NumeroUtilisateur) &&
           uti::TraduireReferenceRequise(FGroupes, ASource.FGroupes, r.NumeroGroupeUtilisateurs);
  });
}

void TXiAffectationUtilisateur::SupprimerNonSynchronises()
{
  uti::SupprimerNonSynchronises(*this);
}

} // namespace kol
