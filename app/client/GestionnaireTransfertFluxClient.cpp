#include "app/client/GestionnaireTransfertFluxClient.h"
#include "app/client/ServiceTransfertFlux.h"
#include "core/object/Format.h"
#include "net/files/Progression.h"
#include <QBuffer>
#include <QScopeGuard>
#include <algorithm>
#include <cstring>

namespace kol {

KOL_RS(GestionnaireTransfertFluxClient_RS_PasDeService, u"Erreur interne : Pas de service de transfert de flux");
KOL_RS(GestionnaireTransfertFluxClient_RS_TailleHorsLimites_D, u"Taille de flux hors limites : %d octets");

namespace {

// A memory stream of the size announced whose bytes are held only as they come.
class TFluxAnnonce : public QIODevice {
public:
  explicit TFluxAnnonce(int64_t taille) : FTaille(taille)
  {
    FOctets.reserve(qsizetype(std::min<int64_t>(taille, int64_t(64) << 20)));
    open(QIODevice::ReadWrite);
  }
  qint64 size() const override { return FTaille; }
  bool isSequential() const override { return false; }
  QByteArray& Octets() { return FOctets; }

protected:
  qint64 readData(char* data, qint64 maxSize) override
  {
    const qint64 n = std::clamp<qint64>(FOctets.size() - pos(), 0, maxSize);
    std::memcpy(data, FOctets.constData() + pos(), size_t(n));
    return n;
  }
  // Only at or before the end of what came, never past the size announced.
  qint64 writeData(const char* data, qint64 n) override
  {
    const qint64 p = pos();
    if (p > FOctets.size() || p + n > FTaille) return -1;
    const qint64 recouvre = std::min<qint64>(n, FOctets.size() - p);
    std::memcpy(FOctets.data() + p, data, size_t(recouvre));
    FOctets.append(data + recouvre, qsizetype(n - recouvre));
    return n;
  }

private:
  int64_t FTaille;
  QByteArray FOctets;
};

IPtr<IServiceTransfertFlux> Service()
{
  IPtr<IServiceTransfertFlux> s = GetServiceTransfertFlux();
  if (!s) throw Exception(ChargerChaineRessource(GestionnaireTransfertFluxClient_RS_PasDeService));
  return s;
}

void VerifierTaille(int64_t taille)
{
  if (taille < 0 || taille > TailleMaxFluxTransfere)
    throw Exception(Format(GestionnaireTransfertFluxClient_RS_TailleHorsLimites_D, {taille}));
}

// Tells the server the transfer failed; the failure that brought us here matters more than this one's.
void SignalerEchec(IServiceTransfertFlux& service, int32_t lien, uint32_t attente, int32_t ident)
{
  try {
    service.SignalerFinTransfert(lien, attente, ident, false);
  } catch (const std::exception&) {}
}

void Commencer(IProgression* progression, TInfosFlux* infos, int64_t taille)
{
  if (!progression) return;
  QString texte;
  infos->GetLibelleTransfert(texte);
  progression->SetMaximum(taille);
  progression->SetPosition(0);
  progression->SetTexte(texte);
}

} // namespace

void TGestionnaireTransfertFluxClient::RecevoirFlux(TInfosFlux* infos, int32_t lien, uint32_t attente,
                                                    IProgression* progression, Possede<TInfosFlux>& reponse,
                                                    QByteArray& octets)
{
  IPtr<IServiceTransfertFlux> service = Service();
  if (progression) {
    QString texte;
    infos->GetLibelleInitialisation(texte);
    progression->SetTexte(texte);
  }
  TypeInfosTransfert transfert;
  bool termine = false;
  auto echec = qScopeGuard([&] {
    if (!termine) SignalerEchec(*service, lien, attente, transfert.IdentTransfert);
  });
  service->DemanderInfosFlux(infos, lien, attente, reponse, transfert);
  VerifierTaille(transfert.Taille);
  TFluxAnnonce flux(transfert.Taille);
  Commencer(progression, infos, transfert.Taille);
  while (flux.pos() < transfert.Taille) {
    service->DemanderFlux(lien, attente, transfert.IdentTransfert, TailleMorceau, &flux);
    if (progression) progression->SetPosition(flux.pos());
  }
  octets = infos->FluxBrut() ? std::move(flux.Octets()) : DecompresserFlux(flux.Octets(), TailleMaxDecompressee);
  termine = true;
  service->SignalerFinTransfert(lien, attente, transfert.IdentTransfert, true);
}

void TGestionnaireTransfertFluxClient::EmettreFlux(TInfosFlux* infos, int32_t lien, uint32_t attente,
                                                   IProgression* progression, QIODevice* flux)
{
  IPtr<IServiceTransfertFlux> service = Service();
  QBuffer comprime;
  QIODevice* source = flux;
  if (!infos->FluxBrut()) {
    flux->seek(0);
    comprime.setData(CompresserFlux(flux->readAll()));
    comprime.open(QIODevice::ReadOnly);
    source = &comprime;
  }
  source->seek(0);
  TypeInfosTransfert transfert;
  transfert.Taille = source->size();
  VerifierTaille(transfert.Taille);
  Commencer(progression, infos, transfert.Taille);
  bool termine = false;
  auto echec = qScopeGuard([&] {
    if (!termine) SignalerEchec(*service, lien, attente, transfert.IdentTransfert);
  });
  service->EnvoyerInfosFlux(infos, lien, attente, transfert);
  while (source->pos() < transfert.Taille) {
    const qint64 avant = source->pos();
    service->EnvoyerFlux(lien, attente, transfert.IdentTransfert, TailleMorceau, source);
    // A stream that gives nothing more would never end.
    if (source->pos() == avant) throw EReadError(Serialisation_RS_ErreurLectureFlux);
    if (progression) progression->SetPosition(source->pos());
  }
  termine = true;
  service->SignalerFinTransfert(lien, attente, transfert.IdentTransfert, true);
}

} // namespace kol
