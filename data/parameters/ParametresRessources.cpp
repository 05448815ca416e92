#include "data/parameters/ParametresRessources.h"
#include "data/parameters/ModificationParametres.h"
#include "data/values/Type_ParametresCalculateur.h"
#include <variant>

namespace kol {

using namespace parametres;

KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartieStandard, u"P#");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartieFille, u"Filles");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartieGarcon, u"Garçons");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartie1Tiers, u"1Tiers");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartie2Tiers, u"2Tiers");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartitionDedoublement, u"Dédoublement");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartition1TiersDeuxTiers, u"UnTiersDeuxTiers");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartitionGarconsFilles, u"Fille/Garçon");
KOL_RS(Type_NommagePartieBri_RS_WinPreferenceNommagePartitionArbitraire, u"Partition");
KOL_RS(Type_NommagePartieBri_RS_SuffixePartieDedoublement_ParDefaut, u"P.");
KOL_RS(Type_NommageGroupeBri_RS_Suffixe_NomAutoGroupes_ParDefaut, u"Gr.");

namespace {

enum : int32_t {
  ProprieteNommageParties = 1,
  ProprieteNommageGroupes = 2,
  ProprieteQuotiteProfesseurParDefaut = 3,
};

const QString NomPatternNom = QStringLiteral("PatternNom");
const QString NomSuffixeNom = QStringLiteral("SuffixeNom");

// The fields of the parts' naming under the names they travel by, in the order they are sent.
using TChampNommage = std::variant<bool TypeNommagePartie::*, QString TypeNommagePartie::*>;
struct TDescriptionChampNommage {
  const char16_t* Nom;
  TChampNommage Champ;
};
const TDescriptionChampNommage ChampsNommageParties[] = {
    {u"PrefAvecClasse", &TypeNommagePartie::FPrefixerAvecClasse},
    {u"PrefAvecMatiere", &TypeNommagePartie::FPrefixerAvecMatiere},
    {u"PrefStd", &TypeNommagePartie::FPrefixeStd},
    {u"NomPartFille", &TypeNommagePartie::FNomPartieFille},
    {u"NomPartGars", &TypeNommagePartie::FNomPartieGarcon},
    {u"NomPart1Tiers", &TypeNommagePartie::FNomPartie1Tiers},
    {u"NomPart2Tiers", &TypeNommagePartie::FNomPartie2Tiers},
    {u"PartitionDed", &TypeNommagePartie::FPartitionDedoublement},
    {u"PartitionUnTiers2Tiers", &TypeNommagePartie::FPartitionUnTiersDeuxTiers},
    {u"PartitionGarsFilles", &TypeNommagePartie::FPartitionGarconsFilles},
    {u"PartitionArb", &TypeNommagePartie::FPartitionArbitraire},
    {u"PrefPartiesDblAvecClasse", &TypeNommagePartie::FPrefixerPartiesDblAvecClasse},
    {u"PrefSuffPartiesDebl", &TypeNommagePartie::FSuffixePartiesDbl},
};

uint32_t PatternEnCardinal(const TypePatternNommageGroupe& pattern)
{
  uint32_t v = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) v |= uint32_t(pattern[i]) << (8 * i);
  return v;
}

// Each byte must name an element.
bool CardinalEnPattern(uint32_t valeur, TypePatternNommageGroupe& pattern)
{
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const auto octet = uint8_t(valeur >> (8 * i));
    if (octet >= NombreValeurs<TEnumOptionsNomGroupe>) return false;
    pattern[i] = TEnumOptionsNomGroupe(octet);
  }
  return true;
}

} // namespace

TypeNommagePartie TypeNommagePartie::ParDefaut()
{
  TypeNommagePartie n;
  n.FPrefixerAvecClasse = true;
  n.FPrefixerAvecMatiere = true;
  n.FPrefixeStd = ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartieStandard);
  n.FNomPartieFille = ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartieFille);
  n.FNomPartieGarcon = ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartieGarcon);
  n.FNomPartie1Tiers = ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartie1Tiers);
  n.FNomPartie2Tiers = ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartie2Tiers);
  n.FPartitionDedoublement = ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartitionDedoublement);
  n.FPartitionUnTiersDeuxTiers =
      ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartition1TiersDeuxTiers);
  n.FPartitionGarconsFilles =
      ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartitionGarconsFilles);
  n.FPartitionArbitraire = ChargerChaineRessource(Type_NommagePartieBri_RS_WinPreferenceNommagePartitionArbitraire);
  n.FPrefixerPartiesDblAvecClasse = true;
  n.FSuffixePartiesDbl = ChargerChaineRessource(Type_NommagePartieBri_RS_SuffixePartieDedoublement_ParDefaut) + u'#';
  return n;
}

