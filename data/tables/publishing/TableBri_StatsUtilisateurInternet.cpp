#include "data/tables/publishing/TableBri_StatsUtilisateurInternet.h"
#include "data/tables/ListeParChamp.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeStatsUtilisateurInternet)

TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base(TXiClientServeur_*, TXiClientServeur_*,
                                                                   TXiClientServeur_*, TXiClientServeur_*,
                                                                   TXiClientServeur_*, TXiClientServeur_*)
{
  TriEspaceUtilisateurRang = DeclarerIndex(true, {"Espace", "NumeroUtilisateur", "RangUtilisateur"});
  TriEspace = DeclarerIndex(false, {"Espace"});
}

void TXiStatsUtilisateurInternet_Base::DeclarerReferencements()
{
  DeclarerReferenceParGenre<TypeGenreEspace>(false, false, "Espace", "NumeroUtilisateur");
}

std::vector<uint32_t> TXiStatsUtilisateurInternet::StatistiquesDeLEspace(TypeGenreEspace AEspace) const
{
  return ListeNumerosChamp(TriEspace, &TypeStatsUtilisateurInternet::Espace, AEspace);
}

uint32_t TXiStatsUtilisateurInternet::NombreStatistiquesDeLEspace(TypeGenreEspace AEspace) const
{
  return uint32_t(StatistiquesDeLEspace(AEspace).size());
}

std::vector<uint32_t> TXiStatsUtilisateurInternet::StatistiquesDeLUtilisateur(TypeGenreEspace AEspace,
                                                                              uint32_t ANumeroUtilisateur) const
{
  std::vector<uint32_t> numeros;
  for (uint32_t n : ListeNumeros()) {
    const TypeStatsUtilisateurInternet* s = EnregistrementType(n);
    if (s->Espace == AEspace && s->NumeroUtilisateur == ANumeroUtilisateur) numeros.push_back(n);
  }
  return numeros;
}

} // namespace kol
