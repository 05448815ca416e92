#include "app/application/GestionCacheImages.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include <algorithm>

namespace kol {

namespace {
TChargeurRessourceImage g_chargeur = nullptr;
std::vector<QString> g_variables;

Possede<TGraphic> NouveauGraphique(TClasse AClasse)
{
  TObject* o = AClasse && AClasse->Creer ? AClasse->Creer(false) : nullptr;
  auto* g = dynamic_cast<TGraphic*>(o);
  if (!g) {
    delete o;
    return Possede<TGraphic>(new TVHPngImage());
  }
  return Possede<TGraphic>(g);
}
} // namespace

TChargeurRessourceImage DefinirChargeurRessourceImage(TChargeurRessourceImage AChargeur)
{
  return std::exchange(g_chargeur, AChargeur);
}

void DefinirImagesVariables(const std::vector<QString>& ANoms)
{
  g_variables = ANoms;
}

IPtr<IGestionCacheImages> GetGestionCacheImages()
{
  return GetExtensionDe<IGestionCacheImages>();
}

TGraphic* GetImageDuCache(const QString& ANom, TClasse AClasseGraphique)
{
  const IPtr<IGestionCacheImages> cache = GetGestionCacheImages();
  return cache ? cache->GetImage(AClasseGraphique, ANom) : nullptr;
}

void TGestionCacheImages::CleImage(const QString& ANom, TClasse AClasseGraphique, QString& ACle)
{
  const TClasse classe = AClasseGraphique ? AClasseGraphique : TVHPngImage::Classe();
  ACle = Format(QStringLiteral("%s-#%s"), {classe->NomClasse(), ANom});
}

TGraphic* TGestionCacheImages::GetImage(TClasse AClasseGraphique, const QString& ANom)
{
  QString cle;
  CleImage(ANom, AClasseGraphique, cle);
  auto it = std::find_if(FCache.begin(), FCache.end(), [&](const auto& e) { return e.first == cle; });
  if (it == FCache.end()) {
    Possede<TGraphic> image = NouveauGraphique(AClasseGraphique);
    const auto t =
        std::find_if(FTraitements.begin(), FTraitements.end(), [&](const auto& e) { return e.first == cle; });
    if (t != FTraitements.end())
      t->second->Dessiner(*image);
    else if (g_chargeur)
      g_chargeur(*image, ANom);
    FCache.emplace_back(cle, std::move(image));
    it = std::prev(FCache.end());
  }
  return it->second.get();
}

Possede<TGraphic> TGestionCacheImages::GetCopieImage(TClasse AClasseGraphique, const QString& ANom)
{
  const TGraphic* image = GetImage(AClasseGraphique, ANom);
  Possede<TGraphic> copie = NouveauGraphique(image->ClassType());
  copie->Assign(*image);
  return copie;
}

void TGestionCacheImages::DeclarerTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement)
{
  FTraitements.emplace_back(ACle, std::move(ATraitement));
}

void TGestionCacheImages::PurgerImagesVariables()
{
  for (size_t i = FCache.size(); i-- > 0;) {
    const QString& cle = FCache[i].first;
    const qsizetype diese = cle.indexOf(QStringLiteral("-#"));
    const QString nom = diese < 0 ? cle : cle.mid(diese + 2);
    if (std::find(g_variables.begin(), g_variables.end(), nom) != g_variables.end() ||
        std::find(g_variables.begin(), g_variables.end(), cle) != g_variables.end())
      FCache.erase(FCache.begin() + qsizetype(i));
  }
}

void TGestionCacheImages::ViderCache()
{
  FCache.clear();
  FTraitements.clear();
}

} // namespace kol
