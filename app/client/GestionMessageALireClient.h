#pragma once
// Messages addressed to a person (login mode, ident): shown at once when that person is logged in here, otherwise
// kept by the server's message service until they log in; at login the client fetches those kept for its user and
// shows them together.
#include "core/object/Objet.h"
#include <QString>
#include <vector>

namespace kol {

struct IResultat;
struct IGestionBaseUtilisateurs;
struct IGestionUtilisateurConnecte;

KOL_RS_DECLARER(GestionMessageALireClient_RS_Avertissements);

// The category of the program's own messages.
inline constexpr char16_t CategorieMessagesApplicatif[] = u"APPLICATIF";

struct IGestionMessageALireClient : virtual IInterface {
  KOL_IID("{6BB7A66D-7A95-4F8B-98E8-55DCF8CF96BC}");
  // Gathers, from each link whose server offers the message service, those kept for the connected person in the
  // categories; a link that fails is skipped. Shown in one display when any was gathered.
  virtual void LireMessages(const std::vector<int32_t>& ALiens, const std::vector<QString>& ACategories) = 0;
  // Bit 0 of the options: stored even when the recipient is the person logged in here.
  virtual void EnvoyerMessage(int32_t ALien, const QString& ACategorie, uint8_t AModeDeLogin, uint32_t AIdent,
                              const IPtr<IResultat>& AMessage, uint32_t AOptions) = 0;
  // To the users base's supervisor, in the administrative mode; nothing when the supervisor cannot be read.
  virtual void EnvoyerMessageAuSuperviseur(int32_t ALien, const QString& ACategorie, const IPtr<IResultat>& AMessage,
                                           uint32_t AOptions) = 0;

protected:
  ~IGestionMessageALireClient() = default;
};

// Nil when none is registered.
IPtr<IGestionMessageALireClient> GetGestionMessageALireClient();

class TGestionMessageALireClient : public TObjetInterfacable, public virtual IGestionMessageALireClient {
  KOL_CLASSE(TGestionMessageALireClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionMessageALireClient)
public:
  TGestionMessageALireClient(const IPtr<IGestionUtilisateurConnecte>& AUtilisateurConnecte,
                             const IPtr<IGestionBaseUtilisateurs>& AUtilisateurs);
  void LireMessages(const std::vector<int32_t>& ALiens, const std::vector<QString>& ACategories) override;
  void EnvoyerMessage(int32_t ALien, const QString& ACategorie, uint8_t AModeDeLogin, uint32_t AIdent,
                      const IPtr<IResultat>& AMessage, uint32_t AOptions) override;
  void EnvoyerMessageAuSuperviseur(int32_t ALien, const QString& ACategorie, const IPtr<IResultat>& AMessage,
                                   uint32_t AOptions) override;

private:
  bool EstPersonneConnectee(uint8_t AModeDeLogin, uint32_t AIdent) const;

  IPtr<IGestionBaseUtilisateurs> FUtilisateurs;
  IPtr<IGestionUtilisateurConnecte> FUtilisateurConnecte;
};

} // namespace kol
