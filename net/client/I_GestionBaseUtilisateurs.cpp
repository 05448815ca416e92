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

TXiProfilServeur* TableProfilsServeur()
{
  try {
    IPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    TBaseXi* base = gestion ? gestion->BaseUtilisateurs() : nullptr;
    return base ? dynamic_cast<TXiProfilServeur*>(base->GetTable(TXiProfilServeur::Classe())) : nullptr;
  } catch (const Exception&) {
    return nullptr;
  }
}

} // namespace kol
