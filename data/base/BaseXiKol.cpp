#include "data/base/BaseXiKol.h"
#include "data/base/BaseXiBriListes.h"

namespace kol {

namespace basexikol {
std::vector<TBaseXi*> BasesOuvertes;
TBaseXi* BaseNumeroZero = nullptr;
} // namespace basexikol

void TBaseXiKol::CreerRequetesVisu()
{
  TBaseXiBri::CreerRequetesVisu();
  basexibri::Creer(*this, basexibri::ListeRequetesVisuKol());
}

void TBaseXiKol::CreerRequetesEleve()
{
  basexibri::Creer(*this, {&basexibri::LigneRequetesEleveKol(), 1});
}

void TBaseXiKol::CreerRequetesGroupe()
{
  basexibri::Creer(*this, {&basexibri::LigneRequetesGroupeKol(), 1});
}

void TMajGlobalesTablesXiKolvane::DeclarerGlobales()
{
  AjouterTableauBases(&basexikol::BasesOuvertes);
  AjouterGlobale(0, &basexikol::BaseNumeroZero);
}

void TMajGlobalesTablesXiKolvane::MettreAJour(int32_t ANumero, TObject* ABaseXi)
{
  TMajGlobalesTablesXi::MettreAJour(ANumero, dynamic_cast<TBaseXiKol*>(ABaseXi));
}

} // namespace kol
