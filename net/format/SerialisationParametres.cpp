#include "net/format/SerialisationParametres.h"
#include "core/object/Extensions.h"
#include "core/serial/InfosChamps.h"
#include "core/object/Format.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/DispositionRecord.h"
#include <QIODevice>
#include <cstring>
#include <typeinfo>
#include <mutex>

namespace kol {

KOL_RS(SerialisationParametres_RS_TypeNonDecrit_S, u"Le type %s ne peut pas être décrit pour la sérialisation");
KOL_RS(SerialisationParametres_RS_DescriptionSansMemoire_S,
       u"La description %s ne correspond à aucun type compilé : elle ne porte pas de valeur");

namespace {

// A count read from a stream: negative, beyond the cap or beyond the bytes left is a read error. The sizes that a
// description carries announce no bytes of the stream: only their range is checked.
bool CompteLu(IFormatter* formatter, int32_t& n, int32_t minimum, int32_t cap, bool annonceDesOctets = true)
{
  if (formatter->Read(n) < 0) return false;
  bool ok = n >= minimum && n <= cap;
  if (ok && annonceDesOctets)
    if (QIODevice* flux = formatter->Flux(); flux && !flux->isSequential()) ok = int64_t(n) <= flux->bytesAvailable();
  if (!ok && formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
  return ok;
}

void Bloc(IFormatter* formatter, const QString& nom, const QString& valeur)
{
  formatter->OuvrirBlocEcriture(nom);
  formatter->Write(valeur);
  formatter->FermerBlocEcriture();
}

template <class F>
void BlocAvec(IFormatter* formatter, const QString& nom, F&& contenu)
{
  formatter->OuvrirBlocEcriture(nom);
  contenu();
  formatter->FermerBlocEcriture();
}

void TracerObjet(IInterface* objet, IFormatter* formatter)
{
  if (auto t = Supports<IFSTraceInfoInvocation>(objet))
    t->TracerInfoInvocation(formatter, TFSTraceInfoInvocation::Classe());
}

std::mutex g_verrouTableaux;
std::unordered_map<const TInfoType*, const TOperationsTableauDynamique*>& TableauxDeclares()
{
  static std::unordered_map<const TInfoType*, const TOperationsTableauDynamique*> m;
  return m;
}

} // namespace

void EnregistrerTableauDynamique(const TInfoType* type, const TOperationsTableauDynamique* ops)
{
  std::lock_guard v(g_verrouTableaux);
  TableauxDeclares()[type] = ops;
}

void TSerialisateurParametre::LireChamp(TConteneurParametre* conteneur, IFormatter* formatter, void* adresse)
{
  LireValeur(conteneur, formatter, false);
  CopierValeur(conteneur->FAdresseValeur, adresse, false);
  // What was read now belongs to the record: the field container must not free it a second time.
  LibererValeur(conteneur->FAdresseValeur, false);
}

// ---- dictionary, containers, manager ----

void TInfosParametresParNomComplet::EnregistrerParametre(TInfoParametreServiceInvocable* parametre)
{
  if (FParNom.contains(parametre->NomComplet))
    throw EListError(ChargerChaineRessource(Extensions_RS_DoublonsNonAutorises));
  FParNom.insert(parametre->NomComplet, parametre);
}

namespace {
std::unique_ptr<std::max_align_t[]> Allouer(int32_t octets)
{
  const std::size_t n = (std::size_t(std::max(octets, 1)) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  return std::unique_ptr<std::max_align_t[]>(new std::max_align_t[n]);
}
} // namespace

TConteneurParametre::TConteneurParametre(const QString& nom, const IPtr<ISerialisateurParametre>& serialisateur)
    : FNom(nom), FSerialisateur(serialisateur)
{
  const int32_t taille = serialisateur ? serialisateur->TailleMemoire() : 0;
  FValeur = Allouer(taille);
  FAdresseValeur = FValeur.get();
  std::memset(FAdresseValeur, 0, std::size_t(std::max(taille, 1)));
  if (serialisateur && taille > 0) serialisateur->InitialiserValeur(FAdresseValeur);
}

TConteneurParametre::~TConteneurParametre()
{
  LibererStockage();
  if (FSerialisateur && FSerialisateur->TailleMemoire() > 0) FSerialisateur->DetruireValeur(FAdresseValeur);
}

void TConteneurParametre::LibererStockage()
{
  if (FStockage && FSerialisateurStockage) {
    const int32_t pas = FSerialisateurStockage->TailleMemoire();
    for (int32_t i = 0; i < FNombreStockes; ++i)
      FSerialisateurStockage->DetruireValeur(reinterpret_cast<char*>(FStockage.get()) + std::ptrdiff_t(i) * pas);
  }
  FStockage.reset();
  FNombreStockes = 0;
}

void TConteneurParametre::AllouerStockage(int32_t nombre, const IPtr<ISerialisateurParametre>& element)
{
  LibererStockage();
  FSerialisateurStockage = element;
  const int32_t pas = element->TailleMemoire();
  FStockage = Allouer(nombre * pas);
  std::memset(FStockage.get(), 0, std::size_t(std::max(nombre * pas, 1)));
  for (int32_t i = 0; i < nombre; ++i)
    element->InitialiserValeur(reinterpret_cast<char*>(FStockage.get()) + std::ptrdiff_t(i) * pas);
  FNombreStockes = nombre;
}

TGestionnaireConteneurs::~TGestionnaireConteneurs()
{
  // Nested containers were made after their owner: freed first.
  while (!FConteneurs.empty()) FConteneurs.pop_back();
}

TConteneurParametre* TGestionnaireConteneurs::GetOrCreate(TInfoParametreServiceInvocable* info)
{
  auto it = FParDescription.find(info);
  if (it != FParDescription.end()) return it->second;
  TConteneurParametre* c = info->Serialisateur->CreerConteneur(this, info->Nom);
  FParDescription[info] = c;
  return c;
}

void TGestionnaireConteneurs::Enregistrer(TConteneurParametre* conteneur)
{
  FConteneurs.emplace_back(conteneur);
}

// ---- descriptions ----

void* TInfoParametreServiceInvocable::AdresseValeur(void* pile) const
{
  char* p = static_cast<char*>(pile) + OffsetMemoire;
  if (Mode & ModeAdresse) return *reinterpret_cast<void**>(p);
  return p;
}

void TInfoParametreServiceInvocable::StockerAdresse(void* pile, void* adresse) const
{
  *reinterpret_cast<void**>(static_cast<char*>(pile) + OffsetMemoire) = adresse;
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(Nom);
  formatter->Write(NomComplet);
  formatter->Write(int32_t(Offset));
  formatter->Write(uint8_t(Mode));
  formatter->EcrireObjet(Serialisateur.identite(), TFSComplet::Classe());
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Read(Nom);
  formatter->Read(NomComplet);
  formatter->Read(Offset);
  formatter->Read(Mode);
  IPtr<IInterface> s;
  formatter->LireObjet(TFSComplet::Classe(), s, TSerialisateurParametre::Classe());
  Serialisateur = Supports<ISerialisateurParametre>(s);
}

void TInfoParametreServiceInvocable::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  Bloc(formatter, QStringLiteral("Classe"), ClassName());
  Bloc(formatter, QStringLiteral("Nom"), Nom);
  if (Mode != 1 && Mode != 3)
    Bloc(formatter, QStringLiteral("Mode"),
         !(Mode & ModeEntree)  ? QStringLiteral("OUT")
         : (Mode & ModeSortie) ? QStringLiteral("VAR")
                               : QStringLiteral("CONST"));
  BlocAvec(formatter, QStringLiteral("Serialisateur"), [&] { TracerObjet(Serialisateur.identite(), formatter); });
}

bool TInfoParametreServiceInvocable::Correspond(TInfoParametreServiceInvocable* autre)
{
  if (!autre) return false;
  auto forme = [](TInfoParametreServiceInvocable* i) {
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
    i->Serialiser(f.get(), TFSComplet::Classe());
    return static_cast<QBuffer*>(f->Flux())->data();
  };
  return forme(this) == forme(autre);
}

void TListeInfoParametresServiceInvocable::SetNombre(int32_t n)
{
  if (n < 0) n = 0;
  while (int32_t(FInfos.size()) > n) FInfos.pop_back();
  while (int32_t(FInfos.size()) < n) FInfos.emplace_back(Nouveau<TInfoParametreServiceInvocable>());
}

TInfoParametreServiceInvocable*
TListeInfoParametresServiceInvocable::Ajouter(Possede<TInfoParametreServiceInvocable> info)
{
  FInfos.push_back(std::move(info));
  return FInfos.back().get();
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::Trouver(const QString& chemin) const
{
  const qsizetype point = chemin.indexOf(QLatin1Char('.'));
  const QString premier = point < 0 ? chemin : chemin.left(point);
  for (const auto& i : FInfos) {
    if (QString::compare(i->Nom, premier, Qt::CaseInsensitive) != 0) continue;
    if (point < 0) return i.get();
    return i->Serialisateur ? i->Serialisateur->TrouverSousParametre(chemin.mid(point + 1)) : nullptr;
  }
  return nullptr;
}

void TListeInfoParametresServiceInvocable::Enregistrer(TInfosParametresParNomComplet& dictionnaire) const
{
  for (const auto& i : FInfos) {
    dictionnaire.EnregistrerParametre(i.get());
    if (i->Serialisateur) i->Serialisateur->EnregistrerSousParametres(dictionnaire);
  }
}

void TListeInfoParametresServiceInvocable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  formatter->Write(int32_t(FInfos.size()));
  for (const auto& i : FInfos) i->Serialiser(formatter, format);
}

void TListeInfoParametresServiceInvocable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  FInfos.clear();
  int32_t n = 0;
  if (!CompteLu(formatter, n, 0, NombreMaximalLu)) return;
  SetNombre(n);
  for (auto& i : FInfos) i->Deserialiser(formatter, format);
}

void TListeInfoParametresServiceInvocable::TracerInfoInvocation(IFormatter* formatter,
                                                                TypeClasseFormatSerialisation format)
{
  for (const auto& i : FInfos)
    BlocAvec(formatter, QStringLiteral("Parametre"), [&] { i->TracerInfoInvocation(formatter, format); });
}

// ---- serialisers ----

TConteneurParametre* TSerialisateurParametre::CreerConteneur(TGestionnaireConteneurs* gestionnaire, const QString& nom)
{
  VerifierMemoire();
  TConteneurParametre* c = NouveauConteneur(nom);
  gestionnaire->Enregistrer(c);
  return c;
}

TConteneurParametre* TSerialisateurParametre::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreRaw(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreString::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreString(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreWideString::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreWideString(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreInterface::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreInterface(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreObject::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreObjet(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreRecord::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreRecord(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreTableauDynamique(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreTableauOuvert(nom, IPtr<ISerialisateurParametre>(this));
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::NouveauConteneur(const QString& nom)
{
  return new TConteneurParametreTableauTailleFixe(nom, IPtr<ISerialisateurParametre>(this));
}

void TSerialisateurParametre::LibererConteneur(TConteneurParametre* conteneur, bool liberer)
{
  LibererValeur(conteneur->FAdresseValeur, liberer);
}

void TSerialisateurParametre::VerifierMemoire()
{
  if (TailleMemoire() <= 0)
    throw EConvertError(Format(SerialisationParametres_RS_DescriptionSansMemoire_S, {ClassName()}));
}

void TSerialisateurParametre::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  Bloc(formatter, QStringLiteral("Classe"), ClassName());
}

// raw

TSerialisateurParametreRaw::TSerialisateurParametreRaw(int32_t taille, int32_t tailleMemoire,
                                                       const TInfoType* enumeration)
    : TSerialisateurParametre(true), FTaille(taille), FTailleMemoire(tailleMemoire < 0 ? taille : tailleMemoire)
{
  if (enumeration && enumeration->Genre == TGenreType::tkEnumeration &&
      (enumeration->Taille == 1 || enumeration->Taille == 2 || enumeration->Taille == 4) &&
      int32_t(enumeration->Taille) == FTaille && FTaille == FTailleMemoire)
    FEnumeration = enumeration;
}

void TSerialisateurParametreRaw::CopierValeur(const void* source, void* destination, bool)
{
  if (source != destination) std::memmove(destination, source, std::size_t(FTailleMemoire));
}

void TSerialisateurParametreRaw::LibererValeur(void* adresse, bool)
{
  std::memset(adresse, 0, std::size_t(FTailleMemoire));
}

void TSerialisateurParametreRaw::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  if (FTaille <= FTailleMemoire) {
    formatter->Write(static_cast<const void*>(conteneur->FAdresseValeur), FTaille);
    return;
  }
  QByteArray octets(FTaille, '\0');
  std::memcpy(octets.data(), conteneur->FAdresseValeur, std::size_t(FTailleMemoire));
  formatter->Write(static_cast<const void*>(octets.constData()), FTaille);
}

bool TSerialisateurParametreRaw::LireOctets(IFormatter* formatter, char* octets)
{
  if (formatter->Read(static_cast<void*>(octets), FTaille) < 0) return false;
  if (FEnumeration) {
    // Bytes from a peer or a file: a Boolean other than 0 or 1, or an ordinal no enumerated value has, never
    // reaches memory.
    uint32_t ordinal = 0;
    std::memcpy(&ordinal, octets, std::size_t(FTaille)); // little-endian, as stored
    if (FEnumeration == TraitsInfoType<bool>::Info())
      octets[0] = ordinal != 0 ? 1 : 0;
    else if (ordinal < uint32_t(FEnumeration->Min) || ordinal > uint32_t(FEnumeration->Max))
      throw TCustomFormatter::ErreurLecture();
  }
  return true;
}

void TSerialisateurParametreRaw::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  // Read aside so that a short read leaves the value untouched; small records need no allocation.
  char pile[512];
  QByteArray tas;
  char* octets = pile;
  if (FTaille > int32_t(sizeof pile)) {
    tas = QByteArray(FTaille, '\0');
    octets = tas.data();
  }
  if (!LireOctets(formatter, octets)) return;
  std::memcpy(conteneur->FAdresseValeur, octets, std::size_t(std::min(FTaille, FTailleMemoire)));
}

void TSerialisateurParametreRaw::LireChamp(TConteneurParametre* conteneur, IFormatter* formatter, void* adresse)
{
  // Straight to the record when the read succeeds: what the container would have held and handed on.
  char pile[64];
  if (FTaille <= int32_t(sizeof pile) && FTailleMemoire > 0) {
    if (LireOctets(formatter, pile)) {
      const auto n = std::size_t(std::min(FTaille, FTailleMemoire));
      std::memcpy(adresse, pile, n);
      if (FTailleMemoire > FTaille) std::memset(static_cast<char*>(adresse) + n, 0, std::size_t(FTailleMemoire) - n);
      return;
    }
  } else {
    LireValeur(conteneur, formatter, false);
  }
  CopierValeur(conteneur->FAdresseValeur, adresse, false);
  LibererValeur(conteneur->FAdresseValeur, false);
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(int32_t(FTaille));
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  // Described only: a raw serialiser read from a peer holds no value here.
  if (!CompteLu(formatter, FTaille, 0, 1 << 24, false)) FTaille = 0;
  FTailleMemoire = 0;
}

void TSerialisateurParametreRaw::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametre::TracerInfoInvocation(formatter, format);
  Bloc(formatter, QStringLiteral("Taille"), QString::number(FTaille));
}

// strings

void TSerialisateurParametreString::CopierValeur(const void* source, void* destination, bool)
{
  *static_cast<QString*>(destination) = *static_cast<const QString*>(source);
}
void TSerialisateurParametreString::LibererValeur(void* adresse, bool)
{
  static_cast<QString*>(adresse)->clear();
}
void TSerialisateurParametreString::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  formatter->Write(*static_cast<const QString*>(conteneur->FAdresseValeur));
}
void TSerialisateurParametreString::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  formatter->Read(*static_cast<QString*>(conteneur->FAdresseValeur));
}
void TSerialisateurParametreString::LireChamp(TConteneurParametre* conteneur, IFormatter* formatter, void* adresse)
{
  // A read that fails empties the text it reads into, as the container's would have been emptied and handed on.
  formatter->Read(*static_cast<QString*>(adresse));
  static_cast<QString*>(conteneur->FAdresseValeur)->clear();
}
void TSerialisateurParametreString::InitialiserValeur(void* adresse)
{
  new (adresse) QString();
}
void TSerialisateurParametreString::DetruireValeur(void* adresse)
{
  static_cast<QString*>(adresse)->~QString();
}

// interfaces

void TSerialisateurParametreInterface::CopierValeur(const void* source, void* destination, bool)
{
  *static_cast<IPtr<IInterface>*>(destination) = *static_cast<const IPtr<IInterface>*>(source);
}
void TSerialisateurParametreInterface::LibererValeur(void* adresse, bool)
{
  static_cast<IPtr<IInterface>*>(adresse)->reset();
}
void TSerialisateurParametreInterface::InitialiserValeur(void* adresse)
{
  new (adresse) IPtr<IInterface>();
}
void TSerialisateurParametreInterface::DetruireValeur(void* adresse)
{
  static_cast<IPtr<IInterface>*>(adresse)->~IPtr();
}

void TSerialisateurParametreInterface::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace)
{
  const auto& v = *static_cast<const IPtr<IInterface>*>(conteneur->FAdresseValeur);
  if (!enPlace)
    formatter->EcrireObjet(v.get(), TFSComplet::Classe());
  else if (v)
    TFSComplet::Classe()->Serialiser(v.get(), formatter);
}

void TSerialisateurParametreInterface::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace)
{
  auto& v = *static_cast<IPtr<IInterface>*>(conteneur->FAdresseValeur);
  if (enPlace) {
    if (v) TFSComplet::Classe()->Deserialiser(v.get(), formatter);
    return;
  }
  IPtr<IInterface> lu;
  formatter->LireObjet(TFSComplet::Classe(), lu, TObject::Classe());
  if (!lu) {
    v.reset();
    return;
  }
  void* p = nullptr;
  if (lu->QueryInterface(FGuid, &p) != S_OK_ || !p) return; // not of the expected interface: left as it was
  // p points into the object as the asked interface, not as IInterface: its count goes back through `lu`.
  lu->_Release();
  v = lu;
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(FGuid);
}
void TSerialisateurParametreInterface::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Read(FGuid);
  FLie = false;
}
void TSerialisateurParametreInterface::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametre::TracerInfoInvocation(formatter, format);
  Bloc(formatter, QStringLiteral("Guid"), FGuid.toString(QUuid::WithBraces).toUpper());
}

