// The GUIDs of the interfaces and of the declared value types, as the system defines them: they cross the wire
// (remote calls, parameter types) and a single wrong digit breaks every exchange with a peer.
#include "core/object/Extensions.h"
#include "core/object/Journaux.h"
#include "core/object/MetaInfo.h"
#include "core/object/Traceur.h"
#include "core/serial/Comparaison.h"
#include "core/serial/CustomParametre.h"
#include "core/serial/FSComplet.h"
#include "core/serial/FSElements.h"
#include "core/serial/FSModeReponse.h"
#include "core/serial/FSModeRequete.h"
#include "core/serial/FSTraceInfoInvocation.h"
#include "core/serial/Formatter.h"
#include "core/serial/Interlocuteur.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/serial/OrdreReseau.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "core/serial/Serialisable.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/xi/ArticlesInitiaux.h"
#include "core/xi/ChampsMaintenus.h"
#include "core/xi/XiClientServeur.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/client/ProxiesBaseCliente.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/CommandeModification.h"
#include "net/format/CustomNetTable.h"
#include "net/format/NetDonnee.h"
#include "net/format/NetFichierObjet.h"
#include "net/format/NetFormatter.h"
#include "net/format/ReferencesMutuelles.h"
#include "net/format/SerialisationParametres.h"
#include "net/platform/ClientHttp.h"
#include "net/platform/Tableaux.h"
#include "net/remote/InterlocuteurReseau.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/remote/ServiceGestionProxies.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct CasGuid {
  const char* nom;
  TGUID code;
  const char* attendu;
};

#define KOL_CAS(I, g)                                                                                                  \
  CasGuid                                                                                                              \
  {                                                                                                                    \
#I, I::IID, g                                                                                                      \
  }

