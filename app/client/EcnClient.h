#pragma once
// The server-choice screen: the servers of the local network that answer the presence broadcast, the servers typed
// in by address, the two fixed servers for working from outside the school; ports checked, shortcuts, the choice of
// the connection parameters, and "Se connecter". The rules live here; a view shows the screen and asks its
// questions.
#include "app/client/VueQuestions.h"
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include <vector>

namespace kol {

// The flags of the connection parameters that the screen shows and edits.
struct IEcranClient : virtual IInterface {
  KOL_IID("{A1318919-4320-40ED-81B7-4B039A0F7A28}");
  virtual bool GetParametresPoste() = 0;
  virtual void SetParametresPoste(bool aValeur) = 0;
  virtual uint8_t GetParametresPosteStockes() = 0;
  virtual void SetParametresPosteStockes(uint8_t aValeur) = 0;

protected:
  ~IEcranClient() = default;
};

// One row of a list: its columns, in italics when the server has not described itself.
struct TypeLigneEcranClient {
  QStringList Colonnes;
  bool Italique = false;
};

// One of the two fixed servers of the outside tab.
struct TypeServeurHorsEtablissementAffiche {
  QString Adresse;
  QString Port;
  QString Description;
};

// What the screen shows.
struct TypeAffichageEcranClient {
  QString Legende;
  QString Titre;
  bool OngletsVisibles = true;
  // 0: from inside the school, 1: from outside.
  int32_t Onglet = 0;
  QString TitreListeUdp;
  QString TitreListeSaisie;
  QString PortUdp;
  bool PanneauPortUdpActif = false;
  bool ReinitialiserPortUdpVisible = false;
  std::vector<TypeLigneEcranClient> LignesUdp;
  std::vector<TypeLigneEcranClient> LignesSaisies;
  bool ListeSaisieModifiable = false;
  TypeServeurHorsEtablissementAffiche HorsEtablissement[2];
  bool HorsEtablissementModifiable = false;
  QString CommentaireHorsEtablissement;
  bool SeConnecterActif = false;
  bool CreerRaccourciActif = false;
  bool ModifierParametresVisible = false;
};

struct IVueEcranClient : IVueQuestions {
  virtual void Afficher(const TypeAffichageEcranClient& aAffichage) = 0;
  virtual void Masquer() = 0;
};

} // namespace kol
