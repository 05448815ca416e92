#include "core/xi/XiClientServeur.h"
#include <QScopeGuard>
#include "core/serial/InfosChamps.h"
#include "core/object/OptionsLibrairies.h"
#include "core/serial/InfoType.h"
#include "core/object/Format.h"
#include "core/xi/Index.h"
#include <algorithm>
#include <cstring>

namespace kol {

KOL_RS(XiCS_RS_ErreurReferencement, u"Erreur de référencement");
KOL_RS(XiCS_RS_ModificationChampProtege, u"Tentative de modification d'un champ protégé");
KOL_RS(XiCS_RS_ErreurModification, u"Erreur : modification de l'article impossible");
KOL_RS(XiCS_RS_ErreurCreation, u"Erreur : création de l'article impossible");
KOL_RS(XiCS_RS_SuppressionArticleReference, u"Tentative de suppression d'un article référencé");
KOL_RS(XiCS_RS_ErreurSuppression, u"Erreur : suppression de l'article impossible");
KOL_RS(XiCS_RS_ReferenceChampInvalide, u"Reference champ invalide : ");
KOL_RS(XiCS_RS_ReferencementNonDeclare, u"Referencement non declare sur champ : ");

namespace {

QString MessageReferencementInvalide(const TReferencements& AReferencements)
{
  QString m = ChargerChaineRessource(XiCS_RS_ErreurReferencement) + QStringLiteral(" :");
  bool premier = true;
  for (const TReferencement* r : AReferencements) {
    m += premier ? QStringLiteral(" ") : QStringLiteral(", ");
    premier = false;
    m += r->ToString();
  }
  return m;
}

class TEtatXiClientServeur : public TEtatXi {
public:
  uint32_t FCompteurIdent = 0;
  std::vector<uint32_t> FArticlesRetenus;
};

// The empty twin of a table: the class it answers is the model's, its construction stops at the engine's.
class TXiClientServeurMemeClasse final : public TXiClientServeur_ {
public:
  TXiClientServeurMemeClasse(const TXiClientServeur_& AModele)
      : TXiClientServeur_(AModele.Description()), FClasse(AModele.ClassType())
  {
    FixerModeIndexIdent(AModele.GenreIndexIdent());
    InstallerIndexIdent();
  }
  TClasse ClassType() const override { return FClasse; }

private:
  TClasse FClasse;
};

} // namespace

EExceptionReferencementInvalide::EExceptionReferencementInvalide(const TReferencements& AReferencements)
    : Exception(MessageReferencementInvalide(AReferencements)), FReferencements(AReferencements)
{}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXiClientServeur_* ATable, const TReferencements& AEntrants, uint32_t ANumeroArticle)
    : Exception(XiCS_RS_SuppressionArticleReference), FTable(ATable), FNumeroArticle(ANumeroArticle)
{
  if (!OptionsLibrairies().debug || AEntrants.empty()) return;
  QString m = Message() + QStringLiteral(" :");
  bool premier = true;
  TypeListeCardinal numeros;
  for (TReferencement* r : AEntrants) {
    r->ListeNumerosReferencant(ATable, ANumeroArticle, numeros, true);
    if (numeros.EstVide()) continue;
    m += premier ? QStringLiteral(" ") : QStringLiteral(", ");
    premier = false;
    m += r->ToStringAvecNumeros(numeros);
    FReferencements.push_back(r);
  }
  SetMessage(m);
}

EExceptionSuppressionImpossible::EExceptionSuppressionImpossible(const TXi* ATable, uint32_t ANumero)
    : EExceptionArticleInexistant(ATable, ANumero)
{
  SetMessage(ChargerChaineRessource(XiCS_RS_ErreurSuppression));
}

const std::vector<TXiClientServeur_*>& TAssocParGenreValeurEtTable::TablesDeGenre(const TInfoType* AInfosGenre) const
{
  static const std::vector<TXiClientServeur_*> vide;
  const auto it = FAssoc.find(AInfosGenre);
  return it == FAssoc.end() ? vide : it->second;
}

