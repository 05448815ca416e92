#include "data/base/ImportOrientations.h"
#include "core/text/ChangementDeLangue.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/forecast/DocumentOrientations.h"
#include "data/tables/forecast/TableBri_Nature.h"
#include "data/tables/forecast/TableBri_Option.h"
#include "data/tables/forecast/TableBri_Orientation.h"
#include "data/tables/forecast/TableBri_Specialite.h"
#include <QDir>
#include <QFile>

namespace kol {

namespace importorientations {

// An attribute the element lacks ends the import, as the document's reader would have.
struct EAttributAbsent {};

const QString& Valeur(const TypeAttributOrientations& AAttribut)
{
  if (!AAttribut) throw EAttributAbsent{};
  return *AAttribut;
}

class TImport {
public:
  explicit TImport(TBaseXiBri& ABase) : B(ABase) {}

  void Niveau(const TypeNiveauOrientations& ANiveau)
  {
    const QString& libelle = Valeur(ANiveau.Libelle);
    if (B.XiNiveau->NumeroParLibelle(libelle) == 0) {
      TypeNiveau n;
      B.XiNiveau->InitialiserEnregistrementType(n);
      n.Libelle = libelle;
      B.XiNiveau->CreerArticle(n);
    }
    for (const TypeOrientationOrientations& o : ANiveau.Orientations) Orientation(o);
  }

private:
  void Orientation(const TypeOrientationOrientations& AOrientation)
  {
    const QString& libelle = Valeur(AOrientation.Libelle);
    uint32_t orientation = B.XiOrientation->NumeroParLibelle(libelle);
    if (orientation == 0) {
      TypeOrientation o;
      B.XiOrientation->InitialiserEnregistrementType(o);
      o.Libelle = libelle;
      o.Cycle = CycleDeCode(Valeur(AOrientation.Cycle));
      orientation = B.XiOrientation->CreerArticle(o);
    }
    for (const TypeSpecialiteOrientations& s : AOrientation.Specialites) Specialite(orientation, s);
    const QString& nature = Valeur(AOrientation.Nature);
    if (B.XiNature->NumeroParLibelle(nature) == 0) {
      TypeNature n;
      B.XiNature->InitialiserEnregistrementType(n);
      n.Libelle = nature;
      B.XiNature->CreerArticle(n);
    }
  }

  void Specialite(uint32_t AOrientation, const TypeSpecialiteOrientations& ASpecialite)
  {
    const QString& libelle = Valeur(ASpecialite.Libelle);
    if (B.XiSpecialite->NumeroParLibelle(AOrientation, libelle) == 0) {
      TypeSpecialite s;
      B.XiSpecialite->InitialiserEnregistrementType(s);
      s.Libelle = libelle;
      s.NumeroOrientation = AOrientation;
      B.XiSpecialite->CreerArticle(s);
    }
    for (const TypeOptionOrientations& o : ASpecialite.Options) {
      TypeOption option;
      B.XiOption->InitialiserEnregistrementType(option);
      option.Option1 = Valeur(o.Libelle);
      option.Option2 = Valeur(o.Libelle2);
      option.Option3 = Valeur(o.Libelle3);
      if (B.XiOption->NumeroParOptions(option.Option1, option.Option2, option.Option3) == 0)
        B.XiOption->CreerArticle(option);
    }
  }

  TBaseXiBri& B;
};

} // namespace importorientations

void ImporterOrientations(TBaseXiBri& ABase, const TypeDocumentOrientations& ADocument)
{
  if (!ABase.XiNiveau || !ABase.XiOrientation || !ABase.XiSpecialite || !ABase.XiOption || !ABase.XiNature) return;
  importorientations::TImport import(ABase);
  try {
    for (const TypeNiveauOrientations& n : ADocument.Niveaux) import.Niveau(n);
  } catch (const importorientations::EAttributAbsent&) {
  } catch (const std::exception&) {
    // a refused creation ends the import as a missing attribute does
  }
}

void ImporterOrientationsDuDossier(TBaseXiBri& ABase, const QString& ADossier)
{
  QFile f(QDir(ADossier).filePath(QStringLiteral("Orientations.xml")));
  if (!f.open(QIODevice::ReadOnly)) return;
  TypeDocumentOrientations document;
  if (LireOrientations(f.read(documentorientations::cTailleMaximale + 1), document))
    ImporterOrientations(ABase, document);
}

void TGestionnaireArticlesInitiauxOrientation::CreerArticlesSiTableVide(int32_t ANombreArticles)
{
  if (ANombreArticles == 0) ImporterOrientationsDuDossier(*FBase, TChangementDeLangue::DossierProgramme());
}

} // namespace kol
