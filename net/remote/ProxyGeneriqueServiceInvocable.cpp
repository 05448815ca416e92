#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include "core/object/Format.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <mutex>
#include <unordered_map>

namespace kol {

KOL_RS(ProxyGeneriqueServiceInvocable_RS_InterfaceInconnue_S, u"Aucune interface compilée ne correspond au service %s");
KOL_RS(ProxyGeneriqueServiceInvocable_RS_DescriptionDifferente_S,
       u"La description reçue du service %s ne correspond pas à l'interface compilée");
KOL_RS(ProxyGeneriqueServiceInvocable_RS_SansInvocateur_S, u"Le service %s n'a pas d'invocateur");

// ---- registry of compiled interfaces ----

namespace {
std::mutex g_verrouInterfaces;
std::unordered_map<TGUID, const TDeclarationInterface*, HachageGuid>& Interfaces()
{
  static std::unordered_map<TGUID, const TDeclarationInterface*, HachageGuid> m;
  return m;
}
} // namespace

void RecenserInterfaceDistante(const TDeclarationInterface& declaration)
{
  std::lock_guard v(g_verrouInterfaces);
  Interfaces().emplace(declaration.Guid, &declaration);
}

const TDeclarationInterface* InterfaceDistante(const TGUID& guid)
{
  std::lock_guard v(g_verrouInterfaces);
  auto it = Interfaces().find(guid);
  return it == Interfaces().end() ? nullptr : it->second;
}

IPtr<ISerialisateurParametre> SerialisateurTableauInterfaces(const QString& chemin, const TGUID& guid)
{
  auto* s = Nouveau<TSerialisateurParametreTableauDynamique>(true);
  IPtr<ISerialisateurParametre> r(s);
  s->SetOperations(OperationsTableauDynamique<IPtr<IInterface>>());
  s->Element().NomComplet = chemin + QStringLiteral(".Elements");
  s->Element().Serialisateur = IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreInterface>(guid));
  return r;
}

IPtr<ISerialisateurParametre> SerialisateurTableauOuvert(const QString& chemin, const TInfoType* element,
                                                         int32_t tailleElement, const TDeclarateurClasses& declarateur)
{
  IPtr<ISerialisateurParametre> s = CreerSerialisateurTableauOuvert(chemin, element, declarateur);
  // The elements are addressed with the serialiser's stride: it must be the compiled element's size.
  auto* t = dynamic_cast<TSerialisateurParametreTableau*>(s.get());
  if (!t || !t->Element().Serialisateur || t->Element().Serialisateur->TailleMemoire() != tailleElement)
    throw EConvertError(Format(SerialisationParametres_RS_TypeNonDecrit_S, {element ? element->NomType() : chemin}));
  return s;
}

namespace detail {
void TableauOuvertEnSortie(const char* nom)
{
  throw EConvertError(Format(SerialisationParametres_RS_TypeNonDecrit_S, {QString::fromLatin1(nom)}));
}
} // namespace detail

// ---- helpers ----