// ---- construction ----

TXiClientServeur_::TXiClientServeur_(const TypeDescriptionArticle& ADescription) : TXiCourant(ADescription)
{
  TInfoChamp* c = GetInfosChamps().GetInfoChamp(QStringLiteral("ident"));
  if (c && !c->FParent && c->FTypeInfo == InfoTypeDe<uint32_t>()) {
    FChampIdent = c;
    FOffsetIdent = int32_t(c->FOffsetMemoire);
  }
}

TXiClientServeur_::~TXiClientServeur_()
{
  // declarations point both ways between tables destroyed in any order
  for (TReferencement* r : FReferencementsEntrants)
    if (r->Owner() != this) r->OublierTable(this);
  for (const auto& r : FReferencements)
    for (TXiClientServeur_* t : r->TablesReferencees())
      if (t && t != this) t->RetirerReferencementEntrant(r.get());
}

void TXiClientServeur_::InstallerIndexIdent()
{
  switch (GenreIndexIdent()) {
  case TypeModeIndexation::modeNonIndexe: FIndexIdent = nullptr; break;
  case TypeModeIndexation::modeUnique: FIndexIdent = CreerIndexIdent(true); break;
  case TypeModeIndexation::modeNonUnique: FIndexIdent = CreerIndexIdent(false); break;
  }
}

TIndexComparaison_* TXiClientServeur_::CreerIndexIdent(bool AUnique)
{
  if (!FChampIdent) return nullptr;
  return new TIndexComparaison_(this, nullptr, TAuxDeclIndex::MethodeDeclarationIndex(AUnique),
                                TComparateurChamps::CreerDepuisInfosChamps({FChampIdent}));
}

std::unique_ptr<TEtatXi> TXiClientServeur_::CreerEtat() const
{
  auto e = std::make_unique<TEtatXiClientServeur>();
  const auto base = TXiCourant::CreerEtat();
  static_cast<TEtatXi&>(*e) = *base;
  e->FCompteurIdent = FCompteurIdent;
  e->FArticlesRetenus = FArticlesRetenus;
  return e;
}

void TXiClientServeur_::CopierEtat(const TEtatXi& ASource)
{
  TXiCourant::CopierEtat(ASource);
  if (const auto* e = dynamic_cast<const TEtatXiClientServeur*>(&ASource)) {
    FCompteurIdent = e->FCompteurIdent;
    FArticlesRetenus = e->FArticlesRetenus;
  }
}

void TXiClientServeur_::Vider()
{
  TXiCourant::Vider();
  FArticlesRetenus.clear();
}

// ---- built-in and remembered articles ----

void TXiClientServeur_::FixerChampOrigine(const QString& ANomChamp)
{
  const TInfoChamp* c = GetInfosChamps().GetInfoChamp(ANomChamp);
  if (!c) throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_ChampInexistant_S, {ANomChamp}));
  if (c->FTailleMemoire != 1)
    throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_PasDeComparateur_S, {ANomChamp}));
  FDecalageOrigine = c->FOffsetMemoire;
}

bool TXiClientServeur_::EstArticleIntegre(uint32_t ANumero) const
{
  const void* e = FDecalageOrigine >= 0 ? EnregistrementDe(ANumero) : nullptr;
  return e && *(static_cast<const uint8_t*>(e) + FDecalageOrigine) != 0;
}

uint32_t TXiClientServeur_::ArticleRetenu(size_t AEmplacement) const
{
  return AEmplacement < FArticlesRetenus.size() ? FArticlesRetenus[AEmplacement] : 0;
}

void TXiClientServeur_::RetenirArticle(size_t AEmplacement, uint32_t ANumero)
{
  OuvrirTransactionSiDemandee();
  if (AEmplacement >= FArticlesRetenus.size()) FArticlesRetenus.resize(AEmplacement + 1, 0);
  FArticlesRetenus[AEmplacement] = ANumero;
}

