#pragma once
// The establishments known to the base: the school itself and the other schools it refers to (pupils' previous and
// host establishments among them), with their national number (RNE), zone, kind and contact details.
#include "data/tables/TableBri.h"

namespace kol {

class TXiCoordonnees;
class TXiGenreEtablissement;
class TXiZone;

KOL_ENUMERATION(TypeUtilisationEtablissement, uint8_t, (UE_Eleve)(UE_Accueil)(UE_VSprof))
using TypeUtilisationsEtablissement = TEnsemble<TypeUtilisationEtablissement>;
KOL_ENUMERATION(TypeStatutEtablissement, uint8_t, (SE_Public)(SE_Prive))

struct TypeEtablissement {
  uint32_t Ident = 0;
  QString Nom;
  QString Abreviation;
  QString Sigle;
  TypeUtilisationsEtablissement Utilisation;
  uint32_t NumeroCoordonnees = 0;        // 0: none
  uint32_t NumeroGenreEtablissement = 0; // 0: none
  QString NumeroRNE;                     // may be empty
  QString Academie;
  uint32_t NumeroZone = 0; // 0: none
  TypeStatutEtablissement Statut = TypeStatutEtablissement::SE_Public;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEtablissement,
    (Ident)(Nom)(Abreviation)(Sigle)(Utilisation)(NumeroCoordonnees)(NumeroGenreEtablissement)(NumeroRNE)(Academie)(NumeroZone)(Statut))
KOL_TABLE_BRI_EXTERNE(TypeEtablissement)

class TXiEtablissement_Base : public TXiBri<TypeEtablissement> {
  KOL_CLASSE(TXiEtablissement_Base, TXiClientServeur_)
  TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiZone* AZones, TXiGenreEtablissement* AGenres);
  void DeclarerReferencements() override;
  // A non-empty RNE is unique; any number of establishments may have none.
  TIndexComparaison<TypeEtablissement>* TriRNE;
  TIndexComparaison<TypeEtablissement>* TriNom;
  TIndexComparaison<TypeEtablissement>* TriCoordonnees;
  TIndexComparaison<TypeEtablissement>* TriGenre;
  TIndexComparaison<TypeEtablissement>* TriZone;

protected:
  TXiCoordonnees* FCoordonnees;
  TXiZone* FZones;
  TXiGenreEtablissement* FGenres;
};

class TXiEtablissement : public TXiEtablissement_Base {
  KOL_CLASSE(TXiEtablissement, TXiEtablissement_Base)
  using TXiEtablissement_Base::TXiEtablissement_Base;
  // 0 for an empty text or none.
  uint32_t NumeroParRNE(const QString& ARNE) const;
  std::vector<uint32_t> EtablissementsParNom(const QString& ANom) const;
  std::vector<uint32_t> EtablissementsDesCoordonnees(uint32_t ACoordonnees) const;
  std::vector<uint32_t> EtablissementsDuGenre(uint32_t AGenre) const;
  std::vector<uint32_t> EtablissementsDeLaZone(uint32_t AZone) const;
};

} // namespace kol
