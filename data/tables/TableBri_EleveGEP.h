#pragma once
// The ministry pupil records: one record per pupil as the ministry's pupil database supplies it, kept apart from the
// school's own pupils (a pupil points to its record); the imports compare, match and merge the two.
#include "data/tables/TableBri.h"
#include "data/values/Type_InfoNaissance.h"
#include <vector>

namespace kol {

class TXiCoordonneesMemoire;
class TXiDivisionGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiMEFGEP;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;

// The current year's schooling as the ministry gives it.
struct TypeInfoAnneeEnCoursGEP {
  uint32_t NumeroMEFGEP = 0;
  bool Redoublant = false;
  uint32_t NumeroRegimeEleve = 0;
  uint32_t NumeroRegimeSortie = 0; // never 0
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  friend bool operator==(const TypeInfoAnneeEnCoursGEP&, const TypeInfoAnneeEnCoursGEP&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeInfoAnneeEnCoursGEP,
    (NumeroMEFGEP)(Redoublant)(NumeroRegimeEleve)(NumeroRegimeSortie)(NumeroStatutEleve)(DateDebutScolarite)(DateFinScolarite))

struct TypeInfoAnneePrecedenteGEP {
  uint32_t NumeroMEFGEP = 0;
  QString NomClasse;
  uint32_t NumeroEtablissement = 0;
  friend bool operator==(const TypeInfoAnneePrecedenteGEP&, const TypeInfoAnneePrecedenteGEP&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfoAnneePrecedenteGEP, (NumeroMEFGEP)(NomClasse)(NumeroEtablissement))

struct TypeEleveGEP {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenom;
  QString Prenom2;
  QString Prenom3;
  QString NumeroDansEtablissement;
  QString NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnneeEnCoursGEP InfoAnneeEnCours;
  TypeInfoAnneePrecedenteGEP InfoAnneePrecedente;
  uint32_t NumeroDivision = 0;           // 0: none
  uint32_t NumeroCoordonneesMemoire = 0; // 0: none
  uint32_t NumeroProvenance = 0;         // 0: none
  uint32_t NumeroMotifDeSortie = 0;      // 0: none
  TDateTime DateSortieEtablissement;     // 0: none
  bool ATraiter = false;                 // still to be processed by the import
  bool AdhesionTransport = false;
  uint32_t IdPrv = 0;
  uint32_t IdentSconet = 0;
  uint32_t NumeroEtablissementBase = 0; // never 0
  TDateTime DateModifSconet;
  friend bool operator==(const TypeEleveGEP&, const TypeEleveGEP&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEleveGEP,
    (Ident)(Nom)(Prenom)(Prenom2)(Prenom3)(NumeroDansEtablissement)(NumeroNational)(InfoNaissance)(InfoAnneeEnCours)(InfoAnneePrecedente)(NumeroDivision)(NumeroCoordonneesMemoire)(NumeroProvenance)(NumeroMotifDeSortie)(DateSortieEtablissement)(ATraiter)(AdhesionTransport)(IdPrv)(IdentSconet)(NumeroEtablissementBase)(DateModifSconet))
KOL_TABLE_BRI_EXTERNE(TypeEleveGEP)

class TXiEleveGEP_Base : public TXiBri<TypeEleveGEP> {
  KOL_CLASSE(TXiEleveGEP_Base, TXiClientServeur_)
  TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiVille* AVilles, TXiStatutEleve* AStatuts,
                   TXiRegimeSortie* ARegimesSortie, TXiRegimeEleve* ARegimes, TXiProvenance* AProvenances,
                   TXiPays* APays, TXiMotifDeSortie* AMotifsDeSortie, TXiMEFGEP* AMEFGEP,
                   TXiEtablissementBase* AEtablissementsBase, TXiEtablissement* AEtablissements,
                   TXiDivisionGEP* ADivisions);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeEleveGEP>* TriIdentite;
  TIndexComparaison<TypeEleveGEP>* TriNumeroDansEtablissement;
  TIndexComparaison<TypeEleveGEP>* TriNumeroNational;
  TIndexComparaison<TypeEleveGEP>* TriEtablissementBase;
  TIndexComparaison<TypeEleveGEP>* TriIdentSconet;
  TIndexComparaison<TypeEleveGEP>* TriCoordonneesMemoire;
  TIndexComparaison<TypeEleveGEP>* TriDivision;
  TIndexComparaison<TypeEleveGEP>* TriEtablissementPrecedent;
  TIndexComparaison<TypeEleveGEP>* TriMEFGEP;
  TIndexComparaison<TypeEleveGEP>* TriMEFGEPPrecedent;
  TIndexComparaison<TypeEleveGEP>* TriMotifDeSortie;
  TIndexComparaison<TypeEleveGEP>* TriPaysNaissance;
  TIndexComparaison<TypeEleveGEP>* TriPaysNat;
  TIndexComparaison<TypeEleveGEP>* TriProvenance;
  TIndexComparaison<TypeEleveGEP>* TriRegimeEleve;
  TIndexComparaison<TypeEleveGEP>* TriRegimeSortie;
  TIndexComparaison<TypeEleveGEP>* TriStatutEleve;
  TIndexComparaison<TypeEleveGEP>* TriVilleNaissance;

protected:
  TXiCoordonneesMemoire* FCoordonneesMemoire;
  TXiVille* FVilles;
  TXiStatutEleve* FStatuts;
  TXiRegimeSortie* FRegimesSortie;
  TXiRegimeEleve* FRegimes;
  TXiProvenance* FProvenances;
  TXiPays* FPays;
  TXiMotifDeSortie* FMotifsDeSortie;
  TXiMEFGEP* FMEFGEP;
  TXiEtablissementBase* FEtablissementsBase;
  TXiEtablissement* FEtablissements;
  TXiDivisionGEP* FDivisions;
};

class TXiEleveGEP : public TXiEleveGEP_Base {
  KOL_CLASSE(TXiEleveGEP, TXiEleveGEP_Base)
  using TXiEleveGEP_Base::TXiEleveGEP_Base;
  // The reserved empty exit regime and the school's own establishment.
  void InitialiserEnregistrementType(TypeEleveGEP& AEnregistrement) override;

  // Exact search in TriIdentite; 0 when none.
  uint32_t NumeroParIdentite(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance) const;

  // The records referring to an article, each in the order of its index.
  std::vector<uint32_t> ElevesGEPDesCoordonneesMemoire(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDeLaDivision(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuMEFGEP(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuMEFGEPPrecedent(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuMotifDeSortie(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuPaysDeNaissance(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuPaysDeNationalite(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDeLaProvenance(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuRegime(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuRegimeDeSortie(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDuStatut(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesGEPDeLaVilleDeNaissance(uint32_t ANumero) const;
};

} // namespace kol
