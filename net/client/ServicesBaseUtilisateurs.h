#pragma once
// The users-base services through which an article of the users base is created: the server holds their
// implementation, and a client never changes its copy by itself. Called remotely, the article numbers of a call
// travel as the articles' idents (each copy numbers its own articles).
#include "core/object/Objet.h"
#include "net/client/Types_BaseUtilisateurs.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/remote/InterfaceDistante.h"
#include <QString>
#include <vector>

namespace kol {

using TypeDroitsGroupe = std::vector<uint8_t>;

KOL_INTERFACE_DISTANTE(IServiceProfilServeur, "{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}",
                       ((stdcall, void, Creer, (constante, QString, aNom), (constante, QString, aPortTcp),
                         (out, uint32_t, aNumeroCree))))

KOL_INTERFACE_DISTANTE(IServiceUtilisateur, "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}",
                       ((stdcall, void, Creer, (constante, QString, aNom), (constante, TypeLoginCrypte, aLogin),
                         (valeur, TypeGenreUtilisateur, aGenre), (out, uint32_t, aNumeroCree))))

KOL_INTERFACE_DISTANTE(IServiceGroupeUtilisateurs, "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}",
                       ((stdcall, void, Creer, (valeur, TypeGenreAutorisation, aAutorisation),
                         (constante, QString, aNom), (constante, TypeDroitsGroupe, aDroits),
                         (out, uint32_t, aNumeroCree))))

KOL_INTERFACE_DISTANTE(IServiceAffectationUtilisateur, "{6A0C2E51-7D43-4B8E-9F12-3C5B8A7E4D90}",
                       ((stdcall, void, Creer, (valeur, uint32_t, aNumeroProfilServeur),
                         (valeur, uint32_t, aNumeroGroupeUtilisateurs), (valeur, uint32_t, aNumeroUtilisateur),
                         (out, uint32_t, aNumeroCree))))

// Declares the four to the remote-interface registry.
void InitialiserServicesBaseUtilisateurs();

} // namespace kol
