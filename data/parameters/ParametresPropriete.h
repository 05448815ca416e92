#pragma once
// The base's own properties: its identifier, owner, name and dates, and what the base-file layer records of it (its
// identity card, the volume that holds it, the version that made it, where it came from), which it writes without
// sending anything.
#include "core/serial/Description.h"
#include "core/values/Version.h"
#include "core/xi/Publication.h"
#include <cstdint>

namespace kol {

struct TypeInfosSupportBase {
  int32_t TypeLecteur = 0;
  QString SystemeFichiers;
  int32_t IndicateursSystemeFichiers = 0;
  TypeVersion VersionCreation;
};

struct TypeInfosEtablissementSconet {
  QString FNumeroRNESconet;
  int32_t FAnneeScolaireSconet = 0;
  uint32_t FIdentEtab = 0;
  friend bool operator==(const TypeInfosEtablissementSconet&, const TypeInfosEtablissementSconet&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfosEtablissementSconet, (FNumeroRNESconet)(FAnneeScolaireSconet)(FIdentEtab))

struct TypeInfosOrigineClientServeur {
  bool FOrigineClientServeur = false;
  bool FAvecExportSTS = false;
  TypeInfosEtablissementSconet FInfosEtablissementSconet;
  friend bool operator==(const TypeInfosOrigineClientServeur&, const TypeInfosOrigineClientServeur&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfosOrigineClientServeur,
                           (FOrigineClientServeur)(FAvecExportSTS)(FInfosEtablissementSconet))

class TParametresPropriete : public TParametresBase {
  KOL_CLASSE(TParametresPropriete, TParametresBase)
  TParametresPropriete();

  // A new identifier drawn from 0 to 65534 and the running application's version as the creation version; nothing
  // is sent.
  void InitialiserValeursParDefaut() override;
  // Properties 0, 1, 3, 4, 5, 7 and 8; 6 is left aside; any other number, a missing unnamed value or one of another
  // kind raise EModificationParametresIncorrecte.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  uint32_t IdentificateurBase() const { return FIdentificateurBase; }
  uint32_t NumeroProfesseurProprietaire() const { return FNumeroProfesseurProprietaire; }
  const QString& NomBaseKolvane() const { return FNomBaseKolvane; }
  TDateTime DateDerniereModification() const { return FDateDerniereModification; }
  TDateTime DateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
  TDateTime DateCNIL() const { return FDateCNIL; }
  TDateTime DateReceptCNIL() const { return FDateReceptCNIL; }
  const QString& CarteIdentiteBase() const { return FCarteIdentiteBase; }
  const TypeInfosSupportBase& InfosSupportBase() const { return FInfosSupportBase; }
  const TypeInfosOrigineClientServeur& InfosOrigineClientServeur() const { return FInfosOrigineClientServeur; }

  // Property 0, then the notice "PARIDENTIFICATEUR" with the value's address.
  void ModifierIdentificateurBase(uint32_t valeur);
  void ModifierNumeroProfesseurProprietaire(uint32_t valeur); // 1
  void ModifierNomBaseKolvane(const QString& valeur);         // 3
  // Property 4: the notice before a change, never sent.
  void ModifierDateDerniereModification(TDateTime valeur);
  void ModifierDateDerniereMAJSMS(TDateTime valeur); // 5
  // Properties 7 and 8: stored, with neither notice nor sending.
  void ModifierDateCNIL(TDateTime valeur);
  void ModifierDateReceptCNIL(TDateTime valeur);

  // Written by the base-file layer; none is sent.
  void SetCarteIdentiteBase(const QString& valeur);
  void SetTypeLecteur(int32_t valeur) { FInfosSupportBase.TypeLecteur = valeur; }
  void SetSystemeFichiers(const QString& valeur) { FInfosSupportBase.SystemeFichiers = valeur; }
  void SetIndicateursSystemeFichiers(int32_t valeur) { FInfosSupportBase.IndicateursSystemeFichiers = valeur; }
  void SetVersionCreation(const TypeVersion& valeur) { FInfosSupportBase.VersionCreation = valeur; }
  void SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& valeur)
  {
    FInfosOrigineClientServeur = valeur;
  }

private:
  uint32_t FIdentificateurBase = 0;
  uint32_t FNumeroProfesseurProprietaire = 0;
  QString FNomBaseKolvane;
  TDateTime FDateDerniereModification;
  TDateTime FDateDerniereMAJSMS;
  TDateTime FDateCNIL;
  TDateTime FDateReceptCNIL;
  QString FCarteIdentiteBase;
  TypeInfosSupportBase FInfosSupportBase;
  TypeInfosOrigineClientServeur FInfosOrigineClientServeur;
};

} // namespace kol
