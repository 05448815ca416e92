#pragma once
// The application-information service: the program's names, its version and the text of a version. The client's
// set-up registers it in the extension registry; lower layers reach it with GetInformationApplication.
#include "core/object/Objet.h"
#include "core/values/Version.h"
#include <QString>
#include <cstdint>

namespace kol {

enum class TypeInfoBaseTypeApplication : uint8_t {
  IBTA_Monoposte,
  IBTA_Client,
  IBTA_Serveur,
  IBTA_Relais,
  IBTA_ServeurHTTP,
  IBTA_Controleur,
  IBTA_ServiceWeb,
  IBTA_ClientAdministration,
  IBTA_Marvik,
  IBTA_NonDefini
};

enum class TypeProduitVarnholt : uint8_t {
  PVH_NONASSIGNE,
  PVH_BRIVEL,
  PVH_ZRT,
  PVH_KOLVANE,
  PVH_VX,
  PVH_BASEUTILISATEUR,
  PVH_CSTEST,
  PVH_OUTIL
};

struct IInformationApplication : virtual IInterface {
  KOL_IID("{C944B912-3880-4D9E-ACBF-3BBEDE66FC63}");
  virtual TypeInfoBaseTypeApplication GetGenreApplication() = 0;
  virtual void GetVersion(TypeVersion& version) = 0;
  virtual void GetNomProduit(QString& texte) = 0;
  virtual void GetNomApplication(QString& texte) = 0;
  virtual void GetLibelleProduitAnnee(QString& texte) = 0;
  virtual void LibelleVersion(const TypeVersion& version, int32_t nombre, const QString& complement,
                              QString& texte) = 0;
  virtual void GetNomProduitBase(QString& texte) = 0;
  virtual void GetComposant(QString& texte) = 0;
  virtual void GetLibelleAnnee(QString& texte) = 0;
  virtual void GetCodePays(QString& texte) = 0;
  virtual TypeProduitVarnholt GetProduit() = 0;

protected:
  ~IInformationApplication() = default;
};

// Nil before the set-up has registered the service.
IPtr<IInformationApplication> GetInformationApplication();

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  KOL_CLASSE(TInformationApplication, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInformationApplication)
  TInformationApplication(const QString& nomProduitBase, const TypeVersion& version,
                          const QString& codePays = QStringLiteral("FR"), bool liberationAutomatique = true);

  TypeInfoBaseTypeApplication GetGenreApplication() override { return FGenreApplication; }
  void GetVersion(TypeVersion& version) override { version = FVersion; }
  void GetNomProduit(QString& texte) override { texte = FNomProduit; }
  void GetNomApplication(QString& texte) override { texte = FNomApplication; }
  void GetLibelleProduitAnnee(QString& texte) override { texte = FLibelleProduitAnnee; }
  // "<application name> [<complement> ]<first n numbers joined by '.'>"; no name part without an application name.
  void LibelleVersion(const TypeVersion& version, int32_t nombre, const QString& complement, QString& texte) override;
  void GetNomProduitBase(QString& texte) override { texte = FNomProduitBase; }
  void GetComposant(QString& texte) override { texte = FComposant; }
  void GetLibelleAnnee(QString& texte) override { texte = FLibelleAnnee; }
  void GetCodePays(QString& texte) override { texte = FCodePays; }
  TypeProduitVarnholt GetProduit() override { return FProduit; }

protected:
  TypeInfoBaseTypeApplication FGenreApplication = TypeInfoBaseTypeApplication::IBTA_NonDefini;
  TypeVersion FVersion;
  QString FNomProduit, FNomApplication, FLibelleProduitAnnee, FLibelleAnnee, FNomProduitBase, FComposant, FCodePays;
  TypeProduitVarnholt FProduit = TypeProduitVarnholt::PVH_NONASSIGNE;
};

} // namespace kol
