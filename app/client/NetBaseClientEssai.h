#pragma once
// For tests: a client net base over the small single-file fixture, its settings block and one table, so that it
// can be created, loaded, written and closed.
#include "app/client/KolNetBaseClient.h"
#include "net/testing/BaseMonoFichierEssai.h"

namespace kol::essai {

class TNetBaseClientEssai : public TKolNetBaseClient {
  KOL_CLASSE(TNetBaseClientEssai, TKolNetBaseClient)
  using TKolNetBaseClient::TKolNetBaseClient;
  void InstancierParametres() override
  {
    EnregistrerNetDonnee(Nouveau<netbase_test::TParametresEssai>(this, QStringLiteral("PARAMETRES")));
  }
  void InstancierDonnees() override
  {
    TKolNetBaseClient::InstancierDonnees();
    EnregistrerTable(ClasseNetXi<monofichier_test::TNetXiFicheMono>(), netxi_test::TXiFicheEssai::Classe(), 3,
                     {10, 0, 0}, QStringLiteral("FICHES"));
  }
};

// One over a fixture base of its own.
inline Possede<TNetBaseClientEssai> NouvelleNetBaseClient(int32_t numero, TBaseXi* baseXi)
{
  using namespace netbase_test;
  return Possede<TNetBaseClientEssai>(
      Nouveau<TNetBaseClientEssai>(numero, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
                                   IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(
                                       Nouveau<monofichier_test::TPersonnalisationMonoEssai>())),
                                   nullptr, 0u, baseXi));
}

} // namespace kol::essai
