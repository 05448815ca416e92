#include "data/tables/TableBri_MetaMatiere.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include <limits>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMetaMatiere)

using enum TypeOrigineCreationMetaMatiere;

TXiMetaMatiere_Base::TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers) : FPiliers(APiliers)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriOrdreLibelle = DeclarerIndex(false, {"Ordre", "Libelle"});
  // Every origin but the user's is one of the thirty predefined groups.
  DeclarerOrigineCreation();
  TriPilier = DeclarerIndex(false, {"NumeroPilierDeCompetence"});
}

void TXiMetaMatiere_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPilierDeCompetence", FPiliers, true);
}

void TXiMetaMatiere::InitialiserEnregistrementType(TypeMetaMatiere& AEnregistrement)
{
  TXiMetaMatiere_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Ordre = std::numeric_limits<uint32_t>::max();
  AEnregistrement.EstAffichee = true;
  AEnregistrement.OrigineCreation = OCMM_Utilisateur;
  AEnregistrement.CouleurMeta = cCouleurParDefaut;
}

uint32_t TXiMetaMatiere::NumeroParLibelle(const QString& ALibelle)
{
  TypeMetaMatiere clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

uint32_t TXiMetaMatiere::MetaMatiereParLibelle(const QString& ALibelle, bool AViaAscii)
{
  if (!AViaAscii) return NumeroParLibelle(ALibelle);
  TypeMetaMatiere clef;
  clef.Libelle = ReplierAscii(ALibelle);
  const uint32_t numero = TriLibelle->NumeroALaPlace(clef, 1);
  const TypeMetaMatiere* m = EnregistrementType(numero);
  return m && MemesSansAccents(m->Libelle, ALibelle, TypeRognage::Rogner) ? numero : 0;
}

uint32_t TXiMetaMatiere::MetaMatierePredefinie(TypeOrigineCreationMetaMatiere AOrigine) const
{
  if (uint8_t(AOrigine) < uint8_t(OCMM_Pre_Francais) || uint8_t(AOrigine) > uint8_t(OCMM_Pre_HistoireDesArts)) return 0;
  return ArticleDOrigine(AOrigine);
}

void TXiMetaMatiere::MetaMatieresDuPilier(uint32_t APilier, std::vector<uint32_t>& AListe)
{
  TypeMetaMatiere clef;
  clef.NumeroPilierDeCompetence = APilier;
  AListe = TriPilier->ListeNumerosCle(clef, 1);
}

bool TXiMetaMatiere::EstLibelle(uint32_t ANumero, const QString& ALibelle)
{
  return ANumero != 0 && ANumero == MetaMatiereParLibelle(ALibelle, false);
}

uint32_t TXiMetaMatiere::PilierDeLaMetaMatiere(uint32_t ANumero) const
{
  const TypeMetaMatiere* m = EnregistrementType(ANumero);
  return m ? m->NumeroPilierDeCompetence : 0;
}

int32_t TXiMetaMatiere::CouleurMetaMatiere(uint32_t ANumero) const
{
  const TypeMetaMatiere* m = EnregistrementType(ANumero);
  return m ? m->CouleurMeta : cCouleurParDefaut;
}

bool TXiMetaMatiere::EstHistoireDesArts(uint32_t ANumero) const
{
  const TypeMetaMatiere* m = EnregistrementType(ANumero);
  return m && m->OrigineCreation == OCMM_Pre_HistoireDesArts;
}

void TXiMetaMatiere::LibelleMetaMatiere(uint32_t ANumero, QString& ATexte) const
{
  const TypeMetaMatiere* m = EnregistrementType(ANumero);
  ATexte = m ? m->Libelle : QString();
}

bool TXiMetaMatiere::EstGroupeUtilisateur(uint32_t ANumero) const
{
  const TypeMetaMatiere* m = EnregistrementType(ANumero);
  return m && m->OrigineCreation == OCMM_Utilisateur;
}

} // namespace kol
