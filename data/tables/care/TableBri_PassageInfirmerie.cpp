#include "data/tables/care/TableBri_PassageInfirmerie.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/care/TableBri_ActeMedical.h"
#include "data/tables/care/TableBri_SymptomeMedical.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePassageInfirmerie)

namespace {

template <class F>
std::vector<uint32_t> PassagesDeCle(TIndexComparaison<TypePassageInfirmerie>* AIndex, F&& ARemplir)
{
  TypePassageInfirmerie clef;
  ARemplir(clef);
  return AIndex->ListeNumerosCle(clef, 1);
}

} // namespace

TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base(TXiActeMedical* AActes, TXiSymptomeMedical* ASymptomes,
                                                     TXiEleve* AEleves)
    : FActes(AActes), FSymptomes(ASymptomes), FEleves(AEleves)
{
  TriEleveDepart = DeclarerIndex(true, {"NumeroEleve", "HeureDepart"});
  TriEleveRetourDepart = DeclarerIndex(false, {"NumeroEleve", "HeureRetour", "HeureDepart"});
  TriActe = DeclarerIndex(false, {"NumeroActeMedical"});
  TriAccompagnateur = DeclarerIndex(false, {"NumeroAccompagnateur"});
  TriSymptome = DeclarerIndex(false, {"NumeroSymptomeMedical"});
}

void TXiPassageInfirmerie_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroAccompagnateur", FEleves, true);
  DeclarerReference("NumeroSymptomeMedical", FSymptomes, true);
  DeclarerReference("NumeroActeMedical", FActes, true);
}

std::vector<uint32_t> TXiPassageInfirmerie_Base::PassagesDeLEleve(uint32_t AEleve)
{
  return PassagesDeCle(TriEleveRetourDepart, [&](TypePassageInfirmerie& c) { c.NumeroEleve = AEleve; });
}

std::vector<uint32_t> TXiPassageInfirmerie_Base::PassagesDeLActe(uint32_t AActe)
{
  return PassagesDeCle(TriActe, [&](TypePassageInfirmerie& c) { c.NumeroActeMedical = AActe; });
}

std::vector<uint32_t> TXiPassageInfirmerie_Base::PassagesDeLAccompagnateur(uint32_t AEleve)
{
  return PassagesDeCle(TriAccompagnateur, [&](TypePassageInfirmerie& c) { c.NumeroAccompagnateur = AEleve; });
}

std::vector<uint32_t> TXiPassageInfirmerie_Base::PassagesDuSymptome(uint32_t ASymptome)
{
  return PassagesDeCle(TriSymptome, [&](TypePassageInfirmerie& c) { c.NumeroSymptomeMedical = ASymptome; });
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDeLElevePendant(uint32_t AEleve, TDateTime ADebut, TDateTime AFin)
{
  std::vector<uint32_t> r;
  for (uint32_t n : PassagesDeLEleve(AEleve)) {
    const TypePassageInfirmerie* p = EnregistrementType(n);
    if (p->HeureDepart < AFin && p->HeureRetour > ADebut) r.push_back(n);
  }
  return r;
}

} // namespace kol