namespace {

void Bloc(IFormatter* formatter, const QString& nom, const QString& valeur)
{
  formatter->OuvrirBlocEcriture(nom);
  formatter->Write(valeur);
  formatter->FermerBlocEcriture();
}

// A count read from a stream: below 0, above the cap or above the bytes left is a read error.
bool CompteLu(IFormatter* formatter, int32_t& n, int32_t cap)
{
  if (formatter->Read(n) < 0) return false;
  bool ok = n >= 0 && n <= cap;
  if (ok)
    if (QIODevice* flux = formatter->Flux(); flux && !flux->isSequential()) ok = int64_t(n) <= flux->bytesAvailable();
  if (!ok && formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
  return ok;
}

// Same description: names, modes, serialiser classes and what they carry, down the nested descriptions.
bool MemeParametre(TInfoParametreServiceInvocable* a, TInfoParametreServiceInvocable* b);

bool MemeSerialisateur(ISerialisateurParametre* a, ISerialisateurParametre* b)
{
  if (!a || !b) return !a && !b;
  auto* sa = dynamic_cast<TSerialisateurParametre*>(a);
  auto* sb = dynamic_cast<TSerialisateurParametre*>(b);
  if (!sa || !sb || sa->ClassType() != sb->ClassType()) return false;
  if (sa->TailleValeur() != sb->TailleValeur()) return false;
  if (auto* ra = dynamic_cast<TSerialisateurParametreRecord*>(sa)) {
    auto* rb = static_cast<TSerialisateurParametreRecord*>(sb);
    if (ra->Champs().Nombre() != rb->Champs().Nombre()) return false;
    for (int32_t i = 0; i < ra->Champs().Nombre(); ++i)
      if (!MemeParametre(ra->Champs().Item(i), rb->Champs().Item(i))) return false;
    return true;
  }
  if (auto* fa = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(sa))
    if (fa->NombreElements() != static_cast<TSerialisateurParametreTableauTailleFixe*>(sb)->NombreElements())
      return false;
  if (auto* ta = dynamic_cast<TSerialisateurParametreTableau*>(sa))
    return MemeSerialisateur(ta->Element().Serialisateur.get(),
                             static_cast<TSerialisateurParametreTableau*>(sb)->Element().Serialisateur.get());
  if (auto* ia = dynamic_cast<TSerialisateurParametreInterface*>(sa))
    return ia->Guid() == static_cast<TSerialisateurParametreInterface*>(sb)->Guid();
  return true;
}

bool MemeParametre(TInfoParametreServiceInvocable* a, TInfoParametreServiceInvocable* b)
{
  return a->Nom == b->Nom && a->Mode == b->Mode && MemeSerialisateur(a->Serialisateur.get(), b->Serialisateur.get());
}

bool MemeMethode(TInfoMethodeServiceInvocable* a, TInfoMethodeServiceInvocable* b)
{
  if (a->Nom != b->Nom || a->AvecResultat != b->AvecResultat || a->NombreParametres() != b->NombreParametres())
    return false;
  for (int32_t i = 0; i < a->NombreParametres(); ++i)
    if (!MemeParametre(a->Parametre(i), b->Parametre(i))) return false;
  return true;
}

} // namespace

// ---- method descriptions ----

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable(bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), Parametres(Nouveau<TListeInfoParametresServiceInvocable>())
{}

TInfoMethodeServiceInvocable::~TInfoMethodeServiceInvocable() = default;

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  formatter->Write(Nom);
  formatter->Write(TaillePile);
  formatter->Write(AvecResultat);
  formatter->Write(Option);
  Parametres->Serialiser(formatter, format);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  formatter->Read(Nom);
  formatter->Read(TaillePile);
  formatter->Read(AvecResultat);
  formatter->Read(Option);
  Parametres->Deserialiser(formatter, format);
  TInfosParametresParNomComplet dictionnaire;
  Parametres->Enregistrer(dictionnaire);
  for (int32_t i = 0; i < Parametres->Nombre(); ++i)
    if (auto& s = Parametres->Item(i)->Serialisateur) s->ResoudreLiens(dictionnaire);
}

void TInfoMethodeServiceInvocable::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  Bloc(formatter, QStringLiteral("Classe"), ClassName());
  Bloc(formatter, QStringLiteral("Nom"), Nom);
  formatter->OuvrirBlocEcriture(QStringLiteral("Parametres"));
  Parametres->TracerInfoInvocation(formatter, format);
  formatter->FermerBlocEcriture();
}

TInfoParametreServiceInvocable* ParametreParChemin(TInfoMethodeServiceInvocable* methode, const QString& chemin)
{
  return methode ? methode->Parametres->Trouver(chemin) : nullptr;
}

bool DefinirSerialisateur(TInfoMethodeServiceInvocable* methode, const QString& chemin,
                          const IPtr<ISerialisateurParametre>& serialisateur)
{
  TInfoParametreServiceInvocable* p = ParametreParChemin(methode, chemin);
  if (!p) return false;
  p->Serialisateur = serialisateur;
  return true;
}

