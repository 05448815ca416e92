#pragma once
// The specialities of an orientation, each in a sector of activity, with its official code.
#include "data/tables/TableBri.h"

namespace kol {

class TXiOrientation;
class TXiSecteurDActivite;

struct TypeSpecialite {
  uint32_t Ident = 0;
  QString Libelle;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroSecteurDActivite = 0; // 0: none
  QString CodeSpecialite;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSpecialite, (Ident)(Libelle)(NumeroOrientation)(NumeroSecteurDActivite)(CodeSpecialite))
KOL_TABLE_BRI_EXTERNE(TypeSpecialite)

class TXiSpecialite_Base : public TXiBri<TypeSpecialite> {
  KOL_CLASSE(TXiSpecialite_Base, TXiClientServeur_)
  TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSpecialite>* TriOrientationLibelle;
  TIndexComparaison<TypeSpecialite>* TriSecteur;

private:
  TXiOrientation* FOrientations;
  TXiSecteurDActivite* FSecteurs;
};

class TXiSpecialite : public TXiSpecialite_Base {
  KOL_CLASSE(TXiSpecialite, TXiSpecialite_Base)
  using TXiSpecialite_Base::TXiSpecialite_Base;
  // 0 when none.
  uint32_t NumeroParLibelle(uint32_t ANumeroOrientation, const QString& ALibelle);
  // By label.
  std::vector<uint32_t> SpecialitesDeLOrientation(uint32_t ANumeroOrientation);
  std::vector<uint32_t> SpecialitesDuSecteur(uint32_t ANumeroSecteur);
  // Empty when ANumero is not live.
  QString LibelleSpecialite(uint32_t ANumero) const;
};

} // namespace kol
