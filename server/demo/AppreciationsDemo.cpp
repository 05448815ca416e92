#include "server/demo/AppreciationsDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "data/tables/publishing/TableBri_Appreciation.h"
#include "server/demo/AleaDemo.h"
#include <span>
#include <unordered_map>

namespace kol::demo {

namespace {

const char16_t* const cTextesAppreciation[] = {
    u"Bon trimestre, continuez ainsi.",
    u"Travail sérieux et régulier.",
    u"Des efforts, mais les résultats restent fragiles.",
    u"Ensemble satisfaisant ; la participation orale doit progresser.",
    u"Trimestre décevant : le travail personnel est insuffisant.",
    u"Très bon trimestre, élève moteur dans la classe.",
    u"Résultats en progrès, il faut poursuivre.",
    u"Trop de bavardages en classe.",
    u"Des capacités ; il faut s'investir davantage.",
    u"Excellent travail.",
};

} // namespace

void CreerAppreciations(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                        const std::vector<uint32_t>& AEleves)
{
  if (AClasses.empty()) return;
  std::unordered_map<uint32_t, std::vector<uint32_t>> elevesParClasse;
  for (size_t i = 0; i < AEleves.size(); ++i) elevesParClasse[AClasses[i % AClasses.size()]].push_back(AEleves[i]);
  std::vector<uint32_t> trimestres;
  for (auto g : {TypeGenrePeriodeNotation::pnTrimestre1, TypeGenrePeriodeNotation::pnTrimestre2,
                 TypeGenrePeriodeNotation::pnTrimestre3})
    if (const uint32_t t = ABase.XiPeriodeNotation->NumeroPeriodeParGenre(g)) trimestres.push_back(t);

  TXiAppreciation& appreciations = *ABase.XiAppreciation;
  const std::span<const char16_t* const> textes(cTextesAppreciation);
  // in number order, so that one seed gives one school
  for (uint32_t service : ABase.XiService->ListeNumeros()) {
    const tablebri_service::TypeService& s = *ABase.XiService->EnregistrementType(service);
    if (s.NumeroClasse == 0 || AAlea.Entier(3) != 0) continue;
    const auto eleves = elevesParClasse.find(s.NumeroClasse);
    if (eleves == elevesParClasse.end()) continue;
    for (uint32_t trimestre : trimestres)
      for (uint32_t eleve : eleves->second) {
        TypeAppreciation a;
        a.NumeroEleve = eleve;
        a.NumeroClasse = s.NumeroClasse;
        a.NumeroService = service;
        a.NumeroPeriodeNotation = trimestre;
        a.Rang = 1;
        a.Intitule = QString::fromUtf16(AAlea.Choisir(textes));
        a.Evolution = TypeEvolution(AAlea.Entier(4));
        appreciations.CreerArticle(a);
      }
  }
}

} // namespace kol::demo
