#include "net/client/I_GestionBaseUtilisateurs.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/xi/BaseXi.h"
#include "net/client/TableUTI_ProfilServeur.h"

namespace kol {

IPtr<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs()
{
  return GetExtensionDe<IGestionBaseUtilisateurs>();
}

TXiClientServeur_* TableDeLaBaseUtilisateurs(TClasse AClasse)
{
  try {
    IPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    TBaseXi* base = gestion ? gestion->BaseUtilisateurs() : nullptr;
    return base ? base->GetTable(AClasse) : nullptr;
  } catch (const Exception&) {
    return nullptr;
  }
}

TXiProfilServeur* TableProfilsServeur()
{
  return dynamic_cast<TXiProfilServeur*>(TableDeLaBaseUtilisateurs(TXiProfilServeur::Classe()));
}

} // namespace kol
