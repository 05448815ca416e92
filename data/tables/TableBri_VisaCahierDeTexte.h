#pragma once
// The visas that staff, inspectors or teachers put on workbook entries, one per person and entry.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreIndividu.h"
#include <vector>

namespace kol {

class TXiCahierDeTexte;
class TXiInspecteurPedagogique;
class TXiPersonnel;

struct TypeVisaCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCahierDeTexte = 0;
  TypeGenreIndividu GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  uint32_t NumeroIndividu = 0; // in the table of GenreIndividu's kind; none for the administration
  TDateTime DateVisa;
  QString Commentaire;
};
KOL_DECRIRE_ENREGISTREMENT(TypeVisaCahierDeTexte,
                           (Ident)(NumeroCahierDeTexte)(GenreIndividu)(NumeroIndividu)(DateVisa)(Commentaire))
KOL_TABLE_BRI_EXTERNE(TypeVisaCahierDeTexte)

class TXiVisaCahierDeTexte : public TXiBri<TypeVisaCahierDeTexte> {
  KOL_CLASSE(TXiVisaCahierDeTexte, TXiClientServeur_)
  TXiVisaCahierDeTexte(TXiCahierDeTexte* ACahiersDeTexte, TXiInspecteurPedagogique* AInspecteurs,
                       TXiPersonnel* APersonnels);
  void DeclarerReferencements() override;
  void InitialiserEnregistrementType(TypeVisaCahierDeTexte& AEnregistrement) override;

  // By kind, then person.
  void VisasDuCahierDeTexte(uint32_t ACahierDeTexte, std::vector<uint32_t>& ANumeros);
  bool EstVise(uint32_t ACahierDeTexte);
  void VisasDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre, std::vector<uint32_t>& ANumeros);
  // 0 when not live.
  TDateTime DateDuVisa(uint32_t ANumero) const;
  // The person when a staff member, else 0.
  uint32_t PersonnelDuVisa(uint32_t ANumero) const;
  // The entry's first visa not put by an inspector; 0 when none.
  uint32_t PremierVisaHorsInspecteur(uint32_t ACahierDeTexte);
  // Ascending, without repeats or zeros.
  void VisasHorsInspecteur(const std::vector<uint32_t>& ACahiersDeTexte, std::vector<uint32_t>& ANumeros);

  TIndexComparaison<TypeVisaCahierDeTexte>* TriCahierIndividu;
  TIndexComparaison<TypeVisaCahierDeTexte>* TriIndividu;

private:
  TXiCahierDeTexte* FCahiersDeTexte;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiPersonnel* FPersonnels;
};

} // namespace kol