// ---- concentrator of a proxy ----

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* proxy,
                                                               bool liberationAutomatique, IInterface* conteneur,
                                                               int32_t numeroMax, std::vector<uint16_t> taillesPile,
                                                               const TGUID& guid, TFabriqueTalon fabrique)
    : TConcentrateurDInterface(guid, liberationAutomatique, conteneur, numeroMax, std::move(taillesPile), fabrique),
      FProxy(proxy)
{}

void TConcentrateurServiceInvocable::Appeler(int32_t numero, int32_t taille, void** valeurs)
{
  if (numero >= 0 && numero <= 2)
    TConcentrateurDInterface::Appeler(numero, taille, valeurs);
  else
    FProxy->AppelerMethode(numero, taille, valeurs);
}

// ---- generic proxy ----

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool liberationAutomatique)
    : TProxyServiceInvocable(liberationAutomatique)
{}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable()
{
  FInterfaceService = nullptr;
  FConcentrateur.reset();
}

bool TProxyGeneriqueServiceInvocable::ObtenirInterface(const TGUID& iid, void** obj)
{
  if (TProxyServiceInvocable::ObtenirInterface(iid, obj)) return true;
  // Only the interface the stub was made for: another GUID given later must not reach it.
  if (FInterfaceService && FLiaison && iid == GUIDService() && iid == FLiaison->Guid) {
    *obj = FInterfaceService;
    _AddRef();
    return true;
  }
  return false;
}

void TProxyGeneriqueServiceInvocable::SetNombreMethodes(int32_t n)
{
  if (n < 0) n = 0;
  while (int32_t(FMethodes.size()) > n) FMethodes.pop_back();
  while (int32_t(FMethodes.size()) < n) FMethodes.emplace_back(Nouveau<TInfoMethodeServiceInvocable>());
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::MethodeParNom(const QString& nom) const
{
  for (const auto& m : FMethodes)
    if (QString::compare(m->Nom, nom, Qt::CaseInsensitive) == 0) return m.get();
  return nullptr;
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::MethodeLiee(int32_t numero) const
{
  const auto& methodes = FMethodesCompilees.empty() ? FMethodes : FMethodesCompilees;
  if (numero < 3 || numero >= int32_t(methodes.size())) TConcentrateurDInterface::MethodeInvalide(numero);
  return methodes[std::size_t(numero)].get();
}

void TProxyGeneriqueServiceInvocable::ConstruireInterface()
{
  const TDeclarationInterface* declaration = FLiaison ? FLiaison : InterfaceDistante(GUIDService());
  if (!declaration)
    throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_InterfaceInconnue_S, {GuidEnTexte(GUIDService())}));
  if (!FLiaison || FDescriptionLue) {
    std::vector<Possede<TInfoMethodeServiceInvocable>> compilees = DecrireInterface(*declaration, {});
    bool meme = compilees.size() == FMethodes.size();
    for (std::size_t i = 0; meme && i < compilees.size(); ++i)
      meme = MemeMethode(FMethodes[i].get(), compilees[i].get());
    if (!meme)
      throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_DescriptionDifferente_S, {GuidEnTexte(GUIDService())}));
    FMethodesCompilees = std::move(compilees);
    FLiaison = declaration;
    FDescriptionLue = false;
  }
  // The stub is typed by its declaration: made once, it serves the proxy's whole life.
  if (FConcentrateur) return;
  std::vector<uint16_t> tailles;
  const auto& methodes = FMethodesCompilees.empty() ? FMethodes : FMethodesCompilees;
  tailles.reserve(methodes.size());
  for (const auto& m : methodes) tailles.push_back(m->TaillePile);
  FConcentrateur.reset(Nouveau<TConcentrateurServiceInvocable>(this, false, nullptr, int32_t(methodes.size()) - 1,
                                                               std::move(tailles), declaration->Guid,
                                                               declaration->CreerTalon));
  FInterfaceService = FConcentrateur->InterfaceGeneree();
  // The generated interface's counting and queries are the proxy's.
  FConcentrateur->AffecterConteneur(AsIInterface());
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TProxyServiceInvocable::Serialiser(formatter, format);
  formatter->Write(FNomService);
  formatter->Write(int32_t(FMethodes.size()));
  for (const auto& m : FMethodes) m->Serialiser(formatter, format);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TProxyServiceInvocable::Deserialiser(formatter, format);
  formatter->Read(FNomService);
  int32_t n = 0;
  if (!CompteLu(formatter, n, NombreMaximalLu)) return;
  SetNombreMethodes(n);
  // Checked against the compiled interface (the one already bound, when the proxy is read again in place).
  FDescriptionLue = true;
  for (auto& m : FMethodes) m->Deserialiser(formatter, format);
  ConstruireInterface();
}

