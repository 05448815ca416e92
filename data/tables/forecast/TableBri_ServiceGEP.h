#pragma once
// The teaching services of the ministry's exchange: a subject taught by a teacher to a division or a group, with
// its modality and durations as the import fills them.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreGroupeServiceGEP.h"
#include "data/values/Type_ModaliteDElection.h"
#include <vector>

namespace kol {

class TXiDisciplineGEP;
class TXiEtablissementBase;
class TXiGroupeGEP;
class TXiMatiereGEP;
class TXiModaliteGEP;
class TXiProfesseurGEP;

struct TypeServiceGEP {
  uint32_t Ident = 0;
  TypeGenreGroupeServiceGEP GenreGroupe = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
  QString Matricule;
  QString NumeroAgent;
  uint32_t NumeroModalite = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroProfesseur = 0; // 0: none
  uint32_t NumeroGroupe = 0;     // a division or a group, after GenreGroupe
  uint32_t NumeroDiscipline = 0; // 0: none
  uint32_t DureeEnseignee = 0;
  uint32_t DureeEnseignementGroupe = 0;
  uint32_t DureeCoursPlaces = 0;
  uint32_t DureePonderee = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool Traite = false;
  uint32_t NumeroEtablissement = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeServiceGEP,
    (Ident)(GenreGroupe)(Matricule)(NumeroAgent)(NumeroModalite)(NumeroMatiere)(NumeroProfesseur)(NumeroGroupe)(NumeroDiscipline)(DureeEnseignee)(DureeEnseignementGroupe)(DureeCoursPlaces)(DureePonderee)(ModaliteDElection)(Traite)(NumeroEtablissement))
KOL_TABLE_BRI_EXTERNE(TypeServiceGEP)

inline bool EstUnGroupe(const TypeServiceGEP& AService)
{
  return AService.GenreGroupe == TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
}
inline void AffecterGenreGroupe(TypeServiceGEP& AService, TypeGenreGroupeServiceGEP AGenre)
{
  AService.GenreGroupe = AGenre;
}

class TXiServiceGEP_Base : public TXiBri<TypeServiceGEP> {
  KOL_CLASSE(TXiServiceGEP_Base, TXiClientServeur_)
  TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissements, TXiGroupeGEP* AGroupes,
                     TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites, TXiProfesseurGEP* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeServiceGEP>* TriMatiereGenreGroupe;
  TIndexComparaison<TypeServiceGEP>* TriCle;
  TIndexComparaison<TypeServiceGEP>* TriEtablissementMatricule;
  TIndexComparaison<TypeServiceGEP>* TriMatiereModaliteGenreGroupe;
  TIndexComparaison<TypeServiceGEP>* TriDiscipline;
  TIndexComparaison<TypeServiceGEP>* TriGenreGroupe;
  TIndexComparaison<TypeServiceGEP>* TriModalite;
  TIndexComparaison<TypeServiceGEP>* TriProfesseur;

protected:
  TXiDisciplineGEP* FDisciplines;
  TXiEtablissementBase* FEtablissements;
  TXiGroupeGEP* FGroupes;
  TXiMatiereGEP* FMatieres;
  TXiModaliteGEP* FModalites;
  TXiProfesseurGEP* FProfesseurs;
};

class TXiServiceGEP : public TXiServiceGEP_Base {
  KOL_CLASSE(TXiServiceGEP, TXiServiceGEP_Base)
  using TXiServiceGEP_Base::TXiServiceGEP_Base;
  std::vector<uint32_t> ServicesDeLaMatiere(uint32_t AMatiere) const;
  std::vector<uint32_t> ServicesDeLaModalite(uint32_t AModalite) const;
  std::vector<uint32_t> ServicesDuProfesseur(uint32_t AProfesseur) const;
  // By article number; a group and a division of the same number never share a service.
  std::vector<uint32_t> ServicesDuGroupe(uint32_t AGroupe) const;
  std::vector<uint32_t> ServicesDeLaDivision(uint32_t ADivision) const;
  // The discipline of the subject's first service; 0 when it has none.
  uint32_t DisciplineDeLaMatiere(uint32_t AMatiere) const;
};

} // namespace kol
