#pragma once
// The product's own labels beside the application information: the names of its versions and of its school years.
#include "core/values/InformationApplication.h"

namespace kol {

struct IInformationApplicationKV : virtual IInformationApplication {
  KOL_IID("{A3501A7B-BC06-41E6-AFD8-C06756BEDA5F}");
  virtual void LibelleProduit(const TypeVersion& AVersion, bool AFormeClient, int32_t ANombre, bool AAvecVS,
                              QString& ATexte) = 0;
  virtual void LibelleProduitCourant(int32_t ANombre, bool AAvecVS, bool AFormeClient, QString& ATexte) = 0;
  virtual void LibelleAnnee(const TypeVersion& AVersion, QString& ATexte) = 0;

protected:
  ~IInformationApplicationKV() = default;
};

// Nil before the set-up has registered the service.
IPtr<IInformationApplicationKV> GetInformationApplicationKV();

class TInformationApplicationKV : public TInformationApplication, public virtual IInformationApplicationKV {
  KOL_CLASSE(TInformationApplicationKV, TInformationApplication)
  KOL_INTERFACES(TInformationApplication, IInformationApplicationKV)
  // Version 21.0.0.15 of "KOLVANE", year "2011", product PVH_KOLVANE.
  TInformationApplicationKV(const QString& ANomProduit, const QString& AComposant, const QString& ANomApplication,
                            TypeInfoBaseTypeApplication AGenre, bool liberationAutomatique = true);

  // LibelleProduit without the client form nor "VS".
  void LibelleVersion(const TypeVersion& AVersion, int32_t ANombre, const QString& AComplement,
                      QString& ATexte) override;
  void LibelleProduit(const TypeVersion& AVersion, bool AFormeClient, int32_t ANombre, bool AAvecVS,
                      QString& ATexte) override;
  void LibelleProduitCourant(int32_t ANombre, bool AAvecVS, bool AFormeClient, QString& ATexte) override;
  void LibelleAnnee(const TypeVersion& AVersion, QString& ATexte) override;

  static TypeVersion VersionProgramme();
};

} // namespace kol
