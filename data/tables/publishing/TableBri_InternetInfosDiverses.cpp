#include "data/tables/publishing/TableBri_InternetInfosDiverses.h"
#include "core/text/Entites.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/publishing/TableBri_InternetCategorie.h"
#include "data/tables/publishing/TableBri_InternetEnumere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetInfosDiverses)

TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories, TXiClientServeur_*,
                                                             TXiClientServeur_*, TXiInternetEnumere* AEnumeres)
    : FCategories(ACategories), FEnumeres(AEnumeres)
{
  TriEnumere = DeclarerIndex(false, {"NumeroEnumere"});
  TriTitre = DeclarerIndex(true, {"Titre"});
  TriDatesPublication = DeclarerIndex(false, {"DateDePublicationDebut", "DateDePublicationFin"});
  TriCategorie = DeclarerIndex(false, {"NumeroCategorie"});
  TriAuteur = DeclarerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiInternetInfosDiverses_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCategorie", FCategories, false);
  DeclarerReference("NumeroEnumere", FEnumeres, true);
  DeclarerReferenceParGenre<TypeGenreIndividu>(false, true, "GenreIndividu", "NumeroIndividu");
}

uint32_t TXiInternetInfosDiverses::NumeroParTitre(const QString& ATitre) const
{
  TypeInternetInfosDiverses clef;
  clef.Titre = ATitre;
  return TriTitre->Chercher(clef);
}

std::vector<uint32_t> TXiInternetInfosDiverses::ActualitesDeLaCategorie(uint32_t ANumeroCategorie) const
{
  return ListeNumerosChamp(TriCategorie, &TypeInternetInfosDiverses::NumeroCategorie, ANumeroCategorie);
}

std::vector<uint32_t> TXiInternetInfosDiverses::ActualitesDeLEnumere(uint32_t ANumeroEnumere) const
{
  return ListeNumerosChamp(TriEnumere, &TypeInternetInfosDiverses::NumeroEnumere, ANumeroEnumere);
}

std::vector<uint32_t> TXiInternetInfosDiverses::ActualitesDeLAuteur(uint32_t ANumeroIndividu,
                                                                    TypeGenreIndividu AGenreIndividu) const
{
  TypeInternetInfosDiverses clef;
  clef.GenreIndividu = AGenreIndividu;
  clef.NumeroIndividu = ANumeroIndividu;
  return TriAuteur->ListeNumerosCle(clef, 2);
}

QString TXiInternetInfosDiverses::TexteHTML(uint32_t ANumero) const
{
  const TypeInternetInfosDiverses* i = EnregistrementType(ANumero);
  if (!i) return {};
  // The texts are the users' own: nothing in them may become markup of the page.
  QString html;
  if (!i->Titre.isEmpty())
    html += QStringLiteral("<DIV> <B>") + EncoderEntitesXml(i->Titre, true) + QStringLiteral("</B></DIV>");
  if (!i->TexteQuestion.isEmpty()) html += QStringLiteral("<BR>") + EncoderEntitesXml(i->TexteQuestion, true);
  if (!i->Signataire.isEmpty())
    html += QStringLiteral("<DIV><Br><B>") + EncoderEntitesXml(i->Signataire, true) + QStringLiteral("</B></DIV>");
  return html;
}

} // namespace kol
