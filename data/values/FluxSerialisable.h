#pragma once
// A memory stream that travels with services and results (file contents above all), written to and read from a
// formatter as a whole object: its length, its bytes, then its position.
#include "core/object/Extensions.h"
#include "core/object/MetaInfo.h"
#include "core/serial/FSComplet.h"
#include <QBuffer>

namespace kol {

// Its owner frees it: references through its interfaces are not counted.
class TFluxSerialisable : public TObjetInterfacable, public virtual IFSComplet, public virtual IAvecMetaInfoClasse {
  KOL_CLASSE(TFluxSerialisable, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IFSComplet, IAvecMetaInfoClasse)
  KOL_SANS_COMPTAGE
  explicit TFluxSerialisable(bool liberationAutomatique = false);

  QBuffer& Flux() { return FFlux; }
  const QByteArray& Contenu() const { return FContenu; }
  int64_t Taille() const { return FContenu.size(); }
  int64_t Position() const { return FFlux.pos(); }
  void SetPosition(int64_t APosition) { FFlux.seek(APosition); }
  // The bytes replace the content; position 0.
  void Charger(const QByteArray& AOctets);

  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // A length that the formatter's stream cannot hold is refused before anything is allocated.
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(); }

  static void DeclarerInstanciateur(TClasse AClasse, IInterfaceExtensible* AMetaInfo);
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse();

private:
  QByteArray FContenu;
  QBuffer FFlux{&FContenu};
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
  KOL_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)
  explicit TInstanciateurFluxSerialisable(TClasse AClasse) : TCustomInstanciateur(AClasse, true) {}
  TObject* Instancier() override;
};

void InitialiserFluxSerialisable();

} // namespace kol
