#include "core/xi/Index.h"
#include "core/serial/InfosChamps.h"
#include "core/object/OptionsLibrairies.h"
#include "core/object/Format.h"
#include "core/values/Comparateurs.h"
#include "core/xi/MergeSort.h"
#include <algorithm>
#include <boost/unordered/unordered_flat_map.hpp>
#include <cstring>
#include <limits>
#include <new>
#include <tuple>

namespace kol {

KOL_RS(IndexXi_RS_ErreurTri, u"Erreur de tri !");
KOL_RS(IndexXi_RS_ErreurTriMode, u"Erreur de tri (mode indexation) !");
KOL_RS(IndexXi_RS_ErreurTriDoublon, u"Erreur de tri (doublon) !");
KOL_RS(IndexXi_RS_ErreurTriNumeros, u"Erreur de tri (numéros articles sur tri non unique)");

namespace {

int32_t ComparerParChamps(const void* ADonnees, const void* AStocke, const void* AClef, int32_t ANbChamps)
{
  return static_cast<const TComparateurChamps*>(ADonnees)->ComparerArticles(AStocke, AClef, ANbChamps);
}

int32_t ComparaisonNulle(const void*, const void*, const void*, int32_t)
{
  return 0;
}

// Above every mode: a search with it stops after the entries of an equal key.
constexpr auto cModeApresTout = TypeModeIndexation(3);

template <class T>
int64_t LireValeur(const void* p)
{
  T v;
  std::memcpy(&v, p, sizeof v);
  return int64_t(v);
}

// The comparers whose order is that of a value the key cache can hold, with the width they read.
struct TypeComparateurConnu {
  TComparateur_ Comparateur;
  int32_t Taille;
  int64_t (*Lecteur)(const void*); // integers, compared here; nothing for values compared by the comparer
};
const TypeComparateurConnu cComparateursConnus[] = {
    {&TBaseComparer::ComparerInteger, 4, &LireValeur<int32_t>},
    {&TBaseComparer::ComparerLongInt, 4, &LireValeur<int32_t>},
    {&TBaseComparer::ComparerCardinal, 4, &LireValeur<uint32_t>},
    {&TBaseComparer::ComparerByte, 1, &LireValeur<uint8_t>},
    {&TBaseComparer::ComparerBoolean, 1, &LireValeur<uint8_t>},
    {&TBaseComparer::ComparerAnsiChar, 1, &LireValeur<uint8_t>},
    {&TBaseComparer::ComparerWord, 2, &LireValeur<uint16_t>},
    {&TBaseComparer::ComparerChar, 2, &LireValeur<uint16_t>},
    {&TBaseComparer::ComparerInt64, 8, &LireValeur<int64_t>},
    {&TBaseComparer::ComparerDate, 8, nullptr},
    {&TBaseComparer::ComparerDouble, 8, nullptr},
    {&TBaseComparer::ComparerReal, 8, nullptr},
    {&TBaseComparer::ComparerSingle, 4, nullptr},
    {&TBaseComparer::ComparerMois, 8, nullptr},
};

inline int32_t Signe64(int64_t a, int64_t b)
{
  return int32_t(a > b) - int32_t(a < b);
}

// The first position in [ADebut, AFin) that answers True, all those answering False coming first.
template <class FVrai>
int32_t PremiereDansPlage(int32_t ADebut, int32_t AFin, FVrai&& AVrai)
{
  while (ADebut < AFin) {
    const int32_t m = ADebut + (AFin - ADebut) / 2;
    if (AVrai(m))
      AFin = m;
    else
      ADebut = m + 1;
  }
  return ADebut;
}

inline TypeModeIndexation ModeDEtat(uint64_t AEtat)
{
  return TypeModeIndexation(uint8_t(AEtat) & 0x7F);
}

// Two texts by their collation keys; equal keys of an empty and a non-empty text: the empty one first, as the
// collator puts it.
template <class TypeCle>
inline int32_t ComparerClesTexte(const TypeCle& A, bool AVide, const TypeCle& B, bool BVide)
{
  if (A.Tete != B.Tete) return A.Tete < B.Tete ? -1 : 1;
  const uint32_t n = std::min(A.Longueur, B.Longueur);
  if (n > 8)
    if (const int c = std::memcmp(A.Octets() + 8, B.Octets() + 8, n - 8); c != 0) return c < 0 ? -1 : 1;
  if (A.Longueur != B.Longueur) return A.Longueur < B.Longueur ? -1 : 1;
  return int32_t(BVide) - int32_t(AVide);
}

} // namespace

QString TIndexXi::ToString() const
{
  QString s = ClassName();
  if (const auto* c = dynamic_cast<const TComparateurChamps*>(FObjet.get())) s += u' ' + c->ToString();
  return s;
}

// ---- number-order index ----

TIndexCreation_::TIndexCreation_(TXi* ATable) : TIndexXi(ATable, nullptr, &ComparaisonNulle, nullptr) {}

uint32_t TIndexCreation_::NumeroDeRang(uint32_t ARang)
{
  const TEnsemble_Transactionnel& libres = FTable->FNumerosLibres;
  const int32_t nbLibres = libres.Count();
  if (ARang == 0 || ARang > FTable->NombreArticles()) return 0;
  if (nbLibres == 0) return ARang;
  if (ARang >= libres[nbLibres - 1]) return ARang + uint32_t(nbLibres);
  if (nbLibres <= 7) {
    uint32_t n = ARang;
    for (uint32_t f : libres)
      if (f <= n) ++n;
    return n;
  }
  // free[i] - i never decreases: the number is the rank plus the count of i with free[i] - i <= rank
  int32_t lo = 0, hi = nbLibres;
  while (lo < hi) {
    const int32_t m = (lo + hi) / 2;
    if (libres[m] - uint32_t(m) <= ARang)
      lo = m + 1;
    else
      hi = m;
  }
  return ARang + uint32_t(lo);
}

uint32_t TIndexCreation_::RangDeNumero(uint32_t ANumero)
{
  const TEnsemble_Transactionnel& libres = FTable->FNumerosLibres;
  if (!FTable->NumeroValide(ANumero)) return 0;
  if (libres.Count() == 0) return ANumero;
  // the number is live here, so the free numbers below it are those before its place
  return ANumero - uint32_t(std::lower_bound(libres.begin(), libres.end(), ANumero) - libres.begin());
}

void TIndexCreation_::Suivant(uint32_t& ARang, uint32_t& ANumero)
{
  ++ARang;
  ANumero = NumeroDeRang(ARang);
}

// ---- comparison indexes ----

TIndexComparaison_::TIndexComparaison_(TXi* ATable, std::unique_ptr<TObject> AProprietaireFiltre, TFiltreIndex AFiltre,
                                       TypeComparaison AComparaison, const void* ADonnees,
                                       std::vector<TInfoChamp*> AChamps)
    : TIndexXi(ATable, nullptr, AComparaison, ADonnees), FChamps(std::move(AChamps)), FFiltre(AFiltre),
      FProprietaireFiltre(std::move(AProprietaireFiltre))
{
  ATable->AjouterHook(this);
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, std::unique_ptr<TObject> AProprietaireFiltre, TFiltreIndex AFiltre,
                                       std::unique_ptr<TComparateurChamps> AComparateur)
    : TIndexComparaison_(ATable, std::move(AProprietaireFiltre), AFiltre, &ComparerParChamps, AComparateur.get(),
                         AComparateur->GetChamps())
{
  FObjet = std::move(AComparateur);
  PreparerCache();
}

// The packed keys (codes) of a unique index and their numbers: keys of at most 32 bits in a table of 32-bit keys (half
// the memory), wider ones in one of 64-bit keys. The journal logs each change while a level is open, so that a rollback
// undoes them in reverse.
struct TIndexComparaison_::TypeHachage {
  struct TypeOp {
    uint64_t Cle;
    uint32_t Numero; // 0: the key was added (undo: remove it)
  };
  boost::unordered_flat_map<uint32_t, uint32_t> Etroite;
  boost::unordered_flat_map<uint64_t, uint32_t> Large;
  bool EstLarge = false;
  std::vector<TypeOp> Journal;
  std::vector<size_t> Niveaux; // the journal's length when each open level began
  bool Reconstruire = false;   // a change was not logged: a rollback rebuilds the table from the list

