#include "net/platform/Tableaux.h"
#include "core/serial/FSComplet.h"
#include "net/format/BinaryFormatter.h"
#include <QIODevice>

namespace kol {

KOL_RS(Tableaux_RS_ParametreIncompatible_S, u"Le paramètre %s ne convient pas au type des éléments du tableau");

template class TAssociationBase<QString, uint32_t>;
template class TAssociationBase<QString, TObject*>;

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements()
{
  if (!FTypeElements || !FMetaInfoArray) return;
  try {
    if (auto avec = Supports<IAvecClasseArray>(FTypeElements))
      if (avec->GetMetaInfoClasseArray() == FMetaInfoArray) avec->SetMetaInfoClasseArray(nullptr);
  } catch (...) {}
}

TCustomArray::TCustomArray(int32_t capacite, int32_t increment)
    : TObjetSerialisable(false), FCapacite(capacite > 0 ? capacite : 0), FIncrementTaille(increment > 0 ? increment : 1)
{}

TCustomArray::~TCustomArray() = default;

void TCustomArray::LierTypeElements(IMetaInfoClasse* metaInfoArray, const IPtr<IMetaInfo>& typeElements)
{
  if (!typeElements) return;
  metaInfoArray->AjouterExtension(
      IAvecMetaInfoTypeElements::IID,
      Nouveau<TAvecMetaInfoTypeElements>(typeElements.get(), metaInfoArray)->AsIInterface());
  if (auto avec = Supports<IAvecClasseArray>(typeElements))
    avec->SetMetaInfoClasseArray(metaInfoArray);
  else
    typeElements->AjouterExtension(IAvecClasseArray::IID, Nouveau<TAvecClasseArray>(metaInfoArray)->AsIInterface());
}

void TCustomArray::LeverParametreIncompatible(TCustomParametre* p)
{
  throw EInvalidCast(Format(Tableaux_RS_ParametreIncompatible_S, {p ? p->ClassName() : QStringLiteral("nil")}));
}

void TCustomArray::SetTaille(int32_t capacite)
{
  if (capacite >= NombreElements()) FCapacite = capacite;
}

void TCustomArray::PreparerInsertion()
{
  if (NombreElements() >= FCapacite) FCapacite += FIncrementTaille;
}

void TCustomArray::SetParamComparaison(TObject* param)
{
  if (param == FParamComparaison) return;
  FParamComparaison = param;
  if (FParamLu && FParamLu.get() != param) FParamLu.reset();
  FTrie = false;
}

void TCustomArray::SetModeComparaison(int32_t mode)
{
  if (mode == FModeComparaison) return;
  if (FToujoursTrie)
    Trier(mode, FParamComparaison);
  else {
    FModeComparaison = mode;
    FTrie = false;
  }
}

void TCustomArray::SetToujoursTrie(bool toujours)
{
  if (toujours == FToujoursTrie) return;
  if (toujours)
    Trier(FModeComparaison, FParamComparaison);
  else
    FDoublonsAutorises = true;
  FToujoursTrie = toujours;
}

void TCustomArray::SetAvecDoublons(bool avec)
{
  if (avec == FDoublonsAutorises) return;
  if (avec) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison);
}

void TCustomArray::Trier(int32_t mode, TObject* param)
{
  if (FTrie && mode == FModeComparaison && param == FParamComparaison) return;
  FModeComparaison = mode;
  if (param != FParamComparaison) SetParamComparaison(param);
  TrierPlage(0, NombreElements() - 1);
  FTrie = true;
}

void TCustomArray::TrierPlage(int32_t bas, int32_t haut)
{
  // The larger side is taken by the loop, so the recursion stays shallow whatever the data.
  while (bas < haut) {
    Echanger(bas, bas + (haut - bas) / 2);
    int32_t dernier = bas;
    for (int32_t i = bas + 1; i <= haut; ++i) {
      const auto c = ComparerElements(i, bas, FParamComparaison, FModeComparaison);
      if (c == -1)
        Echanger(i, ++dernier);
      else if (c == 0)
        FDoublonsAutorises = true;
      else if (c != 1)
        return;
    }
    Echanger(bas, dernier);
    if (dernier - bas < haut - dernier) {
      TrierPlage(bas, dernier - 1);
      bas = dernier + 1;
    } else {
      TrierPlage(dernier + 1, haut);
      haut = dernier - 1;
    }
  }
}

