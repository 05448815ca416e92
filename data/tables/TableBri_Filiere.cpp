#include "data/tables/TableBri_Filiere.h"
#include "core/values/Comparateurs.h"
#include "core/text/Utilitaires.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeFiliere)

using enum TypeOrigineCreationFiliere;

const std::array<const char16_t*, 40>& LibellesMinisterielsFilieres()
{
  // clang-format off
  static const std::array<const char16_t*, 40> libelles = {
      u"6ème",
      u"5ème",
      u"4ème (y.c. technologiques)",
      u"3ème (y.c. technologiques et projet professionnel)",
      u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
      u"Total des SEGPA",
      u"Seconde de détermination",
      u"Autres secondes (techno spécifique, BT et spéciale)",
      u"1ère S",
      u"1ère L",
      u"1ère ES",
      u"1ère STI",
      u"1ère STL",
      u"1ère SMS",
      u"1ère STT",
      u"Autres 1ère technologiques",
      u"1ère d'adaptation",
      u"Terminale S",
      u"Terminale L",
      u"Terminale ES",
      u"Terminale STI",
      u"Terminale STL",
      u"Terminale SMS",
      u"Terminale STT",
      u"Autres terminales technologiques",
      u"1ère année de CAP (en 2 ans) production",
      u"1ère année de CAP (en 2 ans) services",
      u"2ème année de CAP (en 2 ans) production",
      u"2ème année de CAP (en 2 ans) services",
      u"2nde professionnelle (BEP en 2 ans) production",
      u"2nde professionnelle (BEP en 2 ans) services",
      u"Terminale professionnelle (BEP en 2 ans) production",
      u"Terminale professionnelle (BEP en 2 ans) services",
      u"1ère professionnelle (BAC PRO en 2 ans) production",
      u"1ère professionnelle (BAC PRO en 2 ans) services",
      u"Terminale professionnelle (BAC PRO en 2 ans) production",
      u"Terminale professionnelle (BAC PRO en 2 ans) services",
      u"4ème technologique",
      u"3ème technologique et à voie professionnelle",
      u"Autres niveaux de second cycle professionnel",
  };
  // clang-format on
  return libelles;
}

TXiFiliere_Base::TXiFiliere_Base()
{
  TriGenreLibelle = DeclarerIndex(true, {"Genre", "LibelleCourt"});
  DeclarerOrigineCreation();
}

void TXiFiliere::InitialiserEnregistrementType(TypeFiliere& AEnregistrement)
{
  TXiFiliere_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = OCF_Utilisateur;
}

bool TXiFiliere::ArticleSupprimable(uint32_t ANumero)
{
  const TypeFiliere* f = EnregistrementType(ANumero);
  return f && f->OrigineCreation == OCF_Utilisateur;
}

void TXiFiliere::FilieresDuGenre(TypeGenreFiliere AGenre, std::vector<uint32_t>& AListe)
{
  TypeFiliere clef;
  clef.Genre = AGenre;
  AListe = TriGenreLibelle->ListeNumerosCle(clef, 1);
}

QString TXiFiliere::LibelleCourtDeFiliere(uint32_t AFiliere) const
{
  const TypeFiliere* f = EnregistrementType(AFiliere);
  return f ? f->LibelleCourt : QString();
}

TypeOrigineCreationFiliere TXiFiliere::OrigineDeLibelleMinisteriel(const QString& ALibelle)
{
  const QString libelle = Rogner(ALibelle);
  const auto& libelles = LibellesMinisterielsFilieres();
  for (size_t i = 0; i < libelles.size(); ++i) {
    int32_t r = 0;
    if (!ComparerTextes(libelle, QString::fromUtf16(libelles[i]), r)) return TypeOrigineCreationFiliere(i + 1);
  }
  return OCF_Utilisateur;
}

void TGestionnaireArticlesInitiauxFiliere::GererArticlesFixes(bool ASansCreation)
{
  if (ASansCreation) return;
  const auto& libelles = LibellesMinisterielsFilieres();
  for (size_t i = 0; i < libelles.size(); ++i) {
    const auto origine = TypeOrigineCreationFiliere(i + 1);
    if (FTable->ArticleDOrigine(origine) != 0) continue;
    TypeFiliere f;
    FTable->InitialiserEnregistrementType(f);
    f.OrigineCreation = origine;
    f.Genre = i < 6 ? TypeGenreFiliere::College : i < 25 ? TypeGenreFiliere::Lycee : TypeGenreFiliere::Professionnel;
    f.LibelleCourt = f.LibelleLong = QString::fromUtf16(libelles[i]);
    f.Visible = true;
    FTable->CreerArticle(f);
  }
}

} // namespace kol
