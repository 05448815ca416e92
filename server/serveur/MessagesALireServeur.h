#pragma once
// The server's message service: keeps the messages addressed to a person (login mode, ident) under a category until
// that person's client asks for them, then hands them over once.
#include "net/client/ListeMessagesParDestinataire.h"
#include <map>
#include <tuple>

namespace kol::serveur {

class TServeurKolvane;

class TServiceMessagesALireServeur : public TObjetInterfacable, public virtual IServiceMessagesALire {
  KOL_CLASSE(TServiceMessagesALireServeur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceMessagesALire)
public:
  TServiceMessagesALireServeur() : TObjetInterfacable(true) {}
  // Offers the service to clients in the server's proxy list (which then holds it); from then on a client reads only
  // the messages of the person logged in on its own connection.
  void Offrir(TServeurKolvane& AServeur);

  // Those of the categories given, oldest first; they are no longer kept. Another person's are not given (an empty
  // list).
  void LireMessages(uint8_t AModeDeLogin, uint32_t AIdent, const TCategoriesMessages& ACategories,
                    TListeMessagesParDestinataire*& AMessages) override;
  // An empty message is not kept.
  void EnvoyerMessage(const QString& ACategorie, uint8_t AModeDeLogin, uint32_t AIdent,
                      IPtr<IResultat> AMessage) override;

  // How many are kept for that recipient, all categories.
  int32_t NombreMessages(uint8_t AModeDeLogin, uint32_t AIdent) const;

private:
  bool DestinataireAppelant(uint8_t AModeDeLogin, uint32_t AIdent) const;

  TServeurKolvane* FServeur = nullptr;
  struct TMessageGarde {
    QString Categorie;
    IPtr<IResultat> Message;
  };
  std::map<std::tuple<uint8_t, uint32_t>, std::vector<TMessageGarde>> FMessages;
};

} // namespace kol::serveur
