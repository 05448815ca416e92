#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"

namespace kol {

void TBaseXiUtilisateurs::CreerTables()
{
  FReriRuz = AjouterTable(new TXiReriRuz());
  FUtilisateurs = AjouterTable(new TXiUtilisateur(FReriRuz));
  FGroupes = AjouterTable(new TXiGroupeUtilisateurs(FReriRuz));
  FProfils = AjouterTable(new TXiProfilServeur());
  FAffectations = AjouterTable(new TXiAffectationUtilisateur(FGroupes, FUtilisateurs, FProfils));
}

void TBaseXiUtilisateurs::MarquerNonSynchronises()
{
  FReriRuz->MarquerTousNonSynchronises();
  FUtilisateurs->MarquerNonSynchronises();
  FGroupes->MarquerNonSynchronises();
  FProfils->MarquerNonSynchronises();
  FAffectations->MarquerNonSynchronises();
}

void TBaseXiUtilisateurs::SynchroniserDepuis(const TBaseXiUtilisateurs& ASource)
{
  FReriRuz->FusionnerDepuis(*ASource.FReriRuz);
  FUtilisateurs->SynchroniserDepuis(*ASource.FUtilisateurs);
  FGroupes->SynchroniserDepuis(*ASource.FGroupes);
  FProfils->SynchroniserDepuis(*ASource.FProfils);
  FAffectations->SynchroniserDepuis(*ASource.FAffectations);
}

void TBaseXiUtilisateurs::SupprimerNonSynchronises()
{
  FReriRuz->SupprimerNonSynchronises();
  FUtilisateurs->SupprimerNonSynchronises();
  FGroupes->SupprimerNonSynchronises();
  FProfils->SupprimerNonSynchronises();
  FAffectations->SupprimerNonSynchronises();
}

} // namespace kol
