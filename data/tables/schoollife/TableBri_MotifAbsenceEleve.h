#pragma once
// The motives of pupil absences: a label, its colour, what an absence for it implies (health, admissible, outside the
// establishment, exempting) and the letter and SMS templates proposed for it. A new base receives example motives,
// one per origin; they stay modifiable like the user's own.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiLettreType;
class TXiSMSType;

// clang-format off
KOL_ENUMERATION(TypeOrigineCreationMotifAbsenceEleve, uint8_t,
                (OCMAE_Utilisateur)(OCMAE_Expl_Infirmerie)(OCMAE_Expl_MaladieAvecCertificat)(
                    OCMAE_Expl_MaladieSansCertificat)(OCMAE_Expl_RDVMedicalExterieur)(OCMAE_Expl_VisiteMedicale)(
                    OCMAE_Expl_ConvocationAdministrative)(OCMAE_Expl_Divers)(OCMAE_Expl_ExclusionTemporaire)(
                    OCMAE_Expl_ProblemeDeTransport)(OCMAE_Expl_RaisonFamilliale)(OCMAE_Expl_RDVAssistanteSociale)(
                    OCMAE_Expl_RDVCOP)(OCMAE_Expl_ReunionAutre)(OCMAE_Expl_ReunionDelegues)(OCMAE_Expl_ReunionFSE)(
                    OCMAE_Expl_SansExcuses)(OCMAE_Expl_SortieScolaire)(OCMAE_Expl_StageEntreprise))
// clang-format on

struct TypeMotifAbsenceEleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = TypeOrigineCreationMotifAbsenceEleve::OCMAE_Utilisateur;
  QString Code;
  QString Libelle;
  int32_t Couleur = 0; // 0x00BBGGRR
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  uint32_t NumeroLettreType = 0; // 0: none
  bool Dispense = false;
  uint32_t NumeroSMSType = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeMotifAbsenceEleve,
    (Ident)(OrigineCreation)(Code)(Libelle)(Couleur)(Sante)(Recevable)(HorsEtablissement)(NumeroLettreType)(Dispense)(NumeroSMSType))
KOL_TABLE_BRI_EXTERNE(TypeMotifAbsenceEleve)

class TXiMotifAbsenceEleve_Base : public TXiBri<TypeMotifAbsenceEleve> {
  KOL_CLASSE(TXiMotifAbsenceEleve_Base, TXiClientServeur_)
  TXiMotifAbsenceEleve_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;
  // The examples are a new base's starting set, not articles the program relies on.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t) override { return true; }

  TIndexComparaison<TypeMotifAbsenceEleve>* TriLibelle;
  TIndexComparaison<TypeMotifAbsenceEleve>* TriLettreType;
  TIndexComparaison<TypeMotifAbsenceEleve>* TriSMSType;

protected:
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
  KOL_CLASSE(TXiMotifAbsenceEleve, TXiMotifAbsenceEleve_Base)
  using TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base;
  std::vector<uint32_t> NumerosMotifsParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> NumerosMotifsParSMSType(uint32_t ASMSType);
  // The example origin whose standard label (older files' form, cut at 25 characters) is ALibelle, ignoring case;
  // OCMAE_Utilisateur when none.
  static TypeOrigineCreationMotifAbsenceEleve OrigineCreationDuLibelle(const QString& ALibelle);
  static QString LibelleStandard(TypeOrigineCreationMotifAbsenceEleve AOrigine);
  bool EstRecevable(uint32_t ANumero) const;
};

// The example motives of a new base, found by origin, else by label; never made on a downloaded base.
class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceEleve, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMotifAbsenceEleve(TXiMotifAbsenceEleve* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ASansCreation) override;

private:
  TXiMotifAbsenceEleve* FTable;
};

} // namespace kol
