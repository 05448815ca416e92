#include "data/tables/schoollife/TableBri_Dossier.h"
#include "core/object/Sources.h"
#include "core/values/Arithmetique.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_ActeurDossier.h"
#include "data/tables/schoollife/TableBri_LieuDossier.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include <QDate>
#include <cmath>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDossier)

namespace {

template <class F>
std::vector<uint32_t> DossiersDeCle(TIndexComparaison<TypeDossier>* AIndex, F&& ARemplir)
{
  TypeDossier clef;
  ARemplir(clef);
  return AIndex->ListeNumerosCle(clef, 1);
}

// The same time of day, twelve calendar months on (the last day of a shorter month when the day is missing).
TDateTime UnAnApres(TDateTime ADate)
{
  const long double jour = std::floor((long double)ADate.Valeur);
  const TDateTime minuit((double)jour);
  return TDateTime(TDateTime::DepuisQDate(minuit.VersQDate().addMonths(12)).Valeur + double(ADate.Valeur - jour));
}

} // namespace

TXiDossier_Base::TXiDossier_Base(TXiActeurDossier* AActeurs, TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                                 TXiObjetDossier* AObjets, TXiLieuDossier* ALieux, TXiEleve* AEleves)
    : FActeurs(AActeurs), FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FObjets(AObjets), FLieux(ALieux),
      FEleves(AEleves)
{
  TriEleveDate = DeclarerIndex(false, {"NumeroEleve", "DateDossier"});
  TriExtraitEleveDate = DeclarerIndex(false, {"!EstExtrait", "NumeroEleve", "DateDossier"});
  TriExtraitDateEleve = DeclarerIndex(false, {"!EstExtrait", "DateDossier", "NumeroEleve"});
  TriTemoin = DeclarerIndex(false, {"NumeroTemoin"});
  TriVictime = DeclarerIndex(false, {"NumeroVictime"});
  TriLieu = DeclarerIndex(false, {"NumeroLieuDossier"});
  TriObjet = DeclarerIndex(false, {"NumeroObjetDossier"});
  TriPersonnel = DeclarerIndex(false, {"NumeroPersonnel"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
}

void TXiDossier_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroObjetDossier", FObjets, false);
  DeclarerReference("NumeroVictime", FActeurs, true);
  DeclarerReference("NumeroTemoin", FActeurs, true);
  DeclarerReference("NumeroLieuDossier", FLieux, true);
  DeclarerReference("NumeroPersonnel", FPersonnels, true);
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
}

std::vector<uint32_t> TXiDossier_Base::DossiersDeLEleve(uint32_t AEleve)
{
  return DossiersDeCle(TriEleveDate, [&](TypeDossier& c) { c.NumeroEleve = AEleve; });
}

std::vector<uint32_t> TXiDossier_Base::DossiersDuTemoin(uint32_t AActeur)
{
  return DossiersDeCle(TriTemoin, [&](TypeDossier& c) { c.NumeroTemoin = AActeur; });
}

std::vector<uint32_t> TXiDossier_Base::DossiersDeLaVictime(uint32_t AActeur)
{
  return DossiersDeCle(TriVictime, [&](TypeDossier& c) { c.NumeroVictime = AActeur; });
}

std::vector<uint32_t> TXiDossier_Base::DossiersDuLieu(uint32_t ALieu)
{
  return DossiersDeCle(TriLieu, [&](TypeDossier& c) { c.NumeroLieuDossier = ALieu; });
}

std::vector<uint32_t> TXiDossier_Base::DossiersDeLObjet(uint32_t AObjet)
{
  return DossiersDeCle(TriObjet, [&](TypeDossier& c) { c.NumeroObjetDossier = AObjet; });
}

std::vector<uint32_t> TXiDossier_Base::DossiersDuPersonnel(uint32_t APersonnel)
{
  return DossiersDeCle(TriPersonnel, [&](TypeDossier& c) { c.NumeroPersonnel = APersonnel; });
}

std::vector<uint32_t> TXiDossier_Base::DossiersDuProfesseur(uint32_t AProfesseur)
{
  return DossiersDeCle(TriProfesseur, [&](TypeDossier& c) { c.NumeroProfesseur = AProfesseur; });
}

void TXiDossier::InitialiserEnregistrementType(TypeDossier& AEnregistrement)
{
  AEnregistrement = TypeDossier{};
  AEnregistrement.EstExtrait = true;
  AEnregistrement.Deploye = true;
}

bool TXiDossier::ModifierEstExtrait(uint32_t ADossier, bool AValeur)
{
  const TypeDossier* d = EnregistrementType(ADossier);
  if (!d || d->EstExtrait == AValeur) return true;
  TypeDossier e = *d;
  e.EstExtrait = AValeur;
  return Modifier(ADossier, e);
}

bool TXiDossier::ModifierEstExtraitListe(std::span<const uint32_t> ADossiers, bool AValeur)
{
  for (uint32_t n : ADossiers)
    if (!ModifierEstExtrait(n, AValeur)) return false;
  return true;
}

bool TXiDossier::ModifierEstExtraitTous(bool AValeur)
{
  return ModifierEstExtraitListe(ListeNumeros(), AValeur);
}

bool TXiDossier::ModifierEstExtraitDesEleves(std::span<const uint32_t> AEleves, bool AValeur)
{
  TypeEnsembleCardinal dossiers;
  for (uint32_t eleve : AEleves)
    for (uint32_t n : DossiersDeLEleve(eleve)) dossiers.Ajouter(n);
  std::vector<uint32_t> liste;
  liste.reserve(size_t(dossiers.Count()));
  for (int32_t i = 0; i < dossiers.Count(); ++i) liste.push_back(dossiers[i]);
  return ModifierEstExtraitListe(liste, AValeur);
}

std::vector<uint32_t> TXiDossier::DossiersComportementDePlusDUnAn() const
{
  const TDateTime aujourdhui(double(Trunc(Maintenant().Valeur)));
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros()) {
    const TypeDossier* d = EnregistrementType(n);
    if (d->GenreCategorieDossier == TypeGenreCategorieDossier::CD_Comportement &&
        UnAnApres(d->DateDossier) < aujourdhui)
      r.push_back(n);
  }
  return r;
}

} // namespace kol