// objects

void TSerialisateurParametreObject::CopierValeur(const void* source, void* destination, bool liberer)
{
  TObject* s = *static_cast<TObject* const*>(source);
  TObject*& d = *static_cast<TObject**>(destination);
  if (s == d) return;
  if (liberer && d) d->Free();
  d = s;
}
void TSerialisateurParametreObject::LibererValeur(void* adresse, bool liberer)
{
  TObject*& o = *static_cast<TObject**>(adresse);
  if (liberer && o) o->Free();
  o = nullptr;
}
void TSerialisateurParametreObject::InitialiserValeur(void* adresse)
{
  *static_cast<TObject**>(adresse) = nullptr;
}

void TSerialisateurParametreObject::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace)
{
  TObject* o = *static_cast<TObject* const*>(conteneur->FAdresseValeur);
  if (!enPlace)
    formatter->EcrireObjet(o, TFSComplet::Classe());
  else if (o)
    TCustomFormatSerialisation::SerialiserObjet(TFSComplet::Classe(), o, formatter);
}

void TSerialisateurParametreObject::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace)
{
  TObject*& o = *static_cast<TObject**>(conteneur->FAdresseValeur);
  if (enPlace) {
    if (o) TCustomFormatSerialisation::DeserialiserObjet(TFSComplet::Classe(), o, formatter);
    return;
  }
  o = formatter->LireObjet(TFSComplet::Classe(), FClasse);
}

