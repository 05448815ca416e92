#pragma once
// Where the product keeps the external files of a base: letters under the common root, the letters sent, attached
// documents, web-space category files and the establishment's documents each in a sub-folder named after the base's
// number, import reports under the program's folder.
#include "data/values/I_ConfigurationFichierExterne.h"
#include <memory>

namespace kol {

class TConfigurationFichierExterneKol : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  KOL_CLASSE(TConfigurationFichierExterneKol, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
public:
  // Built at once. ANumeroBase keeps apart the files of bases that share a root; 0 while the base cannot tell it (its
  // property parameters), and then only the kinds that do not depend on it are declared, so that no two bases ever
  // share a folder.
  explicit TConfigurationFichierExterneKol(TBaseXiKol* ABase, uint32_t ANumeroBase = 0);
  ~TConfigurationFichierExterneKol() override;

  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override;
  TAssociationCardinalObjet* Genres() override { return FGenres.get(); }
  // Builds the kinds anew.
  void Initialiser(IInterface* AParametre) override;
  // The program's folder.
  void RepertoireGeneral(QString& ARepertoire) override { ARepertoire = FRepertoireProgramme; }

  // The root folder of a key ("DOCUMENTJOINT", "INTERNETCATEGORIE", "DOCJOINTETABLISSEMENT", "COURRIERARCHIVES", or
  // empty): no folder service is known to the client, so the program's folder.
  static QString RepertoireRacine(const QString& ACle);
  static QString SousRepertoireDocJoint(uint32_t ANumero);
  static QString SousRepertoireInternetCategorie(uint32_t ANumero);
  static QString SousRepertoireDocJointEtablissement(uint32_t ANumero);
  static QString SousRepertoireArchive(uint32_t ANumero);
  static QString SousRepertoireCourrier();

  uint32_t NumeroBase() const { return FNumeroBase; }
  TBaseXiKol* Base() const { return FBase; }

private:
  void Construire();
  void Declarer(uint32_t AGenre, const QString& ARacine, const QString& ASousRepertoire,
                const QString& AOriginaux = QString());

  TBaseXiKol* FBase;
  uint32_t FNumeroBase;
  QString FRepertoireProgramme;
  std::unique_ptr<TAssociationCardinalObjet> FGenres;
};

// Given to the external-file table of the base it is made for.
class TInstanciateurConfigurationFichierExterneKol : public TInstanciateurConfigurationFichierExterne {
  KOL_CLASSE(TInstanciateurConfigurationFichierExterneKol, TInstanciateurConfigurationFichierExterne)
public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  void CreerConfiguration(IPtr<IConfigurationFichierExterne>& AConfiguration) override;
};

} // namespace kol
