#include "data/tables/publishing/TableBri_InternetReponseQuest.h"
#include "core/serial/Description.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/publishing/TableBri_InternetInfosDiverses.h"

namespace kol {

const TInfoType* TraitsInfoType<TypeEnsembleReponses>::Info()
{
  static_assert(sizeof(TypeEnsembleReponses) == 7);
  return InfoTypeFeuille<TypeEnsembleReponses>(TGenreType::tkSet, "TypeEnsembleReponses", 7, 1, [](TInfoType& t) {
    t.Element = InfoTypeDe<uint8_t>();
    t.Min = 0;
    t.Max = TypeEnsembleReponses::ElementMax;
  });
}

KOL_TABLE_BRI_INSTANCIEE(TypeInternetReponseQuest)

TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base(TXiEleve* AEleves, TXiInternetInfosDiverses* AActualites)
    : FEleves(AEleves), FActualites(AActualites)
{
  TriActualiteEleve = DeclarerIndex(true, {"NumeroInternetInfosDiverses", "NumeroEleve"});
  TriEleveActualite = DeclarerIndex(false, {"NumeroEleve", "NumeroInternetInfosDiverses"});
}

void TXiInternetReponseQuest_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroInternetInfosDiverses", FActualites, false);
}

uint32_t TXiInternetReponseQuest::NumeroReponse(uint32_t ANumeroActualite, uint32_t ANumeroEleve) const
{
  TypeInternetReponseQuest clef;
  clef.NumeroInternetInfosDiverses = ANumeroActualite;
  clef.NumeroEleve = ANumeroEleve;
  return TriActualiteEleve->Chercher(clef);
}

std::vector<uint32_t> TXiInternetReponseQuest::ReponsesDeLEleve(uint32_t ANumeroEleve) const
{
  return ListeNumerosChamp(TriEleveActualite, &TypeInternetReponseQuest::NumeroEleve, ANumeroEleve);
}

std::vector<uint32_t> TXiInternetReponseQuest::ReponsesDeLActualite(uint32_t ANumeroActualite) const
{
  return ListeNumerosChamp(TriActualiteEleve, &TypeInternetReponseQuest::NumeroInternetInfosDiverses, ANumeroActualite);
}

bool TXiInternetReponseQuest::ReponseDeLEleve(uint32_t ANumeroActualite, uint32_t ANumeroEleve,
                                              uint32_t& ANumeroReponse) const
{
  ANumeroReponse = NumeroReponse(ANumeroActualite, ANumeroEleve);
  return ANumeroReponse != 0;
}

bool TXiInternetReponseQuest::AUneReponse(uint32_t ANumeroActualite) const
{
  TypeInternetReponseQuest clef;
  clef.NumeroInternetInfosDiverses = ANumeroActualite;
  return TriActualiteEleve->Chercher(clef, 1) != 0;
}

uint32_t TXiInternetReponseQuest::NombreReponsesEnumere(uint32_t ANumeroActualite) const
{
  uint32_t nombre = 0;
  for (uint32_t n : ReponsesDeLActualite(ANumeroActualite))
    if (!EnregistrementType(n)->ReponseEnumere.EstVide()) ++nombre;
  return nombre;
}

} // namespace kol
