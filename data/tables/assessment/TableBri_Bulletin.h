#pragma once
// The report-card layouts: what a printed report card shows (identity block, average columns, teachers' and general
// appreciations, footer blocks, orientation, certificates, competences, signatures, colours). Each class names one per
// period; the built-in "Standard" layout can be neither modified nor deleted.
#include "core/object/Ressources.h"
#include "core/values/EnsembleCardinal.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/tables/TableBri_MaquetteReleve.h"
#include "data/values/Type_PeriodeDeNotation.h"
#include <array>

namespace kol {

class TXiEnteteCP;

KOL_RS_DECLARER(TableBri_Bulletin_RS_TitreParDefaut);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Entete);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Appreciations);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Progression);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Conseils);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Assiduite);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Autonomie);
KOL_RS_DECLARER(TableBri_Bulletin_RS_AppreciationGlobale);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Commentaire1);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Commentaire2);
KOL_RS_DECLARER(TableBri_Bulletin_RS_CommentaireBul);
KOL_RS_DECLARER(TableBri_Bulletin_RS_AppreciationDuCPE);
KOL_RS_DECLARER(TableBri_Bulletin_RS_Mention);
KOL_RS_DECLARER(TableBri_Bulletin_RS_SignataireChefEtablissement);
KOL_RS_DECLARER(TableBri_Bulletin_RS_SignataireChefEtablissementAdjoint);
KOL_RS_DECLARER(Chaines_ClientsServeurs_RS_KolBulletinAttestationSecuriteASSR1);
KOL_RS_DECLARER(Chaines_ClientsServeurs_RS_KolBulletinB2I);
KOL_RS_DECLARER(Chaines_ClientsServeurs_RS_KolBulletinAFPS);
KOL_RS_DECLARER(NetTableBri_Bulletin_RS_Standard);

KOL_ENUMERATION(TypeOrigineCreationBulletin, uint8_t, (OCB_Utilisateur)(OCB_Pre_Standard))
// How a pupil's evolution indicator is obtained.
KOL_ENUMERATION(TypeModeCalculEvolution, uint8_t, (ASaisir)(ComparaisonEleve)(ComparaisonClasse))
KOL_ENUMERATION(
    TypeBlocsPiedDeBulletin, uint8_t,
    (BPB_VieScolaire)(BPB_Orientation)(BPB_Certificat)(BPB_Competence)(BPB_AppreciationCDC)(BPB_Commentaire)(BPB_Signataire)(BPB_BulletinDeClasse))
KOL_ENUMERATION(
    TypeAppreciationGenerale, uint8_t,
    (AG_Assiduite)(AG_Autonomie)(AG_Globale)(AG_Commentaire1)(AG_Commentaire2)(AG_Commentaire3)(AG_CPE)(AG_Mention))
KOL_ENUMERATION(
    TypePilierDeCompetenceEnGenre, uint8_t,
    (PC_Languefrancaise)(PC_Languevivanteetrangere)(PC_Mathematiqueetculturescientique)(PC_Informationetcommunication)(PC_Culturehumaniste)(PC_Socialeetcivique)(PC_Autonomieetinitiative)(PC_CompetencesPersonnalisees))

