#include "data/tables/timetable/TableBri_PoleDisciplinaire.h"
#include "data/tables/ArticlesPredefinis.h"
#include "data/tables/TableBri_Professeur.h"

namespace kol {

KOL_RS(NetTableBri_PoleDisciplinaire_RS_PoleArtistique, u"Pôle artistique");
KOL_RS(NetTableBri_PoleDisciplinaire_RS_PoleLitteraire, u"Pôle littéraire");
KOL_RS(NetTableBri_PoleDisciplinaire_RS_PoleScientifique, u"Pôle scientifique");

KOL_TABLE_BRI_INSTANCIEE(TypePoleDisciplinaire)

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriCoordinateur = DeclarerIndex(false, {"NumeroCoordinateur"});
  DeclarerOrigineCreation();
}

void TXiPoleDisciplinaire_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCoordinateur", FProfesseurs, true);
}

std::vector<uint32_t> TXiPoleDisciplinaire::PolesDuCoordinateur(uint32_t AProfesseur) const
{
  TypePoleDisciplinaire clef;
  clef.NumeroCoordinateur = AProfesseur;
  return TriCoordinateur->ListeNumerosCle(clef, 1);
}

uint32_t TXiPoleDisciplinaire::PoleDeLibelle(const QString& ALibelle) const
{
  TypePoleDisciplinaire clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationPoleDisciplinaire;
  const struct {
    TypeOrigineCreationPoleDisciplinaire Origine;
    const TChaineRessource* Libelle;
  } poles[] = {{OCPD_Vide, nullptr},
               {OCPD_Expl_Artistique, &NetTableBri_PoleDisciplinaire_RS_PoleArtistique},
               {OCPD_Expl_Litteraire, &NetTableBri_PoleDisciplinaire_RS_PoleLitteraire},
               {OCPD_Expl_Scientifique, &NetTableBri_PoleDisciplinaire_RS_PoleScientifique}};
  for (const auto& p : poles) {
    TypePoleDisciplinaire modele;
    FTable->InitialiserEnregistrementType(modele);
    modele.Libelle = p.Libelle ? ChargerChaineRessource(*p.Libelle) : QString();
    const uint32_t numero =
        articlespredefinis::AssurerArticlePredefini(*FTable, p.Origine, FTable->TriLibelle, modele, ASansCreation,
                                                    articlespredefinis::TypeArticleTrouveParLibelle::PrendLOrigine);
    if (p.Origine == OCPD_Vide) FTable->FixerPoleVide(numero);
  }
}

} // namespace kol
