#pragma once
// The stand-in server's side of the login exchange: what it shares with the relaying of messages and channel keys.
#include "net/client/Types_BaseUtilisateurs.h"
#include "net/transport/Type_CommIp.h"
#include <QByteArray>
#include <QString>

namespace kol::serveur {

// A login as the enciphered block of the host and message records.
QByteArray BlocLogin(const QString& login);
// A fresh key for an enciphered channel.
QString CleCanalAleatoire();
// What a login that asked for aDemande is granted under its group's authorisation; false for a request that is no
// login status.
bool StatutAccorde(TypeStatutConnection aDemande, TypeGenreAutorisation aAutorisation, bool aExclusifAilleurs,
                   TypeStatutConnection& aAccorde);

} // namespace kol::serveur
