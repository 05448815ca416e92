#pragma once
// Parent-teacher meetings: one per session, pupil and teacher, with both sides' wishes and its placement.
#include "data/tables/TableBri.h"
#include "data/tables/TableBri_Cours.h"

namespace kol {

class TXiClasse;
class TXiEleve;
class TXiProfesseur;
class TXiSessionRencontre;

KOL_ENUMERATION(TypeVoeuRencontre, uint8_t, (Facultatif)(Souhaite)(Indispensable)(PasRencontre))

struct TypeRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t RaisonEchec = 0; // written by the placement, kept as it is
  uint32_t Place = 0;       // minutes from midnight; cNonPlace when not placed
  uint32_t Duree = 0;       // minutes
  uint32_t MeilleurePlace = 0;
  int32_t NonUrgence = 0;
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  TypeVoeuRencontre VoeuEleve = TypeVoeuRencontre::Facultatif;
  TypeVoeuRencontre VoeuProfesseur = TypeVoeuRencontre::Facultatif;
  bool EstExtraite = false;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRencontre,
    (Ident)(NumeroSessionRencontre)(NumeroEleve)(NumeroClasse)(NumeroProfesseur)(RaisonEchec)(Place)(Duree)(MeilleurePlace)(NonUrgence)(Etat)(VoeuEleve)(VoeuProfesseur)(EstExtraite)(EstIndispensable)(CreationManuelle))
KOL_TABLE_BRI_EXTERNE(TypeRencontre)

class TXiRencontre_Base : public TXiBri<TypeRencontre> {
  KOL_CLASSE(TXiRencontre_Base, TXiClientServeur_)
  TXiRencontre_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                    TXiSessionRencontre* ASessions);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypeRencontre>* TriSessionEleveProfesseur;
  TIndexComparaison<TypeRencontre>* TriEleveSessionProfesseur;
  TIndexComparaison<TypeRencontre>* TriProfesseurSessionEleve;
  TIndexComparaison<TypeRencontre>* TriClasseSession;
  TIndexComparaison<TypeRencontre>* TriSessionPlacement;

protected:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiProfesseur* FProfesseurs;
  TXiSessionRencontre* FSessions;
};

class TXiRencontre : public TXiRencontre_Base {
  KOL_CLASSE(TXiRencontre, TXiRencontre_Base)
  using TXiRencontre_Base::TXiRencontre_Base;
  static constexpr uint32_t cNonPlace = 1440;
  // Unplaced, five minutes, extracted and indispensable, with the empty class and teacher.
  void InitialiserEnregistrementType(TypeRencontre& AEnregistrement) override;
  std::vector<uint32_t> RencontresDeLEleve(uint32_t AEleve) const;
  std::vector<uint32_t> RencontresDuProfesseur(uint32_t AProfesseur) const;
  // In placement order: extracted first, then by state, then by non-urgency.
  std::vector<uint32_t> RencontresDeLaSession(uint32_t ASession) const;
  std::vector<uint32_t> RencontresDeLaClasse(uint32_t AClasse) const;
  std::vector<uint32_t> RencontresDeLEleveDansLaSession(uint32_t AEleve, uint32_t ASession) const;
  // Every meeting of the pupil in the session when AProfesseur is 0.
  std::vector<uint32_t> RencontresDeLEleveAvecLeProfesseur(uint32_t ASession, uint32_t AEleve,
                                                           uint32_t AProfesseur) const;
  // Whether the meeting ends after the end of the clock hour it starts in; False without the meeting or its session.
  bool DepasseLHeure(uint32_t ARencontre) const;
  // Whether a placed meeting starts before ADebut or ends after AFin.
  bool EstHorsPlage(uint32_t ARencontre, uint32_t ADebut, uint32_t AFin) const;
  int32_t NombreDeRencontresIndispensables() const;
  // Raises EExceptionArticleInexistant without the meeting or its session.
  TDateTime JourDeLaRencontre(uint32_t ARencontre) const;
};

} // namespace kol
