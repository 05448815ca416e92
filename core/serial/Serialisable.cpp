#include "core/serial/Serialisable.h"
#include "core/serial/Parametres.h"
#include "core/object/Format.h"
#include <map>

namespace kol {

KOL_RS(Serialisable_RS_TranstypageIncorrect, u"Transtypage de classe incorrect");
KOL_RS(Serialisable_RS_IndexHorsLimites_D, u"Index de liste hors limites (%d)");

std::vector<IPtr<ICustomParametre>> TInstanciateurParametres::Instancier()
{
  std::vector<IPtr<ICustomParametre>> r;
  r.reserve(FNoms.size());
  for (size_t i = 0; i < FNoms.size(); ++i)
    r.push_back(FInstanciateurs[i] ? FInstanciateurs[i]->Instancier(FNoms[i]) : IPtr<ICustomParametre>());
  return r;
}

void TInstanciateurParametres::Ajouter(const QString& nom, IInstanciateurParametre* instanciateur)
{
  FNoms.push_back(nom);
  FInstanciateurs.emplace_back(instanciateur);
}

TSerializable::~TSerializable() = default;

const TProprietesPubliees& TSerializable::ProprietesPubliees()
{
  static const TProprietesPubliees aucune;
  return aucune;
}

void TSerializable::DeclarerClassesParametres()
{
  ::kol::DeclarerClassesParametres();
}

void TSerializable::DeclarerParametresDepuis(const TProprietesPubliees& proprietes,
                                             IInstanciateurParametres* instanciateurs)
{
  // Position n holds the property declared at n; a position nobody takes holds an unnamed object.
  std::map<int32_t, const TProprietePubliee*> parPosition;
  int32_t derniere = -1;
  for (const TProprietePubliee& p : proprietes) {
    if (p.Position < 0) continue;
    parPosition.emplace(p.Position, &p);
    derniere = std::max(derniere, p.Position);
  }
  const TProprietePubliee vide{0, QString(), QStringLiteral("TObject"), TGenrePropriete::Objet, nullptr};
  for (int32_t n = 0; n <= derniere; ++n) {
    auto it = parPosition.find(n);
    const TProprietePubliee& p = it != parPosition.end() ? *it->second : vide;
    IPtr<IMetaInfo> type;
    switch (p.Genre) {
    case TGenrePropriete::Objet: {
      IPtr<IMetaInfoClasse> c =
          p.MetaInfoClasse ? p.MetaInfoClasse() : TSingletonMetaInfo::GetMetaInfoClasse(TObject::Classe());
      while (c && !Supports<IAvecClasseParametre>(c)) c = c->GetParent();
      type = c;
      break;
    }
    case TGenrePropriete::Interface: type = TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("IINTERFACE")); break;
    case TGenrePropriete::Simple: type = TSingletonMetaInfo::GetMetaInfoParNom(p.NomType); break;
    }
    IPtr<IInstanciateurParametre> inst;
    if (auto avec = Supports<IAvecClasseParametre>(type))
      if (IMetaInfoClasse* classeParametre = avec->GetMetaInfoClasseParametre())
        inst = Supports<IInstanciateurParametre>(classeParametre);
    if (!inst) throw Exception(Format(Serialisation_RS_MetaInfoManquante_S, {p.NomType}));
    instanciateurs->Ajouter(p.Nom, inst.get());
  }
}

std::vector<IPtr<ICustomParametre>>& TSerializable::Parametres()
{
  if (!FParametresFaits) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = MetaInfoClasseDeclaree();
    if (auto liste = Supports<IInstanciateurParametres>(m)) FParametres = liste->Instancier();
    FParametresFaits = true;
  }
  return FParametres;
}

TCustomParametre* TSerializable::Parametre(int position)
{
  auto& parametres = Parametres();
  if (position < 0 || position >= int(parametres.size()))
    throw EListError(Format(Serialisable_RS_IndexHorsLimites_D, {position}));
  return dynamic_cast<TCustomParametre*>(parametres[position].get());
}

template <class P>
P* TSerializable::ParametreDe(int position)
{
  auto* p = dynamic_cast<P*>(Parametre(position));
  if (!p) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  return p;
}

uint32_t TSerializable::GetParametreCardinal(int position)
{
  return ParametreDe<TParametreCardinal>(position)->GetValeur();
}
void TSerializable::SetParametreCardinal(int position, uint32_t valeur)
{
  ParametreDe<TParametreCardinal>(position)->SetValeur(valeur);
}
bool TSerializable::GetParametreBooleen(int position)
{
  return ParametreDe<TParametreBooleen>(position)->GetValeur();
}
void TSerializable::SetParametreBooleen(int position, bool valeur)
{
  ParametreDe<TParametreBooleen>(position)->SetValeur(valeur);
}
QString TSerializable::GetParametreString(int position)
{
  return ParametreDe<TParametreString>(position)->GetValeur();
}
void TSerializable::SetParametreString(int position, const QString& valeur)
{
  ParametreDe<TParametreString>(position)->SetValeur(valeur);
}
IPtr<IInterface> TSerializable::GetParametreInterface(int position)
{
  return ParametreDe<TParametreInterface>(position)->GetValeur();
}
void TSerializable::SetParametreInterface(int position, const IPtr<IInterface>& valeur)
{
  ParametreDe<TParametreInterface>(position)->SetValeur(valeur);
}

void TSerializable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Serialiser(formatter, format);
  if (!format) return;
  for (auto& p : Parametres()) format->Serialiser(p.identite(), formatter);
}

void TSerializable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Deserialiser(formatter, format);
  if (!format) return;
  for (auto& p : Parametres()) format->Deserialiser(p.identite(), formatter);
}

QString TSerializable::TracerEntete(TCustomTraceur*)
{
  return QString();
}

QString TSerializable::TracerContenu(bool complet, TCustomTraceur* traceur)
{
  if (!FTracable) return QString();
  QString r;
  for (auto& p : Parametres())
    if (auto* parametre = dynamic_cast<TCustomParametre*>(p.get())) r += parametre->Tracer(complet, traceur);
  return r;
}

QString TSerializable::Tracer(bool complet, TCustomTraceur* traceur)
{
  if (!FTracable) return QString();
  return TracerParagrapheClasse(ClassName(), traceur,
                                [&](TCustomTraceur* t) { return TracerEntete(t) + TracerContenu(complet, t); });
}

QString TSerializable::EnTexte()
{
  return FTracable ? Tracer(false, nullptr) : QString();
}

} // namespace kol
