#pragma once
// The users-base file reader fed with any bytes, in either layout: it reads the whole stream or refuses it with a
// message, and a refused stream leaves the base empty.
#include "core/object/Exception.h"
#include "data/base/NetBaseUtilisateurs.h"
#include "data/testing/BaseUtilisateursEssai.h"
#include <cstdlib>

namespace kol::data_test {

// True when read; aborts when a refused stream left articles behind.
inline bool LireBaseUtilisateursDepuisOctets(const uint8_t* AOctets, size_t ATaille)
{
  auto b = BaseUtilisateursEssai();
  try {
    LireBaseUtilisateurs(QByteArrayView(reinterpret_cast<const char*>(AOctets), qsizetype(ATaille)), *b);
    return true;
  } catch (const Exception& e) {
    if (e.Message().isEmpty()) std::abort();
    for (TXi* t : b->Tables())
      if (t->NombreArticles() != 0) std::abort();
    return false;
  }
}

} // namespace kol::data_test
