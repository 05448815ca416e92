#include "data/tables/TableBri_Eleve.h"
#include "core/object/Sources.h"
#include "core/text/Utilitaires.h"
#include "core/values/Arithmetique.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_CompagnieAssurance.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_DossierMedical.h"
#include "data/tables/TableBri_EleveGEP.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_ExamenScolaire.h"
#include "data/tables/TableBri_MEF.h"
#include "data/tables/TableBri_MotifDeSortie.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Provenance.h"
#include "data/tables/TableBri_RegimeEleve.h"
#include "data/tables/TableBri_RegimeSortie.h"
#include "data/tables/TableBri_StatutEleve.h"
#include "data/tables/TableBri_Ville.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "net/platform/Type_MotDePasseCrypte.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEleve)

namespace {

TypeModeIndexation FiltreNumeroNationalEleve(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiEleve_Base*>(ATable)->FiltreNumeroNational(
      *static_cast<const TypeEleve*>(AEnregistrement));
}

TypeModeIndexation FiltreAuthentifiantCASEleve(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiEleve_Base*>(ATable)->FiltreAuthentifiantCAS(
      *static_cast<const TypeEleve*>(AEnregistrement));
}

// The numbers whose key, as ARemplir writes it in an empty record, equals the first field of the index.
template <class F>
std::vector<uint32_t> ElevesDeCle(TIndexComparaison<TypeEleve>* AIndex, F&& ARemplir)
{
  TypeEleve clef;
  ARemplir(clef);
  return AIndex->ListeNumerosCle(clef, 1);
}

TDateTime Aujourdhui()
{
  return TDateTime(double(Trunc(Maintenant().Valeur)));
}

} // namespace