// records

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool liberationAutomatique)
    : TSerialisateurParametre(liberationAutomatique), FChamps(Nouveau<TListeInfoParametresServiceInvocable>())
{}

TSerialisateurParametreRecord::TSerialisateurParametreRecord(int32_t taille, int32_t tailleMemoire)
    : TSerialisateurParametre(true), FTaille(taille), FTailleMemoire(tailleMemoire),
      FChamps(Nouveau<TListeInfoParametresServiceInvocable>())
{}

void TSerialisateurParametreRecord::EnregistrerSousParametres(TInfosParametresParNomComplet& dictionnaire)
{
  FChamps->Enregistrer(dictionnaire);
}

void TSerialisateurParametreRecord::ResoudreLiens(TInfosParametresParNomComplet& dictionnaire)
{
  for (int32_t i = 0; i < FChamps->Nombre(); ++i)
    if (auto& s = FChamps->Item(i)->Serialisateur) s->ResoudreLiens(dictionnaire);
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                                                   const QString& nom)
{
  TConteneurParametre* c = TSerialisateurParametre::CreerConteneur(gestionnaire, nom);
  for (int32_t i = 0; i < FChamps->Nombre(); ++i)
    c->FConteneursChamps.push_back(gestionnaire->GetOrCreate(FChamps->Item(i)));
  return c;
}

