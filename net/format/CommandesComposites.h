#pragma once
// Network commands that carry several commands and run them one after the other on arrival; the notifications sent
// to the other clients are such a composite.
#include "core/serial/OrdreReseau.h"
#include <vector>

namespace kol {

class TCommandeReseauComposee : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeReseauComposee, TCommandeReseau)
  // Made by name on arrival.
  explicit TCommandeReseauComposee(bool liberationAutomatique = false);
  TCommandeReseauComposee(bool AAttendReponse, IInterlocuteur* AContexte);
  ~TCommandeReseauComposee() override;

  // Takes the command over.
  void AjouterCommande(TCommandeReseau* ACommande);
  int32_t NombreCommandes() const { return int32_t(FCommandes.size()); }
  TCommandeReseau* Commande(int32_t AIndex) const { return FCommandes[size_t(AIndex)].get(); }

  // Runs every command in place, in order; their errors become the children of one error without a message.
  void Traiter(IPtr<IResultat>& resultat) override;
  // The order's request, the count, then each command as an object in the same format.
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}
  void DeserialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}

  // A count read beyond this (or beyond what the bytes left can hold) is a read error.
  static constexpr int32_t cNombreMaximal = 1 << 20;

private:
  std::vector<Possede<TCommandeReseau>> FCommandes;
};

// Notifies the other clients; no answer is expected.
class TNotificationsReseau : public TCommandeReseauComposee {
  KOL_SERIALISABLE(TNotificationsReseau, TCommandeReseauComposee)
  explicit TNotificationsReseau(bool liberationAutomatique = false) : TCommandeReseauComposee(liberationAutomatique) {}
  explicit TNotificationsReseau(IInterlocuteur* AContexte) : TCommandeReseauComposee(false, AContexte) {}
  explicit TNotificationsReseau(std::nullptr_t) : TNotificationsReseau(static_cast<IInterlocuteur*>(nullptr)) {}
};

// Declares the composite classes, so that received composites are made by name.
void InitialiserCommandesComposites();

} // namespace kol
