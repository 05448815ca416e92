#include "net/base/Verificateur.h"
#include "core/object/Assertions.h"
#include "core/object/Extensions.h"
#include "core/serial/InfosChamps.h"
#include "core/object/OptionsLibrairies.h"
#include "core/object/ServicesApplication.h"
#include "core/serial/InfoType.h"
#include "core/object/Format.h"
#include "core/values/EnsembleCardinal.h"
#include "core/xi/BaseXi.h"
#include "core/xi/XiClientServeur.h"
#include "net/format/NetDonnee.h"
#include <chrono>
#include <cstring>

namespace kol {

KOL_RS(Verificateur_RS_SuppressionEffectuee, u"Suppression article effectuée");
KOL_RS(Verificateur_RS_SuppressionImpossible, u"Suppression article impossible (%s)");
KOL_RS(Verificateur_RS_ModificationEffectuee, u"Modification article effectuée");
KOL_RS(Verificateur_RS_ModificationImpossible, u"Modification article impossible (%s)");
KOL_RS(Verificateur_RS_ModificationNumeroInvalide, u"Modification article impossible - Numero invalide");
KOL_RS(Verificateur_RS_ErreurStandardArticle, u"%s (Table %s ArticleNumero %d)");
KOL_RS(Verificateur_RS_ErreurStandardTable, u"%s (Table %s)");
KOL_RS(Verificateur_RS_ArticleEnErreur, u"Article numéro %d : ");
KOL_RS(Verificateur_RS_Correction, u"   %s - %s");
KOL_RS(Verificateur_RS_ExceptionCorrection, u"   %s - Exception sur correction = %s");
KOL_RS(Verificateur_RS_ArticleNonVerifie, u"%s - Article n°%d non vérifié à cause d'erreurs de référencements");
KOL_RS(Verificateur_RS_CorrigerUnitaire, u"CORRIGER UNITAIRE : %s");
KOL_RS(Verificateur_RS_ResumeCorrections, u"RÉSUMÉ CORRECTIONS");
KOL_RS(Verificateur_RS_ProblemesReferencements, u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
KOL_RS(Verificateur_RS_ProblemesMetiers, u"DETECTION PROBLEMES VERIFICATIONS METIERS (%s)");
KOL_RS(Verificateur_RS_Problemes, u"DETECTION PROBLEMES !!");
KOL_RS(Verificateur_RS_TopCouts, u"TOP 10 des durées de vérificateurs (total = %d ms) :");
KOL_RS(Verificateur_RS_LigneCout, u"  %2d : %d ms pour le vérificateur n°%d de la table %s");

namespace {

const QString cFinLigne = QStringLiteral("\r\n");

uint64_t Millisecondes()
{
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

IPtr<IErreur> CreerErreur(const QString& AMessage)
{
  return NouvelleInterface<IErreur, TErreur>(AMessage);
}

bool Contient(IOptionsVerification* AOptions, TypeOptionVerification AOption)
{
  return AOptions && AOptions->Options().Contient(AOption);
}

// The user's work comes first, unless correcting or run by hand.
bool CederALUtilisateur(const TypeOptionsVerification& AOptions)
{
  return SaisieEnAttente() && !AOptions.Contient(TypeOptionVerification::OV_AvecCorrection) &&
         !AOptions.Contient(TypeOptionVerification::OV_InvocationManuelle);
}

// The table's guarded operations, their outcome as a report line.
IPtr<IErreur> SupprimerParLaTable(TXiClientServeur_* ATable, uint32_t ANumero)
{
  try {
    if (!ATable) throw EExceptionArticleInexistant(nullptr, ANumero);
    ATable->SupprimerArticle(ANumero);
  } catch (const Exception& e) {
    return CreerErreur(Format(Verificateur_RS_SuppressionImpossible, {e.Message()}));
  }
  return CreerErreur(ChargerChaineRessource(Verificateur_RS_SuppressionEffectuee));
}

IPtr<IErreur> ModifierParLaTable(TXiClientServeur_* ATable, uint32_t ANumero, const void* AEnregistrement)
{
  try {
    if (!ATable) throw EExceptionArticleInexistant(nullptr, ANumero);
    ATable->ModifierArticle(ANumero, AEnregistrement);
  } catch (const Exception& e) {
    return CreerErreur(Format(Verificateur_RS_ModificationImpossible, {e.Message()}));
  }
  return CreerErreur(ChargerChaineRessource(Verificateur_RS_ModificationEffectuee));
}

} // namespace

// ---- TChaineVerification ----

QString TChaineVerification::StrOptionVerification(TypeOptionVerification AOption)
{
  const char* nom = NomValeur(AOption);
  return *nom ? QString::fromLatin1(nom) : QStringLiteral("Inconnu");
}

QString TChaineVerification::StrOptionsVerification(const TypeOptionsVerification& AOptions)
{
  QString s = QStringLiteral("[");
  bool premier = true;
  const int n = NombreValeurs<TypeOptionVerification>;
  for (int i = 0; i < n;) {
    const auto o = TypeOptionVerification(i);
    if (!AOptions.Contient(o)) {
      ++i;
      continue;
    }
    int fin = i;
    while (fin + 1 < n && AOptions.Contient(TypeOptionVerification(fin + 1))) ++fin;
    if (!premier) s += u',';
    premier = false;
    s += StrOptionVerification(o);
    if (fin > i) s += QStringLiteral("..") + StrOptionVerification(TypeOptionVerification(fin));
    i = fin + 1;
  }
  return s + u']';
}

IPtr<IOptionsVerification> TImplOptionsVerification::Creer(const TypeOptionsVerification& AOptions)
{
  return NouvelleInterface<IOptionsVerification, TImplOptionsVerification>(AOptions);
}

// ---- TVerificationUnitaire ----

IPtr<IErreur> TVerificationUnitaire::GenerationErreurStandard(const QString& AInfos, uint32_t ANumeroArticle)
{
  const QString table = FXiObj ? FXiObj->ClassName() : QString();
  if (ANumeroArticle != 0)
    return CreerErreur(Format(Verificateur_RS_ErreurStandardArticle, {AInfos, table, ANumeroArticle}));
  return CreerErreur(Format(Verificateur_RS_ErreurStandardTable, {AInfos, table}));
}

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi)
{
  FBaseXi = ABaseXi;
  FXiObj = AXi;
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(QString& AStrErreur, IPtr<IErreur>& AErreurFille)
{
  if (!AErreurFille) return;
  if (!AStrErreur.isEmpty()) AStrErreur += cFinLigne;
  AStrErreur += AErreurFille->Message();
  for (const IPtr<IResultat>& r : AErreurFille->SousResultats()) AStrErreur += cFinLigne + r->Message();
  AErreurFille = nullptr;
}

IPtr<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t ANumeroArticle)
{
  return SupprimerParLaTable(FXiObj, ANumeroArticle);
}

IPtr<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t ANumeroArticle, const void* AEnregistrement)
{
  return ModifierParLaTable(FXiObj, ANumeroArticle, AEnregistrement);
}

IPtr<IErreur> TVerificationArticle::GenerationErreurStandard(const QString& AInfos, uint32_t ANumeroArticle)
{
  if (ANumeroArticle == 0) return {};
  return TVerificationUnitaire::GenerationErreurStandard(AInfos, ANumeroArticle);
}

IPtr<IErreur> TVerificationArticle::Tester(uint32_t, TOptionsVerificationArticle*)
{
  return {};
}

IPtr<IErreur> TVerificationArticle::Corriger(uint32_t, TOptionsVerificationArticle* AOptions)
{
  AOptions->Retester = false;
  return {};
}

IPtr<IErreur> TVerificationTable::Tester(TOptionsVerificationArticle*)
{
  return {};
}

IPtr<IErreur> TVerificationTable::Corriger(TOptionsVerificationArticle* AOptions)
{
  AOptions->Retester = false;
  return {};
}

// ---- the test-and-correct loop ----

namespace {

// ATester / ACorriger run the check; AVivant says whether its subject still exists.
template <class Tester, class Corriger, class Vivant>
void BoucleVerification(QString& AStrErreur, TOptionsVerificationArticle* AOptions, Tester ATester, Corriger ACorriger,
                        Vivant AVivant)
{
  const TypeOptionsVerification options = AOptions->Options();
  AOptions->NombreCorrections = 0;
  AOptions->Retester = true;
  while (AOptions->Retester && !AOptions->ArretDemande() && AVivant()) {
    IPtr<IErreur> erreur = ATester();
    if (!erreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(AStrErreur, erreur);
    if (options.Contient(TypeOptionVerification::OV_ArretSurErreur)) {
      AOptions->SetArret(true);
      break;
    }
    if (options.Contient(TypeOptionVerification::OV_AvecCorrection)) {
      ++AOptions->NombreCorrections;
      IPtr<IErreur> correction = ACorriger();
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(AStrErreur, correction);
    } else {
      AOptions->Retester = false;
    }
  }
}

} // namespace

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* AVerificateur, uint32_t ANumeroArticle,
                                                   QString& AStrErreur, TOptionsVerificationArticle* AOptions)
{
  const TXiClientServeur_* table = AVerificateur->XiObj();
  BoucleVerification(
      AStrErreur, AOptions, [&] { return AVerificateur->Tester(ANumeroArticle, AOptions); },
      [&] { return AVerificateur->Corriger(ANumeroArticle, AOptions); },
      [&] { return table && table->NumeroValide(ANumeroArticle); });
}

void TVerificationArticles::VerifierLaTable(TVerificationTable* AVerificateur, QString& AStrErreur,
                                            TOptionsVerificationArticle* AOptions)
{
  BoucleVerification(
      AStrErreur, AOptions, [&] { return AVerificateur->Tester(AOptions); },
      [&] { return AVerificateur->Corriger(AOptions); }, [] { return true; });
}

// ---- correctors ----

bool TCorrecteurArticle::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi)
{
  FBaseXi = ABaseXi;
  FXiObj = AXi;
  if (!FChamp && AXi) FChamp = AXi->GetInfosChamps().GetInfoChamp(FNomChamp);
  return FChamp && FChamp->FTypeInfo && FChamp->FTypeInfo->Genre == TGenreType::tkInteger &&
         FChamp->FTypeInfo->Ordinal == TTypeOrdinal::otULong;
}

