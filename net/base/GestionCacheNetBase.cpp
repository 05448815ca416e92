#include "net/base/GestionCacheNetBase.h"
#include "net/format/NetFormatter.h"

namespace kol {

TGestionCacheNetBase::TGestionCacheNetBase(IPtr<IListeNetFormatterClass> AFormatters)
    : TObjetInterfacable(true), FFormatters(std::move(AFormatters)),
      FDecoupeur(NouvelleInterface<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(TailleBlocCacheNetBase))
{}

void TGestionCacheNetBase::Conserver(const QString& ANomBase, const QByteArray& AFlux)
{
  FCopies.insert(ANomBase, AFlux);
}

bool TGestionCacheNetBase::LireCache(const QString& ANomBase, QByteArray& AEmpreintes,
                                     std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                                     Possede<TBinaryFormatter>& AFormatter)
{
  AEmpreintes.clear();
  ASquelette.reset();
  AFormatter.reset();
  const auto copie = FCopies.constFind(ANomBase);
  if (copie == FCopies.constEnd() || !FFormatters) return false;
  try {
    Possede<TBinaryFormatter> formatter = FormatterMemoire(*copie);
    TypeClasseNetFormatter classe = FFormatters->ClasseLecturePourFlux(formatter.get(), QString());
    if (!classe || !classe->CreerSurFormatter) return false;
    Possede<TNetFormatter> lecteur(classe->CreerSurFormatter(formatter.get()));
    IPtr<INetFormatterMonoFichier> mono = Supports<INetFormatterMonoFichier>(lecteur.get());
    if (!mono) return false;
    std::unique_ptr<TSqueletteNetFichier> squelette = mono->ConstruireSquelette(FDecoupeur.get());
    if (!squelette) return false;
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squelette, AEmpreintes);
    formatter->Flux()->seek(0);
    ASquelette = std::move(squelette);
    AFormatter = std::move(formatter);
    return true;
  } catch (const std::exception&) {
    AEmpreintes.clear();
    ASquelette.reset();
    AFormatter.reset();
    return false;
  }
}

void TGestionCacheNetBase::ReconstituerFlux(const QByteArray& AFluxMinimal, IFormatter* AFormatter,
                                            const TSqueletteNetFichier& ASquelette, QByteArray& AFlux)
{
  AFlux.clear();
  try {
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(AFluxMinimal, AFormatter, AFlux, ASquelette);
  } catch (const std::exception&) {
    AFlux.clear();
  }
}

} // namespace kol
