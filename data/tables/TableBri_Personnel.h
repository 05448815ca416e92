#pragma once
// The establishment's non-teaching staff: identity, function, authorisation profile, logins, contact details,
// mailing choices, extraction mark and the link to a user account. Five predefined members (head of establishment,
// school-life officer, social worker, supervisor, disciplinary council) are made on a new base by the table's
// initial-articles manager.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_EtatReriRuz.h"
#include "data/values/Type_GenreFonctionPersonnel.h"
#include <vector>

namespace kol {

class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiCivilite;
class TXiCoordonnees;
class TXiCopieUtilisateur;
class TXiFonctionPersonnel;
class TXiReriRuz;
struct TypeAuthentifiant;
struct TypeAutorisationPersonnel;
struct TypeCoordonnees;
struct TypeMotDePasseCrypte;
struct TypeRubriqueAutorisation;
struct TypeTelephonePortable;

KOL_ENUMERATION(
    TypeOrigineCreationPersonnel, uint8_t,
    (OCPe_Utilisateur)(OCPe_Expl_ChefDEtab)(OCPe_Expl_CPE)(OCPe_Expl_AssSociale)(OCPe_Expl_Surveillant)(OCPe_Expl_ConseilDiscipline))
KOL_ENUMERATION(TypeEtatLienUtilisateur, uint8_t, (ELU_NonDetermine)(ELU_Etabli)(ELU_Aucun)(ELU_Desynchronise))

KOL_RS_DECLARER(TableBri_Personnel_RS_ChefDEtab);
KOL_RS_DECLARER(TableBri_Personnel_RS_CPE);
KOL_RS_DECLARER(TableBri_Personnel_RS_AssSociale);
KOL_RS_DECLARER(TableBri_Personnel_RS_Surveillant);
KOL_RS_DECLARER(TableBri_Personnel_RS_ConseilDiscipline);

struct TypePersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationPersonnel OrigineCreation = TypeOrigineCreationPersonnel::OCPe_Utilisateur;
  uint32_t NumeroCivilite = 0; // 0: none
  QString Nom;
  QString Prenom;
  uint32_t NumeroFonction = 0; // 0: none
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0; // 0: none
  uint32_t NumeroCoordonnees = 0;      // 0: none
  uint32_t NumeroAutorisation = 0;     // 0: none
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  bool EstExtrait = false;
  uint32_t NumeroReriRuz = 0;          // 0: none
  uint32_t NumeroCopieUtilisateur = 0; // 0: none
  TypeEtatLienUtilisateur EtatLienUtilisateur = TypeEtatLienUtilisateur::ELU_NonDetermine;
};
// clang-format off
KOL_DECRIRE_ENREGISTREMENT(
    TypePersonnel,
    (Ident)(OrigineCreation)(NumeroCivilite)(Nom)(Prenom)(NumeroFonction)(NumeroAuthentifiant)(NumeroAuthentifiantENT)(
        NumeroAuthentifiantCAS)(NumeroCoordonnees)(NumeroAutorisation)(AutoriseSanction)(PresidentConseil)(
        DestinataireInfosGenerales)(DestinataireInfosParent)(EstExtrait)(NumeroReriRuz)(NumeroCopieUtilisateur)(
        EtatLienUtilisateur))
// clang-format on
KOL_TABLE_BRI_EXTERNE(TypePersonnel)

