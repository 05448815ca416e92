#include "core/xi/References.h"
#include "core/serial/InfosChamps.h"
#include "core/xi/Index.h"
#include "core/xi/XiClientServeur.h"
#include <algorithm>
#include <cstring>

namespace kol {

uint32_t TReferencement::Valeur(const void* AEnregistrement) const
{
  uint32_t v;
  std::memcpy(&v, FChamp->Adresse(AEnregistrement), sizeof v);
  return v;
}

void TReferencement::FixerValeur(void* AEnregistrement, uint32_t AValeur) const
{
  std::memcpy(FChamp->Adresse(AEnregistrement), &AValeur, sizeof AValeur);
}

QString TReferencement::ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const
{
  QString s = ToString() + u'[';
  bool premier = true;
  for (uint32_t n : ANumeros) {
    if (!premier) s += u", ";
    premier = false;
    s += QString::number(n);
  }
  return s + u']';
}

// ---- TImplReferencement ----

bool TImplReferencement::ReferenceValide(const void* AEnregistrement) const
{
  const TXiClientServeur_* table = TableReferencee(AEnregistrement);
  if (!table) return true;
  const uint32_t v = Valeur(AEnregistrement);
  if (v == 0) return FNullAutorise || (FOwner && FOwner->ReferencesNullesAutorisees());
  const uint32_t n = FParIdent ? table->NumeroParIdent(v) : (table->NumeroValide(v) ? v : 0);
  if (n == 0) return false;
  const TListeValInterdites* interdites = ValeursInterdites(AEnregistrement);
  return !interdites || std::find(interdites->begin(), interdites->end(), n) == interdites->end();
}

uint32_t TImplReferencement::NumeroReference(const void* AEnregistrement) const
{
  const uint32_t v = Valeur(AEnregistrement);
  if (!FParIdent) return v;
  const TXiClientServeur_* table = TableReferencee(AEnregistrement);
  return table ? table->NumeroParIdent(v) : 0;
}

void TImplReferencement::RemplacerReference(void* AEnregistrement, TypeRemplacementReference ACallback,
                                            void* AData) const
{
  TXiClientServeur_* table = TableReferencee(AEnregistrement);
  if (!table) return;
  FixerValeur(AEnregistrement, ACallback(AData, table, Valeur(AEnregistrement), FParIdent));
}

QString TImplReferencement::ToString() const
{
  QString s = (FOwner ? FOwner->ClassName() : QStringLiteral("NIL")) + QStringLiteral(" : ");
  QStringList drapeaux;
  if (FParIdent) drapeaux << QStringLiteral("par_ident");
  if (FNullAutorise) drapeaux << QStringLiteral("null_ok");
  if (!drapeaux.isEmpty()) s += u'(' + drapeaux.join(u", ") + QStringLiteral(") ");
  return s + FChamp->FNomChamp + QStringLiteral(" -> ") + NomCible();
}

void TImplReferencement::InstallerIndexRecherche(TInfoChamp* AChampGenre)
{
  QStringList noms;
  TTableauInfoChamp champs;
  if (AChampGenre) {
    noms << AChampGenre->FNomChamp;
    champs.push_back(AChampGenre);
  }
  noms << FChamp->FNomChamp;
  champs.push_back(FChamp);
  FNbChamps = int32_t(champs.size());
  FIndexRecherche_ = FOwner->IndexSurChamps(noms);
  if (!FIndexRecherche_)
    FIndexRecherche_ = FOwner->CreerIndexInterne(TComparateurChamps::CreerDepuisInfosChamps(champs));
}

void TImplReferencement::Chercher(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle, int32_t AGenre,
                                  TypeListeCardinal& AResultat, bool AIgnorerAutoreference) const
{
  const uint32_t exclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
  const uint32_t valeur = FParIdent ? ATableDest->IdentParNumero(ANumeroArticle) : ANumeroArticle;
  // a number that is no live article has no ident: nothing refers to it by ident (not the empty references)
  if (valeur == 0 && ANumeroArticle != 0) return;
  void* clef = FOwner->AllouerEnregistrement(true);
  EcrireGenre(clef, AGenre);
  FixerValeur(clef, valeur);
  for (uint32_t n : FIndexRecherche_->ListeNumerosCle(clef, FNbChamps))
    if (n != exclu) AResultat.Ajouter(n);
  FOwner->LibererEnregistrement(clef);
}

// ---- TReferencementSimple ----

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, bool ANullAutorise, TXiClientServeur_* ATableDest,
                                           TInfoChamp* AChamp, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATableDest)
{
  InstallerIndexRecherche(nullptr);
}