bool TXiClientServeur_::EstArticleRetenu(uint32_t ANumero) const
{
  return ANumero != 0 && std::find(FArticlesRetenus.begin(), FArticlesRetenus.end(), ANumero) != FArticlesRetenus.end();
}

bool TXiClientServeur_::ArticleModifiable(uint32_t ANumero)
{
  return !EstProtege(ANumero);
}

bool TXiClientServeur_::ArticleSupprimable(uint32_t ANumero)
{
  return !EstProtege(ANumero);
}

std::unique_ptr<TXiClientServeur_> TXiClientServeur_::CreerTableMemeClasse(const TXiClientServeur_* ATable)
{
  if (!ATable) return nullptr;
  return std::make_unique<TXiClientServeurMemeClasse>(*ATable);
}

// ---- idents ----

uint32_t TXiClientServeur_::NouvelIdent()
{
  // the level's snapshot must hold the counter as it was before this ident
  OuvrirTransactionSiDemandee();
  return ++FCompteurIdent;
}

void TXiClientServeur_::FixerCompteurIdent(uint32_t AValeur)
{
  OuvrirTransactionSiDemandee();
  FCompteurIdent = AValeur;
}

uint32_t TXiClientServeur_::IdentEnregistrement(const void* ARecord) const
{
  if (!FIndexIdent) return 0;
  uint32_t v;
  std::memcpy(&v, static_cast<const char*>(ARecord) + FOffsetIdent, sizeof v);
  return v;
}

void TXiClientServeur_::FixerIdentEnregistrement(void* ARecord, uint32_t AIdent) const
{
  if (FIndexIdent) std::memcpy(static_cast<char*>(ARecord) + FOffsetIdent, &AIdent, sizeof AIdent);
}

uint32_t TXiClientServeur_::NumeroParIdent(uint32_t AIdent) const
{
  if (!FIndexIdent || AIdent == 0) return 0;
  if (FIndexIdent->AvecHachage()) return FIndexIdent->ChercherValeur(AIdent);
  auto* self = const_cast<TXiClientServeur_*>(this);
  void* clef = self->AllouerEnregistrement(true);
  FixerIdentEnregistrement(clef, AIdent);
  const uint32_t n = FIndexIdent->Chercher(clef, 1);
  self->LibererEnregistrement(clef);
  return n;
}

uint32_t TXiClientServeur_::IdentParNumero(uint32_t ANumero) const
{
  const void* e = FIndexIdent ? EnregistrementDe(ANumero) : nullptr;
  return e ? IdentEnregistrement(e) : 0;
}

uint32_t TXiClientServeur_::NumeroParIdentVerifie(uint32_t AIdent) const
{
  if (AIdent == 0) return 0;
  const uint32_t n = NumeroParIdent(AIdent);
  if (n == 0) throw EExceptionArticleInexistant(this, AIdent);
  return n;
}

uint32_t TXiClientServeur_::IdentParNumeroVerifie(uint32_t ANumero) const
{
  if (ANumero == 0) return 0;
  const uint32_t i = IdentParNumero(ANumero);
  if (i == 0) throw EExceptionArticleInexistant(this, ANumero);
  return i;
}

std::vector<uint32_t> TXiClientServeur_::ListeNumerosParIdent() const
{
  return FIndexIdent ? FIndexIdent->ListeNumeros() : std::vector<uint32_t>{};
}

// ---- declaring ----

TTableauInfoChamp TXiClientServeur_::ChampsDeclares(const QString& ANomChamp) const
{
  TTableauInfoChamp champs = GetInfosChamps().GetChamps(ANomChamp);
  // a reference field holds 32 bits: anything else would be read past its end
  const bool valides = !champs.empty() && std::all_of(champs.begin(), champs.end(), [](const TInfoChamp* c) {
    return c && c->FTailleMemoire == int32_t(sizeof(uint32_t));
  });
  if (!valides) throw Exception(ChargerChaineRessource(XiCS_RS_ReferenceChampInvalide) + ANomChamp);
  return champs;
}

