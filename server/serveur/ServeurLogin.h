#pragma once
// The stand-in server's side of the login exchange: what it shares with the relaying of messages and channel keys.
#include <QByteArray>
#include <QString>

namespace kol::serveur {

// A login as the enciphered block of the host and message records.
QByteArray BlocLogin(const QString& login);
// A fresh key for an enciphered channel.
QString CleCanalAleatoire();

} // namespace kol::serveur
