#include "app/client/MessagesUtilisateurs.h"
#include "core/object/Extensions.h"

namespace kol {

IPtr<IServiceMessagesUtilisateurs> GetServiceMessagesUtilisateurs()
{
  return GetExtensionDe<IServiceMessagesUtilisateurs>();
}

void TServiceMessagesUtilisateurs::PosterMessage(const QString& aSujet, Possede<TMessageUtilisateur> aMessage)
{
  if (aMessage) FMessages[aSujet].push_back(std::move(aMessage));
}

const std::vector<Possede<TMessageUtilisateur>>& TServiceMessagesUtilisateurs::Messages(const QString& aSujet) const
{
  static const std::vector<Possede<TMessageUtilisateur>> aucun;
  const auto it = FMessages.find(aSujet);
  return it == FMessages.end() ? aucun : it->second;
}

} // namespace kol
