#pragma once
// The communications with families: one contact about a pupil on a date, through a medium, handled by a staff
// member, with the person spoken to, a comment, and the sent letter or SMS template it came from.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiLettreEnvoyee;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

struct TypeCommunication {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime Date;
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroLettreEnvoyee = 0;
  uint32_t NumeroSMSType = 0;
  QString Interlocuteur;
  QString Commentaire;
  bool PublicationWeb = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCommunication, (Ident)(NumeroEleve)(Date)(NumeroMedia)(NumeroPersonnel)(
                                                  NumeroLettreEnvoyee)(NumeroSMSType)(Interlocuteur)(Commentaire)(
                                                  PublicationWeb))
KOL_TABLE_BRI_EXTERNE(TypeCommunication)

class TXiCommunication_Base : public TXiBri<TypeCommunication> {
  KOL_CLASSE(TXiCommunication_Base, TXiClientServeur_)
  TXiCommunication_Base(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                        TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeCommunication>* TriDate;
  TIndexComparaison<TypeCommunication>* TriNumeroEleveDate;
  TIndexComparaison<TypeCommunication>* TriNumeroEleveNumeroLettreEnvoyeeDate;
  TIndexComparaison<TypeCommunication>* TriNumeroLettreEnvoyee;
  TIndexComparaison<TypeCommunication>* TriNumeroMedia;
  TIndexComparaison<TypeCommunication>* TriNumeroPersonnel;
  TIndexComparaison<TypeCommunication>* TriNumeroSMSType;

  // In index order; empty when none.
  std::vector<uint32_t> CommunicationsDeLaLettre(uint32_t ALettreEnvoyee);

protected:
  TXiEleve* FEleves;
  TXiLettreEnvoyee* FLettresEnvoyees;
  TXiMedia* FMedias;
  TXiPersonnel* FPersonnels;
  TXiSMSType* FSMSTypes;
};

class TXiCommunication : public TXiCommunication_Base {
  KOL_CLASSE(TXiCommunication, TXiCommunication_Base)
  using TXiCommunication_Base::TXiCommunication_Base;

  // In index order (by sent letter, then date); empty when none.
  std::vector<uint32_t> CommunicationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> CommunicationsDuMedia(uint32_t AMedia);
  std::vector<uint32_t> CommunicationsDuPersonnel(uint32_t APersonnel);
  // A live communication through a live medium by which the school receives.
  bool EstRecue(uint32_t ANumero) const;
};

} // namespace kol
