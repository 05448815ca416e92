#include "core/serial/Formatter.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include <QBuffer>
#include <cstring>

namespace kol {

KOL_RS(Serialisation_RS_ErreurLectureFlux, u"Erreur de lecture du flux");
KOL_RS(Serialisation_RS_ErreurEcritureFlux, u"Erreur d'écriture dans le flux");
KOL_RS(Serialisation_RS_MetaInfoManquante_S, u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
KOL_RS(Serialisation_RS_EcritureTypeInconnu_SS, u"%s.Write () ne sait pas écrire une donnée de type %s");
KOL_RS(Serialisation_RS_LectureTypeInconnu_SS, u"%s.Read () ne sait pas lire une donnée de type %s");
KOL_RS(Serialisation_RS_ClasseInattendue_SS, u"La classe \"%s\" lue dans le flux n'est pas une classe %s.");

namespace {
const QString NomNil = QStringLiteral("NIL");

// Counts the objects being read inside one another.
class TNiveauObjet {
public:
  explicit TNiveauObjet(int& profondeur) : m_p(profondeur) { ++m_p; }
  ~TNiveauObjet() { --m_p; }
  TNiveauObjet(const TNiveauObjet&) = delete;
  TNiveauObjet& operator=(const TNiveauObjet&) = delete;

private:
  int& m_p;
};
} // namespace

TCustomFormatter::TCustomFormatter(TEncodage encodage, bool leverExceptions, QIODevice* flux, bool fluxPossede,
                                   IInterface* conteneur)
    : TObjetInterfacable(conteneur, false), FLeverExceptions(leverExceptions), FEncodage(encodage)
{
  if (flux) {
    FFlux = flux;
    if (fluxPossede) FFluxPossede.reset(flux);
  } else {
    FluxMemoire();
  }
}

TCustomFormatter::TCustomFormatter(bool liberationAutomatique) : TObjetInterfacable(liberationAutomatique)
{
  FluxMemoire();
}

TCustomFormatter::~TCustomFormatter() = default;

void TCustomFormatter::FluxMemoire()
{
  auto b = std::make_unique<QBuffer>();
  b->open(QIODevice::ReadWrite);
  FFlux = b.get();
  FFluxPossede = std::move(b);
}

int64_t TCustomFormatter::PositionFlux()
{
  QIODevice* flux = Flux();
  return flux ? flux->pos() : 0;
}

int64_t TCustomFormatter::OctetsRestants()
{
  QIODevice* flux = Flux();
  return flux ? flux->bytesAvailable() : 0;
}

EReadError TCustomFormatter::ErreurLecture()
{
  return EReadError(Serialisation_RS_ErreurLectureFlux);
}

EWriteError TCustomFormatter::ErreurEcriture()
{
  return EWriteError(Serialisation_RS_ErreurEcritureFlux);
}

int32_t TCustomFormatter::EcrireMetaInfo(IMetaInfo* metaInfo)
{
  return Write(metaInfo ? metaInfo->GetNom() : NomNil);
}

int32_t TCustomFormatter::LireMetaInfo(IPtr<IMetaInfo>& metaInfo)
{
  metaInfo.reset();
  QString nom;
  const int32_t r = Read(nom);
  if (r < 0 || nom == NomNil) return r;
  metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!metaInfo) throw Exception(Format(Serialisation_RS_MetaInfoManquante_S, {nom}));
  return r;
}

int32_t TCustomFormatter::Read(TDateTime& v)
{
  double d = 0;
  const int32_t r = Read(d);
  if (r >= 0) v.Valeur = d;
  return r;
}

int32_t TCustomFormatter::Write(TClasse v)
{
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(v);
  return EcrireMetaInfo(mi.get());
}

int32_t TCustomFormatter::Read(TClasse& v)
{
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> mi;
  const int32_t r = LireMetaInfo(mi);
  if (r < 0) return r;
  IPtr<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(mi);
  v = mc ? mc->GetClasse() : nullptr;
  return r;
}

int32_t TCustomFormatter::Write(const void* buffer, int32_t n)
{
  int32_t total = 0;
  const auto* p = static_cast<const uint8_t*>(buffer);
  for (int32_t i = 0; i < n && total >= 0; ++i) CumulerResultat(total, Write(p[i]));
  return total;
}

int32_t TCustomFormatter::Read(void* buffer, int32_t n)
{
  int32_t total = 0;
  auto* p = static_cast<uint8_t*>(buffer);
  for (int32_t i = 0; i < n && total >= 0; ++i) CumulerResultat(total, Read(p[i]));
  return total;
}

int32_t TCustomFormatter::Write(const void* adresse, const TInfoType& info)
{
  return WriteTypeBase(adresse, info);
}

int32_t TCustomFormatter::Read(void* adresse, const TInfoType& info)
{
  return ReadTypeBase(adresse, info);
}

namespace {
template <class T>
T Charger(const void* p)
{
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}
template <class T>
int32_t LireVers(TCustomFormatter* f, void* p)
{
  T v{};
  const int32_t r = f->Read(v);
  if (r >= 0) std::memcpy(p, &v, sizeof(T));
  return r;
}
} // namespace

int32_t TCustomFormatter::WriteTypeBase(const void* a, const TInfoType& info)
{
  switch (info.Genre) {
  case TGenreType::tkInteger:
    switch (info.Ordinal) {
    case TTypeOrdinal::otSByte: return Write(Charger<int8_t>(a));
    case TTypeOrdinal::otUByte: return Write(Charger<uint8_t>(a));
    case TTypeOrdinal::otSWord: return Write(Charger<int16_t>(a));
    case TTypeOrdinal::otUWord: return Write(Charger<uint16_t>(a));
    case TTypeOrdinal::otSLong:
    case TTypeOrdinal::otULong: return Write(Charger<uint32_t>(a));
    }
    return 0;
  case TGenreType::tkFloat:
    switch (info.Flottant) {
    case TTypeFlottant::ftSingle: return Write(Charger<float>(a));
    case TTypeFlottant::ftDouble: return Write(Charger<double>(a));
    case TTypeFlottant::ftExtended: return Write(*static_cast<const TExtended*>(a));
    default: return 0;
    }
  case TGenreType::tkClass: return Write(Charger<TClasse>(a));
  case TGenreType::tkInt64: return Write(Charger<int64_t>(a));
  case TGenreType::tkUString: return Write(*static_cast<const QString*>(a));
  default: throw Exception(Format(Serialisation_RS_EcritureTypeInconnu_SS, {ClassName(), NomGenreType(info.Genre)}));
  }
}

int32_t TCustomFormatter::ReadTypeBase(void* a, const TInfoType& info)
{
  switch (info.Genre) {
  case TGenreType::tkInteger:
    switch (info.Ordinal) {
    case TTypeOrdinal::otSByte: return LireVers<int8_t>(this, a);
    case TTypeOrdinal::otUByte: return LireVers<uint8_t>(this, a);
    case TTypeOrdinal::otSWord: return LireVers<int16_t>(this, a);
    case TTypeOrdinal::otUWord: return LireVers<uint16_t>(this, a);
    case TTypeOrdinal::otSLong: return LireVers<int32_t>(this, a);
    case TTypeOrdinal::otULong: return LireVers<uint32_t>(this, a);
    }
    return 0;
  case TGenreType::tkFloat:
    switch (info.Flottant) {
    case TTypeFlottant::ftSingle: return LireVers<float>(this, a);
    case TTypeFlottant::ftDouble: return LireVers<double>(this, a);
    case TTypeFlottant::ftExtended: return Read(*static_cast<TExtended*>(a));
    default: return 0;
    }
  case TGenreType::tkClass: return LireVers<TClasse>(this, a);
  case TGenreType::tkInt64: return LireVers<int64_t>(this, a);
  case TGenreType::tkUString: {
    auto* s = static_cast<QString*>(a);
    s->clear();
    return Read(*s);
  }
  default: throw Exception(Format(Serialisation_RS_LectureTypeInconnu_SS, {ClassName(), NomGenreType(info.Genre)}));
  }
}

void TCustomFormatter::EcrireObjet(IInterface* objet, TypeClasseFormatSerialisation format)
{
  if (!objet) {
    EcrireMetaInfo(nullptr);
    return;
  }
  IPtr<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(objet);
  if (!avec) return;
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = avec->GetMetaInfoClasse();
    EcrireMetaInfo(mi.get());
  }
  if (format) format->Serialiser(objet, this);
}

