#include "server/serveur/MessagesALireServeur.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include "server/serveur/ServeurKolvane.h"
#include <algorithm>

namespace kol::serveur {

void TServiceMessagesALireServeur::Offrir(TServeurKolvane& AServeur)
{
  FServeur = &AServeur;
  RecenserProxy(AServeur.Proxies(), IServiceMessagesALire::IID,
                TProxyAutoServiceInvocable::Pour<IServiceMessagesALire>(), AsIInterface(), 0xFFFFFFFFu);
}

void TServiceMessagesALireServeur::LireMessages(uint8_t AModeDeLogin, uint32_t AIdent,
                                                const TCategoriesMessages& ACategories,
                                                TListeMessagesParDestinataire*& AMessages)
{
  Possede<TListeMessagesParDestinataire> liste(Nouveau<TListeMessagesParDestinataire>());
  const auto it = DestinataireAppelant(AModeDeLogin, AIdent) ? FMessages.find({AModeDeLogin, AIdent}) : FMessages.end();
  if (it != FMessages.end()) {
    std::vector<TMessageGarde>& gardes = it->second;
    const auto lu = [&](const TMessageGarde& m) {
      return std::find(ACategories.begin(), ACategories.end(), m.Categorie) != ACategories.end();
    };
    for (const TMessageGarde& m : gardes)
      if (lu(m)) liste->Messages.push_back(m.Message);
    gardes.erase(std::remove_if(gardes.begin(), gardes.end(), lu), gardes.end());
    if (gardes.empty()) FMessages.erase(it);
  }
  AMessages = liste.release();
}

void TServiceMessagesALireServeur::EnvoyerMessage(const QString& ACategorie, uint8_t AModeDeLogin, uint32_t AIdent,
                                                  IPtr<IResultat> AMessage)
{
  if (!AMessage) return;
  FMessages[{AModeDeLogin, AIdent}].push_back({ACategorie, std::move(AMessage)});
}

bool TServiceMessagesALireServeur::DestinataireAppelant(uint8_t AModeDeLogin, uint32_t AIdent) const
{
  if (!FServeur) return true;
  const TConnexionServeur* c = FServeur->ConnexionCourante();
  if (!c || !c->Logue || c->ModeDeLogin != AModeDeLogin) return false;
  // Outside the administrative mode the recipient is a teacher or staff member of the school base, which this
  // server does not hold: the mode is all it can check.
  return AModeDeLogin != 0 || (c->Utilisateur && c->Utilisateur->Ident == AIdent);
}

int32_t TServiceMessagesALireServeur::NombreMessages(uint8_t AModeDeLogin, uint32_t AIdent) const
{
  const auto it = FMessages.find({AModeDeLogin, AIdent});
  return it == FMessages.end() ? 0 : int32_t(it->second.size());
}

} // namespace kol::serveur
