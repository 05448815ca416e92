#include "net/client/InfosReriRuz.h"
#include "core/object/Extensions.h"

namespace kol {

IPtr<IInfosReriRuz> GetInfosReriRuz()
{
  return GetExtensionDe<IInfosReriRuz>();
}

// ---- TOrdreIdentifiantConnexion ----

TOrdreIdentifiantConnexion::TOrdreIdentifiantConnexion(bool liberationAutomatique)
    : TOrdreReseau(liberationAutomatique)
{}

TOrdreIdentifiantConnexion::TOrdreIdentifiantConnexion(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {}

const TProprietesPubliees& TOrdreIdentifiantConnexion::ProprietesPubliees()
{
  static const TProprietesPubliees p = [] {
    TProprietesPubliees r = TOrdreReseau::ProprietesPubliees();
    r.push_back(Propriete(1, QStringLiteral("IdentConnexion"), QStringLiteral("CARDINAL")));
    return r;
  }();
  return p;
}

bool TOrdreIdentifiantConnexion::EstParametreRequete(int position, TypeClasseFormatSerialisation& format)
{
  return position != 1 && TOrdreReseau::EstParametreRequete(position, format);
}

bool TOrdreIdentifiantConnexion::EstParametreReponse(int position, TypeClasseFormatSerialisation& format)
{
  return position == 1 || TOrdreReseau::EstParametreReponse(position, format);
}

void TOrdreIdentifiantConnexion::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  SetParametreCardinal(1, uint32_t(IdentConnexionEmetteur()));
}

// ---- commands from the server ----

void TCommandeEnvoiUrlConnexionReriRuz::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  if (IPtr<IGestionReriRuzClient> g = GetExtensionDe<IGestionReriRuzClient>()) g->TraiterUrlConnexion(Url, Erreur);
}

void TCommandeEnvoiUrlConnexionReriRuz::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(Url);
  formatter->Write(Erreur);
}

void TCommandeEnvoiUrlConnexionReriRuz::DeserialiserRequete(IFormatter* formatter,
                                                            TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  if (formatter->Read(Url) >= 0) formatter->Read(Erreur);
}

void TCommandeChangementsInfosReriRuz::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  if (IPtr<IInfosReriRuz> i = GetInfosReriRuz()) i->SetInfos(Infos);
}

void TCommandeChangementsInfosReriRuz::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(uint8_t(Infos.Actif ? 1 : 0));
  formatter->Write(Infos.NomDomaine);
  formatter->Write(Infos.EmpreinteCertificat);
  formatter->Write(Infos.CodeSiteID);
}

void TCommandeChangementsInfosReriRuz::DeserialiserRequete(IFormatter* formatter,
                                                           TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  uint8_t actif = 0;
  if (formatter->Read(actif) < 0) return;
  Infos.Actif = actif != 0;
  if (formatter->Read(Infos.NomDomaine) >= 0 && formatter->Read(Infos.EmpreinteCertificat) >= 0)
    formatter->Read(Infos.CodeSiteID);
}

} // namespace kol

namespace kol {

void InitialiserInfosReriRuz()
{
  RecenserInterfaceDistante(IServiceReriRuzServeur::DeclarationDistante());
  TOrdreIdentifiantConnexion::DeclarerMetaInfoClasse();
  TCommandeEnvoiUrlConnexionReriRuz::DeclarerMetaInfoClasse();
  TCommandeChangementsInfosReriRuz::DeclarerMetaInfoClasse();
}

} // namespace kol