void TSerialisateurParametreRecord::LibererConteneur(TConteneurParametre* conteneur, bool liberer)
{
  for (int32_t i = 0; i < FChamps->Nombre(); ++i)
    FChamps->Item(i)->Serialisateur->LibererConteneur(conteneur->FConteneursChamps[std::size_t(i)], liberer);
  LibererValeur(conteneur->FAdresseValeur, liberer);
}

void TSerialisateurParametreRecord::CopierValeur(const void* source, void* destination, bool liberer)
{
  for (int32_t i = 0; i < FChamps->Nombre(); ++i) {
    auto* c = FChamps->Item(i);
    c->Serialisateur->CopierValeur(static_cast<const char*>(source) + c->OffsetMemoire,
                                   static_cast<char*>(destination) + c->OffsetMemoire, liberer);
  }
}

void TSerialisateurParametreRecord::LibererValeur(void* adresse, bool liberer)
{
  for (int32_t i = 0; i < FChamps->Nombre(); ++i) {
    auto* c = FChamps->Item(i);
    c->Serialisateur->LibererValeur(static_cast<char*>(adresse) + c->OffsetMemoire, liberer);
  }
}

void TSerialisateurParametreRecord::InitialiserValeur(void* adresse)
{
  std::memset(adresse, 0, std::size_t(FTailleMemoire));
  for (int32_t i = 0; i < FChamps->Nombre(); ++i) {
    auto* c = FChamps->Item(i);
    c->Serialisateur->InitialiserValeur(static_cast<char*>(adresse) + c->OffsetMemoire);
  }
}

