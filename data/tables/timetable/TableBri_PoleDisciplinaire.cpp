#include "data/tables/timetable/TableBri_PoleDisciplinaire.h"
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
    uint32_t numero = FTable->ArticleDOrigine(p.Origine);
    if (numero == 0 && !ASansCreation) {
      const QString libelle = p.Libelle ? ChargerChaineRessource(*p.Libelle) : QString();
      TypePoleDisciplinaire pole;
      numero = FTable->PoleDeLibelle(libelle);
      try {
        if (numero != 0) {
          FTable->LireArticle(numero, pole);
          pole.OrigineCreation = p.Origine;
          FTable->Modifier(numero, pole);
        } else {
          FTable->InitialiserEnregistrementType(pole);
          pole.OrigineCreation = p.Origine;
          pole.Libelle = libelle;
          numero = FTable->CreerArticle(pole);
        }
      } catch (const Exception&) {
        // the label is held otherwise: the origin stays without its pole
        numero = 0;
      }
    }
    if (p.Origine == OCPD_Vide) FTable->FixerPoleVide(numero);
  }
}

} // namespace kol
