#include "data/tables/forecast/DocumentOrientations.h"
#include "core/values/Comparateurs.h"
#include "platform/xml/DocumentXml.h"

namespace kol {

namespace documentorientations {

using platform::GenreNoeudXml;
using platform::NoeudXml;

TypeAttributOrientations Attribut(const NoeudXml& ANoeud, const QString& ANom)
{
  QString valeur;
  if (!ANoeud.LireAttribut(ANom, valeur)) return std::nullopt;
  return valeur;
}

// Calls AFaire on each child element named ANom, in document order, while the element count stays in bounds.
template <class F>
bool PourChaqueEnfant(const NoeudXml& AParent, const QString& ANom, int32_t& ANombre, F AFaire)
{
  for (NoeudXml n = AParent.PremierEnfant(); n; n = n.Suivant()) {
    if (n.Genre() != GenreNoeudXml::Element || n.Nom() != ANom) continue;
    if (++ANombre > cNombreMaximalElements) return false;
    if (!AFaire(n)) return false;
  }
  return true;
}

} // namespace documentorientations

TypeCycle CycleDeCode(const QString& ACode)
{
  int32_t r = 0;
  if (!ComparerTextes(ACode, QStringLiteral("C"), r)) return TypeCycle::CycleCourt;
  if (!ComparerTextes(ACode, QStringLiteral("L"), r)) return TypeCycle::CycleLong;
  return TypeCycle::CycleIndetermine;
}

bool LireOrientations(const QByteArray& AOctets, TypeDocumentOrientations& ADocument, QString* AErreur)
{
  using namespace documentorientations;
  ADocument = {};
  auto refus = [&](const QString& AMessage) {
    ADocument = {};
    if (AErreur) *AErreur = AMessage;
    return false;
  };
  if (AOctets.size() > cTailleMaximale) return refus(QStringLiteral("document trop grand"));
  platform::DocumentXml xml;
  QString erreur;
  if (!xml.Charger(AOctets, &erreur)) return refus(erreur);
  const NoeudXml racine = xml.Racine();
  if (!racine || racine.Nom() != QStringLiteral("ORIENTATIONS"))
    return refus(QStringLiteral("pas un document ORIENTATIONS"));
  ADocument.Version = Attribut(racine, QStringLiteral("VERSION")).value_or(QString());
  int32_t nombre = 0;
  const bool lu = PourChaqueEnfant(racine, QStringLiteral("NIVEAU"), nombre, [&](const NoeudXml& ANiveau) {
    TypeNiveauOrientations& niveau = ADocument.Niveaux.emplace_back();
    niveau.Libelle = Attribut(ANiveau, QStringLiteral("Libelle"));
    return PourChaqueEnfant(ANiveau, QStringLiteral("ORIENTATION"), nombre, [&](const NoeudXml& AOrientation) {
      TypeOrientationOrientations& o = niveau.Orientations.emplace_back();
      o.Libelle = Attribut(AOrientation, QStringLiteral("Libelle"));
      o.Cycle = Attribut(AOrientation, QStringLiteral("Cycle"));
      o.Nature = Attribut(AOrientation, QStringLiteral("Nature"));
      return PourChaqueEnfant(AOrientation, QStringLiteral("SPECIALITE"), nombre, [&](const NoeudXml& ASpecialite) {
        TypeSpecialiteOrientations& s = o.Specialites.emplace_back();
        s.Libelle = Attribut(ASpecialite, QStringLiteral("Libelle"));
        return PourChaqueEnfant(ASpecialite, QStringLiteral("OPTION"), nombre, [&](const NoeudXml& AOption) {
          s.Options.push_back({Attribut(AOption, QStringLiteral("Libelle")),
                               Attribut(AOption, QStringLiteral("Libelle2")),
                               Attribut(AOption, QStringLiteral("Libelle3"))});
          return true;
        });
      });
    });
  });
  if (!lu) return refus(QStringLiteral("document trop grand"));
  if (AErreur) AErreur->clear();
  return true;
}

} // namespace kol