TypeNommageGroupe TypeNommageGroupe::ParDefaut()
{
  TypeNommageGroupe n;
  n.PatternNom = {TEnumOptionsNomGroupe::eongClasse, TEnumOptionsNomGroupe::eongCodeMatiere,
                  TEnumOptionsNomGroupe::eongSuff, TEnumOptionsNomGroupe::eongNum123};
  n.SuffixeNom = ChargerChaineRessource(Type_NommageGroupeBri_RS_Suffixe_NomAutoGroupes_ParDefaut);
  return n;
}

TParametresRessources::TParametresRessources() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresRessources::InitialiserValeursParDefaut()
{
  FNommageParties = TypeNommagePartie::ParDefaut();
  FNommageGroupes = TypeNommageGroupe::ParDefaut();
  FQuotiteProfesseurParDefaut = ParametresSelonPaysParDefaut().QuotiteProfesseurParDefautDef;
}

void TParametresRessources::ModifierNommageParties(const TypeNommagePartie& nommage)
{
  TTableauParametres valeurs;
  for (const auto& d : ChampsNommageParties) {
    const QString nom = QString::fromUtf16(d.Nom);
    if (const auto* b = std::get_if<bool TypeNommagePartie::*>(&d.Champ)) {
      if (nommage.*(*b) != FNommageParties.*(*b)) valeurs.push_back(ParametreBooleen(nom, nommage.*(*b)));
    } else {
      const auto t = std::get<QString TypeNommagePartie::*>(d.Champ);
      if (nommage.*t != FNommageParties.*t) valeurs.push_back(ParametreString(nom, nommage.*t));
    }
  }
  ChangerModifiees(*this, ProprieteNommageParties, FNommageParties, nommage, valeurs);
}

void TParametresRessources::ModifierNommageGroupes(const TypeNommageGroupe& nommage)
{
  TTableauParametres valeurs;
  if (nommage.PatternNom != FNommageGroupes.PatternNom)
    valeurs.push_back(ParametreCardinal(NomPatternNom, PatternEnCardinal(nommage.PatternNom)));
  if (nommage.SuffixeNom != FNommageGroupes.SuffixeNom)
    valeurs.push_back(ParametreString(NomSuffixeNom, nommage.SuffixeNom));
  ChangerModifiees(*this, ProprieteNommageGroupes, FNommageGroupes, nommage, valeurs);
}

void TParametresRessources::ModifierQuotiteProfesseurParDefaut(double quotite)
{
  ChangerSansNom(*this, ProprieteQuotiteProfesseurParDefaut, FQuotiteProfesseurParDefaut.FValeur, quotite,
                 &TParametresBase::ParametreReal);
}

void TParametresRessources::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case ProprieteNommageParties: {
    TypeNommagePartie n = FNommageParties;
    for (const auto& d : ChampsNommageParties) {
      const QString nom = QString::fromUtf16(d.Nom);
      if (const auto* b = std::get_if<bool TypeNommagePartie::*>(&d.Champ))
        m.TryBooleen(nom, n.*(*b));
      else
        m.TryChaine(nom, n.*std::get<QString TypeNommagePartie::*>(d.Champ));
    }
    ModifierNommageParties(n);
    break;
  }
  case ProprieteNommageGroupes: {
    TypeNommageGroupe n = FNommageGroupes;
    uint32_t pattern = 0;
    if (m.TryCardinal(NomPatternNom, pattern) && !CardinalEnPattern(pattern, n.PatternNom))
      m.HorsLimites(NomPatternNom);
    m.TryChaine(NomSuffixeNom, n.SuffixeNom);
    ModifierNommageGroupes(n);
    break;
  }
  case ProprieteQuotiteProfesseurParDefaut: ModifierQuotiteProfesseurParDefaut(m.Reel({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
