#include "core/serial/Proprietes.h"
#include "core/object/Ressources.h"
#include "core/object/Format.h"
#include "core/object/Exception.h"
#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace kol {

KOL_RS(Proprietes_RS_ClasseElementsIncorrecte_S, u"Classe d'éléments incorrecte : %s");
// The serialisation unit has a TProprietePubliee of its own.
namespace Proprietes {

namespace {

std::mutex g_verrou;
std::unordered_map<TClasse, std::vector<TInfoProprietePubliee>>& Declarations()
{
  static std::unordered_map<TClasse, std::vector<TInfoProprietePubliee>> d;
  return d;
}

} // namespace

void DeclarerProprietesPubliees(TClasse classe, std::vector<TInfoProprietePubliee> proprietes)
{
  std::lock_guard v(g_verrou);
  Declarations()[classe] = std::move(proprietes);
}

std::vector<TInfoProprietePubliee> ProprietesPubliees(TClasse classe)
{
  std::vector<TClasse> lignee;
  for (TClasse c = classe; c; c = c->Parent) lignee.push_back(c);
  std::vector<TInfoProprietePubliee> r;
  std::lock_guard v(g_verrou);
  for (auto it = lignee.rbegin(); it != lignee.rend(); ++it) {
    auto d = Declarations().find(*it);
    if (d != Declarations().end()) r.insert(r.end(), d->second.begin(), d->second.end());
  }
  return r;
}

void FinaliserProprietes()
{
  std::lock_guard v(g_verrou);
  Declarations().clear();
}

// --- TProprietePubliee ---

TProprietePubliee::TProprietePubliee(bool liberationAutomatique) : TObjetInterfacable(liberationAutomatique) {}

TProprietePubliee::~TProprietePubliee() = default;

void TProprietePubliee::Create(TClasse classe, const QString& libelle, const QString& nomDuType, TGenreType genre,
                               TClasse classeType, bool stockee)
{
  FClasse = classe;
  FLibelle = libelle;
  FNomDuType = nomDuType;
  FGenre = genre;
  FClasseType = classeType ? classeType : TObject::Classe();
  FStockee = stockee;
}

void TProprietePubliee::CreateDepuisInfo(TClasse classe, const TInfoProprietePubliee& info)
{
  Create(classe, info.Nom, info.NomDuType.toUpper(), info.Genre,
         info.Genre == TGenreType::tkClass ? info.ClasseType : nullptr, info.Stockee);
}

TCustomTracable& TProprietePubliee::Tracable()
{
  // The tracing switch lives in a helper whose controlling object is the property.
  if (!FTracable) {
    FTracable.reset(Nouveau<TCustomTracable>(false));
    FTracable->AffecterConteneur(AsIInterface());
  }
  return *FTracable;
}

bool TProprietePubliee::GetTracable()
{
  return Tracable().GetTracable();
}
void TProprietePubliee::SetTracable(bool v)
{
  Tracable().SetTracable(v);
}

QString TProprietePubliee::TracerAttributs(TCustomTraceur* traceur)
{
  if (!traceur) traceur = TTraceurParDefaut::Traceur();
  QString r = traceur->TracerAttribut(QStringLiteral("Libelle"), FLibelle);
  r += traceur->TracerAttribut(QStringLiteral("NomDuType"), FNomDuType);
  r += traceur->TracerAttribut(QStringLiteral("Type"), QLatin1String(NomGenreType(FGenre)));
  if (FGenre == TGenreType::tkClass && FClasseType)
    r += traceur->TracerAttribut(QStringLiteral("Classe"), FClasseType->NomClasse());
  return r;
}

QString TProprietePubliee::TracerContenu(bool, TCustomTraceur*)
{
  return QString();
}

QString TProprietePubliee::Tracer(bool complet, TCustomTraceur* traceur)
{
  return TracerParagrapheClasse(ClassName(), traceur,
                                [&](TCustomTraceur* t) { return TracerAttributs(t) + TracerContenu(complet, t); });
}

QString TProprietePubliee::TexteResume()
{
  if (!GetTracable()) return QString();
  TTraceurTexte traceur;
  return Tracer(true, &traceur);
}

QString TProprietePubliee::TexteResumeDe(TProprietePubliee* propriete)
{
  return propriete ? propriete->TexteResume() : QStringLiteral("NULL");
}

// --- TListeProprietesPubliees ---

TListeProprietesPubliees::TListeProprietesPubliees(TClasse classeParente, TClasse classeElements)
    : FClasseParente(classeParente), FClasseElements(classeElements ? classeElements : TProprietePubliee::Classe())
{
  if (!FClasseElements->HeriteDe(TProprietePubliee::Classe()) || !FClasseElements->Creer)
    throw EArgumentException(Format(Proprietes_RS_ClasseElementsIncorrecte_S, {FClasseElements->NomClasse()}));
  if (!classeParente) return;
  int32_t compteur = 0;
  for (const TInfoProprietePubliee& info : ProprietesPubliees(classeParente)) {
    for (; compteur < info.Index; ++compteur)
      if (compteur >= Count()) AjouterProprieteVide();
    if (compteur >= Count()) Nouvel()->CreateDepuisInfo(classeParente, info);
    ++compteur;
  }
}

TProprietePubliee* TListeProprietesPubliees::Nouvel()
{
  TObject* o = FClasseElements->Creer(false);
  auto* p = static_cast<TProprietePubliee*>(o);
  p->ApresConstruction();
  FElements.emplace_back(p);
  return p;
}

TProprietePubliee* TListeProprietesPubliees::AjouterProprieteVide()
{
  TProprietePubliee* p = Nouvel();
  p->Create(nullptr, QString(), QString(), TGenreType::tkUnknown, nullptr, false);
  return p;
}

} // namespace Proprietes
} // namespace kol