  template <class FFaire>
  auto Avec(FFaire&& AFaire)
  {
    return EstLarge ? AFaire(Large) : AFaire(Etroite);
  }
  // The number of the article of key ACle, 0 when none.
  uint32_t Trouver(uint64_t ACle)
  {
    return Avec([ACle](auto& t) {
      const auto it = t.find(typename std::decay_t<decltype(t)>::key_type(ACle));
      return it == t.end() ? 0u : it->second;
    });
  }
  void Fixer(uint64_t ACle, uint32_t ANumero)
  {
    Avec([=](auto& t) { t[typename std::decay_t<decltype(t)>::key_type(ACle)] = ANumero; });
  }
  // Removes the key; the number it had, 0 when none.
  uint32_t Retirer(uint64_t ACle)
  {
    return Avec([ACle](auto& t) {
      const auto it = t.find(typename std::decay_t<decltype(t)>::key_type(ACle));
      if (it == t.end()) return 0u;
      const uint32_t n = it->second;
      t.erase(it);
      return n;
    });
  }
  // The key of article ANumero, when it has one (a scan: for a rare path).
  std::optional<uint64_t> CleDuNumero(uint32_t ANumero)
  {
    return Avec([ANumero](auto& t) -> std::optional<uint64_t> {
      const auto it = std::find_if(t.begin(), t.end(), [&](const auto& e) { return e.second == ANumero; });
      if (it == t.end()) return std::nullopt;
      return uint64_t(it->first);
    });
  }
  void Vider()
  {
    Avec([this](auto& t) {
      if (!Niveaux.empty())
        for (const auto& [cle, numero] : t) Journal.push_back({uint64_t(cle), numero});
      t.clear();
    });
  }
};

struct TIndexComparaison_::TypeRepertoire {
  struct TypeBloc {
    const TypeEntreeTriee* Debut;
    const TypeEntreeTriee* Fin;
    int32_t Position;
  };
  std::vector<uint64_t> Derniers; // the key of each block's last entry
  std::vector<TypeBloc> Blocs;
  uint64_t Version = 0;    // of the list described, plus one (0: none)
  uint64_t VersionVue = 0; // of the list when the look-ups were last counted, plus one
  uint32_t Recherches = 0;
};

TIndexComparaison_::~TIndexComparaison_() = default;

void TIndexComparaison_::PreparerCache()
{
  FGenreCle = TypeCleCache::Aucune;
  // Addresses beside the numbers while no key is kept there (set again below when a key is): a filter that reads
  // only the record tells the index of every change of its articles' modes, so that a listed number stays live.
  const bool filtreDuRecord = EstIndexDeclare() || FFiltre.Code == &TFiltreChampBool::Filtrer;
  FArticlesDansListe = filtreDuRecord ? TypeArticlesDansListe::Adresse : TypeArticlesDansListe::Aucun;
  if (FComparaison != &ComparerParChamps || FChamps.empty() || !FChamps[0] || !FChamps[0]->FComparateur) return;
  // the mode is kept with the key: only for filters that read nothing but the record
  if (!filtreDuRecord) return;
  const TInfoChamp* champ = FChamps[0];
  TypeCleCache genre = TypeCleCache::Aucune;
  TypeLecteurEntier lecteur = nullptr;
  if (champ->FTypeKind == TGenreType::tkUString) {
    if (champ->FTailleMemoire == int32_t(sizeof(QString)) &&
        (champ->FComparateur == &TBaseComparer::ComparerTexte || champ->FComparateur == &TBaseComparer::ComparerString))
      genre = TypeCleCache::Texte;
  } else {
    for (const TypeComparateurConnu& c : cComparateursConnus)
      if (c.Comparateur == champ->FComparateur && c.Taille == champ->FTailleMemoire) {
        lecteur = c.Lecteur;
        genre = lecteur ? TypeCleCache::Entier : TypeCleCache::Octets;
        break;
      }
  }
  if (genre == TypeCleCache::Aucune) return;
  // keys beside the numbers stand for the mode too: every listed entry must have the same one
  const TypeModeIndexation modeIndexe =
      EstIndexDeclare() ? FFiltre(nullptr) : static_cast<const TFiltreChampBool*>(FFiltre.Data)->ModeIndexe();
  if (genre != TypeCleCache::Texte && modeIndexe == TypeModeIndexation::modeNonIndexe) return;

  // Whether the first column is reversed: two records differing by it alone, compared by the field and by the key.
  void* a = FTable->AllouerEnregistrement(true);
  void* b = FTable->AllouerEnregistrement(true);
  if (genre == TypeCleCache::Texte) {
    *static_cast<QString*>(champ->Adresse(a)) = QStringLiteral("a");
    *static_cast<QString*>(champ->Adresse(b)) = QStringLiteral("b");
  } else if (champ->FTailleMemoire == 8 && !lecteur) {
    const double mille = 1000.0;
    std::memcpy(champ->Adresse(b), &mille, 8);
  } else if (champ->FTailleMemoire == 4 && !lecteur) {
    const float mille = 1000.0f;
    std::memcpy(champ->Adresse(b), &mille, 4);
  } else {
    *static_cast<uint8_t*>(champ->Adresse(b)) = 1;
  }
  const int32_t parChamp = champ->FComparateur(champ->Adresse(a), champ->Adresse(b));
  const int32_t parCle = Comparer(a, b, 1);
  FTable->LibererEnregistrement(a, true);
  FTable->LibererEnregistrement(b, true);
  if (parChamp == 0 || (parCle != parChamp && parCle != -parChamp)) return;

  FGenreCle = genre;
  FSens = parCle == parChamp ? 1 : -1;
  FUnSeulChamp = FChamps.size() == 1;
  FDecalage = champ->FOffsetMemoire;
  FTailleChamp = champ->FTailleMemoire;
  FComparateurPremier = champ->FComparateur;
  FLecteur = lecteur;
  FModeIndexe = modeIndexe;
  FNbColonnes = 1;
  int32_t bits = 8 * FTailleChamp;
  if (genre == TypeCleCache::Entier) bits = PreparerColonnes();
  if (FNbColonnes == 0) {
    FGenreCle = TypeCleCache::Aucune;
    return;
  }
  FToutDansCle = size_t(FNbColonnes) == FChamps.size();
  if (!CleDansListe())
    FArticlesDansListe = TypeArticlesDansListe::Adresse;
  else if (bits <= 32)
    FArticlesDansListe = TypeArticlesDansListe::Poignee;
  else
    FArticlesDansListe = TypeArticlesDansListe::Aucun;
  // a unique key whose every field is packed: the integer comparers order values of their width, so equal codes are
  // equal records
  if (genre == TypeCleCache::Entier && FToutDansCle && EstIndexUnique()) {
    FHachage = std::make_unique<TypeHachage>();
    FHachage->EstLarge = bits > 32;
  }
}

int32_t TIndexComparaison_::PreparerColonnes()
{
  // The leading integer columns whose comparers are known, while they fit in the key; each one's sense is probed as
  // the first column's was (two records differing by it alone).
  int32_t bits = 0;
  FNbColonnes = 0;
  for (size_t j = 0; j < FChamps.size() && FNbColonnes < cMaxColonnesCle; ++j) {
    const TInfoChamp* c = FChamps[j];
    if (!c || !c->FComparateur) break;
    const TypeComparateurConnu* connu = nullptr;
    for (const TypeComparateurConnu& k : cComparateursConnus)
      if (k.Comparateur == c->FComparateur && k.Taille == c->FTailleMemoire && k.Lecteur) connu = &k;
    if (!connu || bits + 8 * connu->Taille > 64) break;
    void* a = FTable->AllouerEnregistrement(true);
    void* b = FTable->AllouerEnregistrement(true);
    *static_cast<uint8_t*>(c->Adresse(b)) = 1;
    const int32_t parChamp = c->FComparateur(c->Adresse(a), c->Adresse(b));
    const int32_t parCle = Comparer(a, b, int32_t(j) + 1);
    FTable->LibererEnregistrement(a, true);
    FTable->LibererEnregistrement(b, true);
    if (parChamp == 0 || (parCle != parChamp && parCle != -parChamp)) break;
    const bool signe = connu->Lecteur == &LireValeur<int32_t> || connu->Lecteur == &LireValeur<int64_t>;
    const uint64_t masque = connu->Taille == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * connu->Taille)) - 1;
    const uint64_t inversion = (signe ? uint64_t(1) << (8 * connu->Taille - 1) : 0) ^ (parCle != parChamp ? masque : 0);
    FColonnes[size_t(FNbColonnes)] = {c->FOffsetMemoire, uint8_t(connu->Taille), masque, inversion};
    ++FNbColonnes;
    bits += 8 * connu->Taille;
  }
  int32_t apres = bits;
  FBitsApres[0] = uint8_t(bits);
  for (int32_t j = 0; j < FNbColonnes; ++j) {
    apres -= 8 * FColonnes[size_t(j)].Octets;
    FBitsApres[size_t(j) + 1] = uint8_t(apres);
  }
  return bits;
}