bool TReferencementSimple::EstAutoReference() const
{
  return FTableDest && FTableDest == FOwner;
}

void TReferencementSimple::InscrireSurTablesReferencees()
{
  if (FTableDest) FTableDest->AjouterReferencementEntrant(this);
}

bool TReferencementSimple::MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const
{
  return Valeur(AEnregistrement1) == Valeur(AEnregistrement2);
}

std::vector<TXiClientServeur_*> TReferencementSimple::TablesReferencees() const
{
  return {FTableDest};
}

void TReferencementSimple::ListeNumerosReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                   TypeListeCardinal& AResultat, bool AIgnorerAutoreference) const
{
  AResultat.Vider();
  if (!ATableDest || ATableDest != FTableDest) return;
  Chercher(ATableDest, ANumeroArticle, -1, AResultat, AIgnorerAutoreference);
}

QString TReferencementSimple::NomCible() const
{
  return FTableDest ? FTableDest->ClassName() : QStringLiteral("NIL");
}

void TReferencementSimple::OublierTable(const TXiClientServeur_* ATable)
{
  if (FTableDest == ATable) FTableDest = nullptr;
}

// ---- TReferencementParGenre ----

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, bool ANullAutorise, TInfoChamp* AChampGenre,
                                               TInfoChamp* AChamp, const TInfoType* AInfosGenre, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FChampGenre(AChampGenre),
      FTypeInfoChampGenre(AInfosGenre)
{
  if (AOwner->AssocGenre()) FTables = AOwner->AssocGenre()->TablesDeGenre(AInfosGenre);
  FMaxValGenre = int32_t(FTables.size());
  FValsInterdites.resize(FTables.size());
  InstallerIndexRecherche(AChampGenre);
}

int32_t TReferencementParGenre::Genre(const void* AEnregistrement) const
{
  return *static_cast<const uint8_t*>(FChampGenre->Adresse(AEnregistrement));
}

void TReferencementParGenre::EcrireGenre(void* AEnregistrement, int32_t AGenre) const
{
  *static_cast<uint8_t*>(FChampGenre->Adresse(AEnregistrement)) = uint8_t(AGenre);
}

TXiClientServeur_* TReferencementParGenre::TableReferencee(const void* AEnregistrement) const
{
  const int32_t g = Genre(AEnregistrement);
  return g < FMaxValGenre ? FTables[size_t(g)] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const
{
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::InscrireSurTablesReferencees()
{
  // once per table: one search already covers every genre value of that table
  for (auto it = FTables.begin(); it != FTables.end(); ++it)
    if (*it && std::find(FTables.begin(), it, *it) == it) (*it)->AjouterReferencementEntrant(this);
}

bool TReferencementParGenre::MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const
{
  return Genre(AEnregistrement1) == Genre(AEnregistrement2) && Valeur(AEnregistrement1) == Valeur(AEnregistrement2);
}

void TReferencementParGenre::ListeNumerosReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                     TypeListeCardinal& AResultat, bool AIgnorerAutoreference) const
{
  AResultat.Vider();
  if (!ATableDest) return;
  for (size_t g = 0; g < FTables.size(); ++g)
    if (FTables[g] == ATableDest) Chercher(ATableDest, ANumeroArticle, int32_t(g), AResultat, AIgnorerAutoreference);
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* AEnregistrement) const
{
  const int32_t g = Genre(AEnregistrement);
  return g < FMaxValGenre ? &FValsInterdites[size_t(g)] : nullptr;
}

TListeValInterdites* TReferencementParGenre::ValeursInterditesModifiables(int32_t AGenre)
{
  return AGenre >= 0 && AGenre < FMaxValGenre ? &FValsInterdites[size_t(AGenre)] : nullptr;
}

QString TReferencementParGenre::NomCible() const
{
  return QStringLiteral("Table du genre ") + FChampGenre->FNomChamp;
}

void TReferencementParGenre::OublierTable(const TXiClientServeur_* ATable)
{
  for (auto& t : FTables)
    if (t == ATable) t = nullptr;
}

} // namespace kol
