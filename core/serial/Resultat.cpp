#include "core/serial/Resultat.h"
#include <QIODevice>
#include <unordered_set>

namespace kol {

// TResultat

void EcrireListeResultats(IFormatter* formatter, TypeClasseFormatSerialisation format,
                          const std::vector<IPtr<IResultat>>& resultats)
{
  formatter->Write(int32_t(resultats.size()));
  for (const auto& r : resultats) formatter->EcrireObjet(r.identite(), format);
}

void LireListeResultats(IFormatter* formatter, TypeClasseFormatSerialisation format,
                        std::vector<IPtr<IResultat>>& resultats)
{
  int32_t n = 0;
  if (formatter->Read(n) < 0 || n <= 0) return;
  // Every result takes at least its name's size word: a larger count cannot be in the stream.
  QIODevice* flux = formatter->Flux();
  if (flux && n > flux->bytesAvailable() / 4) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  for (int32_t i = 0; i < n; ++i) {
    IPtr<IInterface> objet;
    formatter->LireObjet(format, objet, TResultat::Classe());
    if (auto r = Supports<IResultat>(objet)) resultats.push_back(std::move(r));
  }
}

void TResultat::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  EcrireListeResultats(formatter, format, FSousResultats);
}

void TResultat::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  LireListeResultats(formatter, format, FSousResultats);
}

void TResultat::Lever()
{
  if (EstAnnulation()) throw EResultatAnnulation(this);
  throw EResultat(this);
}

std::vector<IPtr<IResultat>> TResultat::TousLesSousResultats()
{
  std::vector<IPtr<IResultat>> r;
  std::unordered_set<IInterface*> vus{AsIInterface()};
  // Depth first with an explicit stack of (children, next index).
  std::vector<std::pair<std::vector<IPtr<IResultat>>, size_t>> pile;
  pile.emplace_back(FSousResultats, 0);
  while (!pile.empty()) {
    auto& [enfants, i] = pile.back();
    if (i >= enfants.size()) {
      pile.pop_back();
      continue;
    }
    IPtr<IResultat> e = enfants[i++];
    if (!e || !vus.insert(e.identite()).second) continue;
    r.push_back(e);
    auto petits = e->SousResultats();
    pile.emplace_back(std::move(petits), 0);
  }
  return r;
}

void TResultat::AjouterSousResultat(IInterface* resultat)
{
  if (!resultat) return;
  if (auto r = Supports<IResultat>(resultat))
    if (r.identite() != AsIInterface()) FSousResultats.push_back(std::move(r));
}

void TResultat::AjouterAuResultat(IResultat* parent)
{
  if (parent) parent->AjouterSousResultat(AsIInterface());
}

// TErreur_

void TErreur_::AjouterAErreur(IPtr<IErreur>& parent, const QString& message)
{
  if (!parent) parent = IPtr<IErreur>(Nouveau<TErreur>(message));
  parent->AjouterSousResultat(AsIInterface());
}

// TErreur

void TErreur::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TErreur_::Serialiser(formatter, format);
  formatter->Write(Texte);
}

void TErreur::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TErreur_::Deserialiser(formatter, format);
  formatter->Read(Texte);
}

// EExceptionSerialisable

void EExceptionSerialisable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  QString message;
  if (formatter->Read(message) >= 0) SetMessage(message);
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse()
{
  IPtr<IMetaInfoClasse> m = MetaInfoClasseDeclaree();
  if (!m || m->GetClasse() != ClassType()) m = TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
  return m;
}

void EExceptionSerialisable::DeclarerInstanciateurException(TClasse classe,
                                                            TInstanciateurExceptionSerialisable::TFabrique fabrique,
                                                            IInterfaceExtensible* metaInfo)
{
  metaInfo->AjouterExtension(IInstanciateur::IID,
                             Nouveau<TInstanciateurExceptionSerialisable>(classe, fabrique)->AsIInterface());
}

// EResultat

EResultat::EResultat(const IPtr<IResultat>& resultat)
    : EExceptionSerialisable(resultat ? resultat->Message() : QString()), FResultat(resultat)
{}

void EResultat::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  EExceptionSerialisable::Serialiser(formatter, format);
  formatter->EcrireObjet(FResultat.identite(), format);
}

void EResultat::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  EExceptionSerialisable::Deserialiser(formatter, format);
  IPtr<IInterface> objet;
  formatter->LireObjet(format, objet, TResultat::Classe());
  FResultat = Supports<IResultat>(objet);
  if (FResultat) SetMessage(FResultat->Message());
}

void EResultat::AjouterResultatParent(const IPtr<IResultat>& resultat)
{
  if (!resultat) return;
  if (FResultat) resultat->AjouterSousResultat(FResultat.identite());
  FResultat = resultat;
  SetMessage(resultat->Message());
}

void InitialiserResultat()
{
  TVerrouMetaInfo verrou;
  TResultat::DeclarerMetaInfoClasse();
  TResultatAvecTitre::DeclarerMetaInfoClasse();
  TErreur_::DeclarerMetaInfoClasse();
  TErreur::DeclarerMetaInfoClasse();
  TErreurAnnulation::DeclarerMetaInfoClasse();
  EExceptionSerialisable::DeclarerMetaInfoClasse();
  EResultat::DeclarerMetaInfoClasse();
  EResultatAnnulation::DeclarerMetaInfoClasse();
}

IPtr<IResultat> NouvelleErreur(const QString& texte)
{
  return IPtr<IResultat>(static_cast<IResultat*>(Nouveau<TErreur>(texte)));
}

} // namespace kol
