#pragma once
// Seeds of the fuzz targets that read a whole base: valid aggregated streams of the small net base, so that fuzzing
// starts past the header. Written by the seed program before a run; a test reads them back.
#include "core/object/Exception.h"
#include "net/testing/BaseEssai.h"
#include "net/format/BinaryFormatter.h"
#include <QTemporaryDir>

namespace kol::fuzz {

// The aggregated stream of a small base created under the customisation given: empty tables, or a few articles and
// the settings block.
inline QByteArray FluxBaseValide(IPtr<IPersonnalisationNetBase> perso, bool avecArticles)
{
  using namespace kol::netbase_test;
  QTemporaryDir dossier;
  auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
  Possede<TNetBaseEssai> net(Nouveau<TNetBaseEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
                                                    perso, nullptr, 0u, baseXi.get()));
  const auto remplir = TRappelInitialisationBase::Fonction([avecArticles](TNetBase* b) {
    if (!avecArticles) return;
    auto* x = static_cast<TBaseEssai*>(b->BaseXi());
    TypeFicheEssai a{1, QStringLiteral("Dupré"), 12, 0}, c{2, QStringLiteral("Léa"), 15, 0};
    x->Fiches->Creer(&a);
    x->Fiches->Creer(&c);
    if (x->Autres) {
      TypeFicheEssai d{1, QStringLiteral("salle B"), 3, 0};
      x->Autres->Creer(&d);
    }
    auto* p = static_cast<TNetBaseEssai*>(b)->Parametres();
    p->Texte = QStringLiteral("Collège Jean Moulin");
    p->Nombre = 2026;
  });
  IPtr<IResultat> e;
  net->CreerNouvelleBase(dossier.filePath(QStringLiteral("graine.kol")), {}, e, nullptr, 0, 0, nullptr, remplir);
  if (e) throw Exception(e->Message());
  Possede<TBinaryFormatter> flux(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  net->EcrireDansFormatter(flux.get(), true);
  flux->Flux()->seek(0);
  return flux->Flux()->readAll();
}

} // namespace kol::fuzz
