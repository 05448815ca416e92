#include "data/tables/internships/TableBri_TypeDeStage.h"
#include "core/text/Utilitaires.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_RS(TableBri_TypeDeStage_RS_DomaineProfessionnel, u"Domaine professionnel");
KOL_RS(TableBri_TypeDeStage_RS_Ouvrier, u"Ouvrier");
KOL_RS(TableBri_TypeDeStage_RS_EnEntreprise, u"En entreprise");

KOL_TABLE_BRI_INSTANCIEE(TypeTypeDeStage)

namespace {

using enum TypeOrigineCreationTypeDeStage;

struct TypeIntegre {
  TypeOrigineCreationTypeDeStage Origine;
  const TChaineRessource& Libelle;
};

const TypeIntegre cTypesIntegres[] = {{OCTDS_Pre_DomaineProfessionnel, TableBri_TypeDeStage_RS_DomaineProfessionnel},
                                      {OCTDS_Pre_Ouvrier, TableBri_TypeDeStage_RS_Ouvrier},
                                      {OCTDS_Pre_EnEntreprise, TableBri_TypeDeStage_RS_EnEntreprise}};

} // namespace

TXiTypeDeStage_Base::TXiTypeDeStage_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

void TXiTypeDeStage::Vider()
{
  TXiTypeDeStage_Base::Vider();
  FTypesProteges = {};
}

uint32_t TXiTypeDeStage::NumeroParLibelle(const QString& ATexte, bool AReplier) const
{
  TypeTypeDeStage clef;
  clef.Libelle = AReplier ? ReplierAscii(ATexte) : ATexte;
  if (!AReplier) return TriLibelle->Chercher(&clef, 1);
  const uint32_t numero = TriLibelle->NumeroALaPlace(&clef, 1);
  const TypeTypeDeStage* t = EnregistrementType(numero);
  return t && MemesSansAccents(t->Libelle, ATexte, TypeRognage::Rogner) ? numero : 0;
}

TypeOrigineCreationTypeDeStage TXiTypeDeStage::OrigineCreationParLibelle(const QString& ALibelle)
{
  const QString libelle = Rogner(ALibelle);
  for (const TypeIntegre& i : cTypesIntegres) {
    int32_t r = 0;
    // the labels of older layouts are the French ones, whatever the language loaded
    if (!ComparerTextes(libelle, QString::fromUtf16(i.Libelle.Texte), r)) return i.Origine;
  }
  return OCTDS_Utilisateur;
}

void TGestionnaireArticlesInitiauxTypeDeStage::GererArticlesStandards(bool ARechercheSeule)
{
  for (const TypeIntegre& i : cTypesIntegres) {
    uint32_t numero = FTable->ArticleDOrigine(i.Origine);
    if (numero == 0 && !ARechercheSeule) {
      TypeTypeDeStage t;
      FTable->InitialiserEnregistrementType(t);
      t.OrigineCreation = i.Origine;
      t.Libelle = ChargerChaineRessource(i.Libelle);
      try {
        numero = FTable->CreerArticle(t);
      } catch (const Exception&) {
        // a user's type holds the label: the others are still made
      }
    }
    if (numero == 0) continue;
    FTable->ProtegerTypeDeStage(numero);
    if (i.Origine == OCTDS_Pre_EnEntreprise) FTable->AffecterTypeParDefaut(numero);
  }
}

} // namespace kol