void TCustomFormatter::EcrireObjet(TObject* objet, TypeClasseFormatSerialisation format)
{
  if (!objet) {
    EcrireObjet(static_cast<IInterface*>(nullptr), format);
    return;
  }
  if (auto* i = dynamic_cast<IInterface*>(objet)) EcrireObjet(i, format);
}

Possede<TObject> TCustomFormatter::InstancierVerifie(const IPtr<IMetaInfo>& metaInfo, TClasse attendue)
{
  IPtr<IInstanciateur> inst = Supports<IInstanciateur>(metaInfo);
  if (!inst) return {};
  if (!attendue) attendue = TObject::Classe();
  auto refuser = [&] {
    return EReadError(Format(Serialisation_RS_ClasseInattendue_SS, {metaInfo->GetNom(), attendue->NomClasse()}));
  };
  // The class is checked before anything is made; a class the meta-information does not name is taken only where
  // any object will do.
  IPtr<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(metaInfo);
  if (mc ? !(mc->GetClasse() && mc->GetClasse()->HeriteDe(attendue)) : attendue != TObject::Classe()) throw refuser();
  Possede<TObject> o(inst->Instancier());
  if (o && !o->InheritsFrom(attendue)) throw refuser();
  return o;
}

void TCustomFormatter::LireObjet(TypeClasseFormatSerialisation format, IPtr<IInterface>& objet, TClasse attendue)
{
  objet.reset();
  if (FProfondeurObjets >= ProfondeurMaximale) {
    if (FLeverExceptions) throw ErreurLecture();
    return;
  }
  TNiveauObjet niveau(FProfondeurObjets);
  Possede<TObject> o;
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfo> mi;
    LireMetaInfo(mi);
    if (mi) o = InstancierVerifie(mi, attendue);
  }
  auto* i = dynamic_cast<IInterface*>(o.get());
  if (!i) return;
  IPtr<IInterface> r(i);
  // Held only by the answer from now on: it goes when the last reference does.
  if (auto* oi = dynamic_cast<TObjetInterfacable*>(o.release())) oi->Liberer();
  if (format) format->Deserialiser(r.get(), this);
  objet = std::move(r);
}

TObject* TCustomFormatter::LireObjet(TypeClasseFormatSerialisation format, TClasse attendue)
{
  if (FProfondeurObjets >= ProfondeurMaximale) {
    if (FLeverExceptions) throw ErreurLecture();
    return nullptr;
  }
  TNiveauObjet niveau(FProfondeurObjets);
  Possede<TObject> o;
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfo> mi;
    LireMetaInfo(mi);
    if (mi) o = InstancierVerifie(mi, attendue);
  }
  if (!o) return nullptr;
  if (auto* i = dynamic_cast<IInterface*>(o.get()); i && format) format->Deserialiser(i, this);
  return o.release();
}

void TCustomFormatSerialisation::SerialiserObjet(TypeClasseFormatSerialisation format, TObject* objet,
                                                 IFormatter* formatter)
{
  if (auto* i = dynamic_cast<IInterface*>(objet); i && format) format->Serialiser(i, formatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(TypeClasseFormatSerialisation format, TObject* objet,
                                                   IFormatter* formatter)
{
  if (auto* i = dynamic_cast<IInterface*>(objet); i && format) format->Deserialiser(i, formatter);
}

void TracerFinalisationModule(const QString&) {}

} // namespace kol
