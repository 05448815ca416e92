#pragma once
// The orientation library of "Orientations.xml" brought into a school base: the levels, orientations,
// specialities, options and natures it names that the base lacks are created. The links of specialities with their
// options and of orientations with their levels are not kept by this base yet, and are passed over.
#include "core/xi/ArticlesInitiaux.h"
#include <QString>

namespace kol {

class TBaseXiBri;
struct TypeDocumentOrientations;

// Walks the document in order; the first missing attribute or refused creation ends the import, what was created
// before stays. Never raises.
void ImporterOrientations(TBaseXiBri& ABase, const TypeDocumentOrientations& ADocument);
// "Orientations.xml" of the folder, when it exists and reads; nothing otherwise, and no message.
void ImporterOrientationsDuDossier(TBaseXiBri& ABase, const QString& ADossier);

// The orientation library, imported from the program's folder when a new base's orientation table is empty.
class TGestionnaireArticlesInitiauxOrientation : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxOrientation, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxOrientation(TBaseXiBri* ABase) : FBase(ABase) {}
  void CreerArticlesSiTableVide(int32_t ANombreArticles) override;

private:
  TBaseXiBri* FBase;
};

} // namespace kol
