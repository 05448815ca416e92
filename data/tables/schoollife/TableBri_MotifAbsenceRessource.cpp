#include "data/tables/schoollife/TableBri_MotifAbsenceRessource.h"
#include "data/tables/ArticlesPredefinis.h"

namespace kol {

KOL_RS(TableBri_MotifAbsenceRessource_RS_Maladie, u"Maladie");
KOL_RS(TableBri_MotifAbsenceRessource_RS_GardeEnfant, u"Garde d'enfant");
KOL_RS(TableBri_MotifAbsenceRessource_RS_EvenementFamilial, u"Evènement familial");
KOL_RS(TableBri_MotifAbsenceRessource_RS_ConvenancePersonnelle, u"Convenance personnelle");
KOL_RS(TableBri_MotifAbsenceRessource_RS_Examens, u"Examens");
KOL_RS(TableBri_MotifAbsenceRessource_RS_Autres, u"Autres");
KOL_RS(TableBri_MotifAbsenceRessource_RS_FormationsEtConcours, u"Formations et concours");
KOL_RS(TableBri_MotifAbsenceRessource_RS_Syndicat, u"Syndicat");
KOL_RS(TableBri_MotifAbsenceRessource_RS_FonctionsElectives, u"Fonctions électives");
KOL_RS(TableBri_MotifAbsenceRessource_RS_ReunionsInternes, u"Réunions internes");
KOL_RS(TableBri_MotifAbsenceRessource_RS_SortiePedagogique, u"Sortie pédagogique");
KOL_RS(TableBri_MotifAbsenceRessource_RS_ActiviteSportive, u"Activité sportive");
KOL_RS(TableBri_MotifAbsenceRessource_RS_ActiviteCulturelle, u"Activité culturelle");
KOL_RS(TableBri_MotifAbsenceRessource_RS_Metierama, u"Métiérama");
KOL_RS(TableBri_MotifAbsenceRessource_RS_Stage, u"Stage");

KOL_TABLE_BRI_INSTANCIEE(TypeMotifAbsenceRessource)

namespace {

using enum TypeOrigineCreationMotifAbsenceRessource;

constexpr size_t cNombreOrigines = size_t(NombreValeurs<TypeOrigineCreationMotifAbsenceRessource>);

bool OrigineValide(TypeOrigineCreationMotifAbsenceRessource AOrigine)
{
  return size_t(uint8_t(AOrigine)) < cNombreOrigines;
}

// The statuses of a predefined motive: for teachers, then the same one for groups, classes and class parts.
enum class TypeStatutsPredefinis : uint8_t { Personnel, Administratif, Accompagnateur, Stage };

struct MotifPredefini {
  const TChaineRessource& Libelle;
  int32_t Couleur;
  TypeStatutsPredefinis Statuts;
};
// Row k - 1 for the origin k.
const MotifPredefini cMotifsPredefinis[] = {
    {TableBri_MotifAbsenceRessource_RS_Maladie, 0x00FFFF, TypeStatutsPredefinis::Personnel},
    {TableBri_MotifAbsenceRessource_RS_GardeEnfant, 0x0000FF, TypeStatutsPredefinis::Personnel},
    {TableBri_MotifAbsenceRessource_RS_EvenementFamilial, 0xFF8080, TypeStatutsPredefinis::Personnel},
    {TableBri_MotifAbsenceRessource_RS_ConvenancePersonnelle, 0xFF0000, TypeStatutsPredefinis::Personnel},
    {TableBri_MotifAbsenceRessource_RS_Examens, 0x40FF00, TypeStatutsPredefinis::Personnel},
    {TableBri_MotifAbsenceRessource_RS_Autres, 0xFF80FF, TypeStatutsPredefinis::Personnel},
    {TableBri_MotifAbsenceRessource_RS_FormationsEtConcours, 0xFFFF00, TypeStatutsPredefinis::Administratif},
    {TableBri_MotifAbsenceRessource_RS_Syndicat, 0x808040, TypeStatutsPredefinis::Administratif},
    {TableBri_MotifAbsenceRessource_RS_FonctionsElectives, 0x0080FF, TypeStatutsPredefinis::Administratif},
    {TableBri_MotifAbsenceRessource_RS_ReunionsInternes, 0x008080, TypeStatutsPredefinis::Administratif},
    {TableBri_MotifAbsenceRessource_RS_SortiePedagogique, 0x800080, TypeStatutsPredefinis::Accompagnateur},
    {TableBri_MotifAbsenceRessource_RS_ActiviteSportive, 0x808000, TypeStatutsPredefinis::Accompagnateur},
    {TableBri_MotifAbsenceRessource_RS_ActiviteCulturelle, 0xF0CAA6, TypeStatutsPredefinis::Accompagnateur},
    {TableBri_MotifAbsenceRessource_RS_Metierama, 0x000080, TypeStatutsPredefinis::Accompagnateur},
    {TableBri_MotifAbsenceRessource_RS_Stage, 0xFF00FF, TypeStatutsPredefinis::Stage},
};
static_assert(std::size(cMotifsPredefinis) == cNombreOrigines - 1);

TypeTableauStatutsMotifs StatutsPredefinis(TypeStatutsPredefinis AStatuts)
{
  using enum TypeGenreRessource;
  TypeTableauStatutsMotifs t;
  switch (AStatuts) {
  case TypeStatutsPredefinis::Personnel: t[Professeur] = TypeStatutMotif::Personnel; break;
  case TypeStatutsPredefinis::Administratif: t[Professeur] = TypeStatutMotif::Administratif; break;
  case TypeStatutsPredefinis::Accompagnateur:
  case TypeStatutsPredefinis::Stage:
    t[Professeur] =
        AStatuts == TypeStatutsPredefinis::Stage ? TypeStatutMotif::SMAucun : TypeStatutMotif::Accompagnateur;
    t[Groupe] = t[Classe] = t[PartieDivision] = TypeStatutMotif::AbsEleve;
    break;
  }
  return t;
}

} // namespace

TXiMotifAbsenceRessource::TXiMotifAbsenceRessource()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

// The numbers stand in the remembered slots, one per origin, so that they follow the table's state and are
// forgotten when it is emptied.
uint32_t TXiMotifAbsenceRessource::NumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine) const
{
  return OrigineValide(AOrigine) ? ArticleRetenu(uint8_t(AOrigine)) : 0;
}