void TIndexComparaison_::HacherAjout(int64_t ACle, uint32_t ANumero)
{
  FHachage->Fixer(uint64_t(ACle), ANumero);
  if (!FHachage->Niveaux.empty()) FHachage->Journal.push_back({uint64_t(ACle), 0});
}

void TIndexComparaison_::HacherRetrait(int64_t ACle)
{
  const uint32_t n = FHachage->Retirer(uint64_t(ACle));
  if (n != 0 && !FHachage->Niveaux.empty()) FHachage->Journal.push_back({uint64_t(ACle), n});
}

void TIndexComparaison_::PrevoirCles(uint32_t ANombre)
{
  if (FHachage) FHachage->Avec([ANombre](auto& t) { t.reserve(t.size() + ANombre); });
}

uint32_t TIndexComparaison_::ChercherValeur(int64_t AValeur)
{
  return FHachage->Trouver(CodeColonne(FColonnes[0], uint64_t(AValeur)));
}

void TIndexComparaison_::AgrandirCache()
{
  // ahead of need, doubling: a table filling up in number order (a whole-table read) comes here a few times only
  const uint32_t taille = uint32_t(
      std::max<uint64_t>(FTable->NumeroMaximum(), std::min<uint64_t>(2 * uint64_t(FTailleCache) + 64, UINT32_MAX)));
  FTextes.resize(taille);
  FTailleCache = taille;
}

void TIndexComparaison_::InvaliderCle(uint32_t ANumero)
{
  if (FGenreCle != TypeCleCache::Texte || ANumero == 0 || ANumero > FTailleCache) return;
  TypeEntreeTexte& e = FTextes[ANumero - 1];
  e.Etat = 0;
  e.Cle.Vider();
}

void TIndexComparaison_::RafraichirCle(uint32_t ANumero)
{
  // read now, while the record just written is in the processor's cache
  if (FGenreCle != TypeCleCache::Texte) return;
  AssurerCache();
  InvaliderCle(ANumero);
  EntreeTexte(ANumero);
}

TypeEntreeTriee TIndexComparaison_::EntreeDe(uint32_t ANumero, const void* AEnregistrement) const
{
  switch (FArticlesDansListe) {
  case TypeArticlesDansListe::Adresse:
    return TypeEntreeTriee::De(ANumero,
                               static_cast<int64_t>(reinterpret_cast<intptr_t>(FTable->ArticleValide(ANumero))));
  case TypeArticlesDansListe::Poignee: {
    TypeEntreeTriee e = TypeEntreeTriee::De(ANumero, CleDe(AEnregistrement));
    e.CleHaute = FTable->AllocateurArticles().Poignee(FTable->ArticleValide(ANumero));
    return e;
  }
  default: return TypeEntreeTriee::De(ANumero, CleDansListe() ? CleDe(AEnregistrement) : 0);
  }
}

int64_t TIndexComparaison_::CleDe(const void* AEnregistrement) const
{
  if (FGenreCle == TypeCleCache::Entier) {
    if (FNbColonnes == 1)
      return int64_t(
          CodeColonne(FColonnes[0], uint64_t(FLecteur(static_cast<const char*>(AEnregistrement) + FDecalage))));
    uint64_t k = 0;
    for (int32_t j = 0; j < FNbColonnes; ++j) {
      const TypeColonneCle& c = FColonnes[size_t(j)];
      const char* p = static_cast<const char*>(AEnregistrement) + c.Decalage;
      switch (c.Octets) {
      case 1: k = k << 8 | CodeColonne(c, uint64_t(LireValeur<uint8_t>(p))); break;
      case 2: k = k << 16 | CodeColonne(c, uint64_t(LireValeur<uint16_t>(p))); break;
      case 4: k = k << 32 | CodeColonne(c, uint64_t(LireValeur<uint32_t>(p))); break;
      default: k = CodeColonne(c, uint64_t(LireValeur<int64_t>(p))); break;
      }
    }
    return int64_t(k);
  }
  const void* p = static_cast<const char*>(AEnregistrement) + FDecalage;
  int64_t v = 0;
  std::memcpy(&v, p, size_t(FTailleChamp));
  return v;
}

const TIndexComparaison_::TypeEntreeTexte& TIndexComparaison_::EntreeTexte(uint32_t ANumero)
{
  TypeEntreeTexte& e = FTextes[ANumero - 1];
  if ((e.Etat >> 8) != FGeneration) {
    const void* r = Rec(ANumero);
    const QString& texte = *reinterpret_cast<const QString*>(static_cast<const char*>(r) + FDecalage);
    CleTexte(texte, e.Cle);
    e.Etat = FGeneration << 8 | (texte.isEmpty() ? cEtatTexteVide : 0) | uint8_t(FFiltre(r));
  }
  return e;
}

void TIndexComparaison_::TypeCleTexte::Affecter(const uint8_t* AOctets, uint32_t ALongueur)
{
  uint64_t tete = 0;
  for (uint32_t i = 0; i < 8; ++i) tete = tete << 8 | (i < ALongueur ? AOctets[i] : 0);
  Tete = tete;
  Longueur = ALongueur;
  if (ALongueur <= cCourt) {
    Long.reset();
    if (ALongueur > 0) std::memcpy(Court, AOctets, ALongueur);
  } else {
    Long = std::make_unique_for_overwrite<uint8_t[]>(ALongueur);
    std::memcpy(Long.get(), AOctets, ALongueur);
  }
}

void TIndexComparaison_::CleTexte(const QString& ATexte, TypeCleTexte& ACle)
{
  if (!FDerniereCleValide || ATexte != FDernierTexte) {
    const bool sensible = FComparateurPremier == &TBaseComparer::ComparerString;
    if (FTamponCle.size() < 256) FTamponCle.resize(256);
    int32_t n = OctetsCollation(ATexte, sensible, FTamponCle.data(), int32_t(FTamponCle.size()));
    if (size_t(n) > FTamponCle.size()) {
      FTamponCle.resize(size_t(n));
      n = OctetsCollation(ATexte, sensible, FTamponCle.data(), n);
    }
    FDerniereCle.Affecter(FTamponCle.data(), uint32_t(n));
    FDernierTexte = ATexte;
    FDerniereCleValide = true;
  }
  ACle.Affecter(FDerniereCle.Octets(), FDerniereCle.Longueur);
}

TIndexComparaison_::TypeCleRecherche TIndexComparaison_::CleRecherche(const void* AClef)
{
  const void* p = static_cast<const char*>(AClef) + FDecalage;
  TypeCleRecherche r{AClef, p, FGenreCle == TypeCleCache::Entier ? CleDe(AClef) : 0, {}, false};
  if (FGenreCle == TypeCleCache::Texte) {
    const QString& texte = *static_cast<const QString*>(p);
    CleTexte(texte, r.Texte);
    r.TexteVide = texte.isEmpty();
  }
  return r;
}