void TXiClientServeur_::AjouterDeclaration(TReferencement* AReferencement)
{
  FReferencements.emplace_back(AReferencement);
  AReferencement->InscrireSurTablesReferencees();
}

void TXiClientServeur_::DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise)
{
  for (TInfoChamp* c : ChampsDeclares(ANomChamp))
    AjouterDeclaration(new TReferencementSimple(this, ANullAutorise, ATableDest, c));
}

void TXiClientServeur_::DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableDest,
                                                  bool ANullAutorise)
{
  for (TInfoChamp* c : ChampsDeclares(ANomChamp))
    AjouterDeclaration(TReferencementSimple::CreateParIdent(this, ANullAutorise, ATableDest, c));
}

void TXiClientServeur_::DeclarerReferenceParGenre(const TInfoType* AInfosGenre, bool AParIdent, bool ANullAutorise,
                                                  const QString& ANomChampGenre, const QString& ANomChamp)
{
  TInfoChamp* genre = GetInfosChamps().GetInfoChamp(ANomChampGenre);
  // a one-byte kind, or an Integer holding it in its low byte (the records shared by the suite's products)
  const bool entier = genre && genre->FTailleMemoire == 4 && genre->FTypeInfo &&
                      genre->FTypeInfo->Genre == TGenreType::tkInteger;
  if (!genre || (genre->FTailleMemoire != 1 && !entier))
    throw Exception(ChargerChaineRessource(XiCS_RS_ReferenceChampInvalide) + ANomChampGenre);
  for (TInfoChamp* c : ChampsDeclares(ANomChamp))
    AjouterDeclaration(new TReferencementParGenre(this, ANullAutorise, genre, c, AInfosGenre, AParIdent));
}

TReferencement* TXiClientServeur_::DeclarationSurChamp(const QString& ANomChamp) const
{
  const TInfoChamp* champ = GetInfosChamps().GetInfoChamp(ANomChamp);
  if (!champ) throw Exception(ChargerChaineRessource(XiCS_RS_ReferenceChampInvalide) + ANomChamp);
  for (const auto& r : FReferencements)
    if (r->Champ() == champ) return r.get();
  throw Exception(ChargerChaineRessource(XiCS_RS_ReferencementNonDeclare) + ANomChamp);
}

void TXiClientServeur_::DeclarerValeurInterdite(const QString& ANomChamp, uint32_t AValeur)
{
  if (TListeValInterdites* l = DeclarationSurChamp(ANomChamp)->ValeursInterditesModifiables(0))
    l->insert(l->begin(), AValeur);
}

void TXiClientServeur_::OublierValeursInterdites()
{
  for (const auto& r : FReferencements) r->OublierValeursInterdites();
}

void TXiClientServeur_::DeclarerValeurInterditeParGenre(const QString& ANomChamp, int32_t AGenre, uint32_t AValeur)
{
  if (TListeValInterdites* l = DeclarationSurChamp(ANomChamp)->ValeursInterditesModifiables(AGenre))
    l->insert(l->begin(), AValeur);
}

void TXiClientServeur_::AjouterReferencementEntrant(TReferencement* AReferencement)
{
  FReferencementsEntrants.push_back(AReferencement);
}

void TXiClientServeur_::RetirerReferencementEntrant(const TReferencement* AReferencement)
{
  std::erase(FReferencementsEntrants, AReferencement);
}

TReferencements TXiClientServeur_::ReferencementsSortants() const
{
  TReferencements r;
  for (const auto& d : FReferencements) r.push_back(d.get());
  return r;
}

// ---- checking ----