TXiEleve_Base::TXiEleve_Base(TXiAuthentifiant* AAuthentifiants, TXiVille* AVilles, TXiStatutEleve* AStatuts,
                             TXiRegimeSortie* ARegimesSortie, TXiRegimeEleve* ARegimes, TXiProvenance* AProvenances,
                             TXiPays* APays, TXiMotifDeSortie* AMotifsDeSortie, TXiMEF* AMEF, TXiReriRuz* AReriRuz,
                             TXiExamenScolaire* AExamensScolaires, TXiEtablissementBase* AEtablissementsBase,
                             TXiEtablissement* AEtablissements, TXiEleveGEP* AElevesGEP,
                             TXiDossierMedical* ADossiersMedicaux, TXiDivisionGEP* ADivisions,
                             TXiCoordonnees* ACoordonnees, TXiCompagnieAssurance* ACompagnies, TXiCivilite* ACivilites)
    : FAuthentifiants(AAuthentifiants), FVilles(AVilles), FStatuts(AStatuts), FRegimesSortie(ARegimesSortie),
      FRegimes(ARegimes), FProvenances(AProvenances), FPays(APays), FMotifsDeSortie(AMotifsDeSortie), FMEF(AMEF),
      FReriRuz(AReriRuz), FExamensScolaires(AExamensScolaires), FEtablissementsBase(AEtablissementsBase),
      FEtablissements(AEtablissements), FElevesGEP(AElevesGEP), FDossiersMedicaux(ADossiersMedicaux),
      FDivisions(ADivisions), FCoordonnees(ACoordonnees), FCompagnies(ACompagnies), FCivilites(ACivilites)
{
  TriIdentite = DeclarerIndex(true, {"Nom", "Prenom", "InfoNaissance.Date"});
  TriIdentSconet = DeclarerIndex(false, {"IdentSconet", "NumeroDefautEtablissementBase"});
  TriExportePostBac = DeclarerIndex(false, {"!EstExportePostBac", "Nom", "Prenom"});
  TriEleveGEP = DeclarerIndex(false, {"NumeroEleveGEP"});
  TriExtrait = DeclarerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  TriNumeroNational = DeclarerIndexFiltre({"NumeroNational"}, TFiltreIndex{&FiltreNumeroNationalEleve, this}, nullptr);
  TriNumeroDansEtablissement = DeclarerIndex(false, {"NumeroDansEtablissement"});
  TriIdPrv = DeclarerIndex(false, {"IdPrv"});
  TriAuthentifiantENT = DeclarerIndex(false, {"NumeroAuthentifiantENT"});
  TriAuthentifiant = DeclarerIndex(false, {"NumeroAuthentifiant"});
  TriAuthentifiantCAS =
      DeclarerIndexFiltre({"NumeroAuthentifiantCAS"}, TFiltreIndex{&FiltreAuthentifiantCASEleve, this}, nullptr);
  TriCivilite = DeclarerIndex(false, {"NumeroCivilite"});
  TriCompagnieAssurance = DeclarerIndex(false, {"NumeroCompagnieAssurance"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
  TriNomDivisionGEP = DeclarerIndex(false, {"NomDivisionGEP"});
  TriDossierMedical = DeclarerIndex(false, {"NumeroDossierMedical"});
  TriDernierEtablissement = DeclarerIndex(false, {"NumeroDernierEtablissement"});
  TriEtablissementPrecedent = DeclarerIndex(false, {"ScolaritePrecedente.NumeroEtablissement"});
  TriEtablissementBase = DeclarerIndex(false, {"NumeroDefautEtablissementBase"});
  TriExamenScolaire = DeclarerIndex(false, {"NumeroExamenScolaire"});
  TriReriRuz = DeclarerIndex(false, {"NumeroReriRuz"});
  TriMEF = DeclarerIndex(false, {"ScolariteActive.NumeroMEF"});
  TriMEFPrecedent = DeclarerIndex(false, {"ScolaritePrecedente.NumeroMEF"});
  TriMotifDeSortie = DeclarerIndex(false, {"NumeroMotifDeSortie"});
  TriPaysNaissance = DeclarerIndex(false, {"InfoNaissance.NumeroPaysNaissance"});
  TriPaysNat = DeclarerIndex(false, {"InfoNaissance.NumeroPaysNat"});
  TriProvenance = DeclarerIndex(false, {"NumeroProvenance"});
  TriRegimeEleve = DeclarerIndex(false, {"ScolariteActive.NumeroRegimeEleve"});
  TriRegimeSortie = DeclarerIndex(false, {"ScolariteActive.NumeroRegimeSortie"});
  TriStatutEleve = DeclarerIndex(false, {"ScolariteActive.NumeroStatutEleve"});
  TriStatutPrecedent = DeclarerIndex(false, {"ScolaritePrecedente.NumeroStatutEleve"});
  TriVilleNaissance = DeclarerIndex(false, {"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference("NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference("NumeroCivilite", FCivilites, true);
  DeclarerReference("NumeroCompagnieAssurance", FCompagnies, true);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference("NumeroDossierMedical", FDossiersMedicaux, true);
  DeclarerReference("NumeroEleveGEP", FElevesGEP, true);
  DeclarerReference("NumeroDernierEtablissement", FEtablissements, true);
  DeclarerReference("ScolaritePrecedente.NumeroEtablissement", FEtablissements, true);
  DeclarerReference("NumeroDefautEtablissementBase", FEtablissementsBase, true);
  DeclarerReference("NumeroExamenScolaire", FExamensScolaires, true);
  DeclarerReference("NumeroReriRuz", FReriRuz, true);
  DeclarerReference("ScolariteActive.NumeroMEF", FMEF, true);
  DeclarerReference("ScolaritePrecedente.NumeroMEF", FMEF, true);
  DeclarerReference("NumeroMotifDeSortie", FMotifsDeSortie, true);
  DeclarerReference("InfoNaissance.NumeroPaysNaissance", FPays, true);
  DeclarerReference("InfoNaissance.NumeroPaysNat", FPays, true);
  DeclarerReference("NumeroProvenance", FProvenances, true);
  DeclarerReference("ScolariteActive.NumeroRegimeEleve", FRegimes, true);
  DeclarerReference("ScolariteActive.NumeroRegimeSortie", FRegimesSortie, false);
  DeclarerReference("ScolariteActive.NumeroStatutEleve", FStatuts, true);
  DeclarerReference("ScolaritePrecedente.NumeroStatutEleve", FStatuts, true);
  DeclarerReference("InfoNaissance.NumeroVilleNaissance", FVilles, true);
}

TypeModeIndexation TXiEleve_Base::FiltreNumeroNational(const TypeEleve& AEnregistrement) const
{
  return AEnregistrement.NumeroNational.isEmpty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

TypeModeIndexation TXiEleve_Base::FiltreAuthentifiantCAS(const TypeEleve& AEnregistrement) const
{
  return AEnregistrement.NumeroAuthentifiantCAS == 0 ? TypeModeIndexation::modeNonIndexe
                                                     : TypeModeIndexation::modeUnique;
}

void TXiEleve::InitialiserEnregistrementType(TypeEleve& AEnregistrement)
{
  TXiEleve_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.ScolariteActive.NumeroRegimeSortie = FRegimesSortie->RegimeSortieParDefaut();
  AEnregistrement.NumeroDefautEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AEnregistrement.IdPrv = cIdPrvAucun;
}

const TypeEleve& TXiEleve::Lu(uint32_t AEleve) const
{
  static const TypeEleve vide;
  const TypeEleve* e = EnregistrementType(AEleve);
  return e ? *e : vide;
}

// ---- searches by identity ----

uint32_t TXiEleve::NumeroParIdentite(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance) const
{
  TypeEleve clef;
  clef.Nom = ANom;
  clef.Prenom = APrenom;
  clef.InfoNaissance.Date = ADateNaissance;
  return TriIdentite->Chercher(clef);
}

uint32_t TXiEleve::EleveParIdentite(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance,
                                    bool ASansAccents) const
{
  if (!ASansAccents) return NumeroParIdentite(ANom, APrenom, ADateNaissance);
  const std::vector<uint32_t> r =
      ParcoursNom(ANom, &APrenom, [&](const TypeEleve& e) { return e.InfoNaissance.Date == ADateNaissance; });
  return r.empty() ? 0 : r.front();
}

uint32_t TXiEleve::NumeroParNumeroNational(const QString& ANumero) const
{
  if (ANumero.isEmpty()) return 0;
  TypeEleve clef;
  clef.NumeroNational = ANumero;
  return TriNumeroNational->Chercher(clef);
}

template <class FChoisir>
std::vector<uint32_t> TXiEleve::ParcoursNom(const QString& ANom, const QString* APrenom, FChoisir&& AChoisir) const
{
  // The index compares accents only after case and letters, unaccented first: the names equal to a text but for
  // them stand together from the place of its ASCII form. So do the surnames equal to ANom, each written form a run of
  // its own, and, within a run, the first names equal to APrenom: two seeks a run, a comparison of texts per pupil
  // kept.
  std::vector<uint32_t> r;
  TypeEleve clef;
  clef.Nom = ReplierAscii(ANom);
  const QString prenomAscii = APrenom ? ReplierAscii(*APrenom) : QString();
  bool trouve = false;
  uint32_t rang = TriIdentite->RangCle(&clef, 1, trouve);
  const auto fin = uint32_t(TriIdentite->NombreArticles());
  while (rang >= 1 && rang <= fin) {
    const TypeEleve& premier = Lu(TriIdentite->NumeroDeRang(rang));
    if (!MemesSansAccents(premier.Nom, ANom, TypeRognage::Aucun)) break;
    clef.Nom = premier.Nom;
    uint32_t debut = rang;
    const uint32_t nombre = TriIdentite->PremierRangEtNombreCle(&clef, 1, debut);
    if (nombre == 0) break;
    uint32_t k = debut;
    if (APrenom) {
      clef.Prenom = prenomAscii;
      k = TriIdentite->RangCle(&clef, 2, trouve);
      clef.Prenom.clear();
    }
    for (; k >= debut && k < debut + nombre; ++k) {
      const uint32_t n = TriIdentite->NumeroDeRang(k);
      const TypeEleve& e = Lu(n);
      if (APrenom && !MemesSansAccents(e.Prenom, *APrenom, TypeRognage::Aucun)) break;
      if (AChoisir(e)) r.push_back(n);
    }
    rang = debut + nombre;
  }
  return r;
}

std::vector<uint32_t> TXiEleve::ElevesHomonymes(const QString& ANom, const QString& APrenom) const
{
  return ParcoursNom(ANom, &APrenom, [](const TypeEleve&) { return true; });
}

std::vector<uint32_t> TXiEleve::ElevesParNomEtDateNaissance(const QString& ANom, TDateTime ADateNaissance) const
{
  return ParcoursNom(ANom, nullptr, [&](const TypeEleve& e) { return e.InfoNaissance.Date == ADateNaissance; });
}

std::vector<uint32_t> TXiEleve::ElevesIdentifiablesParNomPrenom(int32_t AMode, bool AExtraitsSeulement) const
{
  std::vector<uint32_t> r;
  if (AMode != 2) return r;
  const TDateTime aujourdhui = Aujourdhui();
  for (uint32_t n : TriIdentite->ListeNumeros()) {
    const TypeEleve& e = Lu(n);
    TDateTime sortie;
    if (EstSorti(n, sortie, aujourdhui) || (AExtraitsSeulement && !e.EstExtrait)) continue;
    if (ElevesHomonymes(e.Nom, e.Prenom).size() == 1) r.push_back(n);
  }
  return r;
}

// ---- the pupils referring to an article ----

std::vector<uint32_t> TXiEleve::ElevesDeLAuthentifiant(uint32_t ANumero) const
{
  return ElevesDeCle(TriAuthentifiant, [=](TypeEleve& c) { c.NumeroAuthentifiant = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLAuthentifiantCAS(uint32_t ANumero) const
{
  return ElevesDeCle(TriAuthentifiantCAS, [=](TypeEleve& c) { c.NumeroAuthentifiantCAS = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLAuthentifiantENT(uint32_t ANumero) const
{
  return ElevesDeCle(TriAuthentifiantENT, [=](TypeEleve& c) { c.NumeroAuthentifiantENT = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLaCompagnieAssurance(uint32_t ANumero) const
{
  return ElevesDeCle(TriCompagnieAssurance, [=](TypeEleve& c) { c.NumeroCompagnieAssurance = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDesCoordonnees(uint32_t ANumero) const
{
  return ElevesDeCle(TriCoordonnees, [=](TypeEleve& c) { c.NumeroCoordonnees = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuDossierMedical(uint32_t ANumero) const
{
  return ElevesDeCle(TriDossierMedical, [=](TypeEleve& c) { c.NumeroDossierMedical = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLEleveGEP(uint32_t ANumero) const
{
  return ElevesDeCle(TriEleveGEP, [=](TypeEleve& c) { c.NumeroEleveGEP = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuDernierEtablissement(uint32_t ANumero) const
{
  return ElevesDeCle(TriDernierEtablissement, [=](TypeEleve& c) { c.NumeroDernierEtablissement = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLEtablissementPrecedent(uint32_t ANumero) const
{
  return ElevesDeCle(TriEtablissementPrecedent,
                     [=](TypeEleve& c) { c.ScolaritePrecedente.NumeroEtablissement = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLExamenScolaire(uint32_t ANumero) const
{
  return ElevesDeCle(TriExamenScolaire, [=](TypeEleve& c) { c.NumeroExamenScolaire = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuMEF(uint32_t ANumero) const
{
  return ElevesDeCle(TriMEF, [=](TypeEleve& c) { c.ScolariteActive.NumeroMEF = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuMEFPrecedent(uint32_t ANumero) const
{
  return ElevesDeCle(TriMEFPrecedent, [=](TypeEleve& c) { c.ScolaritePrecedente.NumeroMEF = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuMotifDeSortie(uint32_t ANumero) const
{
  return ElevesDeCle(TriMotifDeSortie, [=](TypeEleve& c) { c.NumeroMotifDeSortie = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuPaysDeNaissance(uint32_t ANumero) const
{
  return ElevesDeCle(TriPaysNaissance, [=](TypeEleve& c) { c.InfoNaissance.NumeroPaysNaissance = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuPaysDeNationalite(uint32_t ANumero) const
{
  return ElevesDeCle(TriPaysNat, [=](TypeEleve& c) { c.InfoNaissance.NumeroPaysNat = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLaProvenance(uint32_t ANumero) const
{
  return ElevesDeCle(TriProvenance, [=](TypeEleve& c) { c.NumeroProvenance = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuRegime(uint32_t ANumero) const
{
  return ElevesDeCle(TriRegimeEleve, [=](TypeEleve& c) { c.ScolariteActive.NumeroRegimeEleve = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuRegimeDeSortie(uint32_t ANumero) const
{
  return ElevesDeCle(TriRegimeSortie, [=](TypeEleve& c) { c.ScolariteActive.NumeroRegimeSortie = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuStatut(uint32_t ANumero) const
{
  return ElevesDeCle(TriStatutEleve, [=](TypeEleve& c) { c.ScolariteActive.NumeroStatutEleve = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDuStatutPrecedent(uint32_t ANumero) const
{
  return ElevesDeCle(TriStatutPrecedent, [=](TypeEleve& c) { c.ScolaritePrecedente.NumeroStatutEleve = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLaVilleDeNaissance(uint32_t ANumero) const
{
  return ElevesDeCle(TriVilleNaissance, [=](TypeEleve& c) { c.InfoNaissance.NumeroVilleNaissance = ANumero; });
}

std::vector<uint32_t> TXiEleve::ElevesDeLIdentSconet(uint32_t AIdentSconet) const
{
  return ElevesDeCle(TriIdentSconet, [=](TypeEleve& c) { c.IdentSconet = AIdentSconet; });
}

// ---- other lists and counts ----

std::vector<uint32_t> TXiEleve::ElevesDeLaDivisionGEP(uint32_t ADivision) const
{
  std::vector<uint32_t> r;
  TypeDivisionGEP division;
  if (!FDivisions->LireArticle(ADivision, division)) return r;
  for (uint32_t n : ListeNumeros())
    if (Lu(n).NomDivisionGEP == division.Nom) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiEleve::ElevesDelegues() const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (Lu(n).EstDelegue) r.push_back(n);
  return r;
}

uint32_t TXiEleve::VilleDeEleve(uint32_t AEleve) const
{
  const TypeEleve* e = EnregistrementType(AEleve);
  if (!e) return 0;
  TypeCoordonnees c;
  return FCoordonnees->LireArticle(e->NumeroCoordonnees, c) ? c.NumeroVille : 0;
}

std::vector<uint32_t> TXiEleve::ElevesDeLaVille(uint32_t AVille) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (VilleDeEleve(n) == AVille) r.push_back(n);
  return r;
}

bool TXiEleve::ExisteEleveSansRegime() const
{
  TypeEleve clef;
  clef.ScolariteActive.NumeroRegimeEleve = 0;
  return TriRegimeEleve->NombreArticlesCle(&clef, 1) > 0;
}

bool TXiEleve::EtablissementEstDernierDUnEleve(uint32_t AEtablissement) const
{
  if (AEtablissement != 0 && !FEtablissements->NumeroValide(AEtablissement)) return false;
  TypeEleve clef;
  clef.NumeroDernierEtablissement = AEtablissement;
  return TriDernierEtablissement->NombreArticlesCle(&clef, 1) > 0;
}

int32_t TXiEleve::NombreElevesAvecAttestation() const
{
  int32_t r = 0;
  for (uint32_t n : ListeNumeros()) {
    const TypeEleve& e = Lu(n);
    if (e.ASSR1 == TypeEtatAttestation::ATT_Delivree || e.ASSR2 == TypeEtatAttestation::ATT_Delivree ||
        e.PSC1 == TypeEtatAttestation::ATT_Delivree)
      ++r;
  }
  return r;
}

// ---- readers of one pupil ----

void TXiEleve::LireCoordonnees(uint32_t AEleve, TypeCoordonnees& ACoordonnees) const
{
  const TypeEleve* e = EnregistrementType(AEleve);
  if (!e || !FCoordonnees->LireArticle(e->NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

QString TXiEleve::EmailDeEleve(uint32_t AEleve) const
{
  TypeCoordonnees c;
  LireCoordonnees(AEleve, c);
  return c.Email;
}

bool TXiEleve::AEmail(uint32_t AEleve) const
{
  return !Rogner(EmailDeEleve(AEleve)).isEmpty();
}

bool TXiEleve::EmailAutoriseDeEleve(uint32_t AEleve) const
{
  TypeCoordonnees c;
  LireCoordonnees(AEleve, c);
  return c.EmailAutorise;
}

bool TXiEleve::EstMajeur(uint32_t AEleve) const
{
  const TDateTime naissance = Lu(AEleve).InfoNaissance.Date;
  return naissance.Valeur > 0 && Maintenant().Valeur - naissance.Valeur > cJoursMajorite;
}

bool TXiEleve::EstSorti(uint32_t AEleve, TDateTime& ADateSortie, TDateTime ADate) const
{
  ADateSortie = TDateTime();
  const TypeEleve* e = EnregistrementType(AEleve);
  if (!e) return false;
  const TDateTime date = ADate.Valeur == 0 ? Aujourdhui() : ADate;
  if (e->DateSortieEtablissement.Valeur > 0 && e->DateSortieEtablissement < date) {
    ADateSortie = e->DateSortieEtablissement;
    return true;
  }
  return false;
}

bool TXiEleve::EstPresent(uint32_t AEleve, TDateTime ADate) const
{
  TDateTime sortie;
  return !EstSorti(AEleve, sortie, ADate);
}

bool TXiEleve::APERDelivree(uint32_t AEleve) const
{
  return Lu(AEleve).APER == TypeEtatAttestation::ATT_Delivree;
}

bool TXiEleve::ASSR1Delivree(uint32_t AEleve) const
{
  return Lu(AEleve).ASSR1 == TypeEtatAttestation::ATT_Delivree;
}

bool TXiEleve::ASSR2Delivree(uint32_t AEleve) const
{
  return Lu(AEleve).ASSR2 == TypeEtatAttestation::ATT_Delivree;
}

bool TXiEleve::APSDelivree(uint32_t AEleve) const
{
  return Lu(AEleve).APS == TypeEtatAttestation::ATT_Delivree;
}

bool TXiEleve::PSC1Delivree(uint32_t AEleve) const
{
  return Lu(AEleve).PSC1 == TypeEtatAttestation::ATT_Delivree;
}

bool TXiEleve::PSC1NonDelivree(uint32_t AEleve) const
{
  return Lu(AEleve).PSC1 == TypeEtatAttestation::ATT_NonDelivree;
}

bool TXiEleve::RencontresSeparees(uint32_t AEleve) const
{
  return Lu(AEleve).RencontresSepareesDesResponsables;
}

QString TXiEleve::NumeroNationalDeEleve(uint32_t AEleve) const
{
  return Lu(AEleve).NumeroNational;
}

uint32_t TXiEleve::RegimeDeEleve(uint32_t AEleve) const
{
  return Lu(AEleve).ScolariteActive.NumeroRegimeEleve;
}

QString TXiEleve::EmailReriRuz(uint32_t AEleve) const
{
  return FReriRuz->EmailReriRuz(Lu(AEleve).NumeroReriRuz);
}

TypeEtatReriRuz TXiEleve::EtatReriRuz(uint32_t AEleve) const
{
  return FReriRuz->EtatReriRuz(Lu(AEleve).NumeroReriRuz);
}

void TXiEleve::MotDePasseReriRuz(uint32_t AEleve, TypeMotDePasseCrypte& ABloc) const
{
  // no account: a block of zeros, not the scrambled empty password the accounts table gives
  const uint32_t compte = Lu(AEleve).NumeroReriRuz;
  if (FReriRuz->NumeroValide(compte))
    FReriRuz->MotDePasseReriRuz(compte, ABloc);
  else
    ABloc = TypeMotDePasseCrypte{};
}

// ---- extraction ----

void TXiEleve::MarquerTousExtraits(bool AValeur)
{
  TypeEleve clef;
  clef.EstExtrait = !AValeur;
  for (uint32_t n : TriExtrait->ListeNumerosCle(clef, 1)) {
    TypeEleve e = Lu(n);
    e.EstExtrait = AValeur;
    ModifierArticle(n, e);
  }
}

bool TXiEleve::MarquerExtraits(const std::vector<uint32_t>& AEleves, bool AValeur)
{
  for (uint32_t n : AEleves) {
    if (!NumeroValide(n)) continue;
    TypeEleve e = Lu(n);
    e.EstExtrait = AValeur;
    try {
      ModifierArticle(n, e);
    } catch (const Exception&) {
      return false;
    }
  }
  return true;
}

bool TXiEleve::ExtraireElevesSortis()
{
  MarquerTousExtraits(false);
  std::vector<uint32_t> sortis;
  for (uint32_t n : ListeNumeros())
    if (Lu(n).DateSortieEtablissement.Valeur > 0) sortis.push_back(n);
  return MarquerExtraits(sortis, true);
}

} // namespace kol