void TSerialisateurParametreRecord::DetruireValeur(void* adresse)
{
  for (int32_t i = 0; i < FChamps->Nombre(); ++i) {
    auto* c = FChamps->Item(i);
    c->Serialisateur->DetruireValeur(static_cast<char*>(adresse) + c->OffsetMemoire);
  }
}

namespace {
// Fields whose writer only reads the value where it lies: they are written from the record itself, without the
// copy into their container and its release.
bool EcritSansCopie(const ISerialisateurParametre& s)
{
  const std::type_info& t = typeid(s);
  return t == typeid(TSerialisateurParametreRaw) || t == typeid(TSerialisateurParametreString) ||
         t == typeid(TSerialisateurParametreWideString);
}

// Points a field container at a value for one write, and back whatever happens.
class TPointageTemporaire {
public:
  TPointageTemporaire(TConteneurParametre* conteneur, void* adresse)
      : FConteneur(conteneur), FAncienne(conteneur->FAdresseValeur)
  {
    conteneur->FAdresseValeur = adresse;
  }
  ~TPointageTemporaire() { FConteneur->FAdresseValeur = FAncienne; }
  TPointageTemporaire(const TPointageTemporaire&) = delete;
  TPointageTemporaire& operator=(const TPointageTemporaire&) = delete;

private:
  TConteneurParametre* FConteneur;
  void* FAncienne;
};
} // namespace

void TSerialisateurParametreRecord::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  // No count, no size: the concatenation of the fields. Each field container lets go of its copy once written.
  for (int32_t i = 0; i < FChamps->Nombre(); ++i) {
    auto* c = FChamps->Item(i);
    auto* fc = conteneur->FConteneursChamps[std::size_t(i)];
    if (EcritSansCopie(*c->Serialisateur)) {
      TPointageTemporaire pointage(fc, static_cast<char*>(conteneur->FAdresseValeur) + c->OffsetMemoire);
      c->Serialisateur->EcrireValeur(fc, formatter, false);
      continue;
    }
    c->Serialisateur->CopierValeur(static_cast<const char*>(conteneur->FAdresseValeur) + c->OffsetMemoire,
                                   fc->FAdresseValeur, false);
    c->Serialisateur->EcrireValeur(fc, formatter, false);
    c->Serialisateur->LibererValeur(fc->FAdresseValeur, false);
  }
}

const std::vector<TSerialisateurParametreRecord::TLectureChamp>& TSerialisateurParametreRecord::PlanLecture()
{
  // Checked at every record against the fields as they stand (a pointer and an offset each), made again when they
  // changed.
  const auto n = std::size_t(FChamps->Nombre());
  bool valide = FPlanLecture.size() == n;
  for (std::size_t i = 0; valide && i < n; ++i) {
    const auto* c = FChamps->Item(int32_t(i));
    valide =
        FPlanLecture[i].Serialisateur.get() == c->Serialisateur.get() && FPlanLecture[i].Offset == c->OffsetMemoire;
  }
  if (valide) return FPlanLecture;
  FPlanLecture.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const auto* c = FChamps->Item(int32_t(i));
    ISerialisateurParametre* s = c->Serialisateur.get();
    auto* brut =
        s && typeid(*s) == typeid(TSerialisateurParametreRaw) ? dynamic_cast<TSerialisateurParametreRaw*>(s) : nullptr;
    FPlanLecture.push_back(
        {c->Serialisateur, c->OffsetMemoire, brut && brut->CopieTelleQuelle() ? brut->TailleValeur() : 0});
  }
  return FPlanLecture;
}

void TSerialisateurParametreRecord::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  auto* adresse = static_cast<char*>(conteneur->FAdresseValeur);
  const std::vector<TLectureChamp>& plan = PlanLecture();
  const std::size_t n = plan.size();
  for (std::size_t i = 0; i < n;) {
    // A run of values read as they lie is taken from a memory stream at once, each copied to its place.
    if (plan[i].TelleQuelle > 0) {
      std::size_t j = i;
      int64_t octets = 0;
      while (j < n && plan[j].TelleQuelle > 0 && octets < (1 << 16)) octets += plan[j++].TelleQuelle;
      if (const char* p = formatter->OctetsEnPlace(int32_t(octets))) {
        for (; i < j; ++i) {
          std::memcpy(adresse + plan[i].Offset, p, std::size_t(plan[i].TelleQuelle));
          p += plan[i].TelleQuelle;
        }
        continue;
      }
    }
    plan[i].Serialisateur->LireChamp(conteneur->FConteneursChamps[i], formatter, adresse + plan[i].Offset);
    ++i;
  }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  formatter->Write(int32_t(FTaille));
  FChamps->Serialiser(formatter, format);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  if (!CompteLu(formatter, FTaille, 0, 1 << 24, false)) return;
  FTailleMemoire = 0;
  FChamps->Deserialiser(formatter, format);
}

