#pragma once
// The motives of lateness: a label, its colour, the letter and SMS templates proposed, and whether lateness for it
// is left out of a pupil's count. A new base receives example motives, modifiable and deletable like the user's.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiLettreType;
class TXiSMSType;

// clang-format off
KOL_ENUMERATION(TypeOrigineCreationMotifRetard, uint8_t,
                (OCMR_Utilisateur)(OCMR_Expl_ConvocationAdministrative)(OCMR_Expl_Divers)(OCMR_Expl_ProblemeDeReveil)(
                    OCMR_Expl_ProblemeDeTransport)(OCMR_Expl_RaisonFamilliale)(OCMR_Expl_RDVAssistanteSociale)(
                    OCMR_Expl_RDVCOP)(OCMR_Expl_RDVMedecinScolaire)(OCMR_Expl_RDVMedicalExterieur)(
                    OCMR_Expl_ReunionAutre)(OCMR_Expl_ReunionDelegues)(OCMR_Expl_ReunionFSE)(OCMR_Expl_SansExcuses))
// clang-format on

struct TypeMotifRetard {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  QString Code;
  QString Libelle;
  int32_t Couleur = 0;           // 0x00BBGGRR
  uint32_t NumeroLettreType = 0; // 0: none
  uint32_t NumeroSMSType = 0;    // 0: none
  bool Dispense = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMotifRetard,
                           (Ident)(OrigineCreation)(Code)(Libelle)(Couleur)(NumeroLettreType)(NumeroSMSType)(Dispense))
KOL_TABLE_BRI_EXTERNE(TypeMotifRetard)

class TXiMotifRetard_Base : public TXiBri<TypeMotifRetard> {
  KOL_CLASSE(TXiMotifRetard_Base, TXiClientServeur_)
  TXiMotifRetard_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;
  std::vector<uint32_t> MotifsDeLaLettreType(uint32_t ALettreType);
  std::vector<uint32_t> MotifsDuSMSType(uint32_t ASMSType);

  TIndexComparaison<TypeMotifRetard>* TriLibelle;
  TIndexComparaison<TypeMotifRetard>* TriLettreType;
  TIndexComparaison<TypeMotifRetard>* TriSMSType;

protected:
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiMotifRetard : public TXiMotifRetard_Base {
  KOL_CLASSE(TXiMotifRetard, TXiMotifRetard_Base)
  using TXiMotifRetard_Base::TXiMotifRetard_Base;
  // Whatever its origin, a live motive may change or go.
  bool ArticleModifiable(uint32_t ANumero) override { return NumeroValide(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return NumeroValide(ANumero); }
  // The origin an older file's motive gets from its label (ignoring case); OCMR_Utilisateur for any other.
  static TypeOrigineCreationMotifRetard OrigineParLibelle(const QString& ALibelle);
  static QString LibelleStandard(TypeOrigineCreationMotifRetard AOrigine);
  bool EstDispense(uint32_t ANumero) const;
};

// The example motives of a new base: looked for in the origin index (which holds none), then by label; made when
// missing, never on a downloaded base.
class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMotifRetard, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMotifRetard(TXiMotifRetard* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ASansCreation) override;

private:
  TXiMotifRetard* FTable;
};

} // namespace kol
