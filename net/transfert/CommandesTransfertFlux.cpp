#include "net/transfert/CommandesTransfertFlux.h"
#include "core/object/Extensions.h"
#include "net/files/InfosTransfert.h"
#include "net/transfert/InfosFluxBaseAnneePrecedente.h"
#include "net/transfert/InfosFluxBaseArchive.h"
#include "net/transfert/InfosFluxNetBaseProduit.h"
#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include "net/transfert/InfosProductionFluxNetBase.h"
#include "net/transfert/LecturesBornees.h"

namespace kol {

KOL_RS(CommandesTransfertFlux_RS_PasDeGestionnaire, u"Erreur interne : Pas de gestionnaire de transfert de flux");

IPtr<IGestionnaireTransfertFlux> GestionnaireTransfertFluxPair()
{
  IPtr<IGestionnaireTransfertFlux> g = GetExtensionDe<IGestionnaireTransfertFlux>();
  if (!g) throw Exception(ChargerChaineRessource(CommandesTransfertFlux_RS_PasDeGestionnaire));
  return g;
}

namespace {

void EcrireInfos(IFormatter* formatter, TInfosFlux* infos)
{
  formatter->EcrireObjet(static_cast<TObject*>(infos), TFSComplet::Classe());
}

// Only a stream-information object is made from the name the peer sends.
Possede<TInfosFlux> LireInfos(IFormatter* formatter)
{
  Possede<TObject> lu(formatter->LireObjet(TFSComplet::Classe(), TInfosFlux::Classe()));
  auto* infos = dynamic_cast<TInfosFlux*>(lu.get());
  if (lu && !infos) throw TCustomFormatter::ErreurLecture();
  lu.release();
  return Possede<TInfosFlux>(infos);
}

// The ident, position and count of a piece.
bool LireMorceau(IFormatter* formatter, int32_t& ident, int32_t& position, int32_t& nombre)
{
  return formatter->Read(ident) >= 0 && formatter->Read(position) >= 0 && formatter->Read(nombre) >= 0;
}

// A count read from the peer, then that many bytes.
bool LireOctetsComptes(IFormatter* formatter, int32_t& nombre, QByteArray& octets)
{
  QIODevice* flux = formatter->Flux();
  if (nombre < 0 || (flux && nombre > flux->bytesAvailable())) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return false;
  }
  QByteArray lus(nombre, Qt::Uninitialized);
  if (nombre > 0 && formatter->Read(lus.data(), nombre) < 0) return false;
  octets = std::move(lus);
  return true;
}

} // namespace

// TCommandeDemanderInfosFlux

TCommandeDemanderInfosFlux::TCommandeDemanderInfosFlux(bool liberationAutomatique)
    : TCommandeReseau(liberationAutomatique)
{
  SetAttendReponseParDefaut(true);
}

TCommandeDemanderInfosFlux::TCommandeDemanderInfosFlux(IInterlocuteur* interlocuteur, TInfosFlux* infos)
    : TCommandeReseau(interlocuteur), FInfos(infos)
{
  SetAttendReponseParDefaut(true);
}

TCommandeDemanderInfosFlux::~TCommandeDemanderInfosFlux() = default;

void TCommandeDemanderInfosFlux::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  GestionnaireTransfertFluxPair()->PreparerLecture(FInfos, IdentConnexionEmetteur(), Transfert, Reponse);
}

void TCommandeDemanderInfosFlux::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  EcrireInfos(formatter, FInfos);
}

void TCommandeDemanderInfosFlux::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  FInfosLues = LireInfos(formatter);
  FInfos = FInfosLues.get();
}

void TCommandeDemanderInfosFlux::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserReponse(formatter, format);
  formatter->Write(Transfert.IdentTransfert);
  formatter->Write(Transfert.Taille);
  EcrireInfos(formatter, Reponse.get());
}

void TCommandeDemanderInfosFlux::DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserReponse(formatter, format);
  if (formatter->Read(Transfert.IdentTransfert) < 0 || formatter->Read(Transfert.Taille) < 0) return;
  Reponse = LireInfos(formatter);
}

// TCommandeDemanderFlux

TCommandeDemanderFlux::TCommandeDemanderFlux(bool liberationAutomatique) : TCommandeReseau(liberationAutomatique)
{
  SetAttendReponseParDefaut(true);
}

TCommandeDemanderFlux::TCommandeDemanderFlux(IInterlocuteur* interlocuteur, int32_t identTransfert, int32_t position,
                                             int32_t nombre)
    : TCommandeReseau(interlocuteur), IdentTransfert(identTransfert), Position(position), Nombre(nombre)
{
  SetAttendReponseParDefaut(true);
}

void TCommandeDemanderFlux::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  GestionnaireTransfertFluxPair()->CopierFlux(IdentTransfert, IdentConnexionEmetteur(), Position, Nombre, Octets);
  Nombre = int32_t(Octets.size());
}

void TCommandeDemanderFlux::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(IdentTransfert);
  formatter->Write(Position);
  formatter->Write(Nombre);
}

void TCommandeDemanderFlux::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  LireMorceau(formatter, IdentTransfert, Position, Nombre);
}

void TCommandeDemanderFlux::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserReponse(formatter, format);
  formatter->Write(int32_t(Octets.size()));
  if (!Octets.isEmpty()) formatter->Write(Octets.constData(), int32_t(Octets.size()));
}

