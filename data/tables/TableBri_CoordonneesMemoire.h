#pragma once
// Contact details kept in the client's memory only (those of the ministry pupil records read from files): never sent
// to the server nor stored in a base file.
#include "data/tables/TableBri_Coordonnees.h"

namespace kol {

class TXiCoordonneesMemoire_Base : public TXiBri<TypeCoordonnees> {
  KOL_CLASSE(TXiCoordonneesMemoire_Base, TXiClientServeur_)
  // Two articles may carry the same ident.
  TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiVille* AVilles, TXiPays* APays);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeCoordonnees>* TriDepartement;
  TIndexComparaison<TypeCoordonnees>* TriPays;
  TIndexComparaison<TypeCoordonnees>* TriVille;

protected:
  TXiDepartement* FDepartements;
  TXiVille* FVilles;
  TXiPays* FPays;
};

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
  KOL_CLASSE(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base)
  using TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base;
  std::vector<uint32_t> CoordonneesDuPays(uint32_t APays) const;
  std::vector<uint32_t> CoordonneesDeLaVille(uint32_t AVille) const;
};

} // namespace kol