void TSerialisateurParametreRecord::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametre::TracerInfoInvocation(formatter, format);
  Bloc(formatter, QStringLiteral("Taille"), QString::number(FTaille));
  BlocAvec(formatter, QStringLiteral("InfoChamps"), [&] { FChamps->TracerInfoInvocation(formatter, format); });
}

// arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool liberationAutomatique)
    : TSerialisateurParametre(liberationAutomatique), FElement(Nouveau<TInfoParametreServiceInvocable>())
{
  FElement->Nom = QStringLiteral("Elements");
}

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::TrouverSousParametre(const QString& chemin)
{
  const qsizetype point = chemin.indexOf(QLatin1Char('.'));
  if (point < 0) return FElement.get();
  return FElement->Serialisateur ? FElement->Serialisateur->TrouverSousParametre(chemin.mid(point + 1)) : nullptr;
}

void TSerialisateurParametreTableau::EnregistrerSousParametres(TInfosParametresParNomComplet& dictionnaire)
{
  dictionnaire.EnregistrerParametre(FElement.get());
  if (FElement->Serialisateur) FElement->Serialisateur->EnregistrerSousParametres(dictionnaire);
}

void TSerialisateurParametreTableau::ResoudreLiens(TInfosParametresParNomComplet& dictionnaire)
{
  if (FElement->Serialisateur) FElement->Serialisateur->ResoudreLiens(dictionnaire);
}

TConteneurParametre* TSerialisateurParametreTableau::CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                                                    const QString& nom)
{
  TConteneurParametre* c = TSerialisateurParametre::CreerConteneur(gestionnaire, nom);
  c->FConteneurElement = gestionnaire->GetOrCreate(FElement.get());
  return c;
}

void TSerialisateurParametreTableau::LibererConteneur(TConteneurParametre* conteneur, bool liberer)
{
  SerElement()->LibererConteneur(conteneur->FConteneurElement, liberer);
  LibererValeur(conteneur->FAdresseValeur, liberer);
}

void TSerialisateurParametreTableau::EcrireElement(TConteneurParametre* conteneur, const void* adresse,
                                                   IFormatter* formatter)
{
  auto* ec = conteneur->FConteneurElement;
  SerElement()->CopierValeur(adresse, ec->FAdresseValeur, false);
  SerElement()->EcrireValeur(ec, formatter, false);
  SerElement()->LibererValeur(ec->FAdresseValeur, false);
}

void TSerialisateurParametreTableau::LireElement(TConteneurParametre* conteneur, void* adresse, IFormatter* formatter)
{
  auto* ec = conteneur->FConteneurElement;
  SerElement()->LireValeur(ec, formatter, false);
  SerElement()->CopierValeur(ec->FAdresseValeur, adresse, false);
  SerElement()->LibererValeur(ec->FAdresseValeur, false);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  FElement->Serialiser(formatter, format);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  FElement->Deserialiser(formatter, format);
}

void TSerialisateurParametreTableau::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametre::TracerInfoInvocation(formatter, format);
  BlocAvec(formatter, QStringLiteral("SousParametreElements"),
           [&] { FElement->TracerInfoInvocation(formatter, format); });
}

// dynamic arrays

void TSerialisateurParametreTableauDynamique::CopierValeur(const void* source, void* destination, bool liberer)
{
  if (source == destination) return;
  if (liberer) LibererValeur(destination, true);
  FOps->Copier(source, destination);
}

void TSerialisateurParametreTableauDynamique::LibererValeur(void* adresse, bool liberer)
{
  if (liberer) {
    const std::size_t n = FOps->Longueur(adresse);
    for (std::size_t i = 0; i < n; ++i) SerElement()->LibererValeur(FOps->Element(adresse, i), true);
  }
  FOps->Redimensionner(adresse, 0);
}

void TSerialisateurParametreTableauDynamique::InitialiserValeur(void* adresse)
{
  FOps->Initialiser(adresse);
}
void TSerialisateurParametreTableauDynamique::DetruireValeur(void* adresse)
{
  FOps->Detruire(adresse);
}

void TSerialisateurParametreTableauDynamique::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  void* t = conteneur->FAdresseValeur;
  const std::size_t n = FOps->Longueur(t);
  formatter->Write(int32_t(n));
  for (std::size_t i = 0; i < n; ++i) EcrireElement(conteneur, FOps->Element(t, i), formatter);
}

void TSerialisateurParametreTableauDynamique::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  void* t = conteneur->FAdresseValeur;
  FOps->Redimensionner(t, 0);
  int32_t n = 0;
  if (!CompteLu(formatter, n, 0, 1 << 24)) return;
  FOps->Redimensionner(t, std::size_t(n));
  for (int32_t i = 0; i < n; ++i) LireElement(conteneur, FOps->Element(t, std::size_t(i)), formatter);
}

// open arrays

void TSerialisateurParametreTableauOuvert::CopierValeur(const void* source, void* destination, bool)
{
  *static_cast<TypeTableauOuvert*>(destination) = *static_cast<const TypeTableauOuvert*>(source);
}