bool TCustomArray::ContientDoublons(int32_t mode, TObject* param)
{
  const bool trie = FTrie && mode == FModeComparaison && param == FParamComparaison;
  if (trie && !FDoublonsAutorises) return false;
  const int32_t n = NombreElements();
  for (int32_t i = 0; i < n; ++i) {
    const int32_t fin = trie ? std::min(i + 2, n) : n;
    for (int32_t j = i + 1; j < fin; ++j)
      if (ComparerElements(i, j, param, mode) == 0) return true;
  }
  return false;
}

void TCustomArray::LibererElements()
{
  SetNombreElements(0);
}

void TCustomArray::Copier(TCustomArray* autre)
{
  if (!autre || autre == this) return;
  LibererElements();
  FCapacite = autre->FCapacite;
  FIncrementTaille = autre->FIncrementTaille;
  FLibererElements = autre->FLibererElements;
  FTrie = autre->FTrie;
  FModeComparaison = autre->FModeComparaison;
  FParamComparaison = autre->FParamComparaison;
  FParamLu.reset();
  FToujoursTrie = autre->FToujoursTrie;
  FDoublonsAutorises = autre->FDoublonsAutorises;
  FAvecTexte = autre->FAvecTexte;
}

TCustomArray* TCustomArray::Cloner()
{
  TClasse c = ClassType();
  if (!c->Creer) return nullptr;
  auto* r = static_cast<TCustomArray*>(c->Creer(false));
  r->ApresConstruction();
  r->Copier(this);
  return r;
}

void TCustomArray::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Serialiser(formatter, format);
  formatter->Write(int32_t(FCapacite));
  formatter->Write(int32_t(FIncrementTaille));
  formatter->Write(FLibererElements);
  formatter->Write(FTrie);
  formatter->Write(int32_t(FModeComparaison));
  formatter->EcrireObjet(FParamComparaison, TFSComplet::Classe());
  formatter->Write(FToujoursTrie);
  formatter->Write(FDoublonsAutorises);
  formatter->Write(FAvecTexte);
  const int32_t n = NombreElements();
  formatter->Write(n);
  for (int32_t i = 0; i < n; ++i) EcrireElement(i, formatter, format);
}

namespace {
// A count from a stream: negative, beyond the cap or beyond the bytes left (every element takes one at least) is a
// read error.
bool NombreAcceptable(IFormatter* formatter, int32_t n, int32_t cap)
{
  if (n < 0 || n > cap) return false;
  if (QIODevice* flux = formatter->Flux(); flux && !flux->isSequential()) return n <= flux->bytesAvailable();
  return true;
}
bool Echec(IFormatter* formatter)
{
  if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
  return false;
}
} // namespace

void TCustomArray::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  LibererElements();
  TObjetSerialisable::Deserialiser(formatter, format);
  int32_t capacite = 0, increment = 0, mode = 0, n = 0;
  bool liberer = false, trie = false, toujours = false, doublons = true, texte = true;
  if (formatter->Read(capacite) < 0 || formatter->Read(increment) < 0 || formatter->Read(liberer) < 0 ||
      formatter->Read(trie) < 0 || formatter->Read(mode) < 0)
    return void(Echec(formatter));
  if (capacite < 0 || increment <= 0) return void(Echec(formatter));
  Possede<TObject> param(formatter->LireObjet(TFSComplet::Classe(), TObject::Classe()));
  if (formatter->Read(toujours) < 0 || formatter->Read(doublons) < 0 || formatter->Read(texte) < 0 ||
      formatter->Read(n) < 0)
    return void(Echec(formatter));
  if (!NombreAcceptable(formatter, n, NombreMaximalLu)) return void(Echec(formatter));
  // The capacity is a number until elements need it, so a large one read costs nothing.
  FCapacite = capacite;
  FIncrementTaille = increment;
  FLibererElements = liberer;
  FModeComparaison = mode;
  FParamLu = std::move(param);
  FParamComparaison = FParamLu.get();
  FToujoursTrie = toujours;
  FDoublonsAutorises = doublons;
  FAvecTexte = texte;
  SetNombreElements(n);
  for (int32_t i = 0; i < n; ++i) LireElement(i, formatter, format);
  FTrie = trie;
}