IPtr<IErreur> TCorrecteurSuppression::Corriger(uint32_t ANumeroArticle)
{
  return SupprimerParLaTable(FXiObj, ANumeroArticle);
}

IPtr<IErreur> TCorrecteurModification::Corriger(uint32_t ANumeroArticle)
{
  if (!FXiObj || !FChamp || !FXiObj->NumeroValide(ANumeroArticle))
    return CreerErreur(ChargerChaineRessource(Verificateur_RS_ModificationNumeroInvalide));
  void* tampon = FXiObj->AllouerEnregistrement(true);
  FXiObj->LireEnregistrement(ANumeroArticle, tampon);
  std::memcpy(FChamp->Adresse(tampon), &FValeur, sizeof(FValeur));
  IPtr<IErreur> r = ModifierParLaTable(FXiObj, ANumeroArticle, tampon);
  FXiObj->LibererEnregistrement(tampon);
  return r;
}

// ---- TVerificateurTable ----

TVerificateurTable::~TVerificateurTable() = default;

void TVerificateurTable::Initialiser()
{
  FVerificateursArticles.reset();
  FVerificateursTable.reset();
  FCorrecteursArticles.reset();
}

QString TVerificateurTable::GetClassXi() const
{
  return FXiObj ? FXiObj->ClassName() : QString();
}

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification)
{
  Possede<TVerificationArticle> v(AVerification);
  if (!v) return;
  v->Init(FBaseXi, FXiObj);
  if (!FVerificateursArticles) FVerificateursArticles = std::make_unique<std::vector<Possede<TVerificationArticle>>>();
  FVerificateursArticles->push_back(std::move(v));
}

