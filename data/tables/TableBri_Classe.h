#pragma once
// The classes of the year (the divisions pupils belong to) with what the rest of the system hangs on a class: level,
// principal teachers, calendar, marking scheme, ministry division, establishment, transcript layout, orientation
// entry windows and web publishing switches. One reserved empty class stands for "no class" where a reference may
// not be 0; every list and count leaves it out.
#include "core/object/DateTime.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreNotation.h"
#include <vector>

namespace kol {

class TParametresAnnee;
class TParametresGrille;
class TParametresNotation;
class TXiCalendrier;
class TXiContraintesClasse;
class TXiDivisionGEP;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiFiliere;
class TXiMaquetteReleve;
class TXiNiveau;
class TXiProfesseur;
enum class TypeOrigineCreationNiveau : uint8_t;

KOL_ENUMERATION(TypeOrigineCreationClasse, uint8_t, (OCCL_Utilisateur)(OCCL_Vide))
// clang-format off
KOL_ENUMERATION(TypeDateSaisieOrientation, uint8_t,
                (DSO_Debut1iereDemandeFamille)(DSO_Fin1iereDemandeFamille)(DSO_Debut2iemeDemandeFamille)(
                    DSO_Fin2iemeDemandeFamille)(DSO_Avis)(DSO_Decision))
// clang-format on
KOL_ENUMERATION(TypePublierSaisieOrientation, uint8_t, (PSO_DemandeFamille)(PSO_Avis)(PSO_Decision))
using TypeDatesSaisieOrientations = TTableauEnum<TypeDateSaisieOrientation, TDateTime>;
using TypePublierSaisieOrientations = TTableauEnum<TypePublierSaisieOrientation, bool>;
using TypeSetPublierSaisieOrientation = TEnsemble<TypePublierSaisieOrientation>;

struct TypeClasse {
  uint32_t Ident = 0;
  TypeOrigineCreationClasse OrigineCreation = TypeOrigineCreationClasse::OCCL_Utilisateur;
  QString Nom;
  uint32_t NumeroCalendrier = 0; // 0: none
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  uint32_t NumeroNiveau = 0;         // 0: none
  uint32_t NumeroProfPrincipal = 0;  // 0: none
  uint32_t NumeroProfPrincipal2 = 0; // 0: none
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t NumeroExamenScolaire = 0; // 0: none
  uint32_t NumeroFiliere = 0;        // 0: none
  QString Infos;
  uint32_t Effectif = 0;
  uint32_t NumeroDivisionGEP = 0; // 0: none
  QString NomDivisionGEP;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContraintes = 0;
  int32_t Couleur = 0; // 0x00BBGGRR
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence;
  uint32_t NumeroMaquetteReleve = 0;
  QString SuffixePourGroupe;
  bool EstExtrait = false;
  bool EstExtraitPostBac = false;
  bool Visible = false;
};
// clang-format off
KOL_DECRIRE_ENREGISTREMENT(
    TypeClasse,
    (Ident)(OrigineCreation)(Nom)(NumeroCalendrier)(GenreNotation)(NumeroNiveau)(NumeroProfPrincipal)(
        NumeroProfPrincipal2)(BulletinPersonnalise)(RelevePersonnalise)(NumeroExamenScolaire)(NumeroFiliere)(Infos)(
        Effectif)(NumeroDivisionGEP)(NomDivisionGEP)(NumeroEtablissementBase)(NumeroContraintes)(Couleur)(
        DatesSaisieOrientations)(PublierSaisieOrientations)(PublierBrevet)(DatePublierBrevet)(PublierCompetence)(
        DatePublierCompetence)(NumeroMaquetteReleve)(SuffixePourGroupe)(EstExtrait)(EstExtraitPostBac)(Visible))
// clang-format on
KOL_TABLE_BRI_EXTERNE(TypeClasse)

class TXiClasse_Base : public TXiBri<TypeClasse> {
  KOL_CLASSE(TXiClasse_Base, TXiClientServeur_)
  TXiClasse_Base(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TParametresNotation* ANotation,
                 TXiCalendrier* ACalendriers, TXiContraintesClasse* AContraintes, TXiDivisionGEP* ADivisionsGEP,
                 TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens, TXiFiliere* AFilieres,
                 TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  // A principal teacher is never the empty teacher.
  void DeclarerValeursInterdites() override;

  TIndexComparaison<TypeClasse>* TriNom;
  // Visible classes first, then the extracted ones, then by name.
  TIndexComparaison<TypeClasse>* TriVisibleExtraitNom;
  TIndexComparaison<TypeClasse>* TriProfPrincipal;
  TIndexComparaison<TypeClasse>* TriProfPrincipal2;
  TIndexComparaison<TypeClasse>* TriDivisionGEP;
  // TriOrigine (the reserved class only) is declared here, in its place.
  TIndexComparaison<TypeClasse>* TriCalendrier;
  TIndexComparaison<TypeClasse>* TriContraintes;
  TIndexComparaison<TypeClasse>* TriEtablissementBase;
  TIndexComparaison<TypeClasse>* TriExamenScolaire;
  TIndexComparaison<TypeClasse>* TriFiliere;
  TIndexComparaison<TypeClasse>* TriMaquetteReleve;
  TIndexComparaison<TypeClasse>* TriNiveau;

protected:
  friend class TGestionnaireArticlesInitiauxClasse;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TParametresNotation* FNotation;
  TXiCalendrier* FCalendriers;
  TXiContraintesClasse* FContraintes;
  TXiDivisionGEP* FDivisionsGEP;
  TXiEtablissementBase* FEtablissementsBase;
  TXiExamenScolaire* FExamens;
  TXiFiliere* FFilieres;
  TXiMaquetteReleve* FMaquettes;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
};

class TXiClasse : public TXiClasse_Base {
  KOL_CLASSE(TXiClasse, TXiClasse_Base)
  using TXiClasse_Base::TXiClasse_Base;

