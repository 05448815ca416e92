#pragma once
// Small helpers shared by the sources of the net base.
#include "core/values/Version.h"
#include "net/files/NetFichier.h"

namespace kol::netbase {

inline TypeVersion Trois(const TypeVersion& v)
{
  return TypeVersion::CopierTronque(v, 3);
}

inline bool EstFichierParametres(TNetFichier* f)
{
  return Supports<INetFichierParametres>(static_cast<INetFichier*>(f)) != nullptr;
}

} // namespace kol::netbase