QString TCustomArray::TexteAttributs(TCustomTraceur* traceur)
{
  if (!FAvecTexte) return {};
  traceur = traceur ? traceur : TTraceurParDefaut::Traceur();
  auto entier = [](int64_t v) { return QString::number(v); };
  QString r;
  r += traceur->TracerAttribut(QStringLiteral("NombreElements"), entier(NombreElements()));
  r += traceur->TracerAttribut(QStringLiteral("Taille"), entier(FCapacite));
  r += traceur->TracerAttribut(QStringLiteral("IncrementTaille"), entier(FIncrementTaille));
  r += traceur->TracerAttribut(QStringLiteral("LibererElements"), entier(FLibererElements));
  r += traceur->TracerAttribut(QStringLiteral("Trie"), entier(FTrie));
  r += traceur->TracerAttribut(QStringLiteral("ModeComparaison"), entier(FModeComparaison));
  r += traceur->TracerAttribut(QStringLiteral("ToujoursTrie"), entier(FToujoursTrie));
  r += traceur->TracerAttribut(QStringLiteral("DoublonsAutorises"), entier(FDoublonsAutorises));
  const QString pc = QStringLiteral("ParamComparaison");
  r += traceur->TracerDebutParagraphe(pc, QString());
  if (auto* i = dynamic_cast<IInterface*>(FParamComparaison))
    if (auto t = Supports<ITracable>(i)) r += t->Tracer(false, traceur);
  r += traceur->TracerFinParagraphe(pc);
  return r;
}

QString TCustomArray::TexteElements(bool complet, TCustomTraceur* traceur)
{
  if (!FAvecTexte) return {};
  traceur = traceur ? traceur : TTraceurParDefaut::Traceur();
  const QString elements = QStringLiteral("Elements"), element = QStringLiteral("Element");
  QString r = traceur->TracerDebutParagraphe(elements, QString());
  for (int32_t i = 0; i < NombreElements(); ++i) {
    r += traceur->TracerDebutParagraphe(element, QString::number(i));
    r += TexteElement(i, complet, traceur);
    r += traceur->TracerFinParagraphe(element);
  }
  r += traceur->TracerFinParagraphe(elements);
  return r;
}

QString TCustomArray::Texte(bool complet, TCustomTraceur* traceur)
{
  if (!FAvecTexte) return {};
  traceur = traceur ? traceur : TTraceurParDefaut::Traceur();
  const QString tableau = QStringLiteral("Tableau");
  QString r = traceur->TracerDebutParagraphe(tableau, ClassName());
  r += TexteAttributs(traceur);
  r += TexteElements(complet, traceur);
  r += traceur->TracerFinParagraphe(tableau);
  return r;
}

void InitialiserTableaux()
{
  TArrayOfString::DeclarerMetaInfoClasse();
  TArrayOfCardinal::DeclarerMetaInfoClasse();
  TArrayOfInteger::DeclarerMetaInfoClasse();
  TArrayOfBooleen::DeclarerMetaInfoClasse();
  TArrayOfInt64::DeclarerMetaInfoClasse();
  TArrayOfReal::DeclarerMetaInfoClasse();
  TArrayOfSingle::DeclarerMetaInfoClasse();
  TArrayOfDateTime::DeclarerMetaInfoClasse();
  TArrayOfDuree::DeclarerMetaInfoClasse();
  TArrayOfInterface::DeclarerMetaInfoClasse();
  TArrayOfObject::DeclarerMetaInfoClasse();
  TArrayOfDomaine::DeclarerMetaInfoClasse();
}

} // namespace kol
