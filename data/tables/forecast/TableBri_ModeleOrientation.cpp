#include "data/tables/forecast/TableBri_ModeleOrientation.h"
#include "core/text/Utilitaires.h"
#include "core/values/Comparateurs.h"
#include "data/tables/ArticlesPredefinis.h"

namespace kol {

KOL_RS(TableBri_ModeleOrientation_RS_Standard, u"Standard");
KOL_RS(TableBri_ModeleOrientation_RS_CSP, u"CSP");
KOL_RS(TableBri_ModeleOrientation_RS_Secteur, u"Secteur");

KOL_TABLE_BRI_INSTANCIEE(TypeModeleOrientation)

using enum TypeOrigineCreationModeleOrientation;
using enum TypeColonneStatOrientationClasse;

namespace modeleorientation {

constexpr TypeOrigineCreationModeleOrientation cPredefinis[] = {OCMO_Pre_Standard, OCMO_Pre_CSP, OCMO_Pre_Secteur};

constexpr const char16_t* cLibellesColonnes[] = {u"Niveau",     u"Classe",
                                                 u"Nature",     u"Orientation",
                                                 u"Spécialité", u"Elève",
                                                 u"Sexe",       u"Dernier étab fréq",
                                                 u"Zone",       u"Secteur Activité",
                                                 u"CSP",        u"Options",
                                                 u"Cycle",      u"Etab Accueil",
                                                 u"Origine"};
static_assert(std::size(cLibellesColonnes) == NombreValeurs<TypeColonneStatOrientationClasse>);

// The default widths of a column: at 640x480, 800x600, 1024x768, then at every larger size.
struct LargeursParDefaut {
  int32_t L640, L800, L1024, Autres;
};
constexpr LargeursParDefaut cLargeurs[] = {
    {50, 60, 80, 120}, // Niveau
    {60, 60, 80, 112}, // Classe
    {80, 80, 80, 82},  // Nature
    {60, 60, 80, 112}, // Orientation
    {60, 60, 80, 112}, // Spécialité
    {50, 60, 80, 120}, // Elève
    {30, 30, 30, 40},  // Sexe
    {50, 60, 80, 120}, // Dernier étab fréq
    {50, 60, 80, 120}, // Zone
    {50, 60, 80, 120}, // Secteur Activité
    {50, 60, 80, 120}, // CSP
    {80, 80, 80, 100}, // Options
    {85, 85, 85, 50},  // Cycle
    {50, 60, 80, 120}, // Etab Accueil
    {40, 40, 50, 60},  // Origine
};
static_assert(std::size(cLargeurs) == NombreValeurs<TypeColonneStatOrientationClasse>);

TypeModeIndexation FiltreOrigineModele(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiModeleOrientation_Base*>(ATable)->FiltreOrigineCreation(
      *static_cast<const TypeModeleOrientation*>(AEnregistrement));
}

} // namespace modeleorientation

QString LibelleColonneStatOrientation(TypeColonneStatOrientationClasse AColonne)
{
  const auto i = std::size_t(AColonne);
  return i < std::size(modeleorientation::cLibellesColonnes)
             ? QString::fromUtf16(modeleorientation::cLibellesColonnes[i])
             : QString();
}

TXiModeleOrientation_Base::TXiModeleOrientation_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation(TFiltreIndex{&modeleorientation::FiltreOrigineModele, this});
}

TypeModeIndexation TXiModeleOrientation::FiltreOrigineCreation(const TypeModeleOrientation& AEnregistrement) const
{
  const auto o = AEnregistrement.OrigineCreation;
  return o >= OCMO_Pre_Standard && o <= OCMO_Pre_Secteur ? TypeModeIndexation::modeUnique
                                                         : TypeModeIndexation::modeNonIndexe;
}

bool TXiModeleOrientation::EstModeleUtilisateur(uint32_t ANumero) const
{
  const TypeModeleOrientation* m = EnregistrementType(ANumero);
  return m && m->OrigineCreation == OCMO_Utilisateur;
}

void TXiModeleOrientation::InitialiserEnregistrementType(TypeModeleOrientation& AEnregistrement)
{
  TXiModeleOrientation_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = OCMO_Utilisateur;
  for (const auto colonne : DescriptionDe<TypeColonneStatOrientationClasse>::Liste) {
    const auto i = std::size_t(colonne);
    AEnregistrement.TabRangCol[colonne] = uint32_t(i + 1);
    AEnregistrement.TabVisibleCol[colonne] = true;
    const auto& d = modeleorientation::cLargeurs[i];
    for (const auto taille : DescriptionDe<TypeGenreTailleColonne>::Liste) {
      int32_t largeur = d.Autres;
      if (taille == TypeGenreTailleColonne::TailleCol640X480)
        largeur = d.L640;
      else if (taille == TypeGenreTailleColonne::TailleCol800X600)
        largeur = d.L800;
      else if (taille == TypeGenreTailleColonne::TailleCol1024X768)
        largeur = d.L1024;
      AEnregistrement.TabLargeurCol[colonne][taille] = largeur;
    }
  }
}

QString TXiModeleOrientation::NomDOrigine(TypeOrigineCreationModeleOrientation AOrigine)
{
  switch (AOrigine) {
  case OCMO_Pre_Standard: return ChargerChaineRessource(TableBri_ModeleOrientation_RS_Standard);
  case OCMO_Pre_CSP: return ChargerChaineRessource(TableBri_ModeleOrientation_RS_CSP);
  case OCMO_Pre_Secteur: return ChargerChaineRessource(TableBri_ModeleOrientation_RS_Secteur);
  default: return QString();
  }
}

TypeOrigineCreationModeleOrientation TXiModeleOrientation::OrigineDuNom(const QString& ANom)
{
  const QString nom = Rogner(ANom);
  for (const auto origine : modeleorientation::cPredefinis) {
    int32_t r = 0;
    if (!ComparerTextes(nom, NomDOrigine(origine), r)) return origine;
  }
  return OCMO_Utilisateur;
}

void TGestionnaireArticlesInitiauxModeleOrientation::GererArticlesFixes(bool ASansCreation)
{
  for (const auto origine : modeleorientation::cPredefinis) {
    TypeModeleOrientation m;
    FTable->InitialiserEnregistrementType(m);
    m.OrigineCreation = origine;
    m.Libelle = TXiModeleOrientation::NomDOrigine(origine);
    articlespredefinis::AssurerArticlePredefini(*FTable, origine, FTable->TriLibelle, m, ASansCreation,
                                                articlespredefinis::TypeArticleTrouveParLibelle::PrendLOrigine);
  }
}

} // namespace kol