void TProxyGeneriqueServiceInvocable::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TProxyServiceInvocable::TracerInfoInvocation(formatter, format);
  Bloc(formatter, QStringLiteral("NomService"), FNomService);
  formatter->OuvrirBlocEcriture(QStringLiteral("Methodes"));
  for (std::size_t i = 3; i < FMethodes.size(); ++i) {
    formatter->OuvrirBlocEcriture(QStringLiteral("Methode"));
    FMethodes[i]->TracerInfoInvocation(formatter, format);
    formatter->FermerBlocEcriture();
  }
  formatter->FermerBlocEcriture();
}

namespace {
// The containers of one call, released in reverse order on every way out.
struct TConteneursAppel {
  TConteneursAppel(TInfoMethodeServiceInvocable* m, bool liberer) : methode(m), libererValeurs(liberer)
  {
    conteneurs.reserve(std::size_t(m->NombreParametres()));
    for (int32_t i = 0; i < m->NombreParametres(); ++i) conteneurs.push_back(gestionnaire.GetOrCreate(m->Parametre(i)));
  }
  ~TConteneursAppel()
  {
    for (int32_t i = int32_t(conteneurs.size()) - 1; i >= 0; --i)
      methode->Parametre(i)->Serialisateur->LibererConteneur(conteneurs[std::size_t(i)], libererValeurs);
  }
  TInfoMethodeServiceInvocable* methode;
  bool libererValeurs;
  TGestionnaireConteneurs gestionnaire;
  std::vector<TConteneurParametre*> conteneurs;
};
} // namespace

void TProxyGeneriqueServiceInvocable::AppelerMethode(int32_t numero, int32_t taille, void** valeurs)
{
  TInfoMethodeServiceInvocable* m = MethodeLiee(numero);
  IPtr<IInvocateurService> invocateur;
  GetInvocateur(invocateur);
  if (!invocateur) throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_SansInvocateur_S, {FNomService}));
  IPtr<IInterface> contexte;
  invocateur->GetContexte(contexte);
  TConteneursAppel appel(m, false);
  const int32_t n = m->NombreParametres();
  auto envoi = FormatterMemoire({}, contexte.get());
  for (int32_t i = 0; i < n; ++i) {
    TInfoParametreServiceInvocable* d = m->Parametre(i);
    if (!(d->Mode & ModeEntree)) continue;
    TConteneurParametre* c = appel.conteneurs[std::size_t(i)];
    d->Serialisateur->PreparerEnvoi(valeurs, taille, c);
    d->Serialisateur->CopierValeur(valeurs[i], c->FAdresseValeur, false);
    d->Serialisateur->EcrireValeur(c, envoi.get(), false);
  }
  QByteArray resultat;
  // The options are the description's as the peer gave them (they address nothing).
  invocateur->Invoquer(GUIDService(), numero, OctetsMemoire(*envoi), uint32_t(FMethodes[std::size_t(numero)]->Option),
                       resultat);
  auto reception = FormatterMemoire(resultat, contexte.get());
  for (int32_t i = n - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* d = m->Parametre(i);
    if (!(d->Mode & ModeSortie)) continue;
    TConteneurParametre* c = appel.conteneurs[std::size_t(i)];
    d->Serialisateur->LireValeur(c, reception.get(), d->Mode == 3);
    d->Serialisateur->CopierValeur(c->FAdresseValeur, valeurs[i], false);
    d->Serialisateur->TerminerReception(valeurs, taille, c);
  }
}

