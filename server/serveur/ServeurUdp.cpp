#include "server/serveur/ServeurUdp.h"
#include "server/serveur/ServeurKolvane.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"

namespace kol::serveur {

KOL_RS(ServeurUdp_RS_MauvaisFormat_S, u"UDP : %s");

TServeurUdp::TServeurUdp(TServeurKolvane& aServeur, bool aLoopbackSeul)
    : FServeur(aServeur), FLoopbackSeul(aLoopbackSeul)
{
  GenreApplication = TypeGenreProcess::GP_Serveur;
  AjouterOrdre(CM_DEMANDER_PRESENCE, QStringLiteral("CM_DEMANDER_PRESENCE"),
               TypeTraitementOrdre(this, &TServeurUdp::ReceptionDemandePresence), TailleDemandePresence,
               TailleDemandePresence);
}

bool TServeurUdp::DesactiverCommunication(uint8_t aMode)
{
  // A datagram is gone once sent: the peers are told without the wait that a stream's reader needs.
  if (aMode != 0 && !FPairs.empty()) {
    TypeInfosEchange infos;
    InfosServeur(infos);
    const QByteArray o = ParametreDeconnexion(TypeModeDeconnexionApplicatif(aMode), 0);
    EnvoyerOrdre(infos, CM_DECONNEXION, 1, o.constData(), uint32_t(o.size()));
  }
  return TCommunicationUdp::DesactiverCommunication(0);
}

bool TServeurUdp::DonneesConnexion(const TypeAdresseDistant& aAdresse, int, std::shared_ptr<TBufferDynamique>& aBuffer,
                                   TypeContexteCanal*& aContexte)
{
  if (FLoopbackSeul && aAdresse[4] != 127) return false;
  auto it = FPairs.find(aAdresse);
  if (it == FPairs.end()) {
    // A full table forgets a peer rather than going deaf: clients come back from new ports.
    if (FPairs.size() >= NombreMaxPairs) FPairs.erase(FPairs.begin());
    it = FPairs.emplace(aAdresse, std::make_shared<TBufferDynamique>()).first;
  }
  aBuffer = it->second;
  aContexte = &Contextes[1];
  FCourant = aAdresse;
  return true;
}

void TServeurUdp::EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille)
{
  if (aInfos.Genre == TypeGenreEchange::GE_Unique) {
    EnvoyerDatagramme(FCourant, aTrame, aTaille);
  } else if (aInfos.Genre == TypeGenreEchange::GE_TousConnectes) {
    for (const auto& [adresse, buffer] : FPairs) EnvoyerDatagramme(adresse, aTrame, aTaille);
  }
}

void TServeurUdp::SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                                        const QString& aRaison)
{
  FServeur.Rapporter(Format(ServeurUdp_RS_MauvaisFormat_S, {aRaison}));
  TCommunicationUdp::SignalerMauvaisFormat(aAdresseDistant, aMachine, aRaison);
}

bool TServeurUdp::ReceptionDemandePresence(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                           uint32_t)
{
  EnvoyerOrdre(InfosConnexion(0), CM_SIGNALER_PRESENCE);
  return true;
}

bool TServeurUdp::ReceptionDemandeHost(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                       uint32_t)
{
  const QByteArray h = FServeur.HostServeur().EnOctets();
  EnvoyerOrdre(InfosConnexion(0), CM_ENVOYER_HOST, 1, h.constData(), uint32_t(h.size()));
  return true;
}

} // namespace kol::serveur
