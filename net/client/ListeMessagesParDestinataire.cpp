#include "net/client/ListeMessagesParDestinataire.h"
#include <QIODevice>

namespace kol {

void TListeMessagesParDestinataire::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  formatter->Write(int32_t(Messages.size()));
  for (const IPtr<IResultat>& m : Messages) formatter->EcrireObjet(m.identite(), format);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  Messages.clear();
  int32_t n = 0;
  if (formatter->Read(n) < 0 || n <= 0) return;
  // Every message takes at least its class name's size word: a larger count cannot be in the stream.
  QIODevice* flux = formatter->Flux();
  if (flux && n > flux->bytesAvailable() / 4) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  for (int32_t i = 0; i < n; ++i) {
    IPtr<IInterface> objet;
    formatter->LireObjet(format, objet, TResultat::Classe());
    if (auto r = Supports<IResultat>(objet)) Messages.push_back(std::move(r));
  }
}

void InitialiserListeMessagesParDestinataire()
{
  RecenserInterfaceDistante(IServiceMessagesALire::DeclarationDistante());
  TListeMessagesParDestinataire::DeclarerMetaInfoClasse();
}

} // namespace kol
