#include "data/tables/forecast/TableBri_ClassePrev.h"
#include "core/object/Exception.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Niveau.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeClassePrev)

TXiClassePrev_Base::TXiClassePrev_Base(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
}

void TXiClassePrev_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroNiveau", FNiveaux, true);
}

std::vector<uint32_t> TXiClassePrev::ClassesDuNiveau(uint32_t ANiveau) const
{
  return ListeNumerosChamp(TriNiveau, &TypeClassePrev::NumeroNiveau, ANiveau);
}

uint32_t TXiClassePrev::NumeroParNom(const QString& ANom) const
{
  TypeClassePrev clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef, 1);
}

uint32_t TXiClassePrev::NiveauDeLaClasse(uint32_t ANumero) const
{
  TypeClassePrev c;
  LireArticleExistant(ANumero, c);
  return c.NumeroNiveau;
}

void TGestionnaireArticlesInitiauxClassePrev::GererArticlesFixes(bool ASansCreation)
{
  uint32_t numero = FTable->NumeroParNom(QString());
  if (numero == 0 && !ASansCreation) {
    TypeClassePrev c;
    FTable->InitialiserEnregistrementType(c);
    try {
      numero = FTable->CreerArticle(c);
    } catch (const Exception&) {
      numero = 0;
    }
  }
  FTable->FixerClassePrevInitiale(numero);
}

} // namespace kol
