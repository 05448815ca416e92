#include "data/tables/TableBri_VisaCahierDeTexte.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeVisaCahierDeTexte)

TXiVisaCahierDeTexte::TXiVisaCahierDeTexte(TXiCahierDeTexte* ACahiersDeTexte, TXiInspecteurPedagogique* AInspecteurs,
                                           TXiPersonnel* APersonnels)
    : FCahiersDeTexte(ACahiersDeTexte), FInspecteurs(AInspecteurs), FPersonnels(APersonnels)
{
  TriCahierIndividu = DeclarerIndex(true, {"NumeroCahierDeTexte", "GenreIndividu", "NumeroIndividu"});
  TriIndividu = DeclarerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiVisaCahierDeTexte::DeclarerReferencements()
{
  DeclarerReference("NumeroCahierDeTexte", FCahiersDeTexte, false);
  DeclarerReferenceParGenre<TypeGenreIndividu>(false, false, "GenreIndividu", "NumeroIndividu");
}

void TXiVisaCahierDeTexte::InitialiserEnregistrementType(TypeVisaCahierDeTexte& AEnregistrement)
{
  TXiBri<TypeVisaCahierDeTexte>::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroCahierDeTexte = 0;
  AEnregistrement.GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  AEnregistrement.NumeroIndividu = 0;
}

void TXiVisaCahierDeTexte::VisasDuCahierDeTexte(uint32_t ACahierDeTexte, std::vector<uint32_t>& ANumeros)
{
  TypeVisaCahierDeTexte clef;
  clef.NumeroCahierDeTexte = ACahierDeTexte;
  ANumeros = TriCahierIndividu->ListeNumerosCle(clef, 1);
}

bool TXiVisaCahierDeTexte::EstVise(uint32_t ACahierDeTexte)
{
  TypeVisaCahierDeTexte clef;
  clef.NumeroCahierDeTexte = ACahierDeTexte;
  return TriCahierIndividu->NombreArticlesCle(&clef, 1) > 0;
}

void TXiVisaCahierDeTexte::VisasDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre,
                                            std::vector<uint32_t>& ANumeros)
{
  TypeVisaCahierDeTexte clef;
  clef.GenreIndividu = AGenre;
  clef.NumeroIndividu = AIndividu;
  ANumeros = TriIndividu->ListeNumerosCle(clef, 2);
}

TDateTime TXiVisaCahierDeTexte::DateDuVisa(uint32_t ANumero) const
{
  const TypeVisaCahierDeTexte* v = EnregistrementType(ANumero);
  return v ? v->DateVisa : TDateTime();
}

uint32_t TXiVisaCahierDeTexte::PersonnelDuVisa(uint32_t ANumero) const
{
  const TypeVisaCahierDeTexte* v = EnregistrementType(ANumero);
  return v && v->GenreIndividu == TypeGenreIndividu::tGI_Personnel ? v->NumeroIndividu : 0;
}

uint32_t TXiVisaCahierDeTexte::PremierVisaHorsInspecteur(uint32_t ACahierDeTexte)
{
  std::vector<uint32_t> visas;
  VisasDuCahierDeTexte(ACahierDeTexte, visas);
  for (uint32_t n : visas)
    if (EnregistrementType(n)->GenreIndividu != TypeGenreIndividu::tGI_Inspecteur) return n;
  return 0;
}

void TXiVisaCahierDeTexte::VisasHorsInspecteur(const std::vector<uint32_t>& ACahiersDeTexte,
                                               std::vector<uint32_t>& ANumeros)
{
  ANumeros.clear();
  for (uint32_t c : ACahiersDeTexte)
    if (const uint32_t v = PremierVisaHorsInspecteur(c)) ANumeros.push_back(v);
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

} // namespace kol
