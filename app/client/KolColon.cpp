#include "app/client/KolColon.h"
#include <memory>
#include <span>

namespace kol {

namespace {

std::unique_ptr<TInfosColonnes> GInfosColonnes;

// The classes' lists, by slot; slot 0 is the anchor the lists walk from.
constexpr const char16_t* cColonnesClasse[] = {
    u"ColClasseBidon",          u"ColClasseNom",
    u"ColClasseTauxAbs",        u"ColClasseNbrRet",
    u"ColClasseEffectif",       u"ColClasseNiveau",
    u"ColClasseFiliere",        u"ColClasseNotation",
    u"ColClasseProfPrincipal",  u"ColClasseProfPrincipal2",
    u"ColClasseMaquetteReleve", u"ColClasseBulletin",
    u"ColClasseDateConseil",    u"ColClasseOrientation",
    u"ColClasseExamenScolaire", u"ColClasseFamille",
    u"ColClasseCompetence",
};

void DeclarerPaire(TInfosColonnes& ACatalogue, TypeEnumereListe AAffichage, TypeEnumereListe AImpression,
                   std::span<const char16_t* const> ANoms)
{
  const TypeAttributsColonne tous{TypeAttributColonne::ColAutorise, TypeAttributColonne::ColVisible,
                                  TypeAttributColonne::ColEditable, TypeAttributColonne::ColSupprimable};
  uint32_t rang = 0;
  for (const char16_t* nom : ANoms) {
    for (const auto& [liste, genre] : {std::pair{AAffichage, TypeGenreFichierZrt::FichierCFG},
                                       std::pair{AImpression, TypeGenreFichierZrt::FichierIMP}})
      ACatalogue.Ajouter({genre, liste, QString::fromUtf16(nom), tous, {}, {}, rang});
    ++rang;
  }
}

} // namespace

TypeInfosColonne* TInfosColonnes::Chercher(TypeEnumereListe AListe, const QString& ANomColonne)
{
  for (TypeInfosColonne& c : FColonnes)
    if (c.Liste == AListe && c.NomColonne.compare(ANomColonne, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

void CreerInfosColonnes()
{
  LibererInfosColonnes();
  auto catalogue = std::make_unique<TInfosColonnes>();
  DeclarerPaire(*catalogue, TypeEnumereListe::ListeAffichageClasse, TypeEnumereListe::ListeImpressionClasse,
                cColonnesClasse);
  GInfosColonnes = std::move(catalogue);
}

void LibererInfosColonnes()
{
  GInfosColonnes.reset();
}

TInfosColonnes* InfosColonnes()
{
  return GInfosColonnes.get();
}

void ModifierAttributsColonne(TypeEnumereListe AListe, const QString& ANomColonne, bool AAjouter,
                              TypeAttributsColonne AAttributs)
{
  TypeInfosColonne* c = GInfosColonnes ? GInfosColonnes->Chercher(AListe, ANomColonne) : nullptr;
  if (!c) return;
  c->Attributs = AAjouter ? c->Attributs + AAttributs : c->Attributs - AAttributs;
}

} // namespace kol