struct TypeIntituleBulletin {
  QString IntituleBulletin;
  bool Affiche = false;
  friend bool operator==(const TypeIntituleBulletin&, const TypeIntituleBulletin&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeIntituleBulletin, (IntituleBulletin)(Affiche))

// Packed: Tolerance right after the two bytes.
struct TypeEvolutionEleve {
  bool Affiche = false;
  TypeModeCalculEvolution GenreEvolution = TypeModeCalculEvolution::ASaisir;
  uint32_t Tolerance = 0;
  friend bool operator==(const TypeEvolutionEleve&, const TypeEvolutionEleve&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeEvolutionEleve, (Affiche)(GenreEvolution)(Tolerance))

struct TypeParamPunitionsBulletin {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
  friend bool operator==(const TypeParamPunitionsBulletin&, const TypeParamPunitionsBulletin&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeParamPunitionsBulletin, (AfficherTotal)(AfficherDetail))

struct TypeParamSanctionsBulletin {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
  friend bool operator==(const TypeParamSanctionsBulletin&, const TypeParamSanctionsBulletin&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeParamSanctionsBulletin, (AfficherTotal)(AfficherDetail))

// What the class report card shows of absences.
struct TypeAffichageAbsencePourBulletinClasse {
  bool AfficherAbsences = false;
  bool PreciserAbsencesInjustifiees = false;
  bool AfficherUniquementInjustifiees = false;
  bool AfficherRetards = false;
  bool AfficherPunitions = false;
  bool AfficherSanctions = false;
  friend bool operator==(const TypeAffichageAbsencePourBulletinClasse&,
                         const TypeAffichageAbsencePourBulletinClasse&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAffichageAbsencePourBulletinClasse,
    (AfficherAbsences)(PreciserAbsencesInjustifiees)(AfficherUniquementInjustifiees)(AfficherRetards)(AfficherPunitions)(AfficherSanctions))

using TypeTableauCompetenceBulletin = TTableauEnum<TypePilierDeCompetenceEnGenre, bool>;

struct TypeAffichageCompetence {
  TypeTableauCompetenceBulletin AfficherPilier;
  bool AfficherCompetenceAcquise = false;
  bool AfficherResultat = false;
  friend bool operator==(const TypeAffichageCompetence&, const TypeAffichageCompetence&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAffichageCompetence, (AfficherPilier)(AfficherCompetenceAcquise)(AfficherResultat))

using TypeTableauAppreciationsProfesseurs = std::array<TypeIntituleBulletin, 3>;
using TypeTableauAppreciationsGenerales = TTableauEnum<TypeAppreciationGenerale, TypeIntituleBulletin>;
using TypeTableauVisibiliteOrientation = TTableauEnum<TypeGenreOrientation, bool>;

struct TypeEsthetiqueBulletin {
  bool AvecCadre = false;
  int32_t CouleurFond = 0; // a colour value: 0x00BBGGRR
  friend bool operator==(const TypeEsthetiqueBulletin&, const TypeEsthetiqueBulletin&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEsthetiqueBulletin, (AvecCadre)(CouleurFond))
using TypeParamEsthetiqueBulletin = TTableauEnum<TypeBlocsPiedDeBulletin, TypeEsthetiqueBulletin>;

// The forms files before version 11 hold.
struct TypeNetEvolutionEleveKOLAvant11 {
  bool Affiche = false;
  TypeModeCalculEvolution GenreEvolution = TypeModeCalculEvolution::ASaisir;
  uint32_t Tolerance = 0; // on a four-byte boundary
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetEvolutionEleveKOLAvant11, (Affiche)(GenreEvolution)(Tolerance))
struct TypeNetParamPunitionsBulletinKOLAvant11 {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetParamPunitionsBulletinKOLAvant11, (AfficherTotal)(AfficherDetail))
struct TypeNetParamSanctionsBulletinKOLAvant11 {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetParamSanctionsBulletinKOLAvant11, (AfficherTotal)(AfficherDetail))

// Each Boolean prints its item when True.
struct TypeBulletin {
  uint32_t Ident = 0;
  TypeOrigineCreationBulletin OrigineCreation = TypeOrigineCreationBulletin::OCB_Utilisateur;
  QString Nom;
  QString Titre;
  bool AfficherEnTete = false;
  QString NomEntete;
  bool AfficherNaissance = false;
  bool Afficher2ndPrenom = false;
  bool AfficherNoNational = false;
  bool AfficherPhotoEleve = false;
  bool AfficherRegime = false;
  bool AfficherRedoublant = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherProfPrincipal = false;
  bool AfficherDateConseil = false;
  TypeAffichageDestinataire AfficherDestinataire = TypeAffichageDestinataire::AD_NePasAfficher;
  bool DestinataireNomPlusPrenom = false;
  bool DestinataireFormatEnveloppe = false;
  bool AfficherDateDuJour = false;
  bool AfficherMention = false;
  QString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherVolumeHoraire = false;
  bool AfficherCoefficient = false;
  bool AfficherNombreDevoirs = false;
  bool AfficherMoyenneEleve = false;
  bool GriserLaColonne = false;
  bool AfficherMoyenneEleveEnGras = false;
  bool AfficherNbPointsEleve = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherMoyenneInfSup = false;
  bool AfficherRappelMoyenne = false;
  bool AfficherMoyenneAnnuelle = false;
  bool AfficherClassementEleve = false;
  TypeEvolutionEleve EvolutionEleve;
  bool AfficherMoyenneGenerale = false;
  TypeTableauAppreciationsProfesseurs Appreciations;
  uint32_t NombreAppreciations = 0;
  bool AfficherMoyenneSupInf_Classe = false;
  bool AfficherRepartitionMoyenne_Classe = false;
  bool AfficherAbsences_Pied = false;
  bool AfficherAbsencesInjustifiees_Pied = false;
  bool AfficherRetards_Pied = false;
  bool AfficherCadreAdresse = false;
  bool AfficherHCoursManquees_Pied = false;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible;
  TypeTableauAppreciationsGenerales AppreciationsGenerales;
  uint32_t NombreAppreciationsGenerales = 0;
  TypeIntituleBulletin ASSR;
  TypeIntituleBulletin B2I;
  TypeIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
  bool AfficherResponsable = false;
  QString NomSignataire;
  bool AfficherSignature = false;
  bool AfficherNomCoSignataire = false;
  QString NomCoSignataire;
  bool AfficherCoSignature = false;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  bool AfficherOrientationComplete = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool OrientationPortrait = false; // else landscape
  TypeParamEsthetiqueBulletin EsthetiqueBulletin;
  bool AfficherECTS = false;
  uint32_t NumeroEntete = 0; // never 0
};
// clang-format off
KOL_DECRIRE_ENREGISTREMENT(
    TypeBulletin,
    (Ident)(OrigineCreation)(Nom)(Titre)(AfficherEnTete)(NomEntete)(AfficherNaissance)(Afficher2ndPrenom)(
        AfficherNoNational)(AfficherPhotoEleve)(AfficherRegime)(AfficherRedoublant)(AfficherEtabPrecedent)(
        AfficherEffectif)(AfficherMEF)(AfficherProfPrincipal)(AfficherDateConseil)(AfficherDestinataire)(
        DestinataireNomPlusPrenom)(DestinataireFormatEnveloppe)(AfficherDateDuJour)(AfficherMention)(TexteMention)(
        AjoutMentionNoDePage)(AfficherVolumeHoraire)(AfficherCoefficient)(AfficherNombreDevoirs)(
        AfficherMoyenneEleve)(GriserLaColonne)(AfficherMoyenneEleveEnGras)(AfficherNbPointsEleve)(
        AfficherMoyenneClasse)(AfficherMoyenneInfSup)(AfficherRappelMoyenne)(AfficherMoyenneAnnuelle)(
        AfficherClassementEleve)(EvolutionEleve)(AfficherMoyenneGenerale)(Appreciations)(NombreAppreciations)(
        AfficherMoyenneSupInf_Classe)(AfficherRepartitionMoyenne_Classe)(AfficherAbsences_Pied)(
        AfficherAbsencesInjustifiees_Pied)(AfficherRetards_Pied)(AfficherCadreAdresse)(AfficherHCoursManquees_Pied)(
        ParamAffPunitions)(ParamAffSanctions)(OrientationVisible)(AppreciationsGenerales)(
        NombreAppreciationsGenerales)(ASSR)(B2I)(AFPS)(AffichageCompetence)(AfficherItemsValides)(
        AfficherEvaluations)(AfficherResponsable)(NomSignataire)(AfficherSignature)(AfficherNomCoSignataire)(
        NomCoSignataire)(AfficherCoSignature)(AffichageAbsenceBulletinClasse)(AfficherOrientationComplete)(
        AfficherNombreAbsenceInternat)(AfficherNombreAbsenceDemiPension)(AfficherCachetEtablissement)(
        OrientationPortrait)(EsthetiqueBulletin)(AfficherECTS)(NumeroEntete))
// clang-format on
KOL_TABLE_BRI_EXTERNE(TypeBulletin)

class TXiBulletin_Base : public TXiBri<TypeBulletin> {
  KOL_CLASSE(TXiBulletin_Base, TXiClientServeur_)
  explicit TXiBulletin_Base(TXiEnteteCP* AEntetes);
  void DeclarerReferencements() override;
  // Which articles the origin index holds: the standard layout only, once.
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeBulletin& AEnregistrement) const = 0;

