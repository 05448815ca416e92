#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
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

namespace {
template <class T>
T* TableUTI()
{
  return dynamic_cast<T*>(TableDeLaBaseUtilisateurs(T::Classe()));
}
} // namespace

TXiGroupeUtilisateurs* TableGroupesUtilisateurs()
{
  return TableUTI<TXiGroupeUtilisateurs>();
}

TXiUtilisateur* TableUtilisateurs()
{
  return TableUTI<TXiUtilisateur>();
}

TXiAffectationUtilisateur* TableAffectationsUtilisateurs()
{
  return TableUTI<TXiAffectationUtilisateur>();
}

TXiReriRuz* TableReriRuz()
{
  return TableUTI<TXiReriRuz>();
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

void TBaseXiUtilisateurs::SupprimerNonSynchronises(const TBaseXiUtilisateurs* ASource)
{
  // the referencing tables first: no article is left naming a deleted one, and the ReriRuz table deletes no account
  // that a user or a group still names
  FAffectations->SupprimerNonSynchronises();
  FProfils->SupprimerNonSynchronises();
  FGroupes->SupprimerNonSynchronises();
  FUtilisateurs->SupprimerNonSynchronises();
  FReriRuz->SupprimerNonSynchronises();
  // an article of the source whose unique key a deleted one held gets in now
  if (ASource) SynchroniserDepuis(*ASource);
  // an assignment that kept its former record may name an article deleted since: it cannot stand
  for (uint32_t n : FAffectations->ListeNumeros()) {
    const TypeAffectationUtilisateur& a = *FAffectations->EnregistrementType(n);
    if (!FProfils->NumeroValide(a.NumeroProfilServeur) || !FUtilisateurs->NumeroValide(a.NumeroUtilisateur) ||
        !FGroupes->NumeroValide(a.NumeroGroupeUtilisateurs))
      FAffectations->Supprimer(n);
  }
}

} // namespace kol
