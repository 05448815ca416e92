#include "data/tables/TableCP_Entete.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEnteteCP)

TXiEnteteCP_Base::TXiEnteteCP_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

void TXiEnteteCP::InitialiserEnregistrementType(TypeEnteteCP& AEnregistrement)
{
  TXiEnteteCP_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
  AEnregistrement.AfficherLeLogo = true;
  AEnregistrement.AfficherLeTexte = true;
  AEnregistrement.Proportions = true;
  AEnregistrement.AffichageADroite = true;
  AEnregistrement.AffichageCadre = true;
  AEnregistrement.AlignementTexte = TypeAlignementTexte::at_Gauche;
  AEnregistrement.AutorisationTexte.fill(true);
  AEnregistrement.Height = {9, 9, 8, 8, 8};
  AEnregistrement.Style = {2, 2, 0, 1, 0};
  AEnregistrement.TailleR = 84;
  AEnregistrement.TailleB = 84;
}

uint32_t TXiEnteteCP::NumeroParLibelle(const QString& ALibelle) const
{
  TypeEnteteCP clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

} // namespace kol
