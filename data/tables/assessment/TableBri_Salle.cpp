#include "data/tables/assessment/TableBri_Salle.h"
#include "data/tables/TableBri_Site.h"
#include "data/tables/assessment/TableBri_SalleGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSalle)

TXiSalle_Base::TXiSalle_Base(TXiSalleGEP* ASallesGEP, TXiSite* ASites) : FSallesGEP(ASallesGEP), FSites(ASites)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriExtraiteNom = DeclarerIndex(false, {"!EstExtraite", "Nom"});
  TriSalleGEP = DeclarerIndex(false, {"NumeroSalleGEP"});
  TriSite = DeclarerIndex(false, {"NumeroSite"});
}

void TXiSalle_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroSalleGEP", FSallesGEP, true);
  DeclarerReference("NumeroSite", FSites, false);
}

uint32_t TXiSalle_Base::NumeroParNom(const QString& ANom)
{
  TypeSalle clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef);
}

void TXiSalle::InitialiserEnregistrementType(TypeSalle& AEnregistrement)
{
  TXiSalle_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NombreDOccurences = 1;
  AEnregistrement.NumeroSite = FSites ? FSites->SitePrincipal() : 0;
  AEnregistrement.NumeroSalleGEP = 0;
}

std::vector<uint32_t> TXiSalle::SallesDeLaSalleGEP(uint32_t ASalleGEP)
{
  TypeSalle clef;
  clef.NumeroSalleGEP = ASalleGEP;
  return TriSalleGEP->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiSalle::SallesDuSite(uint32_t ASite)
{
  TypeSalle clef;
  clef.NumeroSite = ASite;
  return TriSite->ListeNumerosCle(clef);
}

bool TXiSalle::EstSalleMultiple(uint32_t ANumero) const
{
  const TypeSalle* s = EnregistrementType(ANumero);
  return s && s->NombreDOccurences > 1;
}

void TGestionnaireArticlesInitiauxSalle::GererArticlesFixes(bool ASansCreation)
{
  uint32_t numero = FTable->NumeroParNom(QString());
  if (numero == 0 && !ASansCreation) {
    TypeSalle s;
    FTable->InitialiserEnregistrementType(s);
    numero = FTable->CreerArticle(s);
  }
  FTable->FixerSalleInitiale(numero);
}

} // namespace kol
