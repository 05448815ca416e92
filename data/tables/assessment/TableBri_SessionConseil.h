#pragma once
// The sessions in which class councils are held: a range of dates, a marking period and a small grid of their own.
#include "data/tables/TableBri.h"
#include "core/object/DateTime.h"

namespace kol {

class TParametresAnnee;
class TParametresGrille;
class TXiPeriodeNotation;

struct TypeSessionConseil {
  uint32_t Ident = 0;
  QString Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t PlaceRelativeAZrt = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureeParJour = 0; // in places
  uint32_t JoursDansSession = 0;
  uint32_t PlacesDansSession = 0;
  uint32_t DureeParDefaut = 0; // in places
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NbMaxConseils = 0;
  bool ProfsObligatoiresSurAjoutConseil = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeSessionConseil,
    (Ident)(Libelle)(DateDebut)(DateFin)(PlaceRelativeAZrt)(PlacesParSequence)(DureeParJour)(JoursDansSession)(PlacesDansSession)(DureeParDefaut)(NumeroPeriodeNotation)(NbMaxConseils)(ProfsObligatoiresSurAjoutConseil))
KOL_TABLE_BRI_EXTERNE(TypeSessionConseil)

class TXiSessionConseil_Base : public TXiBri<TypeSessionConseil> {
  KOL_CLASSE(TXiSessionConseil_Base, TXiClientServeur_)
  TXiSessionConseil_Base(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TXiPeriodeNotation* APeriodes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSessionConseil>* TriLibelle;
  TIndexComparaison<TypeSessionConseil>* TriDateFin;
  TIndexComparaison<TypeSessionConseil>* TriPeriodeNotation;

protected:
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TXiPeriodeNotation* FPeriodes;
};

class TXiSessionConseil : public TXiSessionConseil_Base {
  KOL_CLASSE(TXiSessionConseil, TXiSessionConseil_Base)
  using TXiSessionConseil_Base::TXiSessionConseil_Base;
  // A week from today (or from the year's first day when today is outside the year), on the grid's sequences.
  void InitialiserEnregistrementType(TypeSessionConseil& AEnregistrement) override;
  std::vector<uint32_t> SessionsDeLaPeriode(uint32_t APeriode) const;
};

} // namespace kol