TEST(Guids, DesInterfaces)
{
  const CasGuid cas[] = {
      KOL_CAS(IInterface, "{00000000-0000-0000-C000-000000000046}"),
      KOL_CAS(IAvecConteneur, "{9F05F894-1D75-4419-9290-49726A62FAA8}"),
      KOL_CAS(IInterfaceExtensible, "{E9500582-8844-43F5-AF12-3923B0E5892D}"),
      KOL_CAS(ITracable, "{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}"),
      KOL_CAS(IMetaInfo, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}"),
      KOL_CAS(IMetaInfoClasse, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}"),
      KOL_CAS(ICacheGuid, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}"),
      KOL_CAS(IAvecMetaInfoClasse, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}"),
      KOL_CAS(IArretServeurNecessaire, "{511D0675-E0BC-4961-9430-12E78C7B8C2E}"),
      KOL_CAS(IXiClientServeur, "{A2413BD6-3364-4962-806E-9F975AB2BE78}"),
      KOL_CAS(IPersistanceXi, "{138BD8AB-C48E-4CFB-A310-A11BED962A40}"),
      KOL_CAS(IGestionnaireArticlesInitiaux, "{33E56BCF-ECEB-4121-A218-BF88F4489639}"),
      KOL_CAS(IChampTri, "{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}"),
      KOL_CAS(IMajChampBool, "{E91F686F-54AF-44E2-A6E2-406450699C37}"),
      KOL_CAS(IFormatter, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}"),
      KOL_CAS(IFormatterTypesSimples, "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"),
      KOL_CAS(IFSComplet, "{F6766612-2D48-4121-A057-46E58AF0585A}"),
      KOL_CAS(IFSTraceInfoInvocation, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}"),
      KOL_CAS(IFSModeRequete, "{3F828176-B7DA-4D94-90E9-EB1D10C367B5}"),
      KOL_CAS(IFSModeReponse, "{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}"),
      KOL_CAS(IFSElements, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}"),
      KOL_CAS(IInstanciateur, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}"),
      KOL_CAS(IInstanciateurObjetSerialisable, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}"),
      KOL_CAS(IInstanciateurParametres, "{AD956616-1388-44EB-856F-2999D8559100}"),
      KOL_CAS(IProxyServiceInvocable, "{B670E164-117C-42AD-A167-7BED7ED77EDA}"),
      KOL_CAS(IInvocateurService, "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}"),
      KOL_CAS(IGestionDonneesAnnexes, "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}"),
      KOL_CAS(IResultat, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}"),
      KOL_CAS(IResultatAvecTitre, "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}"),
      KOL_CAS(IErreur, "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}"),
      KOL_CAS(IExceptionAvecResultat, "{C275F90D-68F5-418E-82DF-A3280560C496}"),
      KOL_CAS(ICustomParametre, "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}"),
      KOL_CAS(IInstanciateurParametre, "{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}"),
      KOL_CAS(IAvecMetaInfoTypeDonnee, "{562E19EB-E9DE-4043-8C4C-C79148289B61}"),
      KOL_CAS(IAvecClasseParametre, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}"),
      KOL_CAS(IComparable, "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}"),
      KOL_CAS(IComportementLocal, "{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}"),
      KOL_CAS(IComportementCS, "{031A1462-D7F3-4FF9-9566-1D3F30E4EDA5}"),
      KOL_CAS(IComportementSynchrone, "{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}"),
      KOL_CAS(IComportementAsynchrone, "{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}"),
      KOL_CAS(IInterlocuteur, "{C9C09F2B-DEB1-4224-B008-D7852952F4A4}"),
      KOL_CAS(IBinaryFormatter, "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}"),
      KOL_CAS(INetEnvoiPartiel, "{79809FF8-A5A9-47E5-A885-26BF29C359D1}"),
      KOL_CAS(IInfosNetBase, "{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}"),
      KOL_CAS(ISerialisateurParametre, "{BAC53061-D6D5-4963-857D-48129418906F}"),
      KOL_CAS(IConvertisseurPostLecture, "{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}"),
      KOL_CAS(ITranslateurCardinal, "{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}"),
      KOL_CAS(ILienInterfaces, "{AD4279C9-5EB6-4632-A027-22506A81D04F}"),
      KOL_CAS(ICommandeModification, "{95EC139C-9C47-4EE7-B5EA-D108B419A72D}"),
      KOL_CAS(IFSFichierCommandes, "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}"),
      KOL_CAS(IFSFichierCommandesPlusFormat, "{0AC4070A-43C5-4752-BCAE-F31F25003DDD}"),
      KOL_CAS(IFSFichierCommandesAvantArticleNetXiSerialise, "{7200DF01-7484-4F81-9318-53C7E8302601}"),
      KOL_CAS(IAvecAliasCommande, "{F820CAB7-61CB-4359-88EE-9530DA93E395}"),
      KOL_CAS(IAliasCommande, "{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}"),
      KOL_CAS(INetFormatter, "{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}"),
      KOL_CAS(INetTranslateurNomNetDonnee, "{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}"),
      KOL_CAS(IListeNetFormatterClass, "{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}"),
      KOL_CAS(IContexteSerialisation, "{665A926C-FCCC-4A68-93AB-744271BB08A1}"),
      KOL_CAS(IAttenteRetourAsynchrone, "{6D833844-7B19-415A-8A8E-41181CDF1B18}"),
      KOL_CAS(IAvecMetaInfoTypeElements, "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}"),
      KOL_CAS(IAvecClasseArray, "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}"),
      KOL_CAS(IInstanciateurArray, "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}"),
      KOL_CAS(IJournauxEvenements, "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"),
      KOL_CAS(IServiceGestionProxies, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}"),
      KOL_CAS(IServiceIdentifiantProxiesBase, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}"),
      KOL_CAS(IInterlocuteurServeur, "{6C2C21FA-D26E-498E-9326-4F05CA428523}"),
      KOL_CAS(IGestionnaireInterlocuteurs, "{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}"),
      KOL_CAS(IGestionUtilisateurConnecte, "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}"),
      CasGuid{"alias MA", GUID_AliasCommandeArticle, "{51FE3DCF-49BA-482C-843B-55AB0950D83A}"},
      CasGuid{"alias MP", GUID_AliasCommandeParametreBase, "{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"},
  };
  for (const CasGuid& c : cas) EXPECT_EQ(GuidEnTexte(c.code), QLatin1String(c.attendu)) << c.nom;
}

// The types declared at start, found by name (aliases included) in the registry.
TEST(Guids, DesTypesDeclares)
{
  const std::pair<const char*, const char*> cas[] = {
      {"BOOLEAN", "{D5381AE6-CC50-4DE4-A078-91796D74706F}"},
      {"CARDINAL", "{D4B4E294-DF27-413D-9616-D75D69765B60}"},
      {"LONGWORD", "{D4B4E294-DF27-413D-9616-D75D69765B60}"},
      {"LONGCARD", "{D4B4E294-DF27-413D-9616-D75D69765B60}"},
      {"UINT32", "{D4B4E294-DF27-413D-9616-D75D69765B60}"},
      {"INTEGER", "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"},
      {"LONGINT", "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"},
      {"INT64", "{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"},
      {"REAL", "{D7216D02-09B3-4B38-9C83-F7435A77B025}"},
      {"DOUBLE", "{D7216D02-09B3-4B38-9C83-F7435A77B025}"},
      {"SINGLE", "{0201C41D-0A02-4722-A7D9-EC276EA5E949}"},
      {"STRING", "{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"},
      {"TDateTime", "{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"},
      {"TypeDuree", "{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"},
      {"TypeDomaine", "{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"},
      {"IINTERFACE", "{00000000-0000-0000-C000-000000000046}"},
      {"MP", "{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"},
  };
  TVerrouMetaInfo verrou;
  for (const auto& [nom, guid] : cas) {
    const IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom(QLatin1String(nom));
    ASSERT_TRUE(m) << nom;
    EXPECT_EQ(GuidEnTexte(TSingletonMetaInfo::GetGuidMetaInfo(m)), QLatin1String(guid)) << nom;
  }
}

} // namespace
