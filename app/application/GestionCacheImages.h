#pragma once
// The program's images by name, loaded or drawn once and kept.
#include "core/object/Objet.h"
#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace kol {

// A picture of some graphic class; its bytes are its encoded form.
class TGraphic : public TObject {
  KOL_CLASSE(TGraphic, TObject)
  TGraphic() = default;
  explicit TGraphic(bool) {}
  virtual void Assign(const TGraphic& ASource) { Octets = ASource.Octets; }
  QByteArray Octets;
};

class TVHPngImage : public TGraphic {
  KOL_CLASSE(TVHPngImage, TGraphic)
  using TGraphic::TGraphic;
};

// Loads the image resource of that name into the graphic; the visual kit gives it. Without one the graphic stays
// empty.
using TChargeurRessourceImage = void (*)(TGraphic& AGraphique, const QString& ANom);
TChargeurRessourceImage DefinirChargeurRessourceImage(TChargeurRessourceImage AChargeur);
// The images whose look changes with the settings, to be drawn again.
void DefinirImagesVariables(const std::vector<QString>& ANoms);

// A drawing of an image made on first use.
class TTraitementImage {
public:
  virtual ~TTraitementImage() = default;
  virtual void Dessiner(TGraphic& AImage) = 0;
};

struct IGestionCacheImages : virtual IInterface {
  KOL_IID("{E7A3B91C-2F64-4D58-9B1E-6C0D8F4A2E73}");
  // The cache's own graphic of the name, loaded or drawn on first request.
  virtual TGraphic* GetImage(TClasse AClasseGraphique, const QString& ANom) = 0;
  // A new graphic of the same class that receives it, for the caller.
  virtual Possede<TGraphic> GetCopieImage(TClasse AClasseGraphique, const QString& ANom) = 0;
  virtual void DeclarerTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement) = 0;
  virtual void CleImage(const QString& ANom, TClasse AClasseGraphique, QString& ACle) = 0;
  virtual void PurgerImagesVariables() = 0;
  virtual void ViderCache() = 0;

protected:
  ~IGestionCacheImages() = default;
};
IPtr<IGestionCacheImages> GetGestionCacheImages();
// GetImage of the registered cache; nil without one.
TGraphic* GetImageDuCache(const QString& ANom, TClasse AClasseGraphique);

class TGestionCacheImages : public TObjetInterfacable, public virtual IGestionCacheImages {
  KOL_CLASSE(TGestionCacheImages, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionCacheImages)
  explicit TGestionCacheImages(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  TGraphic* GetImage(TClasse AClasseGraphique, const QString& ANom) override;
  Possede<TGraphic> GetCopieImage(TClasse AClasseGraphique, const QString& ANom) override;
  void DeclarerTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement) override;
  // The graphic class's name (TVHPngImage when none), "-#", the name.
  void CleImage(const QString& ANom, TClasse AClasseGraphique, QString& ACle) override;
  void PurgerImagesVariables() override;
  void ViderCache() override;

private:
  std::vector<std::pair<QString, Possede<TGraphic>>> FCache;
  std::vector<std::pair<QString, std::unique_ptr<TTraitementImage>>> FTraitements;
};

} // namespace kol