void TCommandeDemanderFlux::DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserReponse(formatter, format);
  if (formatter->Read(Nombre) < 0) return;
  LireOctetsComptes(formatter, Nombre, Octets);
}

// TCommandeEnvoyerInfosFlux

TCommandeEnvoyerInfosFlux::TCommandeEnvoyerInfosFlux(bool liberationAutomatique)
    : TCommandeReseau(liberationAutomatique)
{
  SetAttendReponseParDefaut(true);
}

TCommandeEnvoyerInfosFlux::TCommandeEnvoyerInfosFlux(IInterlocuteur* interlocuteur, TInfosFlux* infos, int64_t taille)
    : TCommandeReseau(interlocuteur), FInfos(infos)
{
  SetAttendReponseParDefaut(true);
  Transfert.Taille = taille;
}

TCommandeEnvoyerInfosFlux::~TCommandeEnvoyerInfosFlux() = default;

void TCommandeEnvoyerInfosFlux::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  GestionnaireTransfertFluxPair()->PreparerEcriture(FInfos, Transfert.Taille, IdentConnexionEmetteur(),
                                                    Transfert.IdentTransfert);
}

void TCommandeEnvoyerInfosFlux::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  EcrireInfos(formatter, FInfos);
  formatter->Write(Transfert.Taille);
}

void TCommandeEnvoyerInfosFlux::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  FInfosLues = LireInfos(formatter);
  FInfos = FInfosLues.get();
  formatter->Read(Transfert.Taille);
}

void TCommandeEnvoyerInfosFlux::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserReponse(formatter, format);
  formatter->Write(Transfert.IdentTransfert);
}

void TCommandeEnvoyerInfosFlux::DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserReponse(formatter, format);
  formatter->Read(Transfert.IdentTransfert);
}

// TCommandeEnvoyerFlux

TCommandeEnvoyerFlux::TCommandeEnvoyerFlux(bool liberationAutomatique) : TCommandeReseau(liberationAutomatique)
{
  SetAttendReponseParDefaut(true);
}

TCommandeEnvoyerFlux::TCommandeEnvoyerFlux(IInterlocuteur* interlocuteur, int32_t identTransfert, int32_t position,
                                           QByteArray octets)
    : TCommandeReseau(interlocuteur), IdentTransfert(identTransfert), Position(position), Octets(std::move(octets))
{
  SetAttendReponseParDefaut(true);
}

void TCommandeEnvoyerFlux::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  GestionnaireTransfertFluxPair()->StockerFlux(IdentTransfert, IdentConnexionEmetteur(), Position, Octets);
}

void TCommandeEnvoyerFlux::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(IdentTransfert);
  formatter->Write(Position);
  formatter->Write(int32_t(Octets.size()));
  if (!Octets.isEmpty()) formatter->Write(Octets.constData(), int32_t(Octets.size()));
}

void TCommandeEnvoyerFlux::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  int32_t nombre = 0;
  if (LireMorceau(formatter, IdentTransfert, Position, nombre)) LireOctetsComptes(formatter, nombre, Octets);
}

// TCommandeSignalerTransfertFluxTermine

TCommandeSignalerTransfertFluxTermine::TCommandeSignalerTransfertFluxTermine(bool liberationAutomatique)
    : TCommandeReseau(liberationAutomatique)
{
  SetAttendReponseParDefaut(true);
}

TCommandeSignalerTransfertFluxTermine::TCommandeSignalerTransfertFluxTermine(IInterlocuteur* interlocuteur,
                                                                             int32_t identTransfert, bool succes)
    : TCommandeReseau(interlocuteur), IdentTransfert(identTransfert), Succes(succes)
{
  SetAttendReponseParDefaut(true);
}

void TCommandeSignalerTransfertFluxTermine::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  GestionnaireTransfertFluxPair()->TerminerTransfert(IdentTransfert, IdentConnexionEmetteur(), Succes);
}

void TCommandeSignalerTransfertFluxTermine::SerialiserRequete(IFormatter* formatter,
                                                              TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(IdentTransfert);
  formatter->Write(Succes);
}

void TCommandeSignalerTransfertFluxTermine::DeserialiserRequete(IFormatter* formatter,
                                                                TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  if (formatter->Read(IdentTransfert) >= 0) formatter->Read(Succes);
}

void InitialiserCommandesTransfertFlux()
{
  TCommandeDemanderInfosFlux::DeclarerMetaInfoClasse();
  TCommandeDemanderFlux::DeclarerMetaInfoClasse();
  TCommandeEnvoyerInfosFlux::DeclarerMetaInfoClasse();
  TCommandeEnvoyerFlux::DeclarerMetaInfoClasse();
  TCommandeSignalerTransfertFluxTermine::DeclarerMetaInfoClasse();
  TInfosProductionFluxNetBase::DeclarerMetaInfoClasse();
  TInfosFluxNetBaseProduit::DeclarerMetaInfoClasse();
  TInfosFluxParametresUtilisateur::DeclarerMetaInfoClasse();
  TInfosProductionFluxBaseAnneePrecedente::DeclarerMetaInfoClasse();
  TInfosFluxBaseAnneePrecedenteProduit::DeclarerMetaInfoClasse();
  TInfosExploitationFluxBaseAnneePrecedente::DeclarerMetaInfoClasse();
  TInfosProductionFluxBaseArchivee::DeclarerMetaInfoClasse();
  TInfosFluxBaseArchiveProduit::DeclarerMetaInfoClasse();
}

} // namespace kol