void TSerialisateurParametreTableauOuvert::LibererValeur(void* adresse, bool liberer)
{
  auto& t = *static_cast<TypeTableauOuvert*>(adresse);
  if (liberer && t.PtrValeurs) {
    const int32_t pas = SerElement()->TailleMemoire();
    for (int32_t i = 0; i <= t.TailleMoinsUn; ++i)
      SerElement()->LibererValeur(static_cast<char*>(t.PtrValeurs) + std::ptrdiff_t(i) * pas, true);
  }
  t = TypeTableauOuvert();
}

void TSerialisateurParametreTableauOuvert::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  const auto& t = *static_cast<const TypeTableauOuvert*>(conteneur->FAdresseValeur);
  const int32_t tailleMoinsUn = t.PtrValeurs ? t.TailleMoinsUn : -1;
  formatter->Write(int32_t(tailleMoinsUn));
  const int32_t pas = SerElement()->TailleMemoire();
  for (int32_t i = 0; i <= tailleMoinsUn; ++i)
    EcrireElement(conteneur, static_cast<const char*>(t.PtrValeurs) + std::ptrdiff_t(i) * pas, formatter);
}

void TSerialisateurParametreTableauOuvert::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  auto& t = *static_cast<TypeTableauOuvert*>(conteneur->FAdresseValeur);
  int32_t tailleMoinsUn = -1;
  if (!CompteLu(formatter, tailleMoinsUn, -1, (1 << 24) - 1)) return;
  conteneur->AllouerStockage(tailleMoinsUn + 1, FElement->Serialisateur);
  const int32_t pas = SerElement()->TailleMemoire();
  for (int32_t i = 0; i <= tailleMoinsUn; ++i)
    LireElement(conteneur, static_cast<char*>(conteneur->Stockage()) + std::ptrdiff_t(i) * pas, formatter);
  t.PtrValeurs = conteneur->Stockage();
  t.TailleMoinsUn = tailleMoinsUn;
}

// fixed-size arrays

void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void* source, void* destination, bool liberer)
{
  for (int32_t i = 0; i < FNombre; ++i)
    SerElement()->CopierValeur(static_cast<const char*>(source) + std::ptrdiff_t(i) * FPas,
                               static_cast<char*>(destination) + std::ptrdiff_t(i) * FPas, liberer);
}
void TSerialisateurParametreTableauTailleFixe::LibererValeur(void* adresse, bool liberer)
{
  for (int32_t i = 0; i < FNombre; ++i)
    SerElement()->LibererValeur(static_cast<char*>(adresse) + std::ptrdiff_t(i) * FPas, liberer);
}
void TSerialisateurParametreTableauTailleFixe::InitialiserValeur(void* adresse)
{
  for (int32_t i = 0; i < FNombre; ++i)
    SerElement()->InitialiserValeur(static_cast<char*>(adresse) + std::ptrdiff_t(i) * FPas);
}
void TSerialisateurParametreTableauTailleFixe::DetruireValeur(void* adresse)
{
  for (int32_t i = 0; i < FNombre; ++i)
    SerElement()->DetruireValeur(static_cast<char*>(adresse) + std::ptrdiff_t(i) * FPas);
}
void TSerialisateurParametreTableauTailleFixe::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  for (int32_t i = 0; i < FNombre; ++i)
    EcrireElement(conteneur, static_cast<const char*>(conteneur->FAdresseValeur) + std::ptrdiff_t(i) * FPas, formatter);
}
void TSerialisateurParametreTableauTailleFixe::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  for (int32_t i = 0; i < FNombre; ++i)
    LireElement(conteneur, static_cast<char*>(conteneur->FAdresseValeur) + std::ptrdiff_t(i) * FPas, formatter);
}
void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametreTableau::Serialiser(formatter, format);
  formatter->Write(int32_t(FNombre));
}
void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametreTableau::Deserialiser(formatter, format);
  if (!CompteLu(formatter, FNombre, 0, 1 << 24, false)) FNombre = 0;
  FPas = 0;
}
void TSerialisateurParametreTableauTailleFixe::TracerInfoInvocation(IFormatter* formatter,
                                                                    TypeClasseFormatSerialisation format)
{
  TSerialisateurParametreTableau::TracerInfoInvocation(formatter, format);
  Bloc(formatter, QStringLiteral("NombreElements"), QString::number(FNombre));
}

// ---- builders ----

namespace {

int32_t TailleRawDe(const TInfoType* t)
{
  if (t->Genre == TGenreType::tkFloat) {
    switch (t->Flottant) {
    case TTypeFlottant::ftSingle: return 4;
    case TTypeFlottant::ftExtended: return 10;
    default: return 8;
    }
  }
  return int32_t(t->Taille);
}

Possede<TInfoParametreServiceInvocable> Description(const QString& nom, const QString& nomComplet, int32_t offset,
                                                    std::ptrdiff_t offsetMemoire, IPtr<ISerialisateurParametre> s)
{
  Possede<TInfoParametreServiceInvocable> d(Nouveau<TInfoParametreServiceInvocable>());
  d->Nom = nom;
  d->NomComplet = nomComplet;
  d->Offset = offset;
  d->OffsetMemoire = offsetMemoire;
  d->Serialisateur = std::move(s);
  return d;
}

[[noreturn]] void NonDecrit(const TInfoType* t)
{
  throw EConvertError(Format(SerialisationParametres_RS_TypeNonDecrit_S, {t ? t->NomType() : QStringLiteral("?")}));
}

template <class S>
S* Creer()
{
  return Nouveau<S>(true);
}

} // namespace

