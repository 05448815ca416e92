#pragma once
// The rooms of the timetable, each on a site and maybe made from an imported room. A room of several occurrences
// stands for a group of rooms. The room without a name is the initial one: it stays as it is.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiSalleGEP;
class TXiSite;

struct TypeSalle {
  uint32_t Ident = 0;
  QString Nom;                   // unique
  int32_t NombreDOccurences = 0; // above 1: a multiple room
  uint32_t Capacite = 0;         // seats
  uint32_t NumeroSite = 0;       // never 0
  uint32_t NumeroSalleGEP = 0;   // 0: none
  bool EstExtraite = false;
  QString Infos;
  QString EmailResponsable;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeSalle,
    (Ident)(Nom)(NombreDOccurences)(Capacite)(NumeroSite)(NumeroSalleGEP)(EstExtraite)(Infos)(EmailResponsable))
KOL_TABLE_BRI_EXTERNE(TypeSalle)

class TXiSalle_Base : public TXiBri<TypeSalle> {
  KOL_CLASSE(TXiSalle_Base, TXiClientServeur_)
  TXiSalle_Base(TXiSalleGEP* ASallesGEP, TXiSite* ASites);
  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t NumeroParNom(const QString& ANom);

  TIndexComparaison<TypeSalle>* TriNom;
  // The extracted rooms first, then by name.
  TIndexComparaison<TypeSalle>* TriExtraiteNom;
  TIndexComparaison<TypeSalle>* TriSalleGEP;
  TIndexComparaison<TypeSalle>* TriSite;

protected:
  TXiSalleGEP* FSallesGEP;
  TXiSite* FSites;
};

class TXiSalle : public TXiSalle_Base {
  KOL_CLASSE(TXiSalle, TXiSalle_Base)
  using TXiSalle_Base::TXiSalle_Base;

  // One occurrence, on the default site, from no imported room.
  void InitialiserEnregistrementType(TypeSalle& AEnregistrement) override;

  // The initial room, kept from changes; 0 until the initial articles have found or made it.
  uint32_t NumeroSalleInitiale() const { return ArticleReserve(); }
  void FixerSalleInitiale(uint32_t ANumero) { RetenirArticle(ANumero); }

  // In index order.
  std::vector<uint32_t> SallesDeLaSalleGEP(uint32_t ASalleGEP);
  std::vector<uint32_t> SallesDuSite(uint32_t ASite);
  // False for a number that is not live.
  bool EstSalleMultiple(uint32_t ANumero) const;
};

// Finds the room without a name, or on a new base makes it, and keeps it as the initial room.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxSalle(TXiSalle* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiSalle* FTable;
};

} // namespace kol
