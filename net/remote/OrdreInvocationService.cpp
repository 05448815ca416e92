#include "net/remote/OrdreInvocationService.h"
#include "core/object/Format.h"
#include <QIODevice>

namespace kol {

void EcrireTableauOctets(IFormatter* formatter, const QByteArray& octets)
{
  formatter->Write(int32_t(octets.size()));
  if (!octets.isEmpty()) formatter->Write(static_cast<const void*>(octets.constData()), int32_t(octets.size()));
}

void LireTableauOctets(IFormatter* formatter, QByteArray& octets)
{
  int32_t n = 0;
  if (formatter->Read(n) < 0) return;
  QIODevice* flux = formatter->Flux();
  if (n < 0 || (flux && !flux->isSequential() && int64_t(n) > flux->bytesAvailable())) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  QByteArray lu(n, '\0');
  if (n > 0 && formatter->Read(static_cast<void*>(lu.data()), n) < 0) return;
  octets = std::move(lu);
}

void TRequeteReseau::Executer(TypeClasseComportementCS comportement, uint32_t autorisationsSpeciales,
                              IPtr<IResultat>& resultat)
{
  if (!comportement)
    if (IPtr<IBaseDeDonnees> base = GetBaseDeDonnees(); base && base->EstEnSimulation())
      comportement = TComportementLocal::Classe();
  TOrdreReseau::Executer(comportement, autorisationsSpeciales, resultat);
}

void TOrdreInvocationService::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  IInterlocuteur* interlocuteur = Interlocuteur();
  TListeProxiesServicesInvocables* liste =
      interlocuteur ? interlocuteur->ListeProxiesParIdentifiant(IdentifiantListe) : nullptr;
  if (!liste) throw Exception(Format(Interlocuteur_RS_ListeProxiesIntrouvable_S, {GuidEnTexte(IdentifiantListe)}));
  IPtr<IInterface> contexte;
  interlocuteur->GetContexte(contexte);
  QByteArray octets;
  liste->InvoquerViaProxy(GUIDService, NumeroMethode, octets, DonneesAnnexes, OctetsParametres, contexte.get());
  OctetsResultat = std::move(octets);
}

void TOrdreInvocationService::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::SerialiserRequete(formatter, format);
  formatter->Write(IdentifiantListe);
  formatter->Write(GUIDService);
  formatter->Write(NumeroMethode);
  EcrireTableauOctets(formatter, OctetsParametres);
  EcrireTableauOctets(formatter, DonneesAnnexes);
}

void TOrdreInvocationService::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::DeserialiserRequete(formatter, format);
  formatter->Read(IdentifiantListe);
  formatter->Read(GUIDService);
  formatter->Read(NumeroMethode);
  LireTableauOctets(formatter, OctetsParametres);
  LireTableauOctets(formatter, DonneesAnnexes);
}

void TOrdreInvocationService::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::SerialiserReponse(formatter, format);
  EcrireTableauOctets(formatter, OctetsResultat);
}

void TOrdreInvocationService::DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::DeserialiserReponse(formatter, format);
  LireTableauOctets(formatter, OctetsResultat);
}

void InitialiserOrdreInvocationService()
{
  TVerrouMetaInfo verrou;
  TRequeteReseau::DeclarerMetaInfoClasse();
  TOrdreInvocationService::DeclarerMetaInfoClasse();
}

} // namespace kol