void TProxyGeneriqueServiceInvocable::Invoquer(int32_t methode, IInterface* contexte, QByteArray& resultat,
                                               const QByteArray& parametres)
{
  TInfoMethodeServiceInvocable* m = MethodeLiee(methode);
  IPtr<IInterface> implementation;
  GetImplementation(implementation);
  // The dispatcher reads the implementation as the compiled interface: the GUIDs must agree.
  void* interface = nullptr;
  if (!implementation || !FLiaison || GUIDService() != FLiaison->Guid ||
      implementation->QueryInterface(FLiaison->Guid, &interface) != S_OK_ || !interface)
    throw EInvalidCast(ProxyServiceInvocable_RS_InterfaceNonSupportee);
  // QueryInterface counted the answer on the implementation, which `implementation` keeps alive.
  implementation->_Release();
  TConteneursAppel appel(m, true);
  const int32_t n = m->NombreParametres();
  std::vector<void*> valeurs(std::size_t(std::max(n, 1)), nullptr);
  auto lecture = FormatterMemoire(parametres, contexte);
  for (int32_t i = 0; i < n; ++i) {
    TInfoParametreServiceInvocable* d = m->Parametre(i);
    TConteneurParametre* c = appel.conteneurs[std::size_t(i)];
    if (d->Mode & ModeEntree) d->Serialisateur->LireValeur(c, lecture.get(), false);
    valeurs[std::size_t(i)] = c->FAdresseValeur;
  }
  FLiaison->Distribuer(interface, methode, valeurs.data());
  auto ecriture = FormatterMemoire({}, contexte);
  for (int32_t i = n - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* d = m->Parametre(i);
    if (d->Mode & ModeSortie)
      d->Serialisateur->EcrireValeur(appel.conteneurs[std::size_t(i)], ecriture.get(), d->Mode == 3);
  }
  resultat = OctetsMemoire(*ecriture);
}

// ---- description of a compiled interface ----

namespace {

// Result types the original returns through memory rather than in the result register.
bool ResultatEnRegistre(const TInfoType* type, ISerialisateurParametre* s)
{
  using TK = TGenreType;
  if (!type) return true;
  switch (type->Genre) {
  case TK::tkRecord:
  case TK::tkSet: return s && s->TailleValeur() <= 4;
  case TK::tkInterface:
  case TK::tkUString:
  case TK::tkWString:
  case TK::tkLString:
  case TK::tkString:
  case TK::tkVariant:
  case TK::tkDynArray: return false;
  default: return true;
  }
}

bool EstTableau(const TInfoType* type)
{
  return type && (type->Genre == TGenreType::tkArray || type->Genre == TGenreType::tkDynArray);
}

// Declares one parameter at the next position; s is the stack size so far and becomes the new one.
void DeclarerParametre(TInfoMethodeServiceInvocable& methode, const TDeclarationParametre& declaration,
                       const QString& nom, bool enRegistre, int32_t& s, const TDeclarateurClasses& declarateur)
{
  Possede<TInfoParametreServiceInvocable> d(Nouveau<TInfoParametreServiceInvocable>());
  d->Nom = nom;
  d->NomComplet = nom;
  d->Serialisateur = declaration.Serialisateur(nom, declarateur);
  const TInfoType* type = declaration.Type ? declaration.Type() : nullptr;
  if (!d->Serialisateur)
    throw EConvertError(Format(SerialisationParametres_RS_TypeNonDecrit_S, {type ? type->NomType() : nom}));
  using G = TGenreDeclarationParametre;
  if (enRegistre) {
    d->Mode = 2;
  } else {
    switch (declaration.Genre) {
    case G::Valeur: d->Mode = 1; break;
    case G::Adresse: d->Mode = 3; break;
    case G::Var: d->Mode = 7; break;
    case G::Out: d->Mode = 6; break;
    case G::Constante: {
      const bool flottant = type && type->Genre == TGenreType::tkFloat;
      d->Mode = (!EstTableau(type) && !flottant && d->TailleValeur() > 4) ? 5 : 1;
      break;
    }
    }
  }
  if (enRegistre) {
    d->Offset = 0;
  } else {
    d->Offset = s + 8;
    s += (d->Mode & ModeAdresse) ? 4 : d->TailleEmpilee();
  }
  methode.Parametres->Ajouter(std::move(d));
}

Possede<TInfoMethodeServiceInvocable> MethodeIInterface(const char* nom, uint16_t taillePile)
{
  Possede<TInfoMethodeServiceInvocable> m(Nouveau<TInfoMethodeServiceInvocable>());
  m->Nom = QString::fromLatin1(nom);
  m->TaillePile = taillePile;
  return m;
}

} // namespace

