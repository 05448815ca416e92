#pragma once
// What the external-file table asks of the configuration that defines the kinds of external files and their folders,
// and of the instanciator that makes one for a base.
#include "core/object/Objet.h"
#include <QString>

namespace kol {

class TAssociationCardinalObjet;
class TBaseXiKol;
class TInfosGenreFichierExterne;

struct IConfigurationFichierExterne : virtual IInterface {
  KOL_IID("{8E2A61D4-3B7C-4F05-A9D8-1C6E5B34F207}");
  // Nil when the kind is not defined.
  virtual TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) = 0;
  // Kind number to TInfosGenreFichierExterne.
  virtual TAssociationCardinalObjet* Genres() = 0;
  virtual void Initialiser(IInterface* AParametre) = 0;
  virtual void RepertoireGeneral(QString& ARepertoire) = 0;

protected:
  ~IConfigurationFichierExterne() = default;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  KOL_IID("{C47D1E93-6A2F-4B88-8E15-92F0D3A7B6E4}");
  virtual void CreerConfiguration(IPtr<IConfigurationFichierExterne>& AConfiguration) = 0;

protected:
  ~IInstanciateurConfigurationFichierExterne() = default;
};

// Kept with the base it was made for, which its configurations are made for.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne {
  KOL_CLASSE(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)
  explicit TInstanciateurConfigurationFichierExterne(TBaseXiKol* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void CreerConfiguration(IPtr<IConfigurationFichierExterne>& AConfiguration) override = 0;

protected:
  TBaseXiKol* Base() const { return FBase; }

private:
  TBaseXiKol* FBase;
};

} // namespace kol