void TXiMotifAbsenceRessource::DefinirNumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                                           uint32_t ANumero)
{
  if (OrigineValide(AOrigine)) RetenirArticle(uint8_t(AOrigine), ANumero);
}

bool TXiMotifAbsenceRessource::EstMotifPredefini(uint32_t ANumero) const
{
  const TypeMotifAbsenceRessource* m = EnregistrementType(ANumero);
  return m && m->OrigineCreation != OCMAR_Utilisateur;
}

TypeStatutMotif TXiMotifAbsenceRessource::StatutMotifPour(uint32_t ANumero, TypeGenreRessource AGenre) const
{
  const TypeMotifAbsenceRessource* m = EnregistrementType(ANumero);
  if (!m || uint8_t(AGenre) >= NombreValeurs<TypeGenreRessource>) return TypeStatutMotif::SMAucun;
  return m->StatutMotif[AGenre];
}

int32_t TXiMotifAbsenceRessource::CouleurDuMotif(uint32_t ANumero) const
{
  const TypeMotifAbsenceRessource* m = EnregistrementType(ANumero);
  return m ? m->CouleurMotif : cCouleurAbsente;
}

QString TXiMotifAbsenceRessource::LibelleDuMotif(uint32_t ANumero) const
{
  const TypeMotifAbsenceRessource* m = EnregistrementType(ANumero);
  return m ? m->Libelle : QString();
}

QString TXiMotifAbsenceRessource::LibelleStatutMotif(uint32_t ANumero, TypeGenreRessource AGenre) const
{
  return kol::LibelleStatutMotif(StatutMotifPour(ANumero, AGenre));
}

void MotifAbsenceRessourcePredefini(TXiMotifAbsenceRessource& ATable, TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                    TypeMotifAbsenceRessource& AMotif)
{
  ATable.InitialiserEnregistrementType(AMotif);
  if (!OrigineValide(AOrigine) || AOrigine == OCMAR_Utilisateur) return;
  const MotifPredefini& p = cMotifsPredefinis[uint8_t(AOrigine) - 1];
  AMotif.OrigineCreation = AOrigine;
  AMotif.CouleurMotif = p.Couleur;
  AMotif.StatutMotif = StatutsPredefinis(p.Statuts);
  AMotif.Libelle = ChargerChaineRessource(p.Libelle);
}

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::GererArticlesFixes(bool ASansCreation)
{
  for (const TypeOrigineCreationMotifAbsenceRessource origine :
       DescriptionDe<TypeOrigineCreationMotifAbsenceRessource>::Liste) {
    if (origine == OCMAR_Utilisateur) continue;
    TypeMotifAbsenceRessource m;
    MotifAbsenceRessourcePredefini(*FTable, origine, m);
    const uint32_t numero =
        articlespredefinis::AssurerArticlePredefini(*FTable, origine, FTable->TriLibelle, m, ASansCreation,
                                                    articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine);
    FTable->DefinirNumeroMotifPredefini(origine, numero);
  }
}

} // namespace kol