TReferencements TXiClientServeur_::DeclarationsInvalides(const void* ARecord) const
{
  TReferencements r;
  for (const auto& d : FReferencements)
    if (!d->ReferenceValide(ARecord)) r.push_back(d.get());
  return r;
}

void TXiClientServeur_::VerifierReferences(const void* ARecord) const
{
  const TReferencements invalides = DeclarationsInvalides(ARecord);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(invalides);
}

bool TXiClientServeur_::ReferencesValides(uint32_t ANumero) const
{
  const void* e = EnregistrementDe(ANumero);
  return e && DeclarationsInvalides(e).empty();
}

void TXiClientServeur_::AutoriserReferencesNulles(bool AValeur)
{
  if (FAutoriserReferencesNulles == AValeur) return;
  FAutoriserReferencesNulles = AValeur;
  if (AValeur) return;
  for (uint32_t n : ListeNumeros()) {
    const TReferencements invalides = DeclarationsInvalides(EnregistrementDe(n));
    if (!invalides.empty()) {
      FAutoriserReferencesNulles = true;
      throw EExceptionReferencementInvalide(invalides);
    }
  }
}

// ---- guarded operations ----

uint32_t TXiClientServeur_::CreerArticle(void* ARecord)
{
  VerifierReferences(ARecord);
  if (FPersistance) return FPersistance->CreerArticle(ARecord);
  // the caller learns the new ident from its own record
  if (FIndexIdent) FixerIdentEnregistrement(ARecord, NouvelIdent());
  // the ident taken goes back when no article was made (refused or raised)
  auto rendreIdent = qScopeGuard([this] {
    if (FIndexIdent) --FCompteurIdent;
  });
  const uint32_t n = Creer(ARecord);
  if (n != 0) {
    rendreIdent.dismiss();
    return n;
  }
  throw EExceptionCreationImpossible(ChargerChaineRessource(XiCS_RS_ErreurCreation) + QStringLiteral("\n\r") +
                                     ClassName());
}

void TXiClientServeur_::ModifierArticle(uint32_t ANumero, const void* ARecord)
{
  const void* stocke = EnregistrementDe(ANumero);
  if (!stocke) throw EExceptionArticleInexistant(this, ANumero);
  TReferencements invalides;
  for (const auto& d : FReferencements)
    if (!d->MemeReference(stocke, ARecord) && !d->ReferenceValide(ARecord)) invalides.push_back(d.get());
  if (!invalides.empty()) throw EExceptionReferencementInvalide(invalides);
  if (IdentEnregistrement(stocke) != IdentEnregistrement(ARecord))
    throw EExceptionModificationIdent(ChargerChaineRessource(XiCS_RS_ModificationChampProtege) +
                                      QStringLiteral(" (ident)"));
  if (FPersistance) {
    FPersistance->ModifierArticle(ANumero, ARecord);
    return;
  }
  if (!Modifier(ANumero, ARecord)) throw EExceptionModificationImpossible(XiCS_RS_ErreurModification);
}

void TXiClientServeur_::SupprimerArticle(uint32_t ANumero)
{
  if (ANumero != 0 && EstReference(ANumero))
    throw EExceptionReferencementArticleSurSuppression(this, FReferencementsEntrants, ANumero);
  if (FPersistance) {
    FPersistance->SupprimerArticle(ANumero);
    return;
  }
  if (Supprimer(ANumero)) return;
  if (Statut() == cStatutXiSuppressionRefusee) throw EExceptionSuppressionImpossible(this, ANumero);
  throw EExceptionArticleInexistant(this, ANumero);
}

// ---- who refers ----

bool TXiClientServeur_::EstReference(uint32_t ANumero) const
{
  TypeListeCardinal l;
  for (const TReferencement* r : FReferencementsEntrants) {
    r->ListeNumerosReferencant(this, ANumero, l, true);
    if (!l.EstVide()) return true;
  }
  return false;
}

