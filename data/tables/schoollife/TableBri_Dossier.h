#pragma once
// The pupil files: one incident or event of a pupil's school life. Sensitive: never traced.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreCategorieDossier.h"
#include <span>

namespace kol {

class TXiActeurDossier;
class TXiEleve;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypeDossier {
  uint32_t Ident = 0;
  TypeGenreCategorieDossier GenreCategorieDossier = TypeGenreCategorieDossier::CD_Comportement;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  uint32_t NumeroPersonnel = 0;   // 0: none
  uint32_t NumeroProfesseur = 0;  // 0: none
  uint32_t NumeroLieuDossier = 0; // 0: none
  uint32_t NumeroVictime = 0;     // an actor; 0: none
  uint32_t NumeroTemoin = 0;      // an actor; 0: none
  TDateTime DateDossier;
  QString Commentaire;
  bool Deploye = false; // shown unfolded
  bool PublicationWeb = false;
  bool EstExtrait = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeDossier,
    (Ident)(GenreCategorieDossier)(NumeroEleve)(NumeroObjetDossier)(NumeroPersonnel)(NumeroProfesseur)(NumeroLieuDossier)(NumeroVictime)(NumeroTemoin)(DateDossier)(Commentaire)(Deploye)(PublicationWeb)(EstExtrait))
KOL_TABLE_BRI_EXTERNE(TypeDossier)

class TXiDossier_Base : public TXiBri<TypeDossier> {
  KOL_CLASSE(TXiDossier_Base, TXiClientServeur_)
  TXiDossier_Base(TXiActeurDossier* AActeurs, TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                  TXiObjetDossier* AObjets, TXiLieuDossier* ALieux, TXiEleve* AEleves);
  void DeclarerReferencements() override;

  // In the order of the index read (a pupil's files by date).
  std::vector<uint32_t> DossiersDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> DossiersDuTemoin(uint32_t AActeur);
  std::vector<uint32_t> DossiersDeLaVictime(uint32_t AActeur);
  std::vector<uint32_t> DossiersDuLieu(uint32_t ALieu);
  std::vector<uint32_t> DossiersDeLObjet(uint32_t AObjet);
  std::vector<uint32_t> DossiersDuPersonnel(uint32_t APersonnel);
  std::vector<uint32_t> DossiersDuProfesseur(uint32_t AProfesseur);

  TIndexComparaison<TypeDossier>* TriEleveDate;
  TIndexComparaison<TypeDossier>* TriExtraitEleveDate;
  TIndexComparaison<TypeDossier>* TriExtraitDateEleve;
  TIndexComparaison<TypeDossier>* TriTemoin;
  TIndexComparaison<TypeDossier>* TriVictime;
  TIndexComparaison<TypeDossier>* TriLieu;
  TIndexComparaison<TypeDossier>* TriObjet;
  TIndexComparaison<TypeDossier>* TriPersonnel;
  TIndexComparaison<TypeDossier>* TriProfesseur;

protected:
  TXiActeurDossier* FActeurs;
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiObjetDossier* FObjets;
  TXiLieuDossier* FLieux;
  TXiEleve* FEleves;
};

class TXiDossier : public TXiDossier_Base {
  KOL_CLASSE(TXiDossier, TXiDossier_Base)
  using TXiDossier_Base::TXiDossier_Base;
  // Extracted and unfolded.
  void InitialiserEnregistrementType(TypeDossier& AEnregistrement) override;

  // The extraction, written with the raw modification (no reference check). A file not live, or already at the
  // value, counts as done; False when a modification failed.
  bool ModifierEstExtrait(uint32_t ADossier, bool AValeur);
  // Stops modifying at the first failure.
  bool ModifierEstExtraitListe(std::span<const uint32_t> ADossiers, bool AValeur);
  bool ModifierEstExtraitTous(bool AValeur);
  bool ModifierEstExtraitDesEleves(std::span<const uint32_t> AEleves, bool AValeur);
  // The behaviour files whose date plus twelve months is before today, ascending.
  std::vector<uint32_t> DossiersComportementDePlusDUnAn() const;
};

} // namespace kol
