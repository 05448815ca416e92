#pragma once
// The server's side of one connection on 127.0.0.1, written apart from the client's component: it frames, enciphers
// and reads with the shared frame code only. Subclasses register the orders they take and note them in Recus.
#include "net/transport/CommunicationIp.h"
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace kol::essai {

struct TOrdreRecuServeur {
  uint32_t Code;
  TypeInfosEchange Infos;
  QByteArray Parametre;
};

class TServeurTcpEssai : public TCommunicationIp {
public:
  TServeurTcpEssai()
  {
    Protocole = TypeDefinitionProtocole::TCP;
    Actif = true;
    InitialiserContextesCanal(Contextes);
    EXPECT_TRUE(Ecoute.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&Ecoute, &QTcpServer::newConnection, &Ecoute, [this] {
      Socket = Ecoute.nextPendingConnection();
      QObject::connect(Socket, &QTcpSocket::readyRead, &Ecoute, [this] {
        const QByteArray o = Socket->readAll();
        Reception.Put(o.constData(), int32_t(o.size()));
        TraiterTrames(Reception, {}, QStringLiteral("client"), Contextes[1]);
      });
    });
  }
  QString PortServeurEffectif() const override { return PortServeur; }
  QString Port() const { return QString::number(Ecoute.serverPort()); }
  void EnvoyerTrame(const TypeInfosEchange&, const uint8_t* trame, uint32_t taille) override
  {
    if (!Socket) return;
    Socket->write(ChiffrerTrame(QByteArray(reinterpret_cast<const char*>(trame), qsizetype(taille)), Contextes[0]));
    Socket->flush();
  }
  size_t Nombre(uint32_t code) const
  {
    return size_t(
        std::count_if(Recus.begin(), Recus.end(), [code](const TOrdreRecuServeur& o) { return o.Code == code; }));
  }

  TypeContexteCanal Contextes[2];
  QTcpServer Ecoute;
  QTcpSocket* Socket = nullptr;
  TBufferDynamique Reception{512};
  std::vector<TOrdreRecuServeur> Recus;
};

} // namespace kol::essai
