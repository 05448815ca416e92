#include "data/tables/forecast/TableBri_OrientationEleve.h"
#include "core/object/Format.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_Zone.h"
#include "data/tables/forecast/TableBri_Option.h"
#include "data/tables/forecast/TableBri_Orientation.h"
#include "data/tables/forecast/TableBri_Specialite.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeOrientationEleve)

TXiOrientationEleve_Base::TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements,
                                                   TXiOption* AOptions, TXiOrientation* AOrientations,
                                                   TXiSpecialite* ASpecialites, TXiZone* AZones)
    : FEleves(AEleves), FEtablissements(AEtablissements), FOptions(AOptions), FOrientations(AOrientations),
      FSpecialites(ASpecialites), FZones(AZones)
{
  TriEleveGenreOrdre = DeclarerIndex(true, {"NumeroEleve", "GenreOrientation", "Ordre"});
  TriEtablissement = DeclarerIndex(false, {"NumeroEtablissement"});
  TriOption = DeclarerIndex(false, {"NumeroOption"});
  TriOrientation = DeclarerIndex(false, {"NumeroOrientation"});
  TriSpecialite = DeclarerIndex(false, {"NumeroSpecialite"});
  TriZone = DeclarerIndex(false, {"NumeroZone"});
}

void TXiOrientationEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroEtablissement", FEtablissements, true);
  DeclarerReference("NumeroOption", FOptions, true);
  DeclarerReference("NumeroOrientation", FOrientations, true);
  DeclarerReference("NumeroSpecialite", FSpecialites, true);
  DeclarerReference("NumeroZone", FZones, true);
}

uint32_t TXiOrientationEleve::NumeroChoix(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre)
{
  TypeOrientationEleve clef;
  clef.NumeroEleve = AEleve;
  clef.GenreOrientation = AGenre;
  clef.Ordre = AOrdre;
  return TriEleveGenreOrdre->Chercher(clef, 3);
}

std::vector<uint32_t> TXiOrientationEleve::ChoixDeLEleve(uint32_t AEleve)
{
  return ListeNumerosChamp(TriEleveGenreOrdre, &TypeOrientationEleve::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiOrientationEleve::ChoixDeLEtablissement(uint32_t AEtablissement)
{
  return ListeNumerosChamp(TriEtablissement, &TypeOrientationEleve::NumeroEtablissement, AEtablissement);
}
std::vector<uint32_t> TXiOrientationEleve::ChoixDeLOption(uint32_t AOption)
{
  return ListeNumerosChamp(TriOption, &TypeOrientationEleve::NumeroOption, AOption);
}
std::vector<uint32_t> TXiOrientationEleve::ChoixDeLOrientation(uint32_t AOrientation)
{
  return ListeNumerosChamp(TriOrientation, &TypeOrientationEleve::NumeroOrientation, AOrientation);
}
std::vector<uint32_t> TXiOrientationEleve::ChoixDeLaSpecialite(uint32_t ASpecialite)
{
  return ListeNumerosChamp(TriSpecialite, &TypeOrientationEleve::NumeroSpecialite, ASpecialite);
}
std::vector<uint32_t> TXiOrientationEleve::ChoixDeLaZone(uint32_t AZone)
{
  return ListeNumerosChamp(TriZone, &TypeOrientationEleve::NumeroZone, AZone);
}

QString TXiOrientationEleve::LibelleOrientation(uint32_t ANumero) const
{
  const TypeOrientationEleve* e = EnregistrementType(ANumero);
  return e && FOrientations ? FOrientations->LibelleOrientation(e->NumeroOrientation) : QString();
}

QString TXiOrientationEleve::LibelleSpecialite(uint32_t ANumero) const
{
  const TypeOrientationEleve* e = EnregistrementType(ANumero);
  return e && FSpecialites ? FSpecialites->LibelleSpecialite(e->NumeroSpecialite) : QString();
}

QString TXiOrientationEleve::LibelleAvisConseil(uint32_t ANumero, bool ALong) const
{
  const TypeOrientationEleve* e = EnregistrementType(ANumero);
  if (!e) return QString();
  return ALong ? LibelleAvisOrientation(e->AvisConseil) : LibelleCourtAvisOrientation(e->AvisConseil);
}

QString TXiOrientationEleve::LibelleOptions(uint32_t ANumero) const
{
  const TypeOrientationEleve* e = EnregistrementType(ANumero);
  const TypeOption* o = e && FOptions ? FOptions->EnregistrementType(e->NumeroOption) : nullptr;
  return o ? Format(QStringLiteral("%s %s %s"), {o->Option1, o->Option2, o->Option3}) : QString();
}

QString TXiOrientationEleve::LibelleSpecialiteDeLEleve(uint32_t AOrientation, uint32_t AEleve)
{
  QString r;
  for (const uint32_t n : ChoixDeLOrientation(AOrientation))
    if (EnregistrementType(n)->NumeroEleve == AEleve) r = LibelleSpecialite(n);
  return r;
}

QString TXiOrientationEleve::LibelleOptionsDeLEleve(uint32_t AOrientation, uint32_t AEleve)
{
  QString r;
  for (const uint32_t n : ChoixDeLOrientation(AOrientation))
    if (EnregistrementType(n)->NumeroEleve == AEleve) r = LibelleOptions(n);
  return r;
}

} // namespace kol
