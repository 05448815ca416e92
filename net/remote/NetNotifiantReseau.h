#pragma once
// Passes the modification commands committed on a base on to the other clients, in batches, so that a large import or
// a long network treatment does not send one order per change; the time spent goes to a simple trace.
#include "core/serial/OrdreReseau.h"
#include <deque>
#include <vector>

namespace kol {

class TNetNotifiantReseau : public TObject {
  KOL_CLASSE(TNetNotifiantReseau, TObject)
  // The threshold first, then the batch size (both through their setters).
  TNetNotifiantReseau(int32_t aSeuil, uint32_t aAutorisationsSpeciales, int32_t aNbNotifications);
  ~TNetNotifiantReseau() override;

  // Values <= 0 are ignored; a threshold below the batch size lowers the batch size to it.
  void SetSeuil(int32_t aSeuil);
  // Only values > 0 and <= the threshold.
  void SetNbNotifications(int32_t aNbNotifications);
  // Takes the commands over.
  void AjouterCommandesModif(std::vector<Possede<TCommandeReseau>> aCommandes);
  void CommencerTraitementReseau();
  void TerminerTraitementReseau();

  int32_t Seuil() const { return FSeuil; }
  int32_t NbNotifications() const { return FNbNotifications; }
  int32_t NombreEnAttente() const { return int32_t(FBuffer.size()); }
  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }

private:
  // n = 0: every waiting command.
  void Envoyer(int32_t n);
  void Rapporter();
  void RemettreCompteurs();

  std::deque<Possede<TCommandeReseau>> FBuffer;
  int32_t FSeuil = 0;
  int32_t FNbNotifications = 0;
  uint32_t FAutorisationsSpeciales;
  bool FTraitementReseauEnCours = false;
  int32_t FTempsNotification = 0;
  int32_t FNbModifications = 0;
};

} // namespace kol
