#pragma once
// The users-base file reader fed with any bytes, in either layout: it reads the whole stream or refuses it with a
// message, and a refused stream leaves the base empty. Then the synchronisation of a live base from what was read.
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

// A live users base that a received one replaces: its articles meet the received ones' idents, names and logins.
inline std::unique_ptr<TBaseXiUtilisateurs> BaseUtilisateursVivanteEssai()
{
  auto b = BaseUtilisateursEssai();
  const uint32_t compte = CreerReriRuz(*b, QStringLiteral("a@x.fr"));
  const uint32_t p = CreerProfil(*b, QStringLiteral("MonoProfil"), QStringLiteral("49500"));
  const uint32_t g = CreerGroupe(*b, QStringLiteral("Administration"), TypeGenreAutorisation::GA_Admin, compte);
  for (const char* login : {"SPR", "INV", "DUPONT", "MARTIN"}) {
    const uint32_t u = CreerUtilisateur(*b, QString::fromLatin1(login), QString::fromLatin1(login),
                                        TypeGenreUtilisateur::GU_Standard, compte);
    CreerAffectation(*b, p, g, u);
  }
  return b;
}

// The users base read from the bytes replaces that live base as the users-base manager does it. True when read and
// taken; aborts when the live base is left with an article the received base does not hold, an article not marked
// synchronised, or an assignment naming an article that is not live.
inline bool SynchroniserBaseUtilisateursDepuisOctets(const uint8_t* AOctets, size_t ATaille)
{
  auto recue = BaseUtilisateursEssai();
  try {
    LireBaseUtilisateurs(QByteArrayView(reinterpret_cast<const char*>(AOctets), qsizetype(ATaille)), *recue);
  } catch (const Exception&) {
    return false;
  }
  auto live = BaseUtilisateursVivanteEssai();
  live->MarquerNonSynchronises();
  live->SynchroniserDepuis(*recue);
  live->SupprimerNonSynchronises(recue.get());
  for (int i = 0; i < live->NombreTables(); ++i) {
    const TXiClientServeur_* t = live->GetTableParIndice(i);
    const TXiClientServeur_* r = recue->GetTableParIndice(i);
    // a ReriRuz account stays while a kept user or group names it
    if (t == live->XiReriRuz()) continue;
    for (uint32_t n : t->ListeNumeros())
      if (r->NumeroParIdent(t->IdentParNumero(n)) == 0) std::abort();
  }
  const auto synchronise = [](const auto& ATable) {
    for (uint32_t n : ATable.ListeNumeros())
      if (!ATable.EnregistrementType(n)->Synchronise) std::abort();
  };
  synchronise(*live->XiUtilisateur());
  synchronise(*live->XiGroupeUtilisateurs());
  synchronise(*live->XiProfilServeur());
  synchronise(*live->XiAffectationUtilisateur());
  const TXiAffectationUtilisateur& a = *live->XiAffectationUtilisateur();
  for (uint32_t n : a.ListeNumeros()) {
    const TypeAffectationUtilisateur& r = *a.EnregistrementType(n);
    if (!live->XiProfilServeur()->NumeroValide(r.NumeroProfilServeur) ||
        !live->XiUtilisateur()->NumeroValide(r.NumeroUtilisateur) ||
        !live->XiGroupeUtilisateurs()->NumeroValide(r.NumeroGroupeUtilisateurs))
      std::abort();
  }
  return true;
}

} // namespace kol::data_test
