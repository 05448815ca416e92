#include "core/serial/ObjetSerialisable.h"
#include <QScopeGuard>

namespace kol {

void TObjetSerialisable::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}
void TObjetSerialisable::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse()
{
  IPtr<IMetaInfoClasse> m = MetaInfoClasseDeclaree();
  // A subclass declared without KOL_SERIALISABLE still goes by its own name.
  if (!m || m->GetClasse() != ClassType()) m = TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
  return m;
}

void TObjetSerialisable::EcrireEntete(IFormatter* formatter)
{
  formatter->Write(false);
}

void TObjetSerialisable::LireEntete(IFormatter* formatter)
{
  bool entete = false;
  formatter->Read(entete);
}

void TObjetSerialisable::DeclarerInstanciateursObjet(TClasse classe, IInterfaceExtensible* metaInfo)
{
  metaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurObjetSerialisable>(classe)->AsIInterface());
  metaInfo->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                             Nouveau<TInstanciateurObjetSerialisable>(classe)->AsIInterface());
}

TObject* TInstanciateurObjetSerialisable::Instancier(bool liberationAutomatique)
{
  return InstancierClasse(ClasseInstanciee(), liberationAutomatique);
}

TObject* InstancierClasse(TClasse c, bool liberationAutomatique)
{
  if (!c || !c->Creer) return nullptr;
  TObject* o = c->Creer(liberationAutomatique);
  if (auto* i = dynamic_cast<TObjetInterfacable*>(o)) i->ApresConstruction();
  if (auto* s = dynamic_cast<TObjetSerialisable*>(o)) {
    auto liberer = qScopeGuard([o] { o->Free(); });
    s->ApresInstanciation();
    liberer.dismiss();
  }
  return o;
}

} // namespace kol