int32_t TIndexComparaison_::ComparerEntree(const TypeEntreeTriee& AEntree, const TypeCleRecherche& AClef,
                                           int32_t ANbChamps, TypeModeIndexation& AMode)
{
  int32_t c;
  switch (FGenreCle) {
  case TypeCleCache::Entier: {
    AMode = FModeIndexe;
    // a tie of the key over the columns asked ends the comparison there
    const int32_t n = ANbChamps >= 1 && ANbChamps < FNbColonnes ? ANbChamps : FNbColonnes;
    c = ComparerCodes(CleEntree(AEntree), AClef.Valeur, n);
    if (c != 0 || CleDecide(ANbChamps)) return c;
    return Comparer(Rec(AEntree.Numero), AClef.Clef, ANbChamps);
  }
  case TypeCleCache::Octets: {
    AMode = FModeIndexe;
    const int64_t v = CleEntree(AEntree);
    c = FComparateurPremier(&v, AClef.Adresse);
    break;
  }
  case TypeCleCache::Texte: {
    const TypeEntreeTexte& e = EntreeTexte(AEntree.Numero);
    AMode = ModeDEtat(e.Etat);
    c = ComparerClesTexte(e.Cle, e.Etat & cEtatTexteVide, AClef.Texte, AClef.TexteVide);
    break;
  }
  default: {
    const void* r = Rec(AEntree.Numero);
    c = Comparer(r, AClef.Clef, ANbChamps);
    if (c == 0) AMode = FFiltre(r);
    return c;
  }
  }
  if (c != 0) return c * FSens;
  if (CleDecide(ANbChamps)) return 0;
  return Comparer(Rec(AEntree.Numero), AClef.Clef, ANbChamps);
}

int32_t TIndexComparaison_::OrdreEntrees(const TypeEntreeTriee& A, const TypeEntreeTriee& B)
{
  int32_t c;
  TypeModeIndexation ma, mb;
  switch (FGenreCle) {
  case TypeCleCache::Entier:
    c = ComparerCodes(CleEntree(A), CleEntree(B), FNbColonnes);
    if (c == 0 && !FToutDansCle) c = Comparer(Rec(A.Numero), Rec(B.Numero), 0);
    if (c != 0) return c;
    ma = mb = FModeIndexe;
    break;
  case TypeCleCache::Octets: {
    const int64_t va = CleEntree(A), vb = CleEntree(B);
    c = FComparateurPremier(&va, &vb);
    ma = mb = FModeIndexe;
    break;
  }
  case TypeCleCache::Texte: {
    const TypeEntreeTexte& ea = EntreeTexte(A.Numero);
    const TypeEntreeTexte& eb = EntreeTexte(B.Numero);
    c = ComparerClesTexte(ea.Cle, ea.Etat & cEtatTexteVide, eb.Cle, eb.Etat & cEtatTexteVide);
    ma = ModeDEtat(ea.Etat);
    mb = ModeDEtat(eb.Etat);
    break;
  }
  default: {
    const void* ra = Rec(A.Numero);
    const void* rb = Rec(B.Numero);
    c = Comparer(ra, rb, 0);
    if (c != 0) return c;
    ma = FFiltre(ra);
    mb = FFiltre(rb);
    break;
  }
  }
  if (FGenreCle == TypeCleCache::Octets || FGenreCle == TypeCleCache::Texte) {
    c *= FSens;
    if (c == 0 && !FToutDansCle) c = Comparer(Rec(A.Numero), Rec(B.Numero), 0);
    if (c != 0) return c;
  }
  if (ma != mb) return ma < mb ? -1 : 1;
  return A.Numero < B.Numero ? -1 : (A.Numero > B.Numero ? 1 : 0);
}

TIndexComparaison_* TIndexComparaison_::CreateParChamps(TXi* ATable, std::unique_ptr<TObject> AProprietaireFiltre,
                                                        TFiltreIndex AFiltre,
                                                        std::unique_ptr<TComparateurChamps> AComparateur)
{
  return new TIndexComparaison_(ATable, std::move(AProprietaireFiltre), AFiltre, std::move(AComparateur));
}

void TIndexComparaison_::RetirerIndex()
{
  FTable->RetirerHook(this);
}

QString TIndexComparaisonInterne_::ToString() const
{
  return QStringLiteral("IndexReferencement : ") + TIndexComparaison_::ToString();
}

uint32_t TIndexComparaison_::ChercherPlace(int32_t ADebut, const void* AClef, int32_t ANbChamps,
                                           TypeModeIndexation AMode, uint32_t ANumero, bool& ATrouve)
{
  ATrouve = false;
  bool derniereEgale = false;
  AssurerCache();
  const TypeCleRecherche clef = CleRecherche(AClef);
  // Articles created or read in key order go after the last entry: it tells so without a bisection.
  const int32_t nb = FListeTriee.Count();
  if (nb > ADebut) {
    TypeModeIndexation mm;
    if (ComparerEntree(FListeTriee.Entree(nb - 1), clef, ANbChamps, mm) < 0) return uint32_t(nb) + 1;
  }
  const int32_t lo = FListeTriee.PremiereApres(ADebut, [&](const TypeEntreeTriee& e) {
    TypeModeIndexation mm;
    const int32_t c = ComparerEntree(e, clef, ANbChamps, mm);
    const uint32_t n = e.Numero;
    derniereEgale = c == 0;
    if (c != 0) return c > 0;
    ATrouve = true;
    return AMode < mm || (AMode == mm && n >= ANumero);
  });
  const uint32_t rang = uint32_t(lo) + 1;
  if (derniereEgale) FDernierRang = rang;
  return rang;
}

uint32_t TIndexComparaison_::RangExact(const void* AEnregistrement, TypeModeIndexation AMode, uint32_t ANumero)
{
  if (AMode == TypeModeIndexation::modeNonIndexe) return 0;
  bool trouve;
  const uint32_t rang = ChercherPlace(0, AEnregistrement, 0, AMode, ANumero, trouve);
  return rang <= uint32_t(FListeTriee.Count()) && FListeTriee[int32_t(rang - 1)] == ANumero ? rang : 0;
}

bool TIndexComparaison_::CleOccupee(const void* AEnregistrement, uint32_t ANumero, uint32_t& ARang)
{
  // a unique key must differ from the repeatable ones too, pending ones included
  Fusionner();
  bool trouve;
  ARang = ChercherPlace(0, AEnregistrement, 0, TypeModeIndexation::modeUnique, ANumero, trouve);
  if (!trouve) return false;
  // equal keys stand side by side around the place; the article's own old entry does not count
  const int32_t nb = FListeTriee.Count();
  for (int32_t i = int32_t(ARang) - 1; i < nb && Comparer(Rec(FListeTriee[i]), AEnregistrement, 0) == 0; ++i)
    if (FListeTriee[i] != ANumero) return true;
  for (int32_t i = int32_t(ARang) - 2; i >= 0 && Comparer(Rec(FListeTriee[i]), AEnregistrement, 0) == 0; --i)
    if (FListeTriee[i] != ANumero) return true;
  return false;
}

void TIndexComparaison_::VerifierListe() const
{
  for (int32_t i = 0; i < FListeTriee.Count() && FArticlesDansListe != TypeArticlesDansListe::Aucun; ++i) {
    const TypeEntreeTriee& e = FListeTriee.Entree(i);
    if (!FTable->NumeroValide(e.Numero)) throw Exception(IndexXi_RS_ErreurTri);
    const TArticleXi_* a = FTable->ArticleValide(e.Numero);
    if (FArticlesDansListe == TypeArticlesDansListe::Adresse ? ArticleDEntree(e) != a
                                                             : e.CleHaute != FTable->AllocateurArticles().Poignee(a))
      throw Exception(IndexXi_RS_ErreurTri);
  }
  for (int32_t i = 1; i < FListeTriee.Count(); ++i) {
    const uint32_t n1 = FListeTriee[i - 1], n2 = FListeTriee[i];
    const void* r1 = Rec(n1);
    const void* r2 = Rec(n2);
    const int32_t c = Comparer(r2, r1, 0);
    if (c < 0) throw Exception(IndexXi_RS_ErreurTri);
    if (c > 0) continue;
    const TypeModeIndexation m1 = FFiltre(r1), m2 = FFiltre(r2);
    if (m1 > m2) throw Exception(IndexXi_RS_ErreurTriMode);
    if (m1 == TypeModeIndexation::modeUnique && m2 == TypeModeIndexation::modeUnique)
      throw Exception(IndexXi_RS_ErreurTriDoublon);
    if (m1 == TypeModeIndexation::modeNonUnique && m2 == TypeModeIndexation::modeNonUnique && n2 <= n1)
      throw Exception(IndexXi_RS_ErreurTriNumeros);
  }
}

