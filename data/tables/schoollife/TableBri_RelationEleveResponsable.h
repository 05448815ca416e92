#pragma once
// One article per pupil and guardian: the kinship, the rank of a legal guardian, and which mailings this guardian
// receives for this pupil. Screens, letters, SMS and meetings find a pupil's parents and a parent's children here.
#include "data/tables/TableBri.h"

namespace kol {

class TXiEleve;
class TXiLienParente;
class TXiResponsable;

struct TypeRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroResponsable = 0;
  uint32_t NumeroLienParente = 0; // 0: not given
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  uint32_t ResponsableLegal = 0; // 0: not legal; 1 first, 2 second legal guardian
  bool AccesEspaceParents = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationEleveResponsable,
    (Ident)(NumeroEleve)(NumeroResponsable)(NumeroLienParente)(DestinataireBulletin)(DestinataireInfosEleve)(DestinataireInfosProfesseur)(DestinataireInfosRencontre)(ResponsableLegal)(AccesEspaceParents))
KOL_TABLE_BRI_EXTERNE(TypeRelationEleveResponsable)

class TXiRelationEleveResponsable_Base : public TXiBri<TypeRelationEleveResponsable> {
  KOL_CLASSE(TXiRelationEleveResponsable_Base, TXiClientServeur_)
  TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiensParente, TXiResponsable* AResponsables);
  void DeclarerReferencements() override;
  // How the (pupil, legal rank) index holds an article.
  virtual TypeModeIndexation DeclarationIndexLegal(const TypeRelationEleveResponsable& AEnregistrement) const = 0;

  // 0 for rank 0, whose relations are not unique.
  uint32_t NumeroRelationResponsableLegal(uint32_t AEleve, uint32_t ARang);
  // The non-legal guardians first, then the first and the second legal one.
  std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve);
  // By pupil number.
  std::vector<uint32_t> RelationsDuResponsable(uint32_t AResponsable);
  // By guardian number.
  std::vector<uint32_t> ResponsablesDeLEleve(uint32_t AEleve);

  TIndexComparaison<TypeRelationEleveResponsable>* TriEleveResponsable;
  TIndexComparaison<TypeRelationEleveResponsable>* TriResponsableEleve;
  TIndexComparaison<TypeRelationEleveResponsable>* TriEleveLegal;
  TIndexComparaison<TypeRelationEleveResponsable>* TriLienParente;

protected:
  TXiEleve* FEleves;
  TXiLienParente* FLiensParente;
  TXiResponsable* FResponsables;
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
  KOL_CLASSE(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)
  using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;
  // Unique for a legal guardian (one first and one second per pupil), repeats allowed otherwise.
  TypeModeIndexation DeclarationIndexLegal(const TypeRelationEleveResponsable& AEnregistrement) const override;

  // The pair's article; 0 when none.
  uint32_t NumeroRelation(uint32_t AEleve, uint32_t AResponsable);
  std::vector<uint32_t> RelationsDuLienParente(uint32_t ALienParente);
  // By pupil number.
  std::vector<uint32_t> ElevesDuResponsable(uint32_t AResponsable);
  int32_t NombreDElevesDuResponsable(uint32_t AResponsable);
  bool EstResponsableDeLEleve(uint32_t AEleve, uint32_t AResponsable);
  // The legal guardian of that rank; 0 when none.
  uint32_t NumeroResponsableLegal(uint32_t AEleve, uint32_t ARang);
  uint32_t PremierResponsableLegal(uint32_t AEleve) { return NumeroResponsableLegal(AEleve, 1); }
  uint32_t SecondResponsableLegal(uint32_t AEleve) { return NumeroResponsableLegal(AEleve, 2); }
  // AGenre 0: the guardians who are not legal; 1, 2: that legal rank; 3: both legal ones; other: none.
  std::vector<uint32_t> ResponsablesDeLEleveParGenre(uint32_t AEleve, uint8_t AGenre);
  bool AvecDeuxResponsablesLegaux(uint32_t AEleve);
  std::vector<uint32_t> ResponsablesDeLEleveDeRang(uint32_t AEleve, uint32_t ARang);
  // The pupils of whom the guardian is a legal guardian, by pupil number.
  std::vector<uint32_t> ElevesDuResponsableLegal(uint32_t AResponsable);
  // Guardian first, then pupil: False when the pair has no article.
  bool EstDestinataireInfosEleve(uint32_t AResponsable, uint32_t AEleve);
  bool AvecAccesEspaceParents(uint32_t AResponsable, uint32_t AEleve);
  // True when no guardian receiving the pupil's information can be sent an SMS (also for a pupil without guardian).
  bool AucunResponsableJoignableParSMS(uint32_t AEleve);
};

} // namespace kol
