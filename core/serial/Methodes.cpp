#include "core/serial/Methodes.h"
#include "core/values/Comparateurs.h"
#include <cmath>
#include <limits>

namespace kol {

namespace {
QString Adresse(const void* p)
{
  return QStringLiteral("$") + QString::number(quintptr(p), 16).toUpper().rightJustified(8, u'0');
}

TCustomTraceur* OuDefaut(TCustomTraceur* t)
{
  return t ? t : TTraceurParDefaut::Traceur();
}

// The paragraph of a reference: its address, then its own trace, the fallback text, or "NIL".
template <class F>
QString TracerReference(const QString& typeTexte, const void* adresse, TCustomTraceur* traceur, F&& contenu)
{
  traceur = OuDefaut(traceur);
  const QString donnee = QStringLiteral("Donnee");
  QString r = traceur->TracerDebutParagraphe(donnee, typeTexte);
  r += traceur->TracerAttribut(QStringLiteral("Valeur"), Adresse(adresse));
  r += adresse ? contenu(traceur) : traceur->TracerChaine(QStringLiteral("NIL"));
  r += traceur->TracerFinParagraphe(donnee);
  return r;
}
} // namespace

QString TracerDonnee(const QString& typeTexte, const QString& valeurTexte, TCustomTraceur* traceur)
{
  traceur = OuDefaut(traceur);
  const QString donnee = QStringLiteral("Donnee");
  QString r = traceur->TracerDebutParagraphe(donnee, typeTexte);
  r += traceur->TracerAttribut(QStringLiteral("Valeur"), valeurTexte);
  r += traceur->TracerFinParagraphe(donnee);
  return r;
}

// Boolean

IPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{D5381AE6-CC50-4DE4-A078-91796D74706F}"), QStringLiteral("BOOLEAN"));
}
QString TMethodesBooleen::Tracer(bool v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("BOOLEAN"), v ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), traceur);
}

// Cardinal

IPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(
      GuidDe("{D4B4E294-DF27-413D-9616-D75D69765B60}"), QStringLiteral("CARDINAL"),
      {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}
QString TMethodesCardinal::Tracer(uint32_t v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("CARDINAL"), QString::number(v), traceur);
}

// TDateTime

IPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"), QStringLiteral("TDateTime"));
}
bool TMethodesDateTime::EstValeurNulle(TDateTime v)
{
  return std::isnan(v.Valeur);
}
QString TMethodesDateTime::Texte(TDateTime v)
{
  if (!std::isfinite(v.Valeur) || std::fabs(v.Valeur) > 3.0e6) return FloatToStr(v.Valeur);
  const QDateTime dt = v.VersQDateTime();
  const TFormatSettings& fs = FormatSettings();
  QString r = dt.date().toString(fs.ShortDateFormat);
  if (dt.time() != QTime(0, 0)) r += u' ' + dt.time().toString(fs.LongTimeFormat);
  return r;
}
QString TMethodesDateTime::Tracer(TDateTime v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("TDateTime"), Texte(v), traceur);
}

// TypeDuree

IPtr<IMetaInfo> TMethodesDuree::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"), QStringLiteral("TypeDuree"));
}
TypeResultatComparaison TMethodesDuree::Comparer(TypeDuree a, TypeDuree b, int32_t mode, TObject*)
{
  return AppliquerMode(TypeDuree::Comparer(a, b), mode);
}
QString TMethodesDuree::Tracer(TypeDuree v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("TypeDuree"), TFormateurDureePourDebogage().DureeEnChaine(v), traceur);
}
void TMethodesDuree::Serialiser(TypeDuree v, IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(v.FValeur);
}
TypeDuree TMethodesDuree::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  double d = 0;
  formatter->Read(d);
  return TypeDuree{d};
}

// Int64

IPtr<IMetaInfo> TMethodesInt64::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"), QStringLiteral("INT64"));
}
QString TMethodesInt64::Tracer(int64_t v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("INT64"), QString::number(v), traceur);
}

// Integer

IPtr<IMetaInfo> TMethodesInteger::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"), QStringLiteral("INTEGER"),
                                         {QStringLiteral("LONGINT")});
}
QString TMethodesInteger::Tracer(int32_t v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("INTEGER"), QString::number(v), traceur);
}

