#pragma once
// The transcript layouts: which blocks and items a printed transcript shows. Each class points to one; the built-in
// "Standard" layout can be neither modified nor deleted.
#include "core/object/Ressources.h"
#include "data/tables/TableBri.h"

namespace kol {

class TXiEntete;

KOL_RS_DECLARER(TableBri_MaquetteReleve_RS_TitreParDefaut);
KOL_RS_DECLARER(TableBri_MaquetteReleve_RS_EnTete);
KOL_RS_DECLARER(TableBri_MaquetteReleve_RS_SignataireChefEtablissementAdjoint);
KOL_RS_DECLARER(TableBri_MaquetteReleve_RS_SignataireChefEtablissement);

KOL_ENUMERATION(TypeOrigineCreationMaquetteReleve, uint8_t, (OCMR_Utilisateur)(OCMR_Pre_Standard))
KOL_ENUMERATION(TypeAffichageDestinataire, uint8_t, (AD_NePasAfficher)(AD_AfficherNom)(AD_AfficherAdresse))
KOL_ENUMERATION(TypeBlocsPiedDeReleve, uint8_t, (BPR_VieScolaire)(BPR_Appreciation))

struct TypeEsthetiqueReleve {
  bool AvecCadre = false;
  int32_t CouleurFond = 0; // a colour value: 0x00BBGGRR
  friend bool operator==(const TypeEsthetiqueReleve&, const TypeEsthetiqueReleve&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEsthetiqueReleve, (AvecCadre)(CouleurFond))
using TypeParamEsthetiqueReleve = TTableauEnum<TypeBlocsPiedDeReleve, TypeEsthetiqueReleve>;

// Each Boolean prints its item when True.
struct TypeMaquetteReleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMaquetteReleve OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
  QString Libelle;
  QString TitreReleve;
  bool AfficherEnteteEtablissement = false;
  QString NomEntete;
  bool AfficherNaissance = false;
  bool AfficherRegime = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherPhotoEleve = false;
  bool AfficherNoNational = false;
  bool AfficherRedoublant = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherDate = false;
  bool AfficherProfPrincipal = false;
  bool AfficherConseilDeClasse = false;
  bool AfficherCadreAdresse = false;
  TypeAffichageDestinataire AfficherDestinataire = TypeAffichageDestinataire::AD_NePasAfficher;
  bool DestinataireFormatEnveloppe = false;
  bool DestinataireNomPlusPrenom = false;
  bool Afficher2ndPrenom = false;
  bool AfficherMention = false;
  QString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherCommentaire = false;
  bool AfficherCoefficients = false;
  bool AfficherDateDevoir = false;
  bool AfficherMoyenneGenerale = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherClassement = false;
  bool AfficherMoyenneDevoirs = false;
  bool AfficheMoyennesInfEtSup = false;
  bool AfficheMoyennesAnneeEtPeriode = false;
  bool AfficherAppreciations = false;
  bool AfficherAppreciationParSousService = false;
  bool AfficherAbsence = false;
  bool AfficherHCoursManquees = false;
  bool AfficherAbsenceInjustifiees = false;
  bool AfficherRetard = false;
  bool AfficherPunition = false;
  bool AfficherSanction = false;
  bool AfficherNombreAbsence = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool AfficherAppreciationPiedDeReleve = false;
  bool AppliquerOrdreMatiereBulletin = false;
  bool AfficherSignature = false;
  bool AfficherNomSignataire = false;
  bool AfficherNomCoSignataire = false;
  QString NomCoSignataire;
  bool AfficherCoSignature = false;
  bool OrientationPortrait = false; // else landscape
  QString NomSignataire;
  TypeParamEsthetiqueReleve EsthetiqueReleve;
  bool AfficherCompetences = false;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
  uint32_t NumeroEntete = 0; // never 0
};
// clang-format off
KOL_DECRIRE_ENREGISTREMENT(
    TypeMaquetteReleve,
    (Ident)(OrigineCreation)(Libelle)(TitreReleve)(AfficherEnteteEtablissement)(NomEntete)(AfficherNaissance)(
        AfficherRegime)(AfficherEtabPrecedent)(AfficherPhotoEleve)(AfficherNoNational)(AfficherRedoublant)(
        AfficherEffectif)(AfficherMEF)(AfficherDate)(AfficherProfPrincipal)(AfficherConseilDeClasse)(
        AfficherCadreAdresse)(AfficherDestinataire)(DestinataireFormatEnveloppe)(DestinataireNomPlusPrenom)(
        Afficher2ndPrenom)(AfficherMention)(TexteMention)(AjoutMentionNoDePage)(AfficherCommentaire)(
        AfficherCoefficients)(AfficherDateDevoir)(AfficherMoyenneGenerale)(AfficherMoyenneClasse)(
        AfficherClassement)(AfficherMoyenneDevoirs)(AfficheMoyennesInfEtSup)(AfficheMoyennesAnneeEtPeriode)(
        AfficherAppreciations)(AfficherAppreciationParSousService)(AfficherAbsence)(AfficherHCoursManquees)(
        AfficherAbsenceInjustifiees)(AfficherRetard)(AfficherPunition)(AfficherSanction)(AfficherNombreAbsence)(
        AfficherNombreAbsenceInternat)(AfficherNombreAbsenceDemiPension)(AfficherCachetEtablissement)(
        AfficherAppreciationPiedDeReleve)(AppliquerOrdreMatiereBulletin)(AfficherSignature)(AfficherNomSignataire)(
        AfficherNomCoSignataire)(NomCoSignataire)(AfficherCoSignature)(OrientationPortrait)(NomSignataire)(
        EsthetiqueReleve)(AfficherCompetences)(AfficherItemsValides)(AfficherEvaluations)(NumeroEntete))
// clang-format on
KOL_TABLE_BRI_EXTERNE(TypeMaquetteReleve)

class TXiMaquetteReleve_Base : public TXiBri<TypeMaquetteReleve> {
  KOL_CLASSE(TXiMaquetteReleve_Base, TXiClientServeur_)
  explicit TXiMaquetteReleve_Base(TXiEntete* AEntetes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeMaquetteReleve>* TriLibelle;
  // TriOrigine (the standard layout only) is the common layer's.
  TIndexComparaison<TypeMaquetteReleve>* TriEntete;

protected:
  TXiEntete* FEntetes;
};

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
  KOL_CLASSE(TXiMaquetteReleve, TXiMaquetteReleve_Base)
  using TXiMaquetteReleve_Base::TXiMaquetteReleve_Base;
  void InitialiserEnregistrementType(TypeMaquetteReleve& AEnregistrement) override;
  // Only a live layout made by a user.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override { return ArticleModifiable(ANumero); }
  // Emptying the table keeps the standard layout remembered.
  void Vider() override;

  uint32_t MaquetteStandard() const { return ArticleReserve(); }
  void FixerMaquetteStandard(uint32_t AMaquette) { RetenirArticle(AMaquette); }
  std::vector<uint32_t> MaquettesDeLEntete(uint32_t AEntete) const;
  // "Standard" between blanks, in any case.
  static bool EstLibelleStandard(const QString& ALibelle);
  // False when the layout is not live.
  bool AvecAppreciations(uint32_t AMaquette) const;
  bool AvecAppreciationPiedDeReleve(uint32_t AMaquette) const;
};

} // namespace kol