  // 0 for an origin the origin index does not hold.
  uint32_t NumeroParOrigine(TypeOrigineCreationBulletin AOrigine) const;
  std::vector<uint32_t> BulletinsDeLEntete(uint32_t AEntete) const;

  TIndexComparaison<TypeBulletin>* TriNom;
  // TriOrigine, the origin index, is the common layer's.
  TIndexComparaison<TypeBulletin>* TriEntete;

protected:
  TXiEnteteCP* FEntetes;
};

class TXiBulletin : public TXiBulletin_Base {
  KOL_CLASSE(TXiBulletin, TXiBulletin_Base)
  using TXiBulletin_Base::TXiBulletin_Base;
  TypeModeIndexation FiltreOrigineCreation(const TypeBulletin& AEnregistrement) const override;
  void InitialiserEnregistrementType(TypeBulletin& AEnregistrement) override;
  bool ArticleModifiable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  // Forgets the protected layouts and the standard one.
  void Vider() override;

  void ProtegerArticle(uint32_t ANumero) { FArticlesProteges.Ajouter(ANumero); }
  const TypeEnsembleCardinal& ArticlesProteges() const { return FArticlesProteges; }
  uint32_t NumeroBulletinStandard() const { return ArticleReserve(); }
  void FixerNumeroBulletinStandard(uint32_t ANumero) { RetenirArticle(ANumero); }
  // True for an empty table.
  bool AucunBulletinAvecECTS() const;
  // "Standard" in any case, nothing around it: how files that predate the origin name the standard layout.
  static bool EstNomStandard(const QString& ANom);

private:
  TypeEnsembleCardinal FArticlesProteges;
};

// Finds or makes the standard layout, protects and remembers it.
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxBulletin, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxBulletin(TXiBulletin* ATable) : FTable(ATable) {}
  // ASansCreation: the layouts come from the server; only found.
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiBulletin* FTable;
};

} // namespace kol
