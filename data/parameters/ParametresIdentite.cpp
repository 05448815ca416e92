#include "data/parameters/ParametresIdentite.h"
#include "core/serial/Parametres.h"
#include "data/parameters/ModificationParametres.h"
#include "data/values/FluxSerialisable.h"
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QScopeGuard>

namespace kol {

using namespace parametres;

namespace {

constexpr int32_t cPremiereImage = 15; // then 16 and 17
constexpr int32_t cNombreImages = 3;
// Enough for the largest image allowed, in 32-bit pixels.
constexpr int cLimiteAllocationMo = 64;
const char* const cFormat = "bmp";

} // namespace

QByteArray EcrireImageIdentite(const QImage& image)
{
  QByteArray octets;
  if (image.isNull()) return octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  QImageWriter ecrivain(&tampon, cFormat);
  ecrivain.write(image);
  return octets;
}

bool LireImageIdentite(const QByteArray& octets, QImage& image)
{
  image = QImage();
  if (octets.isEmpty()) return true;
  if (octets.size() > TailleMaxImageIdentite) return false;
  QBuffer tampon;
  tampon.setData(octets);
  tampon.open(QIODevice::ReadOnly);
  QImageReader lecteur(&tampon, cFormat);
  const QSize taille = lecteur.size();
  if (!taille.isValid() || taille.width() > DimensionMaxImageIdentite || taille.height() > DimensionMaxImageIdentite)
    return false;
  // The limit is the reader's, process-wide: put back as it was.
  const int limite = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(cLimiteAllocationMo);
  const auto retablir = qScopeGuard([limite] { QImageReader::setAllocationLimit(limite); });
  QImage lue;
  if (!lecteur.read(&lue) || lue.isNull()) return false;
  image = lue;
  return true;
}

TParametresIdentite::TParametresIdentite() : TParametresBase(false) {}

void TParametresIdentite::InitialiserValeursParDefaut()
{
  for (QImage& image : FImages) image = QImage();
}

void TParametresIdentite::ModifierImage(std::size_t indice, const QImage& image)
{
  // Kept as it travels, so that every base holds the same image.
  QByteArray octets;
  QImage gardee;
  if (!image.isNull()) {
    VerifierIndice(*this, "largeur", image.width(), 1, DimensionMaxImageIdentite);
    VerifierIndice(*this, "hauteur", image.height(), 1, DimensionMaxImageIdentite);
    octets = EcrireImageIdentite(image);
    VerifierIndice(*this, "taille", LireImageIdentite(octets, gardee) ? octets.size() : -1, 1, TailleMaxImageIdentite);
  }
  // Announced so that a rolled-back transaction gets the former image back.
  PreparerModification();
  FImages[indice] = gardee;
  if (SansEnregistrement()) return;
  auto* flux = Nouveau<TFluxSerialisable>();
  flux->Charger(octets);
  IPtr<TParametreObject> parametre(TParametreObject::Creer(QString(), flux));
  parametre->SetProprietaire(true);
  Envoyer(*this, cPremiereImage + int32_t(indice), {IPtr<ICustomParametre>(parametre)});
}

void TParametresIdentite::ModifierBitmapSignature(const QImage& image)
{
  ModifierImage(0, image);
}

void TParametresIdentite::ModifierBitmapSignatureAdj(const QImage& image)
{
  ModifierImage(1, image);
}

void TParametresIdentite::ModifierBitmapCachet(const QImage& image)
{
  ModifierImage(2, image);
}

void TParametresIdentite::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  if (code < cPremiereImage || code >= cPremiereImage + cNombreImages) m.ProprieteInconnue();
  IPtr<ICustomParametre> valeur;
  if (!parametres.TryGetValue(QString(), valeur)) return;
  auto* objet = dynamic_cast<TParametreObject*>(valeur.get());
  auto* flux = objet ? dynamic_cast<TFluxSerialisable*>(objet->GetValeur()) : nullptr;
  if (!flux) m.TypeIncorrect({});
  objet->SetProprietaire(true);
  QImage image;
  if (!LireImageIdentite(flux->Contenu(), image)) m.HorsLimites({});
  ModifierImage(std::size_t(code - cPremiereImage), image);
}

} // namespace kol