void TVerificateurTable::AjouterVerificationTable(TVerificationTable* AVerification)
{
  Possede<TVerificationTable> v(AVerification);
  if (!v) return;
  v->Init(FBaseXi, FXiObj);
  if (!FVerificateursTable) FVerificateursTable = std::make_unique<std::vector<Possede<TVerificationTable>>>();
  FVerificateursTable->push_back(std::move(v));
}

void TVerificateurTable::AjouterVerificationUnitaire(TVerificationUnitaire* AVerification)
{
  if (auto* a = dynamic_cast<TVerificationArticle*>(AVerification))
    AjouterVerificationArticle(a);
  else if (auto* t = dynamic_cast<TVerificationTable*>(AVerification))
    AjouterVerificationTable(t);
  else if (AVerification)
    AVerification->Free(); // neither kind: nothing would ever run it
}

void TVerificateurTable::DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur)
{
  if (!FCorrecteursArticles)
    FCorrecteursArticles = std::make_unique<std::map<const TInfoChamp*, IPtr<ICorrecteurArticle>>>();
  if (ACorrecteur && ACorrecteur->Init(FBaseXi, FXiObj)) (*FCorrecteursArticles)[ACorrecteur->Champ()] = ACorrecteur;
}

void TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                                IPtr<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!FXiObj) return;
  const bool arret = Contient(AOptions, TypeOptionVerification::OV_ArretSurErreur);
  const bool correction = Contient(AOptions, TypeOptionVerification::OV_AvecCorrection);
  QString rapport;
  TypeEnsembleCardinal enErreur;
  for (const uint32_t n : FXiObj->ListeNumeros()) {
    const void* enregistrement = FXiObj->EnregistrementDe(n);
    if (!enregistrement) continue; // gone with an earlier correction
    const TReferencements invalides = FXiObj->DeclarationsInvalides(enregistrement);
    if (invalides.empty()) continue;
    enErreur.Ajouter(n);
    if (rapport.isEmpty())
      rapport = QStringLiteral("---------------------------\r\nTABLE ") + FXiObj->ClassName() + cFinLigne +
                QStringLiteral("---------------------------") + cFinLigne;
    rapport += Format(Verificateur_RS_ArticleEnErreur, {n});
    for (size_t i = 0; i < invalides.size(); ++i)
      rapport += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + invalides[i]->ToString();
    rapport += cFinLigne;
    if (arret) {
      AOptions->SetArret(true);
      break;
    }
    if (!correction || !FCorrecteursArticles) continue;
    for (const TReferencement* r : invalides) {
      const auto it = FCorrecteursArticles->find(r->Champ());
      if (it == FCorrecteursArticles->end()) continue;
      try {
        const IPtr<IErreur> resultat = it->second->Corriger(n);
        rapport +=
            Format(Verificateur_RS_Correction, {r->ToString(), resultat ? resultat->Message() : QString()}) + cFinLigne;
      } catch (const Exception& e) {
        rapport += Format(Verificateur_RS_ExceptionCorrection, {r->ToString(), e.Message()}) + cFinLigne;
      }
      if (!FXiObj->NumeroValide(n)) break;
    }
  }
  if (AArticlesEnErreur && !enErreur.EstVide())
    (*AArticlesEnErreur)[FXiObj->ClassName()] = std::vector<uint32_t>(enErreur.begin(), enErreur.end());
  if (!rapport.isEmpty()) AErreur = CreerErreur(rapport);
}

void TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                             const std::vector<uint32_t>& AArticlesNonVerifies, IPtr<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!FXiObj || (NombreVerificationsArticles() == 0 && NombreVerificationsTables() == 0) || !AOptions ||
      AOptions->Options().EstVide())
    return;
  const TypeOptionsVerification options = AOptions->Options();
  TypeEnsembleCardinal nonVerifies;
  for (const uint32_t n : AArticlesNonVerifies) nonVerifies.Ajouter(n);
  auto* opts = Nouveau<TOptionsVerificationArticle>(options);
  const IPtr<IOptionsVerification> garde(opts); // counted: freed with the last reference
  const bool couts = OptionsLibrairies().database.coutVerificateurs;
  const bool arretSurErreur = options.Contient(TypeOptionVerification::OV_ArretSurErreur);
  if (couts)
    for (int32_t i = 0; i < NombreVerificationsArticles(); ++i) VerificationArticle(i)->FTickCount = 0;

  QString rapport;
  bool fin = false;
  for (const uint32_t n : FXiObj->ListeNumeros()) {
    if (!FXiObj->NumeroValide(n)) continue;
    if (nonVerifies.Contient(n)) {
      rapport += Format(Verificateur_RS_ArticleNonVerifie, {ClassName(), n}) + cFinLigne;
    } else {
      opts->SetArret(false);
      for (int32_t i = 0; i < NombreVerificationsArticles(); ++i) {
        TVerificationArticle* v = VerificationArticle(i);
        const uint64_t debut = couts ? Millisecondes() : 0;
        TVerificationArticles::VerifierLArticleNumero(v, n, rapport, opts);
        if (couts) v->FTickCount += uint32_t(Millisecondes() - debut);
        if (opts->ArretDemande()) {
          fin = arretSurErreur;
          break;
        }
      }
      if (fin) break;
    }
    if (!opts->ContinuerTable) break;
    if ((uint64_t(n) + 1) % 150 == 0 && CederALUtilisateur(options)) break;
  }
  if (!fin)
    for (int32_t i = 0; i < NombreVerificationsTables(); ++i) {
      // a stop left by the last article concerned that article only
      opts->SetArret(false);
      TVerificationArticles::VerifierLaTable((*FVerificateursTable)[size_t(i)].get(), rapport, opts);
      if (opts->ArretDemande() && arretSurErreur) break;
    }
  if (!rapport.isEmpty()) AErreur = CreerErreur(rapport);
}

