#include "core/xi/Publication.h"
#include "core/object/MetaInfo.h"
#include "core/serial/Parametres.h"
#include <algorithm>

namespace kol {

namespace {

const QString NomsOperation[] = {
    QStringLiteral("NotifGenerique"),    QStringLiteral("AvantCreation"),     QStringLiteral("ApresCreation"),
    QStringLiteral("AvantModification"), QStringLiteral("ApresModification"), QStringLiteral("AvantSuppression"),
    QStringLiteral("ApresSuppression"),
};
const QString NomsOperationOuverture[] = {
    QStringLiteral("NotifAvantOuverture"),
    QStringLiteral("NotifApresOuverture"),
    QStringLiteral("NotifAvantFermeture"),
    QStringLiteral("NotifApresFermeture"),
};
const QString NomsOperationAPIHebdo[] = {
    QStringLiteral("NotifAnnulation"),
    QStringLiteral("NotifApModifSubst"),
    QStringLiteral("NotifAvSupprSubst"),
    QStringLiteral("NotifApSupprSubst"),
};

template <class E, std::size_t N>
bool Chercher(const QString (&noms)[N], const QString& nom, E& op)
{
  for (std::size_t i = 0; i < N; ++i)
    if (noms[i] == nom) {
      op = E(i);
      return true;
    }
  return false;
}

} // namespace

// ---- TVHEvent ----

QString TVHEvent::ToEvent(TypeOperation op)
{
  return NomsOperation[std::size_t(op)];
}
QString TVHEvent::ToEvent(TypeOperationOuverture op)
{
  return NomsOperationOuverture[std::size_t(op)];
}
QString TVHEvent::ToEvent(TypeOperationAPIHebdo op)
{
  return NomsOperationAPIHebdo[std::size_t(op)];
}
bool TVHEvent::FromEvent(const QString& nom, TypeOperation& op)
{
  return Chercher(NomsOperation, nom, op);
}
bool TVHEvent::FromEvent(const QString& nom, TypeOperationOuverture& op)
{
  return Chercher(NomsOperationOuverture, nom, op);
}
bool TVHEvent::FromEvent(const QString& nom, TypeOperationAPIHebdo& op)
{
  return Chercher(NomsOperationAPIHebdo, nom, op);
}

// ---- TNoeudEvenement ----

TNoeudEvenement::TNoeudEvenement(const QString& contenu, TNoeudEvenement* parent)
    : FContenu(contenu), FParent(parent), FNiveau(parent ? parent->FNiveau + 1 : 0), FHashContenu(Hacher(contenu))
{}

uint32_t TNoeudEvenement::Hacher(const QString& s)
{
  const qsizetype l = s.size();
  uint32_t h = uint32_t(l) << 24;
  if (l >= 1) h += s[l - 1].unicode();
  if (l >= 2) h += uint32_t(s[l - 2].unicode()) << 8;
  if (l >= 3) h += uint32_t(s[l - 3].unicode()) << 16;
  return h;
}

TNoeudEvenement* TNoeudEvenement::Enfant(const QString& element, uint32_t hash) const
{
  for (const auto& e : FSuffixes)
    if (e->FHashContenu == hash && e->FContenu == element) return e.get();
  return nullptr;
}

// ---- TPublisher ----

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(QString(), nullptr)) {}
TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Chercher(const TypeCheminEvenement& chemin, bool creer, bool notification) const
{
  TNoeudEvenement* noeud = FRacine.get();
  const qsizetype n = chemin.size();
  for (;;) {
    if (notification && noeud->FNbDesactivations > 0) return nullptr;
    if (noeud->FNiveau == n) return noeud;
    const QString& element = chemin[noeud->FNiveau];
    const uint32_t hash = TNoeudEvenement::Hacher(element);
    TNoeudEvenement* enfant = noeud->Enfant(element, hash);
    if (!enfant) {
      if (!creer) return noeud;
      noeud->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(element, noeud));
      enfant = noeud->FSuffixes.back().get();
    }
    noeud = enfant;
  }
}

void TPublisher::Nettoyer(TNoeudEvenement* noeud)
{
  while (noeud && noeud->EstInutile()) {
    TNoeudEvenement* parent = noeud->FParent;
    auto& freres = parent->FSuffixes;
    freres.erase(std::find_if(freres.begin(), freres.end(), [noeud](const auto& e) { return e.get() == noeud; }));
    noeud = parent;
  }
}

bool TPublisher::Abonner(const TypeCheminEvenement& chemin, const TypeCallbackNotification& callback)
{
  TNoeudEvenement* noeud = Chercher(chemin, true, false);
  if (std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), callback) != noeud->FCallbacks.end()) return false;
  noeud->FCallbacks.push_back(callback);
  return true;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& callback)
{
  return Abonner({}, callback);
}