std::vector<Possede<TInfoMethodeServiceInvocable>>
TProxyGeneriqueServiceInvocable::DecrireInterface(const TDeclarationInterface& declaration,
                                                  const TDeclarateurClasses& declarateur)
{
  std::vector<Possede<TInfoMethodeServiceInvocable>> methodes;
  methodes.reserve(declaration.Methodes.size() + 3);
  methodes.push_back(MethodeIInterface("QueryInterface", 12));
  methodes.push_back(MethodeIInterface("_AddRef", 4));
  methodes.push_back(MethodeIInterface("_Release", 4));
  for (const TDeclarationMethode& dm : declaration.Methodes) {
    Possede<TInfoMethodeServiceInvocable> m(Nouveau<TInfoMethodeServiceInvocable>());
    m->Nom = QString::fromLatin1(dm.Nom);
    int32_t s = 0;
    const bool safecall = dm.Convention == TConventionAppel::Safecall;
    if (safecall) {
      m->AvecResultat = true;
      Possede<TInfoParametreServiceInvocable> h(Nouveau<TInfoParametreServiceInvocable>());
      h->Nom = h->NomComplet = QStringLiteral("HResult");
      h->Mode = 2;
      h->Offset = 0;
      h->Serialisateur = IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(4));
      m->Parametres->Ajouter(std::move(h));
    } else if (dm.AvecResultat) {
      IPtr<ISerialisateurParametre> essai = dm.Resultat.Serialisateur(QStringLiteral("Result"), {});
      const bool enRegistre = ResultatEnRegistre(dm.Resultat.Type ? dm.Resultat.Type() : nullptr, essai.get());
      m->AvecResultat = enRegistre;
      DeclarerParametre(*m, dm.Resultat, QStringLiteral("Result"), enRegistre, s, declarateur);
    }
    m->OffsetInterface = s + 8;
    s += 4;
    for (const TDeclarationParametre& p : dm.Parametres)
      DeclarerParametre(*m, p, QString::fromLatin1(p.Nom), false, s, declarateur);
    if (safecall && dm.AvecResultat)
      DeclarerParametre(*m, dm.Resultat, QStringLiteral("Result"), false, s, declarateur);
    m->TaillePile = uint16_t(s);
    methodes.push_back(std::move(m));
  }
  return methodes;
}

// ---- classes met by the serialisers ----

void TInfosADeclarer::Ajouter(TClasse classe)
{
  if (classe && std::find(FClasses.begin(), FClasses.end(), classe) == FClasses.end()) FClasses.push_back(classe);
}

// ---- automatic proxy ----

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(const TDeclarationInterface& declaration)
    : TProxyGeneriqueServiceInvocable(true)
{
  SetNomService(QString::fromLatin1(declaration.Nom));
  SetGUIDService(declaration.Guid);
  TInfosADeclarer classes;
  FMethodes = DecrireInterface(declaration, [&](TClasse c) { classes.Ajouter(c); });
  Lier(&declaration);
  ConstruireInterface();
  // Classes met inside records are declared by their own units; make sure each has its meta-information.
  TVerrouMetaInfo verrou;
  for (TClasse c : classes.Classes())
    if (c->HeriteDe(TObjetSerialisable::Classe())) TSingletonMetaInfo::GetMetaInfoClasse(c);
}

void InitialiserProxyGeneriqueServiceInvocable()
{
  TVerrouMetaInfo verrou;
  TProxyGeneriqueServiceInvocable::DeclarerMetaInfoClasse();
  TProxyAutoServiceInvocable::DeclarerMetaInfoClasse();
}

} // namespace kol
