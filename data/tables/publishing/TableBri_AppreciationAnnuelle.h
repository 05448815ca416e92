#pragma once
// The appreciations of a whole year: per pupil and level, optionally per subject group and per service.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiMetaMatiere;
class TXiNiveau;
class TXiService;

struct TypeAppreciationAnnuelle {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0; // 0: none
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroService = 0; // 0: a general annual appreciation
  bool Prioritaire = false;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAppreciationAnnuelle,
                           (Ident)(NumeroEleve)(NumeroMetaMatiere)(NumeroNiveau)(NumeroService)(Prioritaire)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeAppreciationAnnuelle)

class TXiAppreciationAnnuelle_Base : public TXiBri<TypeAppreciationAnnuelle> {
  KOL_CLASSE(TXiAppreciationAnnuelle_Base, TXiClientServeur_)
  TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                               TXiService* AServices);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeAppreciationAnnuelle>* TriCle;
  TIndexComparaison<TypeAppreciationAnnuelle>* TriEleveNiveauMetaMatiere;
  TIndexComparaison<TypeAppreciationAnnuelle>* TriService;
  TIndexComparaison<TypeAppreciationAnnuelle>* TriEleveServiceMetaMatiere;
  TIndexComparaison<TypeAppreciationAnnuelle>* TriMetaMatiere;
  TIndexComparaison<TypeAppreciationAnnuelle>* TriNiveau;

private:
  TXiEleve* FEleves;
  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TXiService* FServices;
};

class TXiAppreciationAnnuelle : public TXiAppreciationAnnuelle_Base {
  KOL_CLASSE(TXiAppreciationAnnuelle, TXiAppreciationAnnuelle_Base)
  using TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base;

  // By service, then subject group.
  void AppreciationsAnnuellesDeLEleve(uint32_t AEleve, std::vector<uint32_t>& ANumeros) const;
  void AppreciationsAnnuellesDeLaMetaMatiere(uint32_t AMetaMatiere, std::vector<uint32_t>& ANumeros) const;
  void AppreciationsAnnuellesDuNiveau(uint32_t ANiveau, std::vector<uint32_t>& ANumeros) const;
  void AppreciationsAnnuellesDuService(uint32_t AService, std::vector<uint32_t>& ANumeros) const;
};

} // namespace kol
