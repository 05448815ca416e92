#include "net/client/ListeMessagesParDestinataire.h"

namespace kol {

void TListeMessagesParDestinataire::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  EcrireListeResultats(formatter, format, Messages);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  Messages.clear();
  LireListeResultats(formatter, format, Messages);
}

void InitialiserListeMessagesParDestinataire()
{
  RecenserInterfaceDistante(IServiceMessagesALire::DeclarationDistante());
  TListeMessagesParDestinataire::DeclarerMetaInfoClasse();
}

} // namespace kol
