#include "core/serial/CustomParametre.h"

namespace kol {

void TCustomParametre::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  EcrireEntete(formatter);
  formatter->Write(FNom);
  formatter->Write(FProprietaire);
  formatter->Write(FValeurComplementaire);
  SerialiserElements(formatter, format);
}

void TCustomParametre::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  LireEntete(formatter);
  // A formatter that does not raise answers -1: what follows would be read out of step.
  if (formatter->Read(FNom) < 0 || formatter->Read(FProprietaire) < 0 || formatter->Read(FValeurComplementaire) < 0)
    return;
  DeserialiserElements(formatter, format);
}

void TCustomParametre::Affecter(TCustomParametre* autre)
{
  if (!autre) return;
  FNom = autre->FNom;
  FProprietaire = autre->FProprietaire;
}

QString TCustomParametre::TracerEntete(TCustomTraceur*)
{
  return QString();
}
QString TCustomParametre::TracerContenu(bool, TCustomTraceur*)
{
  return QString();
}

QString TCustomParametre::Tracer(bool complet, TCustomTraceur* traceur)
{
  if (!FTracable) return QString();
  return TracerParagrapheClasse(ClassName(), traceur,
                                [&](TCustomTraceur* t) { return TracerEntete(t) + TracerContenu(complet, t); });
}

QString TCustomParametre::EnTexte()
{
  return FTracable ? Tracer(false, nullptr) : QString();
}

void TCustomParametre::DeclarerInstanciateursParametre(TClasse classe, IInterfaceExtensible* metaInfo)
{
  metaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurParametre>(classe)->AsIInterface());
  metaInfo->AjouterExtension(IInstanciateurParametre::IID, Nouveau<TInstanciateurParametre>(classe)->AsIInterface());
}

void TCustomParametre::LierTypeValeur(IMetaInfoClasse* metaInfoClasse, const IPtr<IMetaInfo>& typeValeur)
{
  if (!typeValeur) return;
  metaInfoClasse->AjouterExtension(IAvecMetaInfoTypeDonnee::IID,
                                   Nouveau<TAvecMetaInfoTypeDonnee>(typeValeur.get(), metaInfoClasse)->AsIInterface());
  if (Supports<IAvecClasseParametre>(typeValeur)) return;
  typeValeur->AjouterExtension(IAvecClasseParametre::IID,
                               Nouveau<TAvecClasseParametre>(metaInfoClasse)->AsIInterface());
}

namespace {
TObject* CreerParametre(TClasse c, bool liberationAutomatique)
{
  if (!c || !c->Creer) return nullptr;
  TObject* o = c->Creer(liberationAutomatique);
  if (auto* i = dynamic_cast<TObjetInterfacable*>(o)) i->ApresConstruction();
  return o;
}
} // namespace

TObject* TInstanciateurParametre::Instancier()
{
  // Made for a reader, who owns it as a plain reference or hands it to counting (LireObjet): a self-releasing object
  // would be freed by the first interface query made while it is read.
  return CreerParametre(ClasseInstanciee(), false);
}

IPtr<ICustomParametre> TInstanciateurParametre::Instancier(const QString& nom)
{
  TObject* o = CreerParametre(ClasseInstanciee(), true);
  auto* p = dynamic_cast<TCustomParametre*>(o);
  if (!p) {
    if (o) o->Free();
    return {};
  }
  p->SetNom(nom);
  return IPtr<ICustomParametre>(p);
}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee()
{
  if (!FTypeValeur || !FMetaInfoClasse) return;
  try {
    if (auto avec = Supports<IAvecClasseParametre>(FTypeValeur))
      if (avec->GetMetaInfoClasseParametre() == FMetaInfoClasse) avec->SetMetaInfoClasseParametre(nullptr);
  } catch (...) {}
}

} // namespace kol