void TIndexComparaison_::VerifierSiDemande() const
{
  if (OptionsLibrairies().xi.verifindexes) VerifierListe();
}

void TIndexComparaison_::FusionnerAttente()
{
  VerifierSiDemande();
  AssurerCache();
  // order of the index: key, then mode, then number
  auto ordre = [this](const TypeEntreeTriee& a, const TypeEntreeTriee& b) -> int32_t { return OrdreEntrees(a, b); };
  std::vector<TypeEntreeTriee> attente;
  attente.reserve(size_t(FEnAttente.Count()));
  for (uint32_t n : FEnAttente) {
    const void* r = Rec(n);
    const TypeModeIndexation mode = FGenreCle == TypeCleCache::Texte ? ModeDEtat(EntreeTexte(n).Etat) : FFiltre(r);
    if (mode != TypeModeIndexation::modeNonIndexe) attente.push_back(EntreeDe(n, r));
  }
  FEnAttente.Clear();
  // Integer columns only: the order is the key's, then the number's (every listed entry has the one mode), a total
  // order that an unstable sort gives as the stable one does.
  const bool cleSeule = FGenreCle == TypeCleCache::Entier && FToutDansCle;
  auto avant = [this](const TypeEntreeTriee& a, const TypeEntreeTriee& b) {
    const uint64_t ka = uint64_t(CleEntree(a)), kb = uint64_t(CleEntree(b));
    if (ka != kb) return ka < kb;
    return a.Numero < b.Numero;
  };
  if (cleSeule) {
    // a whole-table read mostly brings its keys in order already
    if (!std::is_sorted(attente.begin(), attente.end(), avant)) std::sort(attente.begin(), attente.end(), avant);
  } else if (attente.size() > 1)
    TMergeSort<TypeEntreeTriee>::Sort(attente, ordre);
  const size_t nbTries = size_t(FListeTriee.Count());
  if (attente.size() * 16 <= nbTries) {
    // a few: each placed by a bisection over the rest of the list
    int32_t debut = 0;
    for (const TypeEntreeTriee& e : attente) {
      bool trouve;
      const void* r = Rec(e.Numero);
      const uint32_t rang = ChercherPlace(debut, r, 0, FFiltre(r), e.Numero, trouve);
      FListeTriee.Insert(int32_t(rang - 1), e);
      debut = int32_t(rang);
    }
  } else {
    // many: one merge pass (inside a transaction the list's whole array becomes its undo record)
    const std::vector<TypeEntreeTriee> tries = FListeTriee.Entrees();
    std::vector<TypeEntreeTriee> fusion(nbTries + attente.size());
    if (cleSeule)
      std::merge(tries.begin(), tries.end(), attente.begin(), attente.end(), fusion.begin(), avant);
    else
      std::merge(tries.begin(), tries.end(), attente.begin(), attente.end(), fusion.begin(),
                 [&ordre](const TypeEntreeTriee& a, const TypeEntreeTriee& b) { return ordre(a, b) < 0; });
    FListeTriee.Assign(fusion);
  }
  VerifierSiDemande();
}

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AEnregistrement)
{
  FModeNouveau = FFiltre(AEnregistrement);
  if (FModeNouveau != TypeModeIndexation::modeUnique) return true;
  // the hash holds every key, placed or pending
  if (FHachage) return FHachage->Trouver(uint64_t(CleDe(AEnregistrement))) == 0;
  return !CleOccupee(AEnregistrement, ANumero, FRangInsertion);
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero)
{
  RafraichirCle(ANumero);
  if (FModeNouveau == TypeModeIndexation::modeUnique && FHachage) {
    // the duplicate check was the hash's: the place waits for the next read, where all pending ones are sorted at once
    HacherAjout(CleDe(Rec(ANumero)), ANumero);
    MettreEnAttente(ANumero);
  } else if (FModeNouveau == TypeModeIndexation::modeUnique) {
    const TypeEntreeTriee e = EntreeDe(ANumero, Rec(ANumero));
    FListeTriee.Insert(int32_t(FRangInsertion - 1), e);
    if (FHachage) HacherAjout(CleEntree(e), ANumero);
    VerifierSiDemande();
  } else if (FModeNouveau == TypeModeIndexation::modeNonUnique) {
    MettreEnAttente(ANumero);
  }
}

void TIndexComparaison_::LocaliserAncien(uint32_t ANumero, const void* AAncien)
{
  const TypeModeIndexation mode = FFiltre(AAncien);
  if (mode == TypeModeIndexation::modeNonIndexe) {
    FEtatAncien = 2;
    return;
  }
  if (mode == TypeModeIndexation::modeNonUnique || FHachage) {
    const int32_t p = FEnAttente.Find(ANumero);
    if (p >= 0) {
      FEtatAncien = 1;
      FPositionAncienne = p;
      return;
    }
  }
  FEtatAncien = 3;
  FPositionAncienne = int32_t(RangExact(AAncien, mode, ANumero));
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau)
{
  FEtatAncien = 0;
  FSurPlace = AAncien == ANouveau;
  if (FHachage) FCleAncienne = CleDe(AAncien);
  FModeNouveau = FFiltre(ANouveau);
  const TypeModeIndexation ancien = FFiltre(AAncien);
  if (ancien == FModeNouveau && (ancien == TypeModeIndexation::modeNonIndexe || Comparer(AAncien, ANouveau, 0) == 0))
    return true;
  // the repeatable entries waiting count against a unique key: placed before the old entry is located
  if (FModeNouveau == TypeModeIndexation::modeUnique && !FHachage) Fusionner();
  LocaliserAncien(ANumero, AAncien);
  if (FModeNouveau == TypeModeIndexation::modeUnique && FHachage) {
    const uint32_t n = FHachage->Trouver(uint64_t(CleDe(ANouveau)));
    return n == 0 || n == ANumero;
  }
  if (FModeNouveau == TypeModeIndexation::modeUnique) return !CleOccupee(ANouveau, ANumero, FRangInsertion);
  return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero)
{
  NoterRenduParRollback(ANumero);
  // also when nothing moves: the record may have been written in place
  RafraichirCle(ANumero);
  if (FHachage && (FEtatAncien == 1 || FEtatAncien == 3)) {
    HacherRetrait(FCleAncienne);
    HacherAjout(CleDe(Rec(ANumero)), ANumero);
  }
  switch (FEtatAncien) {
  case 0:
    if (FSurPlace && CleDansListe()) RafraichirEntreeSurPlace(ANumero);
    return;
  case 1:
    if (FModeNouveau == TypeModeIndexation::modeNonUnique || FHachage) return;
    FEnAttente.Delete(FPositionAncienne);
    break;
  case 3:
    if (FPositionAncienne > 0 && FModeNouveau == TypeModeIndexation::modeUnique && !FHachage) {
      const int32_t ancienne = FPositionAncienne - 1;
      int32_t cible = int32_t(FRangInsertion) - 1;
      if (ancienne < cible) --cible;
      // the entry takes the new key with it: out, then in (each logged with its key)
      FListeTriee.Delete(ancienne);
      FListeTriee.Insert(cible, EntreeDe(ANumero, Rec(ANumero)));
      VerifierSiDemande();
      return;
    }
    if (FPositionAncienne > 0) FListeTriee.Delete(FPositionAncienne - 1);
    break;
  default: break;
  }
  if (FModeNouveau == TypeModeIndexation::modeUnique && !FHachage) {
    FListeTriee.Insert(int32_t(FRangInsertion - 1), EntreeDe(ANumero, Rec(ANumero)));
    VerifierSiDemande();
  } else if (FModeNouveau != TypeModeIndexation::modeNonIndexe) {
    MettreEnAttente(ANumero);
  }
}

