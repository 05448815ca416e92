#include "data/tables/TableBri_EleveGEP.h"
#include "data/tables/TableBri_CoordonneesMemoire.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_MEFGEP.h"
#include "data/tables/TableBri_MotifDeSortie.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Provenance.h"
#include "data/tables/TableBri_RegimeEleve.h"
#include "data/tables/TableBri_RegimeSortie.h"
#include "data/tables/TableBri_StatutEleve.h"
#include "data/tables/TableBri_Ville.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEleveGEP)

namespace {

// The numbers whose key, as ARemplir writes it in an empty record, equals the first field of the index.
template <class F>
std::vector<uint32_t> ElevesGEPDeCle(TIndexComparaison<TypeEleveGEP>* AIndex, F&& ARemplir)
{
  TypeEleveGEP clef;
  ARemplir(clef);
  return AIndex->ListeNumerosCle(clef, 1);
}

} // namespace

TXiEleveGEP_Base::TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiVille* AVilles,
                                   TXiStatutEleve* AStatuts, TXiRegimeSortie* ARegimesSortie, TXiRegimeEleve* ARegimes,
                                   TXiProvenance* AProvenances, TXiPays* APays, TXiMotifDeSortie* AMotifsDeSortie,
                                   TXiMEFGEP* AMEFGEP, TXiEtablissementBase* AEtablissementsBase,
                                   TXiEtablissement* AEtablissements, TXiDivisionGEP* ADivisions)
    : FCoordonneesMemoire(ACoordonneesMemoire), FVilles(AVilles), FStatuts(AStatuts), FRegimesSortie(ARegimesSortie),
      FRegimes(ARegimes), FProvenances(AProvenances), FPays(APays), FMotifsDeSortie(AMotifsDeSortie), FMEFGEP(AMEFGEP),
      FEtablissementsBase(AEtablissementsBase), FEtablissements(AEtablissements), FDivisions(ADivisions)
{
  TriIdentite = DeclarerIndex(true, {"Nom", "Prenom", "InfoNaissance.Date"});
  TriNumeroDansEtablissement = DeclarerIndex(false, {"NumeroDansEtablissement"});
  TriNumeroNational = DeclarerIndex(false, {"NumeroNational"});
  TriEtablissementBase = DeclarerIndex(false, {"NumeroEtablissementBase"});
  TriIdentSconet = DeclarerIndex(false, {"IdentSconet"});
  TriCoordonneesMemoire = DeclarerIndex(false, {"NumeroCoordonneesMemoire"});
  TriDivision = DeclarerIndex(false, {"NumeroDivision"});
  TriEtablissementPrecedent = DeclarerIndex(false, {"InfoAnneePrecedente.NumeroEtablissement"});
  TriMEFGEP = DeclarerIndex(false, {"InfoAnneeEnCours.NumeroMEFGEP"});
  TriMEFGEPPrecedent = DeclarerIndex(false, {"InfoAnneePrecedente.NumeroMEFGEP"});
  TriMotifDeSortie = DeclarerIndex(false, {"NumeroMotifDeSortie"});
  TriPaysNaissance = DeclarerIndex(false, {"InfoNaissance.NumeroPaysNaissance"});
  TriPaysNat = DeclarerIndex(false, {"InfoNaissance.NumeroPaysNat"});
  TriProvenance = DeclarerIndex(false, {"NumeroProvenance"});
  TriRegimeEleve = DeclarerIndex(false, {"InfoAnneeEnCours.NumeroRegimeEleve"});
  TriRegimeSortie = DeclarerIndex(false, {"InfoAnneeEnCours.NumeroRegimeSortie"});
  TriStatutEleve = DeclarerIndex(false, {"InfoAnneeEnCours.NumeroStatutEleve"});
  TriVilleNaissance = DeclarerIndex(false, {"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleveGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCoordonneesMemoire", FCoordonneesMemoire, true);
  DeclarerReference("NumeroDivision", FDivisions, true);
  DeclarerReference("InfoAnneePrecedente.NumeroEtablissement", FEtablissements, true);
  DeclarerReference("NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference("InfoAnneeEnCours.NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference("InfoAnneePrecedente.NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference("NumeroMotifDeSortie", FMotifsDeSortie, true);
  DeclarerReference("InfoNaissance.NumeroPaysNaissance", FPays, true);
  DeclarerReference("InfoNaissance.NumeroPaysNat", FPays, true);
  DeclarerReference("NumeroProvenance", FProvenances, true);
  DeclarerReference("InfoAnneeEnCours.NumeroRegimeEleve", FRegimes, true);
  DeclarerReference("InfoAnneeEnCours.NumeroRegimeSortie", FRegimesSortie, false);
  DeclarerReference("InfoAnneeEnCours.NumeroStatutEleve", FStatuts, true);
  DeclarerReference("InfoNaissance.NumeroVilleNaissance", FVilles, true);
}

void TXiEleveGEP::InitialiserEnregistrementType(TypeEleveGEP& AEnregistrement)
{
  TXiEleveGEP_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.InfoAnneeEnCours.NumeroRegimeSortie = FRegimesSortie->RegimeSortieParDefaut();
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
}

uint32_t TXiEleveGEP::NumeroParIdentite(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance) const
{
  TypeEleveGEP clef;
  clef.Nom = ANom;
  clef.Prenom = APrenom;
  clef.InfoNaissance.Date = ADateNaissance;
  return TriIdentite->Chercher(clef);
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDesCoordonneesMemoire(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriCoordonneesMemoire, [=](TypeEleveGEP& c) { c.NumeroCoordonneesMemoire = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeLaDivision(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriDivision, [=](TypeEleveGEP& c) { c.NumeroDivision = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuMEFGEP(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriMEFGEP, [=](TypeEleveGEP& c) { c.InfoAnneeEnCours.NumeroMEFGEP = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuMEFGEPPrecedent(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriMEFGEPPrecedent, [=](TypeEleveGEP& c) { c.InfoAnneePrecedente.NumeroMEFGEP = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuMotifDeSortie(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriMotifDeSortie, [=](TypeEleveGEP& c) { c.NumeroMotifDeSortie = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuPaysDeNaissance(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriPaysNaissance, [=](TypeEleveGEP& c) { c.InfoNaissance.NumeroPaysNaissance = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuPaysDeNationalite(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriPaysNat, [=](TypeEleveGEP& c) { c.InfoNaissance.NumeroPaysNat = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeLaProvenance(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriProvenance, [=](TypeEleveGEP& c) { c.NumeroProvenance = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuRegime(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriRegimeEleve, [=](TypeEleveGEP& c) { c.InfoAnneeEnCours.NumeroRegimeEleve = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuRegimeDeSortie(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriRegimeSortie, [=](TypeEleveGEP& c) { c.InfoAnneeEnCours.NumeroRegimeSortie = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDuStatut(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriStatutEleve, [=](TypeEleveGEP& c) { c.InfoAnneeEnCours.NumeroStatutEleve = ANumero; });
}

std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeLaVilleDeNaissance(uint32_t ANumero) const
{
  return ElevesGEPDeCle(TriVilleNaissance, [=](TypeEleveGEP& c) { c.InfoNaissance.NumeroVilleNaissance = ANumero; });
}

} // namespace kol
