#pragma once
// The users-base services through which an article of the users base is created: the server holds their
// implementation, and a client never changes its copy by itself.
#include "core/object/Objet.h"
#include "net/client/Types_BaseUtilisateurs.h"
#include "net/platform/Type_LoginCrypte.h"
#include <QString>
#include <vector>

namespace kol {

struct IServiceProfilServeur : virtual IInterface {
  KOL_IID("{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}");
  virtual void Creer(const QString& aNom, const QString& aPortTcp, uint32_t& aNumeroCree) = 0;

protected:
  ~IServiceProfilServeur() = default;
};

struct IServiceUtilisateur : virtual IInterface {
  KOL_IID("{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}");
  virtual void Creer(const QString& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
                     uint32_t& aNumeroCree) = 0;

protected:
  ~IServiceUtilisateur() = default;
};

struct IServiceGroupeUtilisateurs : virtual IInterface {
  KOL_IID("{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}");
  virtual void Creer(TypeGenreAutorisation aAutorisation, const QString& aNom, const std::vector<uint8_t>& aDroits,
                     uint32_t& aNumeroCree) = 0;

protected:
  ~IServiceGroupeUtilisateurs() = default;
};

struct IServiceAffectationUtilisateur : virtual IInterface {
  KOL_IID("{6A0C2E51-7D43-4B8E-9F12-3C5B8A7E4D90}");
  virtual void Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroGroupeUtilisateurs, uint32_t aNumeroUtilisateur,
                     uint32_t& aNumeroCree) = 0;

protected:
  ~IServiceAffectationUtilisateur() = default;
};

} // namespace kol