void TIndexComparaison_::RafraichirEntreeSurPlace(uint32_t ANumero)
{
  // The record was written in place: its old key is unknown, so its entry is found by its number (a rare path). A
  // rollback keeps such a write (the backup was taken after it), so nothing of this is logged; the hash is rebuilt
  // from the list after a rollback instead of undone.
  const TypeEntreeTriee neuve = EntreeDe(ANumero, Rec(ANumero));
  if (FHachage && FEnAttente.Contains(ANumero)) {
    // pending, so out of the list: its old key is found in the hash by its number
    const std::optional<uint64_t> ancienne = FHachage->CleDuNumero(ANumero);
    if (ancienne == uint64_t(CleEntree(neuve))) return;
    if (ancienne) FHachage->Retirer(*ancienne);
    FHachage->Fixer(uint64_t(CleEntree(neuve)), ANumero);
    FHachage->Reconstruire = !FHachage->Niveaux.empty();
    return;
  }
  int32_t position = -1, i = 0;
  FListeTriee.Parcourir(0, [&](uint32_t n) {
    if (n == ANumero) position = i;
    ++i;
    return position < 0;
  });
  if (position < 0 || CleEntree(FListeTriee.Entree(position)) == CleEntree(neuve)) return;
  if (FHachage) {
    FHachage->Retirer(uint64_t(CleEntree(FListeTriee.Entree(position))));
    FHachage->Fixer(uint64_t(CleEntree(neuve)), ANumero);
    FHachage->Reconstruire = !FHachage->Niveaux.empty();
  }
  FListeTriee.FixerCle(position, neuve.Cle());
  // the list keeps its version: the keys read from it go
  if (FRepertoire) FRepertoire->Version = 0;
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AEnregistrement)
{
  FModeNouveau = FFiltre(AEnregistrement);
  LocaliserAncien(ANumero, AEnregistrement);
  if (FHachage) FCleAncienne = CleDe(AEnregistrement);
  return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t ANumero)
{
  NoterRenduParRollback(ANumero);
  InvaliderCle(ANumero);
  if (FEtatAncien == 1) {
    FEnAttente.Delete(FPositionAncienne);
    if (FHachage) HacherRetrait(FCleAncienne);
  } else if (FEtatAncien == 3 && FPositionAncienne > 0) {
    FListeTriee.Delete(FPositionAncienne - 1);
    if (FHachage) HacherRetrait(FCleAncienne);
  }
}

void TIndexComparaison_::ApresVidage()
{
  FEnAttente.Clear();
  FListeTriee.Clear();
  FDernierRang = 0;
  ++FGeneration;
  for (TypeEntreeTexte& e : FTextes) e.Cle.Vider();
  // every record comes back on a rollback: number 0 stands for all
  NoterRenduParRollback(0);
  if (FHachage) FHachage->Vider();
}

void TIndexComparaison_::NoterRenduParRollback(uint32_t ANumero)
{
  if (FGenreCle == TypeCleCache::Texte && !FNiveauxRendus.empty()) FRendusParRollback.push_back(ANumero);
}

std::unique_ptr<TObject> TIndexComparaison_::InitTransaction()
{
  FNiveauxRendus.push_back(FRendusParRollback.size());
  FEnAttente.InitTrans();
  FListeTriee.InitTrans();
  if (FHachage) FHachage->Niveaux.push_back(FHachage->Journal.size());
  return nullptr;
}

void TIndexComparaison_::Rollback(TObject*)
{
  FEnAttente.Rollback();
  FListeTriee.Rollback();
  // numbers may wait again
  FListeTriee.MarquerChangement();
  FDernierRang = 0;
  if (FHachage) {
    auto& h = *FHachage;
    if (h.Reconstruire) {
      h.Journal.resize(h.Niveaux.back());
      h.Avec([](auto& t) { t.clear(); });
      for (const TypeEntreeTriee& e : FListeTriee.Entrees()) h.Fixer(uint64_t(CleEntree(e)), e.Numero);
      for (uint32_t n : FEnAttente) h.Fixer(uint64_t(CleDe(Rec(n))), n);
    }
    while (h.Journal.size() > h.Niveaux.back()) {
      const TypeHachage::TypeOp op = h.Journal.back();
      h.Journal.pop_back();
      if (op.Numero == 0)
        h.Retirer(op.Cle);
      else
        h.Fixer(op.Cle, op.Numero);
    }
    h.Niveaux.pop_back();
    if (h.Niveaux.empty()) h.Reconstruire = false;
  }
  // the records came back without the hooks being told
  if (FNiveauxRendus.empty()) {
    ++FGeneration;
    return;
  }
  bool tous = false;
  for (std::size_t i = FNiveauxRendus.back(); i < FRendusParRollback.size(); ++i) {
    tous = tous || FRendusParRollback[i] == 0;
    InvaliderCle(FRendusParRollback[i]);
  }
  if (tous) ++FGeneration;
  FRendusParRollback.resize(FNiveauxRendus.back());
  FNiveauxRendus.pop_back();
}

void TIndexComparaison_::Commit(TObject*)
{
  // what this level changed is the enclosing level's to bring back
  if (!FNiveauxRendus.empty()) {
    FNiveauxRendus.pop_back();
    if (FNiveauxRendus.empty()) FRendusParRollback.clear();
  }
  FEnAttente.Commit();
  FListeTriee.Commit();
  if (FHachage) {
    // the level's changes now belong to the enclosing one; none left to undo past the outermost
    FHachage->Niveaux.pop_back();
    if (FHachage->Niveaux.empty()) {
      FHachage->Journal.clear();
      FHachage->Reconstruire = false;
    }
  }
}

uint32_t TIndexComparaison_::NumeroDeRang(uint32_t ARang)
{
  Fusionner();
  return ARang == 0 || ARang > uint32_t(FListeTriee.Count()) ? 0 : FListeTriee[int32_t(ARang - 1)];
}

uint32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero)
{
  Fusionner();
  const uint32_t nb = uint32_t(FListeTriee.Count());
  if (FDernierRang >= 1 && FDernierRang <= nb && FListeTriee[int32_t(FDernierRang - 1)] == ANumero) return FDernierRang;
  if (FDernierRang < nb && FListeTriee[int32_t(FDernierRang)] == ANumero) return ++FDernierRang;
  if (!FTable->NumeroValide(ANumero)) return 0;
  const void* r = Rec(ANumero);
  const uint32_t rang = RangExact(r, FFiltre(r), ANumero);
  if (rang) FDernierRang = rang;
  return rang;
}

void TIndexComparaison_::Suivant(uint32_t& ARang, uint32_t& ANumero)
{
  Fusionner();
  const uint32_t nb = uint32_t(FListeTriee.Count());
  const uint32_t precedent = ARang++;
  if (precedent >= 1 && precedent <= nb && FListeTriee[int32_t(precedent - 1)] == ANumero) {
    ANumero = ARang <= nb ? FListeTriee[int32_t(ARang - 1)] : 0;
    return;
  }
  // the list moved under the walk: go on after the number's present rank
  const uint32_t rang = RangDeNumero(ANumero);
  ANumero = rang != 0 && rang + 1 > ARang ? NumeroDeRang(rang + 1) : 0;
}

void TIndexComparaison_::SuivantEnAvance(uint32_t& ARang, uint32_t& ANumero)
{
  // a walk in key order meets its articles in no memory order: the slot some ranks on and the article of a nearer
  // one (whose slot an earlier step asked for) are asked ahead, so that their misses overlap
  constexpr uint32_t cAvanceEmplacement = 16, cAvanceArticle = 8;
  TIndexComparaison_::Suivant(ARang, ANumero);
  const uint32_t nb = uint32_t(FListeTriee.Count());
  if (ARang + cAvanceEmplacement <= nb) {
    const uint32_t loin = FListeTriee[int32_t(ARang + cAvanceEmplacement - 1)];
    if (loin <= FTable->NumeroMaximum()) __builtin_prefetch(FTable->AdresseEmplacement(loin));
  }
  if (ARang + cAvanceArticle <= nb) {
    const uint32_t proche = FListeTriee[int32_t(ARang + cAvanceArticle - 1)];
    if (proche <= FTable->NumeroMaximum())
      if (const TArticleXi_* a = FTable->ArticleValide(proche)) {
        __builtin_prefetch(a);
        __builtin_prefetch(reinterpret_cast<const char*>(a) + 64);
      }
  }
}

uint32_t TIndexComparaison_::NumeroEtArticleDeRang(uint32_t ARang, TArticleXi_*& AArticle)
{
  Fusionner();
  AArticle = nullptr;
  if (ARang == 0 || ARang > uint32_t(FListeTriee.Count())) return 0;
  const TypeEntreeTriee& e = FListeTriee.Entree(int32_t(ARang - 1));
  AArticle = ArticleDeListe(e);
  return e.Numero;
}

