#include "data/tables/timetable/TableBri_Rencontre.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/timetable/TableBri_SessionRencontre.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRencontre)

TXiRencontre_Base::TXiRencontre_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                                     TXiSessionRencontre* ASessions)
    : FClasses(AClasses), FEleves(AEleves), FProfesseurs(AProfesseurs), FSessions(ASessions)
{
  TriSessionEleveProfesseur = DeclarerIndex(false, {"NumeroSessionRencontre", "NumeroEleve", "NumeroProfesseur"});
  TriEleveSessionProfesseur = DeclarerIndex(false, {"NumeroEleve", "NumeroSessionRencontre", "NumeroProfesseur"});
  TriProfesseurSessionEleve = DeclarerIndex(false, {"NumeroProfesseur", "NumeroSessionRencontre", "NumeroEleve"});
  TriClasseSession = DeclarerIndex(false, {"NumeroClasse", "NumeroSessionRencontre"});
  TriSessionPlacement = DeclarerIndex(false, {"NumeroSessionRencontre", "!EstExtraite", "Etat", "NonUrgence"});
}

void TXiRencontre_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, false);
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
  DeclarerReference("NumeroSessionRencontre", FSessions, false);
}

void TXiRencontre_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FProfesseurs->ProfesseurVide()) DeclarerValeurInterdite("NumeroProfesseur", vide);
}

void TXiRencontre::InitialiserEnregistrementType(TypeRencontre& AEnregistrement)
{
  TXiRencontre_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroClasse = FClasses->ClasseVide();
  AEnregistrement.NumeroProfesseur = FProfesseurs->ProfesseurVide();
  AEnregistrement.Place = cNonPlace;
  AEnregistrement.MeilleurePlace = cNonPlace;
  AEnregistrement.Duree = 5;
  AEnregistrement.Etat = TypeEtatCours::APoser;
  AEnregistrement.VoeuEleve = TypeVoeuRencontre::Souhaite;
  AEnregistrement.VoeuProfesseur = TypeVoeuRencontre::Souhaite;
  AEnregistrement.EstExtraite = true;
  AEnregistrement.EstIndispensable = true;
}

namespace {

TypeRencontre ClefRencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur, uint32_t AClasse = 0)
{
  TypeRencontre c;
  c.NumeroSessionRencontre = ASession;
  c.NumeroEleve = AEleve;
  c.NumeroProfesseur = AProfesseur;
  c.NumeroClasse = AClasse;
  return c;
}

} // namespace

std::vector<uint32_t> TXiRencontre::RencontresDeLEleve(uint32_t AEleve) const
{
  return TriEleveSessionProfesseur->ListeNumerosCle(ClefRencontre(0, AEleve, 0), 1);
}

std::vector<uint32_t> TXiRencontre::RencontresDuProfesseur(uint32_t AProfesseur) const
{
  return TriProfesseurSessionEleve->ListeNumerosCle(ClefRencontre(0, 0, AProfesseur), 1);
}

std::vector<uint32_t> TXiRencontre::RencontresDeLaSession(uint32_t ASession) const
{
  return TriSessionPlacement->ListeNumerosCle(ClefRencontre(ASession, 0, 0), 1);
}

std::vector<uint32_t> TXiRencontre::RencontresDeLaClasse(uint32_t AClasse) const
{
  return TriClasseSession->ListeNumerosCle(ClefRencontre(0, 0, 0, AClasse), 1);
}

std::vector<uint32_t> TXiRencontre::RencontresDeLEleveDansLaSession(uint32_t AEleve, uint32_t ASession) const
{
  return TriSessionEleveProfesseur->ListeNumerosCle(ClefRencontre(ASession, AEleve, 0), 2);
}

std::vector<uint32_t> TXiRencontre::RencontresDeLEleveAvecLeProfesseur(uint32_t ASession, uint32_t AEleve,
                                                                       uint32_t AProfesseur) const
{
  return TriSessionEleveProfesseur->ListeNumerosCle(ClefRencontre(ASession, AEleve, AProfesseur),
                                                    AProfesseur == 0 ? 2 : 3);
}

bool TXiRencontre::DepasseLHeure(uint32_t ARencontre) const
{
  const TypeRencontre* r = EnregistrementType(ARencontre);
  if (!r || !FSessions->EnregistrementType(r->NumeroSessionRencontre)) return false;
  return (uint64_t(r->Place / 60) + 1) * 60 < uint64_t(r->Place) + r->Duree;
}

bool TXiRencontre::EstHorsPlage(uint32_t ARencontre, uint32_t ADebut, uint32_t AFin) const
{
  const TypeRencontre* r = EnregistrementType(ARencontre);
  if (!r || (r->Etat != TypeEtatCours::Impose && r->Etat != TypeEtatCours::Pose)) return false;
  return r->Place < ADebut || uint64_t(r->Place) + r->Duree > AFin;
}

int32_t TXiRencontre::NombreDeRencontresIndispensables() const
{
  int32_t n = 0;
  for (uint32_t numero : ListeNumeros())
    if (EnregistrementType(numero)->EstIndispensable) ++n;
  return n;
}

TDateTime TXiRencontre::JourDeLaRencontre(uint32_t ARencontre) const
{
  TypeRencontre r;
  LireArticleExistant(ARencontre, r);
  return FSessions->JourDeLaSession(r.NumeroSessionRencontre);
}

} // namespace kol
