#include "data/tables/publishing/TableBri_AppreciationGenerique.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/publishing/TableBri_FamilleGenerique.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAppreciationGenerique)

TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamilles,
                                                             TXiProfesseur* AProfesseurs)
    : FFamilles(AFamilles), FProfesseurs(AProfesseurs)
{
  TriFamilleProfesseurLibelle = DeclarerIndex(true, {"NumeroFamilleGenerique", "NumeroProfesseur", "Libelle"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
}

void TXiAppreciationGenerique_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroFamilleGenerique", FFamilles, false);
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
}

uint32_t TXiAppreciationGenerique::NumeroParFamilleProfesseurLibelle(uint32_t AFamille, uint32_t AProfesseur,
                                                                     const QString& ALibelle) const
{
  TypeAppreciationGenerique clef;
  clef.NumeroFamilleGenerique = AFamille;
  clef.NumeroProfesseur = AProfesseur;
  clef.Libelle = ALibelle;
  return TriFamilleProfesseurLibelle->Chercher(clef);
}

uint32_t TXiAppreciationGenerique::NumeroParFamilleProfesseurLibelleApproche(uint32_t AFamille, uint32_t AProfesseur,
                                                                             const QString& ALibelle,
                                                                             bool AApproche) const
{
  if (!AApproche) return NumeroParFamilleProfesseurLibelle(AFamille, AProfesseur, ALibelle);
  TypeAppreciationGenerique clef;
  clef.NumeroFamilleGenerique = AFamille;
  clef.NumeroProfesseur = AProfesseur;
  clef.Libelle = ReplierAscii(ALibelle);
  const uint32_t numero = TriFamilleProfesseurLibelle->NumeroALaPlace(clef);
  const TypeAppreciationGenerique* a = EnregistrementType(numero);
  return a && a->NumeroFamilleGenerique == AFamille && a->NumeroProfesseur == AProfesseur &&
                 MemesSansAccents(a->Libelle, ALibelle, TypeRognage::Aucun)
             ? numero
             : 0;
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDeLaFamille(uint32_t AFamille) const
{
  TypeAppreciationGenerique clef;
  clef.NumeroFamilleGenerique = AFamille;
  return TriFamilleProfesseurLibelle->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDuProfesseur(uint32_t AProfesseur) const
{
  TypeAppreciationGenerique clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseur->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDeLaFamilleEtDuProfesseur(uint32_t AFamille,
                                                                                       uint32_t AProfesseur,
                                                                                       bool AAvecCommunes) const
{
  TypeAppreciationGenerique clef;
  clef.NumeroFamilleGenerique = AFamille;
  clef.NumeroProfesseur = AProfesseur;
  std::vector<uint32_t> r = TriFamilleProfesseurLibelle->ListeNumerosCle(clef, 2);
  if (AAvecCommunes) {
    clef.NumeroProfesseur = 0;
    const std::vector<uint32_t> communes = TriFamilleProfesseurLibelle->ListeNumerosCle(clef, 2);
    r.insert(r.end(), communes.begin(), communes.end());
  }
  return r;
}

int32_t TXiAppreciationGenerique::LongueurMaxParGenresDeFamille(const TypeEnsembleGenresFamilleGenerique& AGenres) const
{
  int32_t r = 0;
  TypeParcoursArticles p;
  InitialiserParcoursArticles(this, p);
  while (AvancerParcoursArticles(p)) {
    const TypeAppreciationGenerique* a = EnregistrementType(p.Numero);
    const TypeFamilleGenerique* f = FFamilles->EnregistrementType(a->NumeroFamilleGenerique);
    if (f && AGenres.Contient(f->Genre)) r = std::max(r, int32_t(a->Libelle.size()));
  }
  return r;
}

int32_t TXiAppreciationGenerique::LongueurMaxFamillesServices() const
{
  using enum TypeGenreFamilleGenerique;
  return LongueurMaxParGenresDeFamille({Comportement, Progression, Conseil});
}

int32_t TXiAppreciationGenerique::LongueurMaxFamillesGenerales() const
{
  using enum TypeGenreFamilleGenerique;
  return LongueurMaxParGenresDeFamille({Assiduite, Autonomie, Globale, Demande, Avis, Decision});
}

int32_t TXiAppreciationGenerique::LongueurMaxFamillesCPE() const
{
  return LongueurMaxParGenresDeFamille({TypeGenreFamilleGenerique::CPE});
}

int32_t TXiAppreciationGenerique::LongueurMaxFamillesAnnuelles() const
{
  return LongueurMaxParGenresDeFamille({TypeGenreFamilleGenerique::FG_Annuelle});
}

} // namespace kol