int32_t TIndexComparaison_::ComparerEnregistrement(const void* AEnregistrement, const void* AClef)
{
  // the record is read anyway by the caller, so its first column is compared there rather than in the cache
  if (FGenreCle == TypeCleCache::Entier) {
    const int32_t c = Signe64(FLecteur(static_cast<const char*>(AEnregistrement) + FDecalage),
                              FLecteur(static_cast<const char*>(AClef) + FDecalage)) *
                      FSens;
    if (c != 0 || FUnSeulChamp) return c;
  }
  return Comparer(AEnregistrement, AClef, 0);
}

std::vector<uint32_t> TIndexComparaison_::ListeNumeros()
{
  Fusionner();
  return FListeTriee.Items();
}

int32_t TIndexComparaison_::NombreArticles()
{
  Fusionner();
  return FListeTriee.Count();
}

TIndexComparaison_::TypeCodeRecherche TIndexComparaison_::CodeRecherche(const void* AClef, int32_t ANbChamps) const
{
  const int32_t n = ANbChamps >= 1 && ANbChamps < FNbColonnes ? ANbChamps : FNbColonnes;
  const uint32_t decalage = FBitsApres[size_t(n)];
  return {uint64_t(CleDe(AClef)) >> decalage, decalage};
}


const TIndexComparaison_::TypeRepertoire* TIndexComparaison_::Repertoire()
{
  if (!FRepertoire) FRepertoire = std::make_unique<TypeRepertoire>();
  TypeRepertoire& r = *FRepertoire;
  const uint64_t version = FListeTriee.Version() + 1;
  if (r.Version == version) return &r;
  if (r.VersionVue != version) {
    r.VersionVue = version;
    r.Recherches = 0;
  }
  // a look-up saves a few misses, making it reads every block's last entry: one per thousand entries or so
  const int32_t nb = FListeTriee.Count();
  if (++r.Recherches < uint32_t(nb / 1024) + 4) return nullptr;
  r.Derniers.clear();
  r.Blocs.clear();
  for (int32_t pos = 0; pos < nb;) {
    const auto [debut, fin] = FListeTriee.PlaceEtFinDeBloc(pos);
    r.Blocs.push_back({debut, fin, pos});
    r.Derniers.push_back(uint64_t(CleEntree(fin[-1])));
    pos += int32_t(fin - debut);
  }
  r.Version = version;
  return &r;
}

int32_t TIndexComparaison_::PremierePlaceCode(TypeCodeRecherche ACode)
{
  auto avant = [this, ACode](const TypeEntreeTriee& e) { return uint64_t(CleEntree(e)) >> ACode.Decalage < ACode.Code; };
  const TypeRepertoire* r = Repertoire();
  if (!r) return FListeTriee.PremiereApres(0, [&avant](const TypeEntreeTriee& e) { return !avant(e); });
  const auto b = std::partition_point(r->Derniers.begin(), r->Derniers.end(),
                                      [ACode](uint64_t k) { return k >> ACode.Decalage < ACode.Code; });
  if (b == r->Derniers.end()) return FListeTriee.Count();
  const TypeRepertoire::TypeBloc& bloc = r->Blocs[size_t(b - r->Derniers.begin())];
  // inside the block (whose last entry is not before the code), both places the next step may read asked ahead
  const TypeEntreeTriee* base = bloc.Debut;
  for (size_t n = size_t(bloc.Fin - bloc.Debut); n > 1;) {
    const size_t moitie = n / 2;
    __builtin_prefetch(base + moitie / 2);
    __builtin_prefetch(base + moitie + moitie / 2);
    if (avant(base[moitie])) base += moitie;
    n -= moitie;
  }
  if (avant(*base)) ++base;
  return bloc.Position + int32_t(base - bloc.Debut);
}

uint32_t TIndexComparaison_::NombreCode(int32_t APos, TypeCodeRecherche ACode)
{
  const int32_t nb = FListeTriee.Count();
  if (APos >= nb) return 0;
  // a short run ends in the block of its first entry: read on there (the entries the caller reads next); a longer
  // one's end is bisected
  const auto [debut, fin] = FListeTriee.PlaceEtFinDeBloc(APos);
  const TypeEntreeTriee* p = debut;
  if (FArticlesDansListe == TypeArticlesDansListe::Poignee)
    while (p != fin && uint64_t(p->CleBasse) >> ACode.Decalage == ACode.Code) ++p;
  else
    while (p != fin && uint64_t(p->Cle()) >> ACode.Decalage == ACode.Code) ++p;
  const int32_t suite = APos + int32_t(p - debut);
  if (p != fin || suite >= nb) return uint32_t(suite - APos);
  if (ACode.Code == std::numeric_limits<uint64_t>::max()) return uint32_t(nb - APos);
  return uint32_t(PremierePlaceCode({ACode.Code + 1, ACode.Decalage}) - APos);
}

uint32_t TIndexComparaison_::PlageCode(const void* AClef, int32_t ANbChamps, uint32_t& ARang)
{
  Fusionner();
  const TypeCodeRecherche code = CodeRecherche(AClef, ANbChamps);
  int32_t debut = PremierePlaceCode(code);
  uint32_t nb = NombreCode(debut, code);
  if (nb > 0 && !CleDecide(ANbChamps)) {
    // the run ties on the packed columns: the records order it on the other fields
    const int32_t fin = debut + int32_t(nb);
    auto comparer = [&](int32_t APos) { return Comparer(Rec(FListeTriee[APos]), AClef, ANbChamps); };
    debut = PremiereDansPlage(debut, fin, [&](int32_t p) { return comparer(p) >= 0; });
    nb = uint32_t(PremiereDansPlage(debut, fin, [&](int32_t p) { return comparer(p) > 0; }) - debut);
  }
  ARang = uint32_t(debut) + 1;
  return nb;
}

uint32_t TIndexComparaison_::RangCle(const void* AClef, int32_t ANbChamps, bool& ATrouve)
{
  Fusionner();
  if (FGenreCle != TypeCleCache::Entier)
    return ChercherPlace(0, AClef, ANbChamps, TypeModeIndexation::modeNonIndexe, 0, ATrouve);
  // every listed entry has the one mode: the first place not below the key
  const TypeCodeRecherche code = CodeRecherche(AClef, ANbChamps);
  int32_t debut = PremierePlaceCode(code);
  if (RecherchePackee(ANbChamps)) {
    ATrouve = debut < FListeTriee.Count() &&
              uint64_t(CleEntree(FListeTriee.Entree(debut))) >> code.Decalage == code.Code;
  } else {
    // the run tying on the packed columns, ordered by the records on the other fields
    const int32_t fin = debut + int32_t(NombreCode(debut, code));
    auto comparer = [&](int32_t APos) { return Comparer(Rec(FListeTriee[APos]), AClef, ANbChamps); };
    debut = PremiereDansPlage(debut, fin, [&](int32_t p) { return comparer(p) >= 0; });
    ATrouve = debut < fin && comparer(debut) == 0;
  }
  if (ATrouve) FDernierRang = uint32_t(debut) + 1;
  return uint32_t(debut) + 1;
}

uint32_t TIndexComparaison_::Chercher(const void* AClef, int32_t ANbChamps)
{
  // every field asked: the code straight from the key record
  if (FHachage && (ANbChamps <= 0 || size_t(ANbChamps) >= FChamps.size()))
    return FHachage->Trouver(uint64_t(CleDe(AClef)));
  bool trouve;
  const uint32_t rang = RangCle(AClef, ANbChamps, trouve);
  return trouve ? FListeTriee[int32_t(rang - 1)] : 0;
}

uint32_t TIndexComparaison_::NumeroALaPlace(const void* AClef, int32_t ANbChamps)
{
  bool trouve;
  return NumeroDeRang(RangCle(AClef, ANbChamps, trouve));
}