void TVerificateurTable::CorrigerAvecVerifications(IPtr<IErreur>& AErreur,
                                                   const std::vector<TVerificationUnitaire*>& AVerifications)
{
  for (TVerificationUnitaire* v : AVerifications) AjouterVerificationUnitaire(v);
  const IPtr<IOptionsVerification> options = TImplOptionsVerification::Creer(
      {TypeOptionVerification::OV_AvecCorrection, TypeOptionVerification::OV_AvecMessage,
       TypeOptionVerification::OV_InvocationManuelle});
  IPtr<IErreur> resultat;
  VerifierReferencements(options.get(), nullptr, resultat);
  IPtr<IErreur> specifiques;
  VerifierSpecifiques(options.get(), {}, specifiques);
  if (resultat) {
    if (specifiques)
      AffecterErreur(specifiques, resultat, ChargerChaineRessource(Verificateur_RS_CorrigerUnitaire), {ClassName()});
  } else {
    resultat = specifiques;
  }
  AffecterErreur(resultat, AErreur, ChargerChaineRessource(Verificateur_RS_ResumeCorrections));
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerificateur, uint32_t& AValeurMax,
                                             int32_t& ARang) const
{
  for (int32_t i = 0; i < NombreVerificationsArticles(); ++i) {
    TVerificationArticle* v = VerificationArticle(i);
    if (v->FTickCount > AValeurMax) {
      AVerificateur = v;
      AValeurMax = v->FTickCount;
      ARang = i;
    }
  }
}

// ---- TCustomVerifiable ----

TCustomVerifiable::~TCustomVerifiable() = default;

void TCustomVerifiable::SetVerificationActive(bool AValeur)
{
  if (FActif == AValeur) return;
  FActif = AValeur;
  if (FOnChangementActivite) FOnChangementActivite(static_cast<IVerifiable*>(this));
}

TCustomTracable& TCustomVerifiable::Tracable()
{
  if (!FTracable) FTracable.reset(Nouveau<TCustomTracable>(false));
  return *FTracable;
}

bool TCustomVerifiable::GetTracable()
{
  return Tracable().GetTracable();
}

void TCustomVerifiable::SetTracable(bool AValeur)
{
  Tracable().SetTracable(AValeur);
}

QString TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur)
{
  if (!GetTracable()) return QString();
  if (!ATraceur) ATraceur = TTraceurParDefaut::Traceur();
  return ATraceur->TracerAttribut(QStringLiteral("VerificationActive"),
                                  FActif ? QStringLiteral("True") : QStringLiteral("False")) +
         ATraceur->TracerAttribut(QStringLiteral("Options "), TChaineVerification::StrOptionsVerification(FOptions));
}

QString TCustomVerifiable::TracerContenu(bool, TCustomTraceur*)
{
  return QString();
}

QString TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur)
{
  if (!GetTracable()) return QString();
  return TracerParagrapheClasse(ClassName(), ATraceur,
                                [&](TCustomTraceur* t) { return TracerAttributs(t) + TracerContenu(AComplet, t); });
}

// ---- TVerificateurBase ----

TVerificateurBase::~TVerificateurBase() = default;

TVerificateurTable* TVerificateurBase::AjouterVerificateurTable(Possede<TVerificateurTable> AVerificateur)
{
  if (!AVerificateur) return nullptr;
  const QString clef = AVerificateur->GetClassXi();
  if (FVerificateursTables.count(clef)) throw EListError(Extensions_RS_DoublonsNonAutorises);
  TVerificateurTable* v = AVerificateur.get();
  FVerificateursTables.emplace(clef, std::move(AVerificateur));
  return v;
}

TVerificateurTable* TVerificateurBase::VerificateurTable(const QString& AClasseTable) const
{
  const auto it = FVerificateursTables.find(AClasseTable);
  return it == FVerificateursTables.end() ? nullptr : it->second.get();
}