bool TPublisher::Desabonner(const TypeCheminEvenement& chemin, const TypeCallbackNotification& callback)
{
  TNoeudEvenement* noeud = Chercher(chemin, false, false);
  if (noeud->FNiveau != chemin.size()) return false;
  auto it = std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), callback);
  if (it == noeud->FCallbacks.end()) return false;
  noeud->FCallbacks.erase(it);
  Nettoyer(noeud);
  return true;
}

void TPublisher::AbonnerOuDesabonner(bool abonner, const TypeCheminEvenement& chemin,
                                     const TypeCallbackNotification& callback)
{
  if (abonner)
    Abonner(chemin, callback);
  else
    Desabonner(chemin, callback);
}

void TPublisher::ViderAbonnes()
{
  std::vector<TNoeudEvenement*> pile{FRacine.get()};
  while (!pile.empty()) {
    TNoeudEvenement* n = pile.back();
    pile.pop_back();
    n->FCallbacks.clear();
    for (const auto& e : n->FSuffixes) pile.push_back(e.get());
  }
}

void TPublisher::Notifier(const TypeCheminEvenement& chemin, void* arg)
{
  // The callbacks are taken before any is called: one of them may unsubscribe and free its node.
  struct Appel {
    qsizetype Niveau;
    std::vector<TypeCallbackNotification> Callbacks;
  };
  std::vector<Appel> appels;
  for (TNoeudEvenement* n = Chercher(chemin, false, true); n; n = n->FParent)
    if (!n->FCallbacks.empty()) appels.push_back({n->FNiveau, n->FCallbacks});
  for (const Appel& a : appels) {
    const TypeCheminEvenement reste = chemin.mid(a.Niveau);
    for (const TypeCallbackNotification& cb : a.Callbacks) cb(this, reste, arg);
  }
}

void TPublisher::ActivationEvenement(const TypeCheminEvenement& chemin, bool activer)
{
  TNoeudEvenement* noeud = Chercher(chemin, true, false);
  if (!activer)
    ++noeud->FNbDesactivations;
  else if (noeud->FNbDesactivations > 0)
    --noeud->FNbDesactivations;
  Nettoyer(noeud);
}

// ---- TPublisherStd ----

TypeCheminEvenement TPublisherStd::EvenementApi(const QString& objetRef, TypeOperation operation, int32_t numero)
{
  TypeCheminEvenement r{TVHEvent::Api, objetRef};
  if (operation != TypeOperation::cNotifGenerique || numero != 0) r << TVHEvent::ToEvent(operation);
  if (numero != 0) r << QString::number(numero);
  return r;
}

TypeCheminEvenement TPublisherStd::EvenementApi(const QStringList& elements)
{
  return TypeCheminEvenement{TVHEvent::Api} + elements;
}

void TPublisherStd::NotifierApi(const QString& objetRef, TypeOperation operation, void* arg, int32_t numero)
{
  if (NotificationsBloquees()) return;
  Notifier(EvenementApi(objetRef, operation, numero), arg);
}

TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo operation, int32_t numero)
{
  TypeCheminEvenement r{TVHEvent::Hebdo, TVHEvent::ToEvent(operation)};
  if (numero != 0) r << QString::number(numero);
  return r;
}

TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo operation, int32_t numero1, int32_t numero2)
{
  return {TVHEvent::Hebdo, TVHEvent::ToEvent(operation), QString::number(numero1), QString::number(numero2)};
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo operation, void* arg, int32_t numero)
{
  if (NotificationsBloquees()) return;
  Notifier(EvenementApiHebdo(operation, numero), arg);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo operation, void* arg, int32_t numero1, int32_t numero2)
{
  if (NotificationsBloquees()) return;
  Notifier(EvenementApiHebdo(operation, numero1, numero2), arg);
}

TypeOperation TPublisherStd::QuelleOperation(const QString& morceau)
{
  TypeOperation op = TypeOperation::cNotifGenerique;
  TVHEvent::FromEvent(morceau, op);
  return op;
}

int32_t TPublisherStd::QuelArticle(const QString& morceau)
{
  bool ok = false;
  const int32_t n = morceau.toInt(&ok);
  return ok ? n : 0;
}

int32_t TPublisherStd::Article(const TypeCheminEvenement& chemin)
{
  return chemin.isEmpty() ? 0 : QuelArticle(chemin[0]);
}

TypeOperation TPublisherStd::OpEtArticle(const TypeCheminEvenement& chemin, int32_t& numero)
{
  numero = chemin.size() > 1 ? QuelArticle(chemin[1]) : 0;
  return chemin.isEmpty() ? TypeOperation::cNotifGenerique : QuelleOperation(chemin[0]);
}