  static constexpr int32_t cCouleurParDefaut = 0x99FFFF; // pale yellow

  // Visible, published exam and competence results, the default marking scheme, the standard transcript layout and
  // the school's own establishment; the constraints article is still to be given.
  void InitialiserEnregistrementType(TypeClasse& AEnregistrement) override;

  // The reserved empty class, remembered by the initial articles; 0 when not set.
  uint32_t ClasseVide() const { return ArticleReserve(); }
  void FixerClasseVide(uint32_t ANumero) { RetenirArticle(ANumero); }

  // ---- lookups; 0 when nothing matches ----
  uint32_t NumeroParNom(const QString& ANom);
  // ASansAccents: found through the name's ASCII best fit, and kept only when it equals the given name ignoring case
  // and accents; one article is looked at.
  uint32_t ClasseParNom(const QString& ANom, bool ASansAccents);
  // The first class by name from ANom on (the extracted ones only when asked).
  uint32_t PremiereClasseAPartirDe(const QString& ANom, bool AExtraitesSeulement);

  // ---- lists, without the reserved class ----
  // In index order.
  std::vector<uint32_t> ClassesDuCalendrier(uint32_t AValeur);
  std::vector<uint32_t> ClassesDeLaDivisionGEP(uint32_t AValeur);
  std::vector<uint32_t> ClassesDeLExamenScolaire(uint32_t AValeur);
  std::vector<uint32_t> ClassesDeLaFiliere(uint32_t AValeur);
  std::vector<uint32_t> ClassesDeLaMaquetteReleve(uint32_t AValeur);
  std::vector<uint32_t> ClassesDuNiveau(uint32_t AValeur);
  std::vector<uint32_t> ClassesDuProfPrincipal(uint32_t AValeur);
  std::vector<uint32_t> ClassesDuProfPrincipal2(uint32_t AValeur);
  // In TriVisibleExtraitNom's order: the extracted ones first, then by name.
  std::vector<uint32_t> ClassesVisibles();
  std::vector<uint32_t> ClassesVisiblesExtraites();
  std::vector<uint32_t> ClassesTrieesParNom();
  // The named classes of the third-year level.
  std::vector<uint32_t> ClassesNommeesDe3eme();
  // First or second principal teacher; in number order, then by name.
  std::vector<uint32_t> ClassesDuProfesseurPrincipal(uint32_t AProfesseur);
  std::vector<uint32_t> ClassesDuProfesseurPrincipalTriees(uint32_t AProfesseur);

