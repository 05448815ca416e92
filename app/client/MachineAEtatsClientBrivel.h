#pragma once
// The school-suite level of the connection state machine and of its states: nothing added to the maker level but
// the machine's own interface, so that the product level derives from the suite's classes.
#include "app/client/MachineAEtatsClient.h"

namespace kol {

class TEtatBrivelEnRechercheDeServeurs : public TEtatEnRechercheDeServeurs {
  KOL_CLASSE(TEtatBrivelEnRechercheDeServeurs, TEtatEnRechercheDeServeurs)
  using TEtatEnRechercheDeServeurs::TEtatEnRechercheDeServeurs;
};

class TEtatBrivelRechercheDeServeursSuspendue : public TEtatRechercheDeServeursSuspendue {
  KOL_CLASSE(TEtatBrivelRechercheDeServeursSuspendue, TEtatRechercheDeServeursSuspendue)
  using TEtatRechercheDeServeursSuspendue::TEtatRechercheDeServeursSuspendue;
};

class TEtatBrivelEnCoursDeConnexion : public TEtatEnCoursDeConnexion {
  KOL_CLASSE(TEtatBrivelEnCoursDeConnexion, TEtatEnCoursDeConnexion)
  using TEtatEnCoursDeConnexion::TEtatEnCoursDeConnexion;
};

class TEtatBrivelConnecte : public TEtatConnecte {
  KOL_CLASSE(TEtatBrivelConnecte, TEtatConnecte)
  using TEtatConnecte::TEtatConnecte;
};

class TEtatBrivelDeconnecte : public TEtatDeconnecte {
  KOL_CLASSE(TEtatBrivelDeconnecte, TEtatDeconnecte)
  using TEtatDeconnecte::TEtatDeconnecte;
};

class TEtatBrivelLogue : public TEtatLogue {
  KOL_CLASSE(TEtatBrivelLogue, TEtatLogue)
  using TEtatLogue::TEtatLogue;
};

class TEtatBrivelDelogue : public TEtatDelogue {
  KOL_CLASSE(TEtatBrivelDelogue, TEtatDelogue)
  using TEtatDelogue::TEtatDelogue;
};

class TEtatBrivelBaseChargee : public TEtatBaseChargee {
  KOL_CLASSE(TEtatBrivelBaseChargee, TEtatBaseChargee)
  using TEtatBaseChargee::TEtatBaseChargee;
};

class TMachineAEtatsClientBrivel : public TMachineAEtatsClientVarnholt, public virtual IMachineAEtatsClientBrivel {
  KOL_CLASSE(TMachineAEtatsClientBrivel, TMachineAEtatsClientVarnholt)
  KOL_INTERFACES(TMachineAEtatsClientVarnholt, IMachineAEtatsClientBrivel)
public:
  using TMachineAEtatsClientVarnholt::TMachineAEtatsClientVarnholt;
};

} // namespace kol