class TXiPersonnel_Base : public TXiBri<TypePersonnel> {
  KOL_CLASSE(TXiPersonnel_Base, TXiClientServeur_)
  TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants, TXiReriRuz* AReriRuz, TXiFonctionPersonnel* AFonctions,
                    TXiCopieUtilisateur* ACopiesUtilisateur, TXiCoordonnees* ACoordonnees, TXiCivilite* ACivilites,
                    TXiAutorisationPersonnel* AAutorisations);
  void DeclarerReferencements() override;
  // Only the predefined origins are indexed, one member each.
  virtual TypeModeIndexation FiltreOrigineCreation(const TypePersonnel& AEnregistrement) const;

  TIndexComparaison<TypePersonnel>* TriNomPrenom;
  TIndexComparaison<TypePersonnel>* TriFonctionNomPrenom;
  // The extracted members first.
  TIndexComparaison<TypePersonnel>* TriExtraitNomPrenom;
  TIndexComparaison<TypePersonnel>* TriSanctionFonctionNomPrenom;
  TIndexComparaison<TypePersonnel>* TriAuthentifiant;
  TIndexComparaison<TypePersonnel>* TriAuthentifiantCAS;
  TIndexComparaison<TypePersonnel>* TriAuthentifiantENT;
  TIndexComparaison<TypePersonnel>* TriAutorisation;
  TIndexComparaison<TypePersonnel>* TriCivilite;
  TIndexComparaison<TypePersonnel>* TriCoordonnees;
  TIndexComparaison<TypePersonnel>* TriCopieUtilisateur;
  TIndexComparaison<TypePersonnel>* TriReriRuz;

protected:
  friend class TGestionnaireArticlesInitiauxPersonnel;
  TXiAuthentifiant* FAuthentifiants;
  TXiReriRuz* FReriRuz;
  TXiFonctionPersonnel* FFonctions;
  TXiCopieUtilisateur* FCopiesUtilisateur;
  TXiCoordonnees* FCoordonnees;
  TXiCivilite* FCivilites;
  TXiAutorisationPersonnel* FAutorisations;
};

class TXiPersonnel : public TXiPersonnel_Base {
  KOL_CLASSE(TXiPersonnel, TXiPersonnel_Base)
  using TXiPersonnel_Base::TXiPersonnel_Base;

  // The initial profile, and the school's general information (not the parents').
  void InitialiserEnregistrementType(TypePersonnel& AEnregistrement) override;
  // Distinct members whose contact details are in that town.
  virtual int32_t NombrePersonnelsDeLaVille(uint32_t AVille);

  // ---- lookups; 0 when nothing matches ----
  uint32_t NumeroParNomPrenom(const QString& ANom, const QString& APrenom);
  // ASansAccents: found through the names' ASCII best fit, and kept only when both names equal the given ones
  // ignoring case and accents; one article is looked at.
  uint32_t PersonnelParNom(const QString& ANom, const QString& APrenom, bool ASansAccents);
  uint32_t PersonnelParOrigine(TypeOrigineCreationPersonnel AOrigine) const { return ArticleDOrigine(AOrigine); }

  // ---- lists, in index order ----
  std::vector<uint32_t> PersonnelsDeLAuthentifiant(uint32_t AValeur);
  std::vector<uint32_t> PersonnelsDeLAuthentifiantCAS(uint32_t AValeur);
  std::vector<uint32_t> PersonnelsDeLAuthentifiantENT(uint32_t AValeur);
  std::vector<uint32_t> PersonnelsDuProfil(uint32_t AValeur);
  std::vector<uint32_t> PersonnelsDeLaCivilite(uint32_t AValeur);
  std::vector<uint32_t> PersonnelsDesCoordonnees(uint32_t AValeur);
  // By name.
  std::vector<uint32_t> PersonnelsDeLaFonction(uint32_t AValeur);
  std::vector<uint32_t> PersonnelsTriesParNom() { return TriNomPrenom->ListeNumeros(); }
  // The member at that position (from 1) among the function's staff by name; 0 out of range.
  uint32_t PersonnelDeLaFonction(uint32_t AFonction, uint32_t APosition);
  // The member at that rank of TriFonctionNomPrenom, as its position (from 1) among its function's staff; 0 out of
  // range.
  uint32_t PositionDansLaFonction(uint32_t ARang);
  // For each function of that kind, its members as their ranks (from 1) in TriNomPrenom.
  std::vector<uint32_t> RangsDesPersonnelsDuGenre(TypeGenreFonctionPersonnel AGenre);
  // By name.
  std::vector<uint32_t> PersonnelsExtraits();
  int32_t NombrePersonnelsExtraits();
  int32_t NombrePersonnelsAutorisesSanction();
  // The first member from (extracted, ANom) on when extracted, else the last extracted one before him; the index's
  // last member when the walk is empty.
  uint32_t PersonnelExtraitLePlusProche(const QString& ANom);
  // In number order.
  std::vector<uint32_t> PersonnelsDeLaVille(uint32_t AVille);

