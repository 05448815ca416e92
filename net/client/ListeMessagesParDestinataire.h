#pragma once
// Messages addressed to a person (login mode, ident) who may not be at this workstation: the list that travels, and
// the server's service that keeps them until their recipient logs in.
#include "core/serial/ObjetSerialisable.h"
#include "core/serial/Resultat.h"
#include "net/remote/InterfaceDistante.h"
#include <QString>
#include <vector>

namespace kol {

class TListeMessagesParDestinataire : public TObjetSerialisable {
  KOL_SERIALISABLE(TListeMessagesParDestinataire, TObjetSerialisable)
  explicit TListeMessagesParDestinataire(bool liberationAutomatique = false) : TObjetSerialisable(liberationAutomatique)
  {}
  // A 32-bit count, then each message as an object; only results are made from the names read.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  std::vector<IPtr<IResultat>> Messages;
};

using TCategoriesMessages = std::vector<QString>;

// The first operation gives the messages kept for a recipient in those categories, the second keeps one.
KOL_INTERFACE_DISTANTE(IServiceMessagesALire, "{8DA8F28B-94E7-4EF8-B2A5-5D2520CB9059}",
                       ((stdcall, void, LireMessages, (valeur, uint8_t, AModeDeLogin), (valeur, uint32_t, AIdent),
                         (constante, TCategoriesMessages, ACategories),
                         (out, TListeMessagesParDestinataire*,
                          AMessages)))((stdcall, void, EnvoyerMessage, (constante, QString, ACategorie),
                                        (valeur, uint8_t, AModeDeLogin), (valeur, uint32_t, AIdent),
                                        (valeur, IPtr<IResultat>, AMessage))))

} // namespace kol
