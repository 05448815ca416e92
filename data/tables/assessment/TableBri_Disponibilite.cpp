#include "data/tables/assessment/TableBri_Disponibilite.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDisponibilite)

namespace {

TypeDisponibilite ClefDisponibilite(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                       TypeGenreDisponibilite AGenreDisponibilite = TypeGenreDisponibilite::GD_Voeu)
{
  TypeDisponibilite d;
  d.GenreArticle = AGenre;
  d.NumeroArticle = AArticle;
  d.GenreDisponibilite = AGenreDisponibilite;
  return d;
}

bool OntDesSemainesCommunes(const TypeDomaine& AA, const TypeDomaine& AB)
{
  return !(AA * AB).EstVide();
}

} // namespace

TXiDisponibilite_Base::TXiDisponibilite_Base(TXiClasse*, TXiSalle*, TXiProfesseur*, TXiCours*)
{
  TriArticleGenre = DeclarerIndex(false, {"GenreArticle", "NumeroArticle", "GenreDisponibilite"});
}

void TXiDisponibilite_Base::DeclarerReferencements()
{
  DeclarerReferenceParGenre<TypeGenreArticleDispo>(false, false, "GenreArticle", "NumeroArticle");
}

std::vector<uint32_t> TXiDisponibilite::DisponibilitesDeLArticle(uint32_t AArticle,
                                                                 TypeGenreArticleDispo AGenre) const
{
  return TriArticleGenre->ListeNumerosCle(ClefDisponibilite(AArticle, AGenre), 2);
}

std::vector<uint32_t> TXiDisponibilite::DisponibilitesDeLArticleSurDomaine(uint32_t AArticle,
                                                                           TypeGenreArticleDispo AGenre,
                                                                           const TypeDomaine& ADomaine) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : DisponibilitesDeLArticle(AArticle, AGenre))
    if (OntDesSemainesCommunes(EnregistrementType(n)->DomaineDisponibilite, ADomaine)) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiDisponibilite::DisponibilitesDuGenreSurDomaine(uint32_t AArticle,
                                                                        TypeGenreArticleDispo AGenre,
                                                                        TypeGenreDisponibilite AGenreDisponibilite,
                                                                        const TypeDomaine& ADomaine) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : TriArticleGenre->ListeNumerosCle(ClefDisponibilite(AArticle, AGenre, AGenreDisponibilite), 3))
    if (OntDesSemainesCommunes(EnregistrementType(n)->DomaineDisponibilite, ADomaine)) r.push_back(n);
  return r;
}

} // namespace kol
