#pragma once
// The school-life records attached to pupil files: the kind of each chooses the table of its number.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreElementDossier.h"

namespace kol {

class TXiCommunication;
class TXiDossier;
class TXiPunition;
class TXiSanction;

struct TypeElementDossier {
  uint32_t Ident = 0;
  uint32_t NumeroDossier = 0;
  TypeGenreElementDossier GenreElement = TypeGenreElementDossier::GE_Absence;
  uint32_t NumeroElement = 0; // in the table the base associates with GenreElement
  bool PublicationWeb = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeElementDossier, (Ident)(NumeroDossier)(GenreElement)(NumeroElement)(PublicationWeb))
KOL_TABLE_BRI_EXTERNE(TypeElementDossier)

class TXiElementDossier_Base : public TXiBri<TypeElementDossier> {
  KOL_CLASSE(TXiElementDossier_Base, TXiClientServeur_)
  TXiElementDossier_Base(TXiDossier* ADossiers, TXiPunition* APunitions, TXiSanction* ASanctions,
                         TXiCommunication* ACommunications);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeElementDossier>* TriDossier;
  TIndexComparaison<TypeElementDossier>* TriGenreElement;

protected:
  TXiDossier* FDossiers;
  TXiPunition* FPunitions;
  TXiSanction* FSanctions;
  TXiCommunication* FCommunications;
};

class TXiElementDossier : public TXiElementDossier_Base {
  KOL_CLASSE(TXiElementDossier, TXiElementDossier_Base)
  using TXiElementDossier_Base::TXiElementDossier_Base;
  std::vector<uint32_t> ElementsDuDossier(uint32_t ADossier);
  // The elements, in any file, that attach that record of that kind.
  std::vector<uint32_t> ElementsParGenreEtNumero(uint32_t AElement, TypeGenreElementDossier AGenre);
  bool DossierContientSanction(uint32_t ADossier);
  // The files holding an element that attaches the record, whose object is AObjet; a file once per such element.
  std::vector<uint32_t> DossiersDeLElementParObjet(uint32_t AElement, TypeGenreElementDossier AGenre, uint32_t AObjet);
  // The file's punishments that require a file and that no other element attaches.
  uint32_t NombrePunitionsPropres(uint32_t ADossier);
  // The staff member behind an attached punishment, sanction or communication; 0 otherwise.
  uint32_t PersonnelDeLElement(uint32_t AElement) const;
  // The file's only element, a punishment or sanction given for the file's own object: the file was opened for it.
  bool EstElementFondateur(uint32_t AElement);
};

} // namespace kol
