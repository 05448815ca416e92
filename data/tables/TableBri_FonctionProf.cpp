#include "data/tables/TableBri_FonctionProf.h"
#include "core/xi/ChampsMaintenus.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeFonctionProf)

TXiFonctionProf_Base::TXiFonctionProf_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

TXiFonctionProf::TXiFonctionProf() : FFonctionsProtegees(std::make_unique<TEnsembleNumerosArticles>(this)) {}

TXiFonctionProf::~TXiFonctionProf() = default;

bool TXiFonctionProf::ArticleModifiable(uint32_t ANumero)
{
  return !EstFonctionProtegee(ANumero);
}

bool TXiFonctionProf::ArticleSupprimable(uint32_t ANumero)
{
  return !EstFonctionProtegee(ANumero);
}

void TXiFonctionProf::ProtegerFonction(uint32_t ANumero)
{
  // the set follows the transaction once the table has opened it
  OuvrirTransactionSiDemandee();
  FFonctionsProtegees->Add(ANumero);
}

bool TXiFonctionProf::EstFonctionProtegee(uint32_t ANumero) const
{
  return FFonctionsProtegees->Contains(ANumero);
}

void TGestionnaireArticlesInitiauxFonctionProf::GererArticlesStandards(bool)
{
  for (const TypeOrigineCreationFonctionProf origine : DescriptionDe<TypeOrigineCreationFonctionProf>::Liste)
    if (const uint32_t numero = FTable->ArticleDOrigine(origine)) FTable->ProtegerFonction(numero);
}

} // namespace kol
