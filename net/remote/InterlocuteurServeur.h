#pragma once
// The interlocutor that stands for the server: its orders go over the first of its channels whose TCP transport is
// active, to the client's connection on the server; it owns the list of the server's remote proxies, asked for on
// first use and forgotten at each disconnection.
#include "net/remote/InterlocuteurReseau.h"

namespace kol {

struct IInterlocuteurServeur : virtual IInterlocuteurReseau {
  KOL_IID("{6C2C21FA-D26E-498E-9326-4F05CA428523}");
  virtual int32_t GetIdentConnexion() = 0;
  virtual void SetIdentConnexion(int32_t ident) = 0;

protected:
  ~IInterlocuteurServeur() = default;
};

class TInterlocuteurServeur : public TInterlocuteurReseau, public virtual IInterlocuteurServeur {
  KOL_CLASSE(TInterlocuteurServeur, TInterlocuteurReseau)
  KOL_INTERFACES(TInterlocuteurReseau, IInterlocuteurServeur)
  // Protocol TCP, synchronous behaviour; listens to the channels' events on the manager (not owned).
  TInterlocuteurServeur(int32_t numero, TMulticastEventsManager* gestionnaireEvenements,
                        uint32_t autorisationsSpeciales, std::vector<IPtr<ICommuniquantReseau>> communiquants);
  ~TInterlocuteurServeur() override;

  // Built on first use: the server's proxies for every client kind; none without an active channel or when the
  // server could not be asked.
  TListeProxiesServicesInvocables* ListeProxies() override;
  TypeInfosEchange InfosEchange(int32_t) override { return {FIdentConnexion, TypeGenreEchange::GE_Unique}; }
  IPtr<ICommuniquantReseau> ObjetCommuniquant() override;
  int32_t GetIdentConnexion() override { return FIdentConnexion; }
  void SetIdentConnexion(int32_t ident) override { FIdentConnexion = ident; }
  uint32_t AutorisationsSpeciales() const { return FAutorisationsSpeciales; }

  // The remote proxies hold their invoker, which holds this interlocutor: forgetting the list breaks that cycle.
  void OublierProxiesDistants();

private:
  void SurEvenementCommunication(ICommuniquantReseau* client, TypeEvenementCommunicationClient evenement,
                                 int32_t identLocal, int32_t identConnexion);

  std::vector<IPtr<ICommuniquantReseau>> FCommuniquants;
  int32_t FIdentConnexion = 0;
  uint32_t FAutorisationsSpeciales;
  TMulticastEventsManager* FGestionnaireEvenements;
};

void CreerInterlocuteurServeur(int32_t numero, std::vector<IPtr<ICommuniquantReseau>> communiquants,
                               IPtr<IInterlocuteur>& interlocuteur, TMulticastEventsManager* gestionnaireEvenements,
                               uint32_t autorisationsSpeciales);

} // namespace kol