  // ---- fields of a class; the neutral value for a number that is not live ----
  bool EstVisible(uint32_t ANumero) const;
  bool EstExtraite(uint32_t ANumero) const;
  bool EstExtraitePostBac(uint32_t ANumero) const;
  TypeGenreNotation GenreNotationDeClasse(uint32_t ANumero) const;
  uint32_t MaquetteReleveDeClasse(uint32_t ANumero) const;
  uint32_t NiveauDeClasse(uint32_t ANumero) const;
  uint32_t ProfPrincipalDeClasse(uint32_t ANumero) const;
  uint32_t ProfPrincipal2DeClasse(uint32_t ANumero) const;
  uint32_t EtablissementBaseDeClasse(uint32_t ANumero) const;
  int32_t CouleurDeClasse(uint32_t ANumero) const;
  uint32_t EtablissementDeClasse(uint32_t ANumero) const;

  // ---- computed answers ----
  // AGenre 0: first or second principal teacher; 1: first only; 2: second only.
  bool EstProfesseurPrincipal(uint32_t AClasse, uint32_t AProfesseur, int32_t AGenre) const;
  std::vector<uint32_t> ProfsPrincipauxDeClasse(uint32_t AClasse) const;
  int32_t NombreProfsPrincipaux(uint32_t AClasse) const;
  // 0 (the default colour) when the list is empty or two classes differ.
  uint32_t NiveauCommun(const std::vector<uint32_t>& AClasses) const;
  int32_t CouleurCommune(const std::vector<uint32_t>& AClasses) const;
  bool UneClasseAvecAppreciationsSurReleve(const std::vector<uint32_t>& AClasses) const;
  bool EstClasseDeNiveauPredefini(uint32_t AClasse, TypeOrigineCreationNiveau AOrigine) const;
  bool EstClasseDe4eme(uint32_t AClasse) const;
  bool EstClasseDe3eme(uint32_t AClasse) const;
  bool EstClasseDeCollege(uint32_t AClasse) const;
  bool EstClasseDeLycee(uint32_t AClasse) const;
  bool ExisteClasseDe3eme();
  bool ExisteClasseDe1ereOuTerminale();
  int32_t NombreClasses() const;
  int32_t NombreClassesDeGenreNotation(TypeGenreNotation AGenre) const;
  int32_t NombreClassesAvecFiliere() const;
  // The day after the last official period but one of the record's scheme ends; the year's first day for a yearly
  // scheme; 0 for the others.
  TDateTime DateDebutDernierePeriode(const TypeClasse& AClasse) const;

  // ---- modifiers ----
  // True at once for the reserved class; False when the class is not live or the change is refused.
  bool ModifierVisibilite(uint32_t AClasse, bool AVisible);
  // Stops at the first failure.
  bool ModifierVisibiliteListe(const std::vector<uint32_t>& AClasses, bool AVisible);
  void MarquerToutesExtraites(bool AValeur);

private:
  std::vector<uint32_t> ParChamp(TIndexComparaison<TypeClasse>* AIndex, uint32_t TypeClasse::*AChamp, uint32_t AValeur);
  std::vector<uint32_t> SansClasseVide(std::vector<uint32_t> ANumeros) const;
  template <class F>
  int32_t Compter(F ACondition) const;
};

// The reserved empty class: the class of that origin, else the class with an empty name (given that origin), else
// one made with its own constraints; only looked up in a base read from the server.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxClasse(TXiClasse* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiClasse* FTable;
};

} // namespace kol