uint32_t TIndexComparaison_::PremierRangEtNombreCle(const void* AClef, int32_t ANbChamps, uint32_t& ARang)
{
  if (FGenreCle == TypeCleCache::Entier) return PlageCode(AClef, ANbChamps, ARang);
  bool trouve;
  ARang = RangCle(AClef, ANbChamps, trouve);
  if (!trouve) return 0;
  const uint32_t fin =
      ChercherPlace(int32_t(ARang - 1), AClef, ANbChamps, cModeApresTout, std::numeric_limits<uint32_t>::max(), trouve);
  return fin - ARang;
}

std::vector<uint32_t> TIndexComparaison_::ListeNumerosCle(const void* AClef, int32_t ANbChamps)
{
  uint32_t rang;
  const uint32_t nb = PremierRangEtNombreCle(AClef, ANbChamps, rang);
  return FListeTriee.Plage(int32_t(rang - 1), int32_t(nb));
}

std::vector<TArticleXi_*> TIndexComparaison_::ArticlesCle(const void* AClef, int32_t ANbChamps)
{
  std::vector<TArticleXi_*> r;
  for (uint32_t n : ListeNumerosCle(AClef, ANbChamps)) r.push_back(FTable->ArticleValide(n));
  return r;
}

uint32_t TIndexComparaison_::NombreArticlesCle(const void* AClef, int32_t ANbChamps)
{
  uint32_t rang;
  return PremierRangEtNombreCle(AClef, ANbChamps, rang);
}

// ---- iterations ----

void InitialiserParcoursIndex(TypeParcoursIndex& AParcours, TIndexXi* AIndex)
{
  AParcours = {AIndex, 1, AIndex->NumeroDeRang(1), nullptr, 0, dynamic_cast<TIndexComparaison_*>(AIndex)};
}

bool InitialiserParcoursCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex, const void* AClef,
                            int32_t ANbChamps)
{
  bool trouve;
  const uint32_t rang = AIndex->RangCle(AClef, ANbChamps, trouve);
  AParcours = {AIndex, rang, AIndex->NumeroDeRang(rang), nullptr, 0, AIndex};
  return trouve;
}

void TIndexComparaison_::PlacerParcours(TypeParcoursIndex& AParcours) const
{
  AParcours.Suivante = AParcours.FinBloc = nullptr;
  const int32_t nb = FListeTriee.Count();
  if (AParcours.Etat != 1 || FEnAttente.Count() != 0 || AParcours.Rang < 1 || AParcours.Rang >= uint32_t(nb) ||
      FListeTriee[int32_t(AParcours.Rang - 1)] != AParcours.Numero)
    return;
  std::tie(AParcours.Suivante, AParcours.FinBloc) = FListeTriee.PlaceEtFinDeBloc(int32_t(AParcours.Rang));
  AParcours.Version = FListeTriee.Version();
  AParcours.Articles = FArticlesDansListe;
}

bool AvancerParcoursIndexParRang(TypeParcoursIndex& AParcours)
{
  AParcours.Suivante = AParcours.FinBloc = nullptr;
  if (AParcours.Etat == 2 || !AParcours.Index) return false;
  TXi* table = AParcours.Index->Table();
  if (AParcours.Etat == 0) {
    AParcours.Etat = 1;
  } else if (AParcours.Comparaison) {
    AParcours.Comparaison->SuivantEnAvance(AParcours.Rang, AParcours.Numero);
  } else {
    AParcours.Index->Suivant(AParcours.Rang, AParcours.Numero);
  }
  if (AParcours.Numero == 0 || !table->NumeroValide(AParcours.Numero)) {
    AParcours.Etat = 2;
    AParcours.Article = nullptr;
    return false;
  }
  AParcours.Article = table->ArticleValide(AParcours.Numero);
  if (AParcours.Comparaison) AParcours.Comparaison->PlacerParcours(AParcours);
  return true;
}

bool LireParcoursIndex(TypeParcoursIndex& AParcours, void* ABuffer)
{
  if (!AvancerParcoursIndex(AParcours)) return false;
  const TXi* table = AParcours.Index->Table();
  table->Description().Copier(table->Enregistrement(AParcours.Article), ABuffer);
  return true;
}

std::vector<uint32_t> TrierNumerosSelonIndex(TIndexComparaison_* AIndex, std::span<const uint32_t> ANumeros,
                                             bool ASansDoublons)
{
  const TXi* table = AIndex->Table();
  std::vector<uint32_t> r;
  r.reserve(ANumeros.size());
  for (uint32_t n : ANumeros)
    if (table->NumeroValide(n) && AIndex->Mode(table->EnregistrementDe(n)) != TypeModeIndexation::modeNonIndexe)
      r.push_back(n);
  TMergeSort<uint32_t>::Sort(r, [AIndex, table](uint32_t a, uint32_t b) -> int32_t {
    const void* ra = table->EnregistrementDe(a);
    const void* rb = table->EnregistrementDe(b);
    if (const int32_t c = AIndex->Comparer(ra, rb, 0)) return c;
    const auto ma = AIndex->Mode(ra), mb = AIndex->Mode(rb);
    if (ma != mb) return ma < mb ? -1 : 1;
    return a < b ? -1 : (a > b ? 1 : 0);
  });
  if (ASansDoublons) r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// ---- the table's index declarations ----

std::vector<TIndexComparaison_*> TXi::IndexesUniques() const
{
  std::vector<TIndexComparaison_*> r;
  for (THookXi* h : FHooks)
    if (auto* i = dynamic_cast<TIndexComparaison_*>(h); i && i->EstIndexUnique()) r.push_back(i);
  return r;
}

void TXi::PrevoirArticles(uint32_t ANombre)
{
  const uint64_t total = uint64_t(FArticles.Count()) + ANombre;
  if (total <= uint64_t(INT32_MAX) && FArticles.Capacite() < total) FArticles.Prevoir(int32_t(total));
  for (THookXi* h : FHooks)
    if (auto* i = dynamic_cast<TIndexComparaison_*>(h)) i->PrevoirCles(ANombre);
}

void TXi::PlacerIndexes()
{
  for (THookXi* h : FHooks)
    if (auto* i = dynamic_cast<TIndexComparaison_*>(h)) i->NombreArticles();
}

TIndexComparaison_* TXi::IndexSurChamps(const QStringList& AChamps) const
{
  TIndexComparaison_* nonUnique = nullptr;
  for (THookXi* h : FHooks) {
    auto* i = dynamic_cast<TIndexComparaison_*>(h);
    if (!i || !i->EstIndexDeclare() || i->Champs().size() < size_t(AChamps.size())) continue;
    bool tous = true;
    for (const QString& nom : AChamps) {
      bool present = false;
      for (qsizetype k = 0; k < AChamps.size() && !present; ++k) {
        const TInfoChamp* c = i->Champs()[size_t(k)];
        present = c && c->FNomChamp.compare(nom, Qt::CaseInsensitive) == 0;
      }
      tous = tous && present;
    }
    if (!tous) continue;
    if (i->EstIndexUnique()) return i;
    if (!nonUnique) nonUnique = i;
  }
  return nonUnique;
}

TIndexComparaison_* TXi::CreerIndexInterne(std::unique_ptr<TComparateurChamps> AComparateur)
{
  return new TIndexComparaisonInterne_(this, nullptr, TAuxDeclIndex::MethodeDeclarationIndex(false),
                                       std::move(AComparateur));
}

TFiltreIndex TXi::FiltreChampBool(const QString& ANomChamp, bool AUnique, std::unique_ptr<TObject>& AObjet) const
{
  AObjet.reset();
  if (ANomChamp.isEmpty()) return TAuxDeclIndex::MethodeDeclarationIndex(AUnique);
  const bool inverse = ANomChamp.startsWith(u'!');
  const QString nom = inverse ? ANomChamp.mid(1) : ANomChamp;
  const TInfoChamp* champ = GetInfosChamps().GetInfoChamp(nom);
  if (!champ) throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_ChampInexistant_S, {nom}));
  const TypeModeIndexation indexe = AUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
  const TypeModeIndexation non = TypeModeIndexation::modeNonIndexe;
  auto filtre =
      std::make_unique<TFiltreChampBool>(champ->FOffsetMemoire, inverse ? indexe : non, inverse ? non : indexe);
  const TFiltreIndex f = filtre->Filtre();
  AObjet = std::move(filtre);
  return f;
}

} // namespace kol