bool TXiClientServeur_::EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_* ATable) const
{
  TypeListeCardinal l;
  for (const TReferencement* r : FReferencementsEntrants) {
    if (r->Owner() != ATable) continue;
    r->ListeNumerosReferencant(this, ANumero, l, true);
    if (!l.EstVide()) return true;
  }
  return false;
}

bool TXiClientServeur_::EstReferenceHorsTables(uint32_t ANumero,
                                               const std::vector<const TXiClientServeur_*>& ATables) const
{
  TypeListeCardinal l;
  for (const TReferencement* r : FReferencementsEntrants) {
    if (std::find(ATables.begin(), ATables.end(), r->Owner()) != ATables.end()) continue;
    r->ListeNumerosReferencant(this, ANumero, l, true);
    if (!l.EstVide()) return true;
  }
  return false;
}

uint32_t TXiClientServeur_::NombreReferencements(uint32_t ANumero) const
{
  uint32_t total = 0;
  TypeListeCardinal l;
  for (const TReferencement* r : FReferencementsEntrants) {
    r->ListeNumerosReferencant(this, ANumero, l, true);
    total += uint32_t(l.Count());
  }
  return total;
}

TypeListeCardinal TXiClientServeur_::ListeNumerosReferencantDepuisTable(uint32_t ANumero,
                                                                        const TXiClientServeur_* ATable) const
{
  TypeListeCardinal resultat, l;
  for (const TReferencement* r : FReferencementsEntrants) {
    if (r->Owner() != ATable) continue;
    r->ListeNumerosReferencant(this, ANumero, l, true);
    for (uint32_t n : l)
      if (!resultat.Contient(n)) resultat.Ajouter(n);
  }
  return resultat;
}

// ---- what a record refers to ----

std::vector<TypeArticleReference> TXiClientServeur_::ArticlesReferences(uint32_t ANumero) const
{
  std::vector<TypeArticleReference> r;
  const void* e = EnregistrementDe(ANumero);
  if (!e) return r;
  for (const auto& d : FReferencements) {
    TXiClientServeur_* t = d->TableReferencee(e);
    const uint32_t n = t ? d->NumeroReference(e) : 0;
    if (t && n) r.push_back({t, n});
  }
  return r;
}

bool TXiClientServeur_::TableReferenceeParChamp(const void* ARecord, const TInfoChamp* AChamp,
                                                TXiClientServeur_*& ATable) const
{
  ATable = nullptr;
  for (const auto& d : FReferencements)
    if (d->Champ() == AChamp) {
      ATable = d->TableReferencee(ARecord);
      return true;
    }
  return false;
}

void TXiClientServeur_::RemplacerReferences(void* ARecord, bool AVerifier, TypeRemplacementReference ACallback,
                                            void* AData) const
{
  if (AVerifier) VerifierReferences(ARecord);
  for (const auto& d : FReferencements) d->RemplacerReference(ARecord, ACallback, AData);
}

std::vector<TXiClientServeur_*> TXiClientServeur_::TablesReferencant() const
{
  std::vector<TXiClientServeur_*> r;
  for (const TReferencement* d : FReferencementsEntrants) r.push_back(d->Owner());
  return r;
}

std::vector<TInfoChamp*> TXiClientServeur_::ChampsAutoReferences() const
{
  std::vector<TInfoChamp*> r;
  for (const auto& d : FReferencements)
    if (d->EstAutoReference()) r.push_back(d->Champ());
  return r;
}

// ---- unique indexes ----

TIndexComparaison_* TXiClientServeur_::PremierIndexUnique() const
{
  for (TIndexComparaison_* i : IndexesUniques())
    if (i != FIndexIdent) return i;
  return nullptr;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSansAutoReference() const
{
  const std::vector<TInfoChamp*> auto_ = ChampsAutoReferences();
  for (TIndexComparaison_* i : IndexesUniques()) {
    if (i == FIndexIdent) continue;
    if (!UnChampDansListe(i->Champs(), auto_)) return i;
  }
  return nullptr;
}

} // namespace kol
