#include "data/values/FluxSerialisable.h"
#include "core/serial/Formatter.h"
#include <algorithm>
#include <limits>

namespace kol {

TFluxSerialisable::TFluxSerialisable(bool liberationAutomatique) : TObjetInterfacable(liberationAutomatique)
{
  FFlux.open(QIODevice::ReadWrite);
}

void TFluxSerialisable::Charger(const QByteArray& AOctets)
{
  FFlux.close();
  FContenu = AOctets;
  FFlux.open(QIODevice::ReadWrite);
}

void TFluxSerialisable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  const int64_t position = FFlux.pos();
  if (FContenu.size() > std::numeric_limits<int32_t>::max()) throw TCustomFormatter::ErreurEcriture();
  const auto longueur = int32_t(FContenu.size());
  formatter->Write(longueur);
  if (longueur > 0) formatter->Write(FContenu.constData(), longueur);
  FFlux.seek(position);
  formatter->Write(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  int32_t longueur = 0;
  if (formatter->Read(longueur) < 0) return;
  if (longueur < 0 || longueur > formatter->OctetsRestants()) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  if (longueur > 0) {
    QByteArray octets(longueur, Qt::Uninitialized);
    if (formatter->Read(octets.data(), longueur) < 0) return;
    // written at the current position, over what lies there
    FFlux.write(octets);
  }
  int64_t position = 0;
  if (formatter->Read(position) < 0) return;
  FFlux.seek(std::clamp<int64_t>(position, 0, FContenu.size()));
}

void TFluxSerialisable::DeclarerInstanciateur(TClasse AClasse, IInterfaceExtensible* AMetaInfo)
{
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurFluxSerialisable>(AClasse)->AsIInterface());
}

IPtr<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse()
{
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(Classe());
  if (m && !Supports<IInstanciateur>(m)) DeclarerInstanciateur(Classe(), m.get());
  return m;
}

TObject* TInstanciateurFluxSerialisable::Instancier()
{
  const TClasse classe = ClasseInstanciee();
  return classe && classe->Creer ? classe->Creer(false) : nullptr;
}

void InitialiserFluxSerialisable()
{
  TFluxSerialisable::DeclarerMetaInfoClasse();
}

} // namespace kol