TypeOperation TPublisherStd::NetXiOpEtArticle(const TypeCheminEvenement& chemin, int32_t& numero, QString& table)
{
  table = chemin.isEmpty() ? QString() : chemin[0];
  numero = chemin.size() > 2 ? QuelArticle(chemin[2]) : 0;
  return chemin.size() > 1 ? QuelleOperation(chemin[1]) : TypeOperation::cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(const TypeCheminEvenement& chemin, QString& nom)
{
  nom = chemin.size() > 1 ? chemin[1] : QString();
  return chemin.isEmpty() ? TypeOperation::cNotifGenerique : QuelleOperation(chemin[0]);
}

void TPublisherStd::InhiberAffichage()
{
  if (++FCompteurInhibationAffichage == 1) ActivationEvenement({TVHEvent::Api}, false);
}

void TPublisherStd::DesinhiberAffichage()
{
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({TVHEvent::Api}, true);
}

// ---- TPublisherParametresBase ----

TypeCheminEvenement TPublisherParametresBase::CheminParametreBase(const TParametresBase* parametreBase,
                                                                  TypeOperation operation, const QString& nomParametre)
{
  TypeCheminEvenement r{TVHEvent::ParamBase, parametreBase ? parametreBase->ClassName() : QString()};
  if (operation != TypeOperation::cNotifGenerique) {
    r << TVHEvent::ToEvent(operation);
    if (!nomParametre.isEmpty()) r << nomParametre;
  }
  return r;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* parametreBase, TypeOperation operation,
                                                     void* arg, const QString& nomParametre)
{
  if (NotificationsBloquees()) return;
  Notifier(CheminParametreBase(parametreBase, operation, nomParametre), arg);
}

void TPublisherParametresBase::GestionAbonnementParametreBase(bool abonner, const TParametresBase* parametreBase,
                                                              TypeOperation operation, const QString& nomParametre,
                                                              const TypeCallbackNotification& callback)
{
  AbonnerOuDesabonner(abonner, CheminParametreBase(parametreBase, operation, nomParametre), callback);
}

// ---- TParametresBase ----

TParametresBase::TParametresBase(bool liberationAutomatique) : TObjetInterfacable(liberationAutomatique)
{
  TVerrouMetaInfo verrou;
  RecenserTypesParametres();
}

void TParametresBase::RecenserTypesParametres()
{
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreDomaine::DeclarerMetaInfoClasse();
}

void TParametresBase::PreparerModification()
{
  if (FPersistance) FPersistance->AvantModification();
}

bool TParametresBase::SansEnregistrement()
{
  return !FPersistance || FPersistance->ModificationLocale();
}

void TParametresBase::EnregistrerModification(int32_t code, const TTableauParametres& parametres, bool option,
                                              int32_t dernier)
{
  if (FPersistance) FPersistance->NotifierModification(code, parametres, option, dernier);
}

namespace {
template <class P>
IPtr<ICustomParametre> Creer(const QString& nom, const typename P::TValeur& valeur)
{
  return IPtr<ICustomParametre>(P::Creer(nom, valeur));
}
} // namespace

IPtr<ICustomParametre> TParametresBase::ParametreBooleen(const QString& n, bool v)
{
  return Creer<TParametreBooleen>(n, v);
}
IPtr<ICustomParametre> TParametresBase::ParametreInteger(const QString& n, int32_t v)
{
  return Creer<TParametreInteger>(n, v);
}
IPtr<ICustomParametre> TParametresBase::ParametreCardinal(const QString& n, uint32_t v)
{
  return Creer<TParametreCardinal>(n, v);
}
IPtr<ICustomParametre> TParametresBase::ParametreString(const QString& n, const QString& v)
{
  return Creer<TParametreString>(n, v);
}
IPtr<ICustomParametre> TParametresBase::ParametreReal(const QString& n, double v)
{
  return Creer<TParametreReal>(n, v);
}
IPtr<ICustomParametre> TParametresBase::ParametreDateTime(const QString& n, TDateTime v)
{
  return Creer<TParametreDateTime>(n, v);
}
IPtr<ICustomParametre> TParametresBase::ParametreInt64(const QString& n, int64_t v)
{
  return Creer<TParametreInt64>(n, v);
}
IPtr<ICustomParametre> TParametresBase::ParametreDomaine(const QString& n, const TypeDomaine& v)
{
  return Creer<TParametreDomaine>(n, v);
}

void TParametresBase::AjouterParametre(TTableauParametres& tableau, const IPtr<ICustomParametre>& parametre,
                                       int32_t& compte)
{
  if (compte >= int32_t(tableau.size())) tableau.resize(std::size_t(compte) + 10);
  tableau[std::size_t(compte)] = parametre;
  ++compte;
}

} // namespace kol
