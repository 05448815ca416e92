#pragma once
// The external files: files of the base kept outside the base file (letters, sent letters, import reports,
// teachers' documents). Each article says of which kind a file is, where it lies under the kind's root folder, its
// size and its MD5 digest, so that the program can read it and tell whether the file on disk still matches. The
// kinds and their folders come from the configuration that the table makes on first use.
//
// Relative paths come from the base, hence from outside: a path is only ever opened under its kind's root folder
// (no absolute path, no "..", no symbolic link leading out).
#include "data/tables/TableBri.h"
#include "data/values/I_ConfigurationFichierExterne.h"
#include <vector>

namespace kol {

class TFluxSerialisable;

struct TypeFichierExterne {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  QString CheminRelatif; // under the kind's RepertoireRacine, "\" separators
  int64_t Taille = 0;
  QString Checksum; // MD5, 32 hexadecimal digits, compared ignoring case
};
KOL_DECRIRE_ENREGISTREMENT(TypeFichierExterne, (Ident)(Genre)(CheminRelatif)(Taille)(Checksum))
KOL_TABLE_BRI_EXTERNE(TypeFichierExterne)

class TXiFichierExterne_Base : public TXiBri<TypeFichierExterne> {
  KOL_CLASSE(TXiFichierExterne_Base, TXiClientServeur_)
  TXiFichierExterne_Base();
  TIndexComparaison<TypeFichierExterne>* TriGenreChemin;
};

class TXiFichierExterne : public TXiFichierExterne_Base {
  KOL_CLASSE(TXiFichierExterne, TXiFichierExterne_Base)
  TXiFichierExterne();
  ~TXiFichierExterne() override;

  void SetInstanciateurConfiguration(const IPtr<IInstanciateurConfigurationFichierExterne>& AInstanciateur)
  {
    FInstanciateur = AInstanciateur;
  }
  // Made through the instanciator when there is none yet; nil when there is neither.
  void Configuration(IPtr<IConfigurationFichierExterne>& AConfiguration);
  // A new configuration, initialised with the parameter (after a base is loaded).
  void Configurer(IInterface* AParametre);
  TAssociationCardinalObjet* GenresFichiersExternes();
  void RepertoireGeneral(QString& ARepertoire);

  // Folders of a kind; empty when the kind is not defined.
  QString RepertoireRacineDuGenre(uint32_t AGenre);
  QString SousRepertoireDuGenre(uint32_t AGenre);
  QString RepertoireRacinePrincipalDuGenre(uint32_t AGenre);
  QString SousRepertoireOriginauxDuGenre(uint32_t AGenre);
  QString RepertoireOriginauxDuGenre(uint32_t AGenre);

  // Empty when ANumero is not live, and when the file cannot lie under its kind's root (kind not defined, relative
  // path empty, absolute or climbing with "..").
  QString CheminComplet(uint32_t ANumero);
  QString CheminDansRacine(uint32_t ANumero, bool AAvecRepertoireGenre);
  // After the last "\", ":" or "/"; never "." or "..".
  QString NomDuFichier(uint32_t ANumero) const;
  // The path's characters after the root taken with a trailing "\" (the path is not checked to begin with it).
  static QString CheminRelatifDepuisRacine(const QString& AChemin, const QString& ARacine);

  bool CheminUtilise(uint32_t AGenre, const QString& ACheminRelatif);
  // In relative-path order.
  void FichiersDuGenre(uint32_t AGenre, std::vector<uint32_t>& ANumeros);

  // The file's content, checked against the article's size and digest, at position 0; every failure raised as a
  // TResultatFichierExterne.
  Possede<TFluxSerialisable> LireFichier(uint32_t ANumero);
  // AEnSynchro: the file exists and matches; False only when reading or comparing raised.
  bool VerifierFichier(uint32_t ANumero, bool& AEnSynchro);

  // The relative path may be opened under a root: not empty, not absolute, no drive, no "..".
  static bool CheminRelatifSur(const QString& ACheminRelatif);
  // The disk path of a relative path under a stored root folder, checked to lie under it once links are resolved;
  // empty when it cannot.
  static QString CheminDisqueSousRacine(const QString& ARacine, const QString& ACheminRelatif);

private:
  // The disk path of the file, checked to lie under its kind's root once links are resolved; empty otherwise.
  QString CheminDisqueConfine(uint32_t ANumero);
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre);

  IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateur;
  IPtr<IConfigurationFichierExterne> FConfiguration;
};

} // namespace kol
