#pragma once
// The pupils' visits to the infirmary. Sensitive: never traced.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"

namespace kol {

class TXiActeMedical;
class TXiEleve;
class TXiSymptomeMedical;

KOL_ENUMERATION(TypeTypeInterventionInfirmerie, uint8_t, (TII_Aucun)(TII_Breve)(TII_Prolongee)(TII_Temporaire))
KOL_ENUMERATION(TypeIssueInterventionInfirmerie, uint8_t,
                (III_Aucun)(III_Hospitalisation)(III_RetourClasse)(III_RetourDomicile))

struct TypePassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime HeureDepart;
  TDateTime HeureRetour;
  uint32_t NumeroAccompagnateur = 0; // a pupil; 0: none
  QString Commentaire;
  bool HorsCours = false;
  uint32_t NumeroSymptomeMedical = 0; // 0: none
  uint32_t NumeroActeMedical = 0;     // 0: none
  TypeTypeInterventionInfirmerie TypeIntervention = TypeTypeInterventionInfirmerie::TII_Aucun;
  TypeIssueInterventionInfirmerie IssueIntervention = TypeIssueInterventionInfirmerie::III_Aucun;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypePassageInfirmerie,
    (Ident)(NumeroEleve)(HeureDepart)(HeureRetour)(NumeroAccompagnateur)(Commentaire)(HorsCours)(NumeroSymptomeMedical)(NumeroActeMedical)(TypeIntervention)(IssueIntervention))
KOL_TABLE_BRI_EXTERNE(TypePassageInfirmerie)

class TXiPassageInfirmerie_Base : public TXiBri<TypePassageInfirmerie> {
  KOL_CLASSE(TXiPassageInfirmerie_Base, TXiClientServeur_)
  TXiPassageInfirmerie_Base(TXiActeMedical* AActes, TXiSymptomeMedical* ASymptomes, TXiEleve* AEleves);
  void DeclarerReferencements() override;

  // By return time, then departure time.
  std::vector<uint32_t> PassagesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> PassagesDeLActe(uint32_t AActe);
  std::vector<uint32_t> PassagesDeLAccompagnateur(uint32_t AEleve);
  std::vector<uint32_t> PassagesDuSymptome(uint32_t ASymptome);

  TIndexComparaison<TypePassageInfirmerie>* TriEleveDepart;
  TIndexComparaison<TypePassageInfirmerie>* TriEleveRetourDepart;
  TIndexComparaison<TypePassageInfirmerie>* TriActe;
  TIndexComparaison<TypePassageInfirmerie>* TriAccompagnateur;
  TIndexComparaison<TypePassageInfirmerie>* TriSymptome;

protected:
  TXiActeMedical* FActes;
  TXiSymptomeMedical* FSymptomes;
  TXiEleve* FEleves;
};

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
  KOL_CLASSE(TXiPassageInfirmerie, TXiPassageInfirmerie_Base)
  using TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base;
  // The pupil's visits that overlap the period, bounds excluded.
  std::vector<uint32_t> PassagesDeLElevePendant(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
};

} // namespace kol