IPtr<ISerialisateurParametre> CreerSerialisateurAuto(const QString& chemin, const TInfoType* type,
                                                     const TDeclarateurClasses& declarateur)
{
  using TK = TGenreType;
  if (!type) return {};
  switch (type->Genre) {
  case TK::tkInteger:
  case TK::tkChar:
  case TK::tkWChar:
  case TK::tkEnumeration:
  case TK::tkFloat:
  case TK::tkInt64:
  case TK::tkSet:
    return IPtr<ISerialisateurParametre>(
        Nouveau<TSerialisateurParametreRaw>(TailleRawDe(type), int32_t(type->Taille), type));
  case TK::tkClass: {
    TClasse c = type->Classe ? type->Classe : TObject::Classe();
    if (declarateur) declarateur(c);
    return IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreObject>(c));
  }
  case TK::tkInterface:
    return IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreInterface>(IInterface::IID));
  case TK::tkUString: return IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreString>());
  case TK::tkWString: return IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreWideString>());
  case TK::tkArray: {
    const TExtensionInfoType* x = ExtensionDe(type);
    const int32_t n = x ? x->NombreElements : 0;
    if (!type->Element || n <= 0) {
      const TDispositionOriginale d = DispositionOriginale(type);
      return IPtr<ISerialisateurParametre>(
          Nouveau<TSerialisateurParametreRaw>(d.Taille >= 0 ? d.Taille : int32_t(type->Taille), int32_t(type->Taille)));
    }
    auto* s = Creer<TSerialisateurParametreTableauTailleFixe>();
    IPtr<ISerialisateurParametre> r(s);
    s->Element().NomComplet = chemin + QStringLiteral(".Elements");
    s->Element().Serialisateur = CreerSerialisateurAuto(s->Element().NomComplet, type->Element, declarateur);
    if (!s->Element().Serialisateur) NonDecrit(type->Element);
    s->SetNombreElements(n, int32_t(type->Taille) / n);
    return r;
  }
  case TK::tkDynArray: {
    const TOperationsTableauDynamique* ops = nullptr;
    {
      std::lock_guard v(g_verrouTableaux);
      auto it = TableauxDeclares().find(type);
      if (it != TableauxDeclares().end()) ops = it->second;
    }
    if (!ops || !type->Element) return {};
    auto* s = Creer<TSerialisateurParametreTableauDynamique>();
    IPtr<ISerialisateurParametre> r(s);
    s->SetOperations(ops);
    s->Element().NomComplet = chemin + QStringLiteral(".Elements");
    s->Element().Serialisateur = CreerSerialisateurAuto(s->Element().NomComplet, type->Element, declarateur);
    if (!s->Element().Serialisateur) NonDecrit(type->Element);
    return r;
  }
  case TK::tkRecord: {
    const TypeInfoEnregistrement info = LireInfoEnregistrement(type);
    auto* s = Nouveau<TSerialisateurParametreRecord>(info.TailleTotale, info.TailleMemoire);
    IPtr<ISerialisateurParametre> r(s);
    for (const auto& c : info.InfoChamps) {
      const QString nomComplet = chemin + QLatin1Char('.') + c.Nom;
      IPtr<ISerialisateurParametre> sc;
      if (c.PtrInfoChamp) {
        sc = CreerSerialisateurAuto(nomComplet, c.PtrInfoChamp, declarateur);
        if (!sc) NonDecrit(c.PtrInfoChamp);
      } else {
        sc = IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(c.Taille, c.TailleMemoire));
      }
      s->Champs().Ajouter(Description(c.Nom, nomComplet, c.Offset, c.OffsetMemoire, std::move(sc)));
    }
    return r;
  }
  default: return {};
  }
}

IPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const QString& chemin, const TInfoType* element,
                                                              const TDeclarateurClasses& declarateur)
{
  auto* s = Creer<TSerialisateurParametreTableauOuvert>();
  IPtr<ISerialisateurParametre> r(s);
  s->Element().NomComplet = chemin + QStringLiteral(".Elements");
  s->Element().Serialisateur = CreerSerialisateurAuto(s->Element().NomComplet, element, declarateur);
  if (!s->Element().Serialisateur) NonDecrit(element);
  return r;
}

IPtr<ISerialisateurParametre> CreerSerialisateurParType(const TInfoType* type, int32_t taille, const uint8_t options[4])
{
  if (options[2] != 0) return CreerSerialisateurAuto(type ? type->NomType() : QString(), type);
  return IPtr<ISerialisateurParametre>(
      Nouveau<TSerialisateurParametreRaw>(taille, type ? int32_t(type->Taille) : taille, type));
}

void InitialiserSerialisationParametres()
{
  TSerialisateurParametre::DeclarerMetaInfoClasse();
  TSerialisateurParametreRaw::DeclarerMetaInfoClasse();
  TSerialisateurParametreString::DeclarerMetaInfoClasse();
  TSerialisateurParametreWideString::DeclarerMetaInfoClasse();
  TSerialisateurParametreInterface::DeclarerMetaInfoClasse();
  TSerialisateurParametreObject::DeclarerMetaInfoClasse();
  TSerialisateurParametreRecord::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauDynamique::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauOuvert::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauTailleFixe::DeclarerMetaInfoClasse();
  DeclarerTableauDynamique<uint8_t>();
  DeclarerTableauDynamique<int32_t>();
  DeclarerTableauDynamique<uint32_t>();
  DeclarerTableauDynamique<int64_t>();
  DeclarerTableauDynamique<double>();
  DeclarerTableauDynamique<QString>();
}

} // namespace kol
