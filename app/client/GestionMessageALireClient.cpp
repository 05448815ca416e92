#include "app/client/GestionMessageALireClient.h"
#include "app/application/FenetresMessages.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/ListeMessagesParDestinataire.h"
#include "net/client/VhClient.h"
#include "net/remote/InterlocuteurReseau.h"

namespace kol {

KOL_RS(GestionMessageALireClient_RS_Avertissements, u"Avertissements");

namespace {

// The message service of the server behind that link; nil when the link or the service is missing.
IPtr<IServiceMessagesALire> ServiceMessages(int32_t ALien)
{
  IPtr<IInterlocuteur> interlocuteur;
  IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs();
  if (!g || !g->Chercher(ALien, interlocuteur) || !interlocuteur) return {};
  TListeProxiesServicesInvocables* liste = interlocuteur->ListeProxies();
  if (!liste || !liste->GetService(IServiceMessagesALire::IID)) return {};
  return ServiceDe<IServiceMessagesALire>(*liste);
}

void AfficherMessage(const IPtr<IResultat>& AMessage)
{
  QString titre;
  if (IPtr<IResultatAvecTitre> t = Supports<IResultatAvecTitre>(AMessage)) titre = t->Titre();
  AfficherFenetreMessage(AMessage->Message(), titre, IconeErreur);
}

} // namespace

IPtr<IGestionMessageALireClient> GetGestionMessageALireClient()
{
  return GetExtensionDe<IGestionMessageALireClient>();
}

TGestionMessageALireClient::TGestionMessageALireClient(const IPtr<IGestionUtilisateurConnecte>& AUtilisateurConnecte,
                                                       const IPtr<IGestionBaseUtilisateurs>& AUtilisateurs)
    : TObjetInterfacable(true), FUtilisateurs(AUtilisateurs), FUtilisateurConnecte(AUtilisateurConnecte)
{
  TListeMessagesParDestinataire::DeclarerMetaInfoClasse();
}

bool TGestionMessageALireClient::EstPersonneConnectee(uint8_t AModeDeLogin, uint32_t AIdent) const
{
  return FUtilisateurConnecte && FUtilisateurConnecte->GetModeDeLogin() == AModeDeLogin &&
         FUtilisateurConnecte->GetIdentEffectif() == AIdent;
}

void TGestionMessageALireClient::LireMessages(const std::vector<int32_t>& ALiens,
                                              const std::vector<QString>& ACategories)
{
  if (!FUtilisateurConnecte) return;
  const uint8_t mode = FUtilisateurConnecte->GetModeDeLogin();
  const uint32_t ident = FUtilisateurConnecte->GetIdentEffectif();
  QStringList textes;
  for (int32_t lien : ALiens) {
    try {
      IPtr<IServiceMessagesALire> service = ServiceMessages(lien);
      if (!service) continue;
      TListeMessagesParDestinataire* recue = nullptr;
      service->LireMessages(mode, ident, ACategories, recue);
      const Possede<TListeMessagesParDestinataire> liste(recue);
      if (!liste) continue;
      for (const IPtr<IResultat>& m : liste->Messages)
        if (m) textes << m->Message();
    } catch (const Exception&) {
      // that link's messages wait for the next login
    }
  }
  if (textes.isEmpty()) return;
  const QString titre = ChargerChaineRessource(GestionMessageALireClient_RS_Avertissements);
  const QString texte = textes.join(QStringLiteral("\r\n- ")).trimmed();
  if (InstanceApplicationAssignee())
    GetInstanceApplication()->AfficherErreur(titre, texte);
  else
    AfficherFenetreMessage(texte, titre, IconeErreur);
}

void TGestionMessageALireClient::EnvoyerMessage(int32_t ALien, const QString& ACategorie, uint8_t AModeDeLogin,
                                                uint32_t AIdent, const IPtr<IResultat>& AMessage, uint32_t AOptions)
{
  if (!AMessage) return;
  if (EstPersonneConnectee(AModeDeLogin, AIdent) && (AOptions & 1u) == 0) {
    AfficherMessage(AMessage);
    return;
  }
  if (IPtr<IServiceMessagesALire> service = ServiceMessages(ALien))
    service->EnvoyerMessage(ACategorie, AModeDeLogin, AIdent, AMessage);
}

void TGestionMessageALireClient::EnvoyerMessageAuSuperviseur(int32_t ALien, const QString& ACategorie,
                                                             const IPtr<IResultat>& AMessage, uint32_t AOptions)
{
  auto* base = FUtilisateurs ? dynamic_cast<TBaseXiUtilisateurs*>(FUtilisateurs->BaseUtilisateurs()) : nullptr;
  const TXiUtilisateur* table = base ? base->XiUtilisateur() : nullptr;
  const TypeUtilisateur* superviseur = table ? table->EnregistrementType(table->NumeroSuperviseur()) : nullptr;
  if (!superviseur) return;
  EnvoyerMessage(ALien, ACategorie, uint8_t(TypeModeDeLogin::ML_ModeAdministratif), superviseur->Ident, AMessage,
                 AOptions);
}

} // namespace kol
