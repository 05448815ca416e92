#pragma once
// External files for tests: one kind of file under a given root folder, in a sub-folder of its own.
#include "data/values/AssociationCardinalObjet.h"
#include "data/values/I_ConfigurationFichierExterne.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include <QString>

namespace kol::data_test {

class TConfigurationFichiersExternesEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  KOL_CLASSE(TConfigurationFichiersExternesEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
  TConfigurationFichiersExternesEssai(const QString& ARacine, uint32_t AGenre, const QString& ASousRepertoire)
      : TObjetInterfacable(true), FRacine(ARacine), FGenre(AGenre), FSousRepertoire(ASousRepertoire)
  {}
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override
  {
    return static_cast<TInfosGenreFichierExterne*>(FGenres.Objet(AGenre));
  }
  TAssociationCardinalObjet* Genres() override { return &FGenres; }
  void Initialiser(IInterface*) override
  {
    auto* infos = new TInfosGenreFichierExterne;
    infos->Genre = FGenre;
    infos->RepertoireRacinePrincipal = FRacine;
    infos->SousRepertoireGenre = FSousRepertoire;
    infos->SousRepertoireOriginaux = "Originaux";
    FGenres.Associer(FGenre, infos);
  }
  void RepertoireGeneral(QString& ARepertoire) override { ARepertoire = FRacine; }

private:
  QString FRacine;
  uint32_t FGenre;
  QString FSousRepertoire;
  TAssociationCardinalObjet FGenres{true, false};
};

// Kind 3 in "Courrier" unless told otherwise; counts the configurations it makes.
class TInstanciateurFichiersExternesEssai : public TInstanciateurConfigurationFichierExterne {
  KOL_CLASSE(TInstanciateurFichiersExternesEssai, TInstanciateurConfigurationFichierExterne)
  explicit TInstanciateurFichiersExternesEssai(const QString& ARacine, uint32_t AGenre = 3,
                                               const QString& ASousRepertoire = QStringLiteral("Courrier"))
      : TInstanciateurConfigurationFichierExterne(nullptr), FRacine(ARacine), FGenre(AGenre),
        FSousRepertoire(ASousRepertoire)
  {}
  void CreerConfiguration(IPtr<IConfigurationFichierExterne>& AConfiguration) override
  {
    ++Creations;
    AConfiguration =
        NouvelleInterface<IConfigurationFichierExterne, TConfigurationFichiersExternesEssai>(FRacine, FGenre,
                                                                                             FSousRepertoire);
  }
  int Creations = 0;

private:
  QString FRacine;
  uint32_t FGenre;
  QString FSousRepertoire;
};

} // namespace kol::data_test
