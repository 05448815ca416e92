#include "data/tables/TableBri_FonctionPersonnel.h"
#include "core/xi/ChampsMaintenus.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeFonctionPersonnel)

TXiFonctionPersonnel_Base::TXiFonctionPersonnel_Base()
{
  TriNom = DeclarerIndex(true, {"Nom"});
  DeclarerOrigineCreation();
}

TXiFonctionPersonnel::TXiFonctionPersonnel() : FFonctionsProtegees(std::make_unique<TEnsembleNumerosArticles>(this)) {}

TXiFonctionPersonnel::~TXiFonctionPersonnel() = default;

void TXiFonctionPersonnel::InitialiserEnregistrementType(TypeFonctionPersonnel& AEnregistrement)
{
  TXiFonctionPersonnel_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  AEnregistrement.GenreFonction = TypeGenreFonctionPersonnel::FP_Autre;
}

bool TXiFonctionPersonnel::ArticleModifiable(uint32_t ANumero)
{
  return !EstFonctionProtegee(ANumero);
}

bool TXiFonctionPersonnel::ArticleSupprimable(uint32_t ANumero)
{
  return !EstFonctionProtegee(ANumero);
}

void TXiFonctionPersonnel::Vider()
{
  TXiFonctionPersonnel_Base::Vider();
  FFonctionProfesseur = 0;
}

uint32_t TXiFonctionPersonnel::NumeroParNom(const QString& ANom)
{
  TypeFonctionPersonnel clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef);
}

void TXiFonctionPersonnel::ProtegerFonction(uint32_t ANumero)
{
  const TypeFonctionPersonnel* f = EnregistrementType(ANumero);
  if (!f) return;
  // the set follows the transaction once the table has opened it
  OuvrirTransactionSiDemandee();
  FFonctionsProtegees->Add(ANumero);
  if (f->OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur) FFonctionProfesseur = ANumero;
}

bool TXiFonctionPersonnel::EstFonctionProtegee(uint32_t ANumero) const
{
  return FFonctionsProtegees->Contains(ANumero);
}

uint32_t TXiFonctionPersonnel::FonctionProfesseur()
{
  // a rollback may have taken back the function kept
  const TypeFonctionPersonnel* f = EnregistrementType(FFonctionProfesseur);
  if (!f || f->OrigineCreation != TypeOrigineCreationFonctionPersonnel::OCFP_Professeur)
    FFonctionProfesseur = FonctionParOrigine(TypeOrigineCreationFonctionPersonnel::OCFP_Professeur);
  return FFonctionProfesseur;
}

QString TXiFonctionPersonnel::NomDeFonction(uint32_t ANumero) const
{
  const TypeFonctionPersonnel* f = EnregistrementType(ANumero);
  return f ? f->Nom : QString();
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GenreDeFonction(uint32_t ANumero) const
{
  const TypeFonctionPersonnel* f = EnregistrementType(ANumero);
  return f ? f->GenreFonction : TypeGenreFonctionPersonnel::FP_Aucune;
}

bool TXiFonctionPersonnel::EstFonctionDeDirection(uint32_t ANumero) const
{
  return GenreDeFonction(ANumero) == TypeGenreFonctionPersonnel::FP_Direction;
}

bool TXiFonctionPersonnel::EstFonctionHorsSurveillance(uint32_t ANumero) const
{
  return GenresFonctionHorsSurveillance.Contient(GenreDeFonction(ANumero));
}

std::vector<uint32_t> TXiFonctionPersonnel::FonctionsDuGenre(TypeGenreFonctionPersonnel AGenre) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (EnregistrementType(n)->GenreFonction == AGenre) r.push_back(n);
  return r;
}

void TGestionnaireArticlesInitiauxFonctionPersonnel::GererArticlesFixes(bool ARechercheSeule)
{
  for (const TypeOrigineCreationFonctionPersonnel origine :
       DescriptionDe<TypeOrigineCreationFonctionPersonnel>::Liste) {
    if (origine == TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur) continue;
    uint32_t numero = FTable->FonctionParOrigine(origine);
    if (numero == 0 && !ARechercheSeule) {
      const QString nom = LibelleOrigineCreationFonctionPersonnel(origine);
      TypeFonctionPersonnel f;
      try {
        if (const uint32_t homonyme = FTable->NumeroParNom(nom)) {
          FTable->LireArticle(homonyme, f);
          f.OrigineCreation = origine;
          FTable->ModifierArticle(homonyme, f);
          numero = homonyme;
        } else {
          FTable->InitialiserEnregistrementType(f);
          f.Nom = nom;
          f.OrigineCreation = origine;
          f.GenreFonction = GenreDeOrigineFonctionPersonnel(origine);
          numero = FTable->CreerArticle(f);
        }
      } catch (const Exception&) {
        // the other origins are still provided
      }
    }
    FTable->ProtegerFonction(numero);
  }
}

} // namespace kol
