#pragma once
// Which subject, teacher, class or group of this base corresponds to a resource of the timetabling product, known
// there by one or two labels, so that later imports from that product find the same resource again.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;

KOL_ENUMERATION(TypeCorrespondanceRessourceZrt, uint8_t, (MatiereZrt)(ProfZrt)(ClasseZrt)(GroupeZrt))

struct TypeCorrespondance {
  uint32_t Ident = 0;
  uint32_t IdentKOL = 0; // ident of the resource in the table of its kind
  QString Libelle1Zrt;
  QString Libelle2Zrt;
  TypeCorrespondanceRessourceZrt Genre = TypeCorrespondanceRessourceZrt::MatiereZrt;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCorrespondance, (Ident)(IdentKOL)(Libelle1Zrt)(Libelle2Zrt)(Genre))
KOL_TABLE_BRI_EXTERNE(TypeCorrespondance)

class TXiCorrespondance_Base : public TXiBri<TypeCorrespondance> {
  KOL_CLASSE(TXiCorrespondance_Base, TXiClientServeur_)
  // The tables of the kinds are reached through the base's association of TypeCorrespondanceRessourceZrt.
  TXiCorrespondance_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs, TXiMatiere* AMatieres, TXiGroupe* AGroupes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeCorrespondance>* TriLibellesGenre;
  TIndexComparaison<TypeCorrespondance>* TriGenreIdentKOL;
};

class TXiCorrespondance : public TXiCorrespondance_Base {
  KOL_CLASSE(TXiCorrespondance, TXiCorrespondance_Base)
  using TXiCorrespondance_Base::TXiCorrespondance_Base;
  // A resource may have several labels in the timetabling product.
  std::vector<uint32_t> CorrespondancesDeLaRessource(TypeCorrespondanceRessourceZrt AGenre, uint32_t AIdentKOL);
  // The table's own write, without the reference checks of ModifierArticle: the correspondence screen of the
  // timetabling import writes through it. False when refused (missing article or duplicate labels).
  bool ModifierCorrespondance(uint32_t ANumero, const TypeCorrespondance& AEnregistrement);
};

} // namespace kol
