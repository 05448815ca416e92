#include "data/tables/forecast/TableBri_Specialite.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_Orientation.h"
#include "data/tables/forecast/TableBri_SecteurDActivite.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSpecialite)

TXiSpecialite_Base::TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteurs)
    : FOrientations(AOrientations), FSecteurs(ASecteurs)
{
  TriOrientationLibelle = DeclarerIndex(true, {"NumeroOrientation", "Libelle"});
  TriSecteur = DeclarerIndex(false, {"NumeroSecteurDActivite"});
}

void TXiSpecialite_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroOrientation", FOrientations, false);
  DeclarerReference("NumeroSecteurDActivite", FSecteurs, true);
}

uint32_t TXiSpecialite::NumeroParLibelle(uint32_t ANumeroOrientation, const QString& ALibelle)
{
  TypeSpecialite clef;
  clef.NumeroOrientation = ANumeroOrientation;
  clef.Libelle = ALibelle;
  return TriOrientationLibelle->Chercher(clef, 2);
}

std::vector<uint32_t> TXiSpecialite::SpecialitesDeLOrientation(uint32_t ANumeroOrientation)
{
  return ListeNumerosChamp(TriOrientationLibelle, &TypeSpecialite::NumeroOrientation, ANumeroOrientation);
}

std::vector<uint32_t> TXiSpecialite::SpecialitesDuSecteur(uint32_t ANumeroSecteur)
{
  return ListeNumerosChamp(TriSecteur, &TypeSpecialite::NumeroSecteurDActivite, ANumeroSecteur);
}

QString TXiSpecialite::LibelleSpecialite(uint32_t ANumero) const
{
  const TypeSpecialite* s = EnregistrementType(ANumero);
  return s ? s->Libelle : QString();
}

} // namespace kol
