#include "data/tables/schoollife/TableBri_Media.h"
#include "data/tables/ArticlesPredefinis.h"
#include "core/object/Ressources.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMedia)

using enum TypeOrigineCreationMedia;

namespace media {

TypeModeIndexation FiltreOrigineMedia(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiMedia_Base*>(ATable)->FiltreOrigineCreation(
             *static_cast<const TypeMedia*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

// The names of the predefined media, by origin from OCM_Pre_Telephone.
const char16_t* const cLibelles[] = {u"Téléphone", u"Courrier", u"Fax", u"E-Mail", u"Entretien", u"SMS"};
const char* const cNatures[] = {"NatureTelephone", "NatureCourrier", "NatureFax",
                                "NatureEmail",     "NatureRDV",      "NatureSMS"};
static_assert(std::size(cLibelles) == NombreValeurs<TypeOrigineCreationMedia> - 1);

bool EstPredefinie(TypeOrigineCreationMedia AOrigine)
{
  return AOrigine >= OCM_Pre_Telephone && AOrigine <= OCM_Pre_SMS;
}

} // namespace media

TXiMedia_Base::TXiMedia_Base()
{
  TriLibelleEnvoi = DeclarerIndex(true, {"Libelle", "Envoi"});
  TriOrdreLibelle = DeclarerIndex(false, {"Ordre", "Libelle"});
  TriEnvoiOrdreLibelle = DeclarerIndex(false, {"Envoi", "Ordre", "Libelle"});
  TriOrigineCreationEnvoi =
      DeclarerIndexFiltre({"OrigineCreation", "Envoi"}, TFiltreIndex{&media::FiltreOrigineMedia, this}, nullptr);
}

bool TXiMedia::FiltreOrigineCreation(const TypeMedia& AMedia) const
{
  return media::EstPredefinie(AMedia.OrigineCreation);
}

bool TXiMedia::EstMediaUtilisateur(uint32_t ANumero) const
{
  const TypeMedia* m = EnregistrementType(ANumero);
  return m && m->OrigineCreation == OCM_Utilisateur;
}

uint32_t TXiMedia::NumeroParLibelle(const QString& ALibelle, bool AEnvoi)
{
  TypeMedia clef;
  clef.Libelle = ALibelle;
  clef.Envoi = AEnvoi;
  return TriLibelleEnvoi->Chercher(clef, 2);
}

uint32_t TXiMedia::NumeroPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi)
{
  TypeMedia clef;
  clef.OrigineCreation = AOrigine;
  clef.Envoi = AEnvoi;
  return FiltreOrigineCreation(clef) ? TriOrigineCreationEnvoi->Chercher(clef, 2) : 0;
}

bool TXiMedia::EstEnvoi(uint32_t ANumero) const
{
  const TypeMedia* m = EnregistrementType(ANumero);
  return m && m->Envoi;
}

QString TXiMedia::LibelleDuMedia(uint32_t ANumero) const
{
  const TypeMedia* m = EnregistrementType(ANumero);
  return m ? m->Libelle : QString();
}

QString TXiMedia::CleNature(uint32_t ANumero) const
{
  const TypeMedia* m = EnregistrementType(ANumero);
  if (!m || !media::EstPredefinie(m->OrigineCreation)) return QString();
  QString cle = QString::fromLatin1(media::cNatures[size_t(m->OrigineCreation) - 1]);
  if (!m->Envoi) cle += QStringLiteral("Reception");
  return cle;
}

TypeOrigineCreationMedia TXiMedia::OrigineDuLibelle(const QString& ATexte)
{
  for (size_t i = 0; i < std::size(media::cLibelles); ++i) {
    int32_t r = 0;
    if (!ComparerTextes(ATexte, QString::fromUtf16(media::cLibelles[i]), r)) return TypeOrigineCreationMedia(i + 1);
  }
  return OCM_Utilisateur;
}

bool TXiMedia::EstMediaTelephone(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Telephone; }
bool TXiMedia::EstMediaLettre(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Lettre; }
bool TXiMedia::EstMediaFax(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Fax; }
bool TXiMedia::EstMediaMail(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Mail; }
bool TXiMedia::EstMediaEntretien(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Entretien; }
bool TXiMedia::EstMediaSMS(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_SMS; }

void TGestionnaireArticlesInitiauxMedia::GererArticlesFixes(bool ASansCreation)
{
  for (size_t i = 0; i < std::size(media::cLibelles); ++i)
    for (bool envoi : {true, false}) {
      TypeMedia m;
      FTable->InitialiserEnregistrementType(m);
      m.OrigineCreation = TypeOrigineCreationMedia(i + 1);
      m.Libelle = QString::fromUtf16(media::cLibelles[i]);
      m.Envoi = envoi;
      m.Ordre = FTable->NombreArticles() + 1;
      articlespredefinis::AssurerArticlePredefiniParCle(
          *FTable, FTable->TriOrigineCreationEnvoi, FTable->TriLibelleEnvoi, m, ASansCreation,
          articlespredefinis::TypeArticleTrouveParLibelle::GardeSonOrigine);
    }
}

} // namespace kol
