#pragma once
// The punishments given to pupils: a nature, a requester (teacher or staff), a reason from the pupil-file objects,
// the letter and SMS that follow, and for a class exclusion the place of the excluded course.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenrePunition.h"

namespace kol {

class TXiEleve;
class TXiLettreType;
class TXiMatiere;
class TXiNaturePunition;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;

struct TypePunition {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNaturePunition = 0; // never 0
  TDateTime DateDemande;
  uint32_t NumeroPersonnelDemandeur = 0;
  uint32_t NumeroProfesseurDemandeur = 0;
  uint32_t NumeroObjetDossier = 0; // the reason
  QString Circonstance;
  QString CommentaireDemande;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  uint32_t PlaceExclusion = 0; // place of the excluded course
  uint32_t NumeroMatiere = 0;
  uint32_t DureePunition = 0;   // in the unit the punishment rules give it
  bool RetenueMultiple = false; // served in several scheduled occurrences
};
KOL_DECRIRE_ENREGISTREMENT(
    TypePunition,
    (Ident)(NumeroEleve)(NumeroNaturePunition)(DateDemande)(NumeroPersonnelDemandeur)(NumeroProfesseurDemandeur)(NumeroObjetDossier)(Circonstance)(CommentaireDemande)(NumeroLettreType)(NumeroSMSType)(LettreEnvoyee)(SMSEnvoye)(PlaceExclusion)(NumeroMatiere)(DureePunition)(RetenueMultiple))
KOL_TABLE_BRI_EXTERNE(TypePunition)

class TXiPunition_Base : public TXiBri<TypePunition> {
  KOL_CLASSE(TXiPunition_Base, TXiClientServeur_)
  TXiPunition_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                   TXiNaturePunition* ANatures, TXiMatiere* AMatieres, TXiObjetDossier* AObjetsDossier,
                   TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;

  // Each list: the punishments whose field holds the value, in the order of the index that leads with that field.
  std::vector<uint32_t> PunitionsDeLEleve(uint32_t AEleve) const;    // by nature, then exclusion place
  std::vector<uint32_t> PunitionsDeLaNature(uint32_t ANature) const; // by request date, then pupil
  std::vector<uint32_t> PunitionsDeLaLettreType(uint32_t ALettreType) const;
  std::vector<uint32_t> PunitionsDeLaMatiere(uint32_t AMatiere) const;
  std::vector<uint32_t> PunitionsDeLObjetDossier(uint32_t AObjetDossier) const;
  std::vector<uint32_t> PunitionsDuPersonnelDemandeur(uint32_t APersonnel) const;
  std::vector<uint32_t> PunitionsDuProfesseurDemandeur(uint32_t AProfesseur) const;
  std::vector<uint32_t> PunitionsDuSMSType(uint32_t ASMSType) const;

  TIndexComparaison<TypePunition>* TriEleveDateDemande;
  TIndexComparaison<TypePunition>* TriEleveNatureDateDemande;
  TIndexComparaison<TypePunition>* TriEleveNaturePlaceExclusion;
  TIndexComparaison<TypePunition>* TriNatureDateDemandeEleve;
  TIndexComparaison<TypePunition>* TriLettreType;
  TIndexComparaison<TypePunition>* TriMatiere;
  TIndexComparaison<TypePunition>* TriObjetDossier;
  TIndexComparaison<TypePunition>* TriPersonnelDemandeur;
  TIndexComparaison<TypePunition>* TriProfesseurDemandeur;
  TIndexComparaison<TypePunition>* TriSMSType;

protected:
  TXiEleve* FEleves;
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiNaturePunition* FNatures;
  TXiMatiere* FMatieres;
  TXiObjetDossier* FObjetsDossier;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiPunition : public TXiPunition_Base {
  KOL_CLASSE(TXiPunition, TXiPunition_Base)
  using TXiPunition_Base::TXiPunition_Base;
  // The kind of the record's nature (GP_Autre when the nature is missing).
  TypeGenrePunition GenreDeLEnregistrement(const TypePunition& APunition) const;
  // Raises EExceptionArticleInexistant when the number is no punishment.
  TypeGenrePunition GenreDeLaPunition(uint32_t ANumero) const;
  // 0 when the number is no punishment.
  uint32_t EleveDeLaPunition(uint32_t ANumero) const;
  // The punishment is live and its reason is a live file object that requires a pupil file.
  bool DossierObligatoire(uint32_t ANumero) const;
};

} // namespace kol
