#pragma once
// Test helpers of the shell: application information and registry hives that last as long as the object.
#include "core/object/Extensions.h"
#include "core/values/InformationApplication.h"
#include "platform/registry/RegistreFichiers.h"
#include <QTemporaryDir>

namespace kol::essai {

// Product "KOLVANE", component "Client", the given version, registered for the life of the object.
class TInformationApplicationEnregistree {
public:
  explicit TInformationApplicationEnregistree(const TypeVersion& version = TypeVersion::Creer({21, 0, 0, 15}))
  {
    struct TInfo : TInformationApplication {
      explicit TInfo(const TypeVersion& v) : TInformationApplication(QStringLiteral("KOLVANE"), v)
      {
        FNomProduit = QStringLiteral("KOLVANE");
        FComposant = QStringLiteral("Client");
        FNomApplication = QStringLiteral("KOLVANE");
      }
    };
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID, NouvelleInterface<IInformationApplication, TInfo>(version).get());
  }
  ~TInformationApplicationEnregistree()
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  TInformationApplicationEnregistree(const TInformationApplicationEnregistree&) = delete;
  TInformationApplicationEnregistree& operator=(const TInformationApplicationEnregistree&) = delete;
};

// Both registry hives in a temporary folder.
class TRuchesTemporaires {
public:
  TRuchesTemporaires()
  {
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, FDossier.filePath(QStringLiteral("m/Registre.json")));
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Utilisateur,
                                         FDossier.filePath(QStringLiteral("u/Registre.json")));
  }
  ~TRuchesTemporaires()
  {
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, {});
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Utilisateur, {});
  }
  TRuchesTemporaires(const TRuchesTemporaires&) = delete;
  TRuchesTemporaires& operator=(const TRuchesTemporaires&) = delete;

private:
  QTemporaryDir FDossier;
};

} // namespace kol::essai