// Real

IPtr<IMetaInfo> TMethodesReal::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{D7216D02-09B3-4B38-9C83-F7435A77B025}"), QStringLiteral("REAL"),
                                         {QStringLiteral("DOUBLE")});
}
bool TMethodesReal::EstValeurNulle(double v)
{
  return std::isnan(v);
}
QString TMethodesReal::Tracer(double v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("REAL"), FloatToStr(v), traceur);
}

// Single

IPtr<IMetaInfo> TMethodesSingle::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"), QStringLiteral("SINGLE"));
}
bool TMethodesSingle::EstValeurNulle(float v)
{
  return std::isnan(v);
}
QString TMethodesSingle::Tracer(float v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("SINGLE"), FloatToStr(v), traceur);
}
void TMethodesSingle::Serialiser(float v, IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(double(v));
}
float TMethodesSingle::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  const double d = TMethodesScalaire<double>::Deserialiser(formatter, {});
  // Out of the Single range the value saturates to an infinity, as the x87 store did.
  if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
    return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return float(d);
}

// String

IPtr<IMetaInfo> TMethodesString::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), QStringLiteral("STRING"));
}
TypeResultatComparaison TMethodesString::Comparer(const QString& a, const QString& b, int32_t mode, TObject*)
{
  int32_t r = 0;
  ComparerChaines(a, b, r);
  return AppliquerMode(r, mode);
}
QString TMethodesString::Tracer(const QString& v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("STRING"), v, traceur);
}
void TMethodesString::Serialiser(const QString& v, IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(v);
}
QString TMethodesString::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  QString v;
  formatter->Read(v);
  return v;
}

// Interface

IPtr<IMetaInfo> TMethodesInterface::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(IInterface::IID, QStringLiteral("IINTERFACE"));
}
TypeResultatComparaison TMethodesInterface::Comparer(const IPtr<IInterface>& a, const IPtr<IInterface>& b, int32_t mode,
                                                     TObject*)
{
  return ComparerAdresses(a.get(), b.get(), mode);
}
QString TMethodesInterface::Tracer(const IPtr<IInterface>& v, bool complet, TCustomTraceur* traceur)
{
  return TracerReference(QStringLiteral("IINTERFACE"), v.get(), traceur, [&](TCustomTraceur* t) {
    if (auto tracable = Supports<ITracable>(v)) return tracable->Tracer(complet, t);
    return t->TracerChaine(QStringLiteral("Interface non traçable"));
  });
}
void TMethodesInterface::Serialiser(const IPtr<IInterface>& v, IFormatter* formatter,
                                    TypeClasseFormatSerialisation format)
{
  formatter->EcrireObjet(v.get(), format);
}
IPtr<IInterface> TMethodesInterface::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  IPtr<IInterface> v;
  formatter->LireObjet(format, v);
  return v;
}

// Object

IPtr<IMetaInfo> TMethodesObject::DeclarerMetaInfo()
{
  return IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(TObject::Classe()));
}
void TMethodesObject::Vider(TObject*& v, bool liberer)
{
  TObject* o = v;
  v = nullptr;
  if (liberer && o) o->Free();
}
TypeResultatComparaison TMethodesObject::Comparer(TObject* a, TObject* b, int32_t mode, TObject*)
{
  return ComparerObjets(a, b, mode);
}
QString TMethodesObject::Tracer(TObject* v, bool complet, TCustomTraceur* traceur)
{
  return TracerReference(QStringLiteral("TOBJECT"), v, traceur, [&](TCustomTraceur* t) {
    // Not asked by QueryInterface: that would count, and could free, an object nobody references.
    if (auto* tracable = dynamic_cast<ITracable*>(v)) return tracable->Tracer(complet, t);
    return t->TracerChaine(QStringLiteral("Objet non traçable"));
  });
}
void TMethodesObject::Serialiser(TObject* v, IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  formatter->EcrireObjet(v, format);
}
TObject* TMethodesObject::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  return formatter->LireObjet(format);
}

} // namespace kol