void TVerificateurBase::VerifierReferencementsBase(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                                   IPtr<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!AOptions) return;
  const TypeOptionsVerification options = AOptions->Options();
  for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
    TXiClientServeur_* table = FBaseXi->GetTableParIndice(i);
    TVerificateurTable* v = table ? VerificateurTable(table->ClassName()) : nullptr;
    if (!v) continue;
    IPtr<IErreur> e;
    v->VerifierReferencements(AOptions, AArticlesEnErreur, e);
    if (e) {
      AffecterErreur(e, AErreur, ChargerChaineRessource(Verificateur_RS_ProblemesReferencements));
      if (options.Contient(TypeOptionVerification::OV_ArretSurErreur)) break;
    }
    if (CederALUtilisateur(options)) break;
  }
}

void TVerificateurBase::VerifierSpecifiquesBase(IOptionsVerification* AOptions,
                                                const TArticlesEnErreur* AArticlesEnErreur, IPtr<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!AOptions) return;
  const TypeOptionsVerification options = AOptions->Options();
  static const std::vector<uint32_t> aucun;
  for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
    TXiClientServeur_* table = FBaseXi->GetTableParIndice(i);
    TVerificateurTable* v = table ? VerificateurTable(table->ClassName()) : nullptr;
    if (!v) continue;
    const std::vector<uint32_t>* nonVerifies = &aucun;
    if (AArticlesEnErreur) {
      const auto it = AArticlesEnErreur->find(v->GetClassXi());
      if (it != AArticlesEnErreur->end()) nonVerifies = &it->second;
    }
    IPtr<IErreur> e;
    v->VerifierSpecifiques(AOptions, *nonVerifies, e);
    if (e) {
      AffecterErreur(e, AErreur, ChargerChaineRessource(Verificateur_RS_ProblemesMetiers), {v->ClassName()});
      if (options.Contient(TypeOptionVerification::OV_ArretSurErreur)) break;
    }
    if (CederALUtilisateur(options)) break;
  }
}

void TVerificateurBase::Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur)
{
  AErreur = nullptr;
  IPtr<IOptionsVerification> options(AOptions);
  if (!options) {
    if (Options().EstVide()) return;
    options = TImplOptionsVerification::Creer(Options());
  }
  const TypeOptionsVerification ensemble = options->Options();
  if (!GetVerificationActive() && !ensemble.Contient(TypeOptionVerification::OV_InvocationManuelle)) return;
  std::unique_ptr<TArticlesEnErreur> enErreur;
  if (!ensemble.Contient(TypeOptionVerification::OV_AvecCorrection)) enErreur = std::make_unique<TArticlesEnErreur>();

  IPtr<IErreur> references;
  VerifierReferencementsBase(options.get(), enErreur.get(), references);
  if (references && ensemble.Contient(TypeOptionVerification::OV_ArretSurErreur)) {
    AErreur = references;
  } else {
    const bool couts = OptionsLibrairies().database.coutVerificateurs;
    const uint64_t debut = couts ? Millisecondes() : 0;
    IPtr<IErreur> specifiques;
    VerifierSpecifiquesBase(options.get(), enErreur.get(), specifiques);
    if (references && specifiques) {
      AErreur = CreerErreur(ChargerChaineRessource(Verificateur_RS_Problemes));
      AErreur->AjouterSousResultat(references.identite());
      AErreur->AjouterSousResultat(specifiques.identite());
    } else {
      AErreur = references ? references : specifiques;
    }
    if (couts) RapporterCouts(uint32_t(Millisecondes() - debut));
  }
  if (AErreur) SetVerificationActive(false);
}

void TVerificateurBase::RapporterCouts(uint32_t ATotal)
{
  SortieDebugger(Format(Verificateur_RS_TopCouts, {ATotal}));
  for (int32_t rang = 1; rang <= 10; ++rang) {
    TVerificationArticle* plusCher = nullptr;
    uint32_t cout = 0;
    int32_t position = -1;
    QString table;
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
      TXiClientServeur_* t = FBaseXi->GetTableParIndice(i);
      TVerificateurTable* v = t ? VerificateurTable(t->ClassName()) : nullptr;
      if (!v) continue;
      TVerificationArticle* avant = plusCher;
      v->ChercherCoutMaximum(plusCher, cout, position);
      if (plusCher != avant) table = v->GetClassXi();
    }
    if (!plusCher || cout == 0) break;
    SortieDebugger(Format(Verificateur_RS_LigneCout, {rang, cout, position + 1, table}));
    plusCher->FTickCount = 0;
  }
}

} // namespace kol