  // ---- readers of one member; neutral answers for a number that is not live ----
  // The contact table's new record when the member or the address is missing.
  void LireCoordonnees(uint32_t APersonnel, TypeCoordonnees& ACoordonnees);
  uint32_t VilleDuPersonnel(uint32_t APersonnel);
  bool SMSAutoriseDuPersonnel(uint32_t APersonnel);
  bool EmailAutoriseDuPersonnel(uint32_t APersonnel);
  bool CourrierPapierAutoriseDuPersonnel(uint32_t APersonnel);
  QString TelephoneFixeDuPersonnel(uint32_t APersonnel);
  QString EmailDuPersonnel(uint32_t APersonnel);
  void TelephonePortableDuPersonnel(uint32_t APersonnel, TypeTelephonePortable& APortable);
  QString NumeroPortableDuPersonnel(uint32_t APersonnel);
  QString IndicatifPortableDuPersonnel(uint32_t APersonnel);
  // The trimmed mobile number, resp. e-mail, is not empty.
  bool APortable(uint32_t APersonnel);
  bool AEmail(uint32_t APersonnel);
  bool RecoitInfosGeneralesParEmail(uint32_t APersonnel);
  bool RecoitInfosParentsParEmail(uint32_t APersonnel);
  bool EstDestinataireInfosGenerales(uint32_t APersonnel) const;
  bool EstDestinataireInfosParents(uint32_t APersonnel) const;
  bool AUneFonctionHorsSurveillance(uint32_t APersonnel) const;
  uint32_t AutorisationDuPersonnel(uint32_t APersonnel) const;
  // A zero-filled record when the member or the profile is missing.
  void LireAutorisation(uint32_t APersonnel, TypeAutorisationPersonnel& AAutorisation) const;
  // In the current connection mode's section of the member's profile.
  bool PeutConsulterAbsences(uint32_t APersonnel) const;
  bool PeutConsulterDispenses(uint32_t APersonnel) const;
  bool PeutConsulterRetenues(uint32_t APersonnel) const;
  bool PeutModifierMotifsAbsence(uint32_t APersonnel) const;
  bool PeutSaisirDispenses(uint32_t APersonnel) const;
  bool PeutSaisirSuivi(uint32_t APersonnel) const;
  // The login table's new record when missing.
  void LireAuthentifiant(uint32_t APersonnel, TypeAuthentifiant& AAuthentifiant);
  QString EmailReriRuz(uint32_t APersonnel) const;
  TypeEtatReriRuz EtatReriRuz(uint32_t APersonnel) const;
  void MotDePasseReriRuz(uint32_t APersonnel, TypeMotDePasseCrypte& ABloc) const;
  // Some member of the list is live, with an allowed and non-empty e-mail.
  bool UnPersonnelJoignableParEmail(const std::vector<uint32_t>& APersonnels);

  // ---- modifiers ----
  void ModifierExtraction(uint32_t APersonnel, bool AValeur);
  void MarquerTousExtraits();
  // ARemplacer: exactly the listed members become extracted; otherwise the listed ones are un-extracted. Only the
  // members whose mark changes are written.
  void AppliquerExtraction(const std::vector<uint32_t>& APersonnels, bool ARemplacer);

private:
  // The zero-filled section when the member or the profile is missing.
  TypeRubriqueAutorisation Rubrique(uint32_t APersonnel) const;
};

// For each predefined origin in order: the member of that origin, else the one whose surname is the origin's label
// with no first name, else (not on a downloaded base) a new one with its function; each is rewritten with its origin.
class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxPersonnel, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxPersonnel(TXiPersonnel* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ARechercheSeule) override;

private:
  uint32_t Creer(TypeOrigineCreationPersonnel AOrigine, const QString& ANom);
  TXiPersonnel* FTable;
};

} // namespace kol
