#pragma once
// Every orientation entry of a pupil: the family's wishes, the council's opinion and decision, the final decision
// and the actual orientation, each ranked within its step.
#include "data/tables/TableBri.h"
#include "data/tables/forecast/Type_OrigineSaisieOrientation.h"
#include "data/values/Type_AvisOrientation.h"
#include "data/values/Type_PeriodeDeNotation.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiEtablissement;
class TXiOption;
class TXiOrientation;
class TXiSpecialite;
class TXiZone;

struct TypeOrientationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreOrientation GenreOrientation = TypeGenreOrientation::CO_Aucune;
  uint32_t Ordre = 0; // rank within the pupil's step
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroOption = 0;
  QString Commentaire;
  uint32_t NumeroZone = 0;
  TypeAvisOrientation AvisConseil = TypeAvisOrientation::AVO_Aucun;
  TypeOrigineSaisieOrientation OrigineSaisie = TypeOrigineSaisieOrientation::OSO_Aucune;
  QString AvisDetaille;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeOrientationEleve,
    (Ident)(NumeroEleve)(GenreOrientation)(Ordre)(NumeroOrientation)(NumeroSpecialite)(NumeroEtablissement)(NumeroOption)(Commentaire)(NumeroZone)(AvisConseil)(OrigineSaisie)(AvisDetaille))
KOL_TABLE_BRI_EXTERNE(TypeOrientationEleve)

class TXiOrientationEleve_Base : public TXiBri<TypeOrientationEleve> {
  KOL_CLASSE(TXiOrientationEleve_Base, TXiClientServeur_)
  TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements, TXiOption* AOptions,
                           TXiOrientation* AOrientations, TXiSpecialite* ASpecialites, TXiZone* AZones);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeOrientationEleve>* TriEleveGenreOrdre;
  TIndexComparaison<TypeOrientationEleve>* TriEtablissement;
  TIndexComparaison<TypeOrientationEleve>* TriOption;
  TIndexComparaison<TypeOrientationEleve>* TriOrientation;
  TIndexComparaison<TypeOrientationEleve>* TriSpecialite;
  TIndexComparaison<TypeOrientationEleve>* TriZone;

protected:
  TXiEleve* FEleves;
  TXiEtablissement* FEtablissements;
  TXiOption* FOptions;
  TXiOrientation* FOrientations;
  TXiSpecialite* FSpecialites;
  TXiZone* FZones;
};

// Texts are empty when the entry, or the article it names, is not live.
class TXiOrientationEleve : public TXiOrientationEleve_Base {
  KOL_CLASSE(TXiOrientationEleve, TXiOrientationEleve_Base)
  using TXiOrientationEleve_Base::TXiOrientationEleve_Base;

  // 0 when none.
  uint32_t NumeroChoix(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre);
  // By step, then rank.
  std::vector<uint32_t> ChoixDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ChoixDeLEtablissement(uint32_t AEtablissement);
  std::vector<uint32_t> ChoixDeLOption(uint32_t AOption);
  std::vector<uint32_t> ChoixDeLOrientation(uint32_t AOrientation);
  std::vector<uint32_t> ChoixDeLaSpecialite(uint32_t ASpecialite);
  std::vector<uint32_t> ChoixDeLaZone(uint32_t AZone);

  QString LibelleOrientation(uint32_t ANumero) const;
  QString LibelleSpecialite(uint32_t ANumero) const;
  // The long text of the council's opinion, or the short one.
  QString LibelleAvisConseil(uint32_t ANumero, bool ALong) const;
  // The three texts of the entry's option set, separated by blanks.
  QString LibelleOptions(uint32_t ANumero) const;
  // What the pupil's last entry (in article order) naming the orientation gives.
  QString LibelleSpecialiteDeLEleve(uint32_t AOrientation, uint32_t AEleve);
  QString LibelleOptionsDeLEleve(uint32_t AOrientation, uint32_t AEleve);
};

} // namespace kol
