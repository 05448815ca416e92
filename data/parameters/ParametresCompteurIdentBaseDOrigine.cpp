#include "data/parameters/ParametresCompteurIdentBaseDOrigine.h"
#include "core/serial/Formatter.h"
#include <utility>
#include <vector>

namespace kol {

TCompteurIdentBaseDOrigine::TCompteurIdentBaseDOrigine(bool liberationAutomatique)
    : TObjetSerialisable(liberationAutomatique), FCompteurs(Nouveau<TAssociationStringCardinal>(0u))
{}

void TCompteurIdentBaseDOrigine::DefinirIdentDeLaBase(const QString& nom, uint32_t ident)
{
  FCompteurs->SetValeur(nom, ident);
}

uint32_t TCompteurIdentBaseDOrigine::IdentDeLaBase(const QString& nom) const
{
  return FCompteurs->GetValeur(nom);
}

TAssociationStringCardinal& TCompteurIdentBaseDOrigine::ViderCompteurs()
{
  FCompteurs->Vider();
  return *FCompteurs;
}

void TCompteurIdentBaseDOrigine::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Serialiser(formatter, format);
  formatter->Write(FCompteurs->NombreClefs());
  for (int32_t i = 0; i < FCompteurs->NombreClefs(); ++i) {
    const QString& nom = FCompteurs->Clef(i);
    formatter->Write(nom);
    formatter->Write(FCompteurs->GetValeur(nom));
  }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  auto echec = [formatter] {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
  };
  TObjetSerialisable::Deserialiser(formatter, format);
  int32_t n = 0;
  if (formatter->Read(n) < 0) return echec();
  // each entry takes at least a name's length and its counter
  if (n < 0 || int64_t(n) * 8 > formatter->OctetsRestants()) return echec();
  std::vector<std::pair<QString, uint32_t>> lues;
  lues.reserve(std::size_t(n));
  for (int32_t i = 0; i < n; ++i) {
    QString nom;
    uint32_t ident = 0;
    if (formatter->Read(nom) < 0 || formatter->Read(ident) < 0) return echec();
    lues.emplace_back(std::move(nom), ident);
  }
  FCompteurs->Vider();
  for (const auto& [nom, ident] : lues) FCompteurs->SetValeur(nom, ident);
}

void InitialiserCompteurIdentBaseDOrigine()
{
  TCompteurIdentBaseDOrigine::DeclarerMetaInfoClasse();
}

} // namespace kol
