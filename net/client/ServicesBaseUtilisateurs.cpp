#include "net/client/ServicesBaseUtilisateurs.h"

namespace kol {

void InitialiserServicesBaseUtilisateurs()
{
  RecenserInterfaceDistante(IServiceProfilServeur::DeclarationDistante());
  RecenserInterfaceDistante(IServiceUtilisateur::DeclarationDistante());
  RecenserInterfaceDistante(IServiceGroupeUtilisateurs::DeclarationDistante());
  RecenserInterfaceDistante(IServiceAffectationUtilisateur::DeclarationDistante());
}

} // namespace kol
