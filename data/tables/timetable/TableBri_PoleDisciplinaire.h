#pragma once
// The school's disciplinary poles, each optionally coordinated by a teacher; the empty pole stays as it is.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

class TXiProfesseur;

KOL_RS_DECLARER(NetTableBri_PoleDisciplinaire_RS_PoleArtistique);
KOL_RS_DECLARER(NetTableBri_PoleDisciplinaire_RS_PoleLitteraire);
KOL_RS_DECLARER(NetTableBri_PoleDisciplinaire_RS_PoleScientifique);

KOL_ENUMERATION(TypeOrigineCreationPoleDisciplinaire, uint8_t,
                (OCPD_Utilisateur)(OCPD_Vide)(OCPD_Expl_Artistique)(OCPD_Expl_Litteraire)(OCPD_Expl_Scientifique))

struct TypePoleDisciplinaire {
  uint32_t Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation = TypeOrigineCreationPoleDisciplinaire::OCPD_Utilisateur;
  QString Libelle;
  uint32_t NumeroCoordinateur = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypePoleDisciplinaire, (Ident)(OrigineCreation)(Libelle)(NumeroCoordinateur))
KOL_TABLE_BRI_EXTERNE(TypePoleDisciplinaire)

class TXiPoleDisciplinaire_Base : public TXiBri<TypePoleDisciplinaire> {
  KOL_CLASSE(TXiPoleDisciplinaire_Base, TXiClientServeur_)
  explicit TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypePoleDisciplinaire>* TriLibelle;
  TIndexComparaison<TypePoleDisciplinaire>* TriCoordinateur;

protected:
  TXiProfesseur* FProfesseurs;
};

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
  KOL_CLASSE(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)
  using TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base;
  // The example poles may change like a user's; only the empty one is kept.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }
  uint32_t NumeroPoleVide() const { return ArticleReserve(); }
  void FixerPoleVide(uint32_t ANumero) { RetenirArticle(ANumero); }
  std::vector<uint32_t> PolesDuCoordinateur(uint32_t AProfesseur) const;
  uint32_t PoleDeLibelle(const QString& ALibelle) const;
};

// Finds, or on a new base makes, the empty pole and the three example poles; a pole found by its label takes the
// example origin.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxPoleDisciplinaire, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxPoleDisciplinaire(TXiPoleDisciplinaire* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiPoleDisciplinaire* FTable;
};

} // namespace kol
