#include "data/tables/TableBri_AutorisationPersonnel.h"
#include "core/xi/ChampsMaintenus.h"

namespace kol {

KOL_RS(TableBri_AutorisationPersonnel_RS_Profil1, u"Profil 1");

KOL_TABLE_BRI_INSTANCIEE(TypeAutorisationPersonnel)

TXiAutorisationPersonnel_Base::TXiAutorisationPersonnel_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

TXiAutorisationPersonnel::TXiAutorisationPersonnel()
    : FProfilsProteges(std::make_unique<TEnsembleNumerosArticles>(this))
{}

TXiAutorisationPersonnel::~TXiAutorisationPersonnel() = default;

void TXiAutorisationPersonnel::InitialiserEnregistrementType(TypeAutorisationPersonnel& AEnregistrement)
{
  TXiAutorisationPersonnel_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = TypeOrigineCreationAutorisationPersonnel::OCAPe_Utilisateur;
  for (const TypeModeConnectionPersonnel mode : DescriptionDe<TypeModeConnectionPersonnel>::Liste) {
    TypeRubriqueAutorisation& r = AEnregistrement.Autorisations[mode];
    r.SaisieAutorisee = true;
    r.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
    r.AutVieEtablissement.ConsulterActualites = true;
  }
  auto& kolvane = AEnregistrement.Autorisations[TypeModeConnectionPersonnel::MCP_Kolvane].AutAbsence;
  kolvane.AutoriserSaisie_Absence = true;
  kolvane.AutoriserSaisie_AbsenceRepas = true;
}

bool TXiAutorisationPersonnel::ArticleModifiable(uint32_t ANumero)
{
  return !EstProfilProtege(ANumero);
}

bool TXiAutorisationPersonnel::ArticleSupprimable(uint32_t ANumero)
{
  return !EstProfilProtege(ANumero);
}

void TXiAutorisationPersonnel::Vider()
{
  TXiAutorisationPersonnel_Base::Vider();
  FProfilInitial = 0;
}

uint32_t TXiAutorisationPersonnel::NumeroParLibelle(const QString& ALibelle)
{
  TypeAutorisationPersonnel clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}

QString TXiAutorisationPersonnel::LibelleDuProfil(uint32_t ANumero) const
{
  const TypeAutorisationPersonnel* p = EnregistrementType(ANumero);
  return p ? p->Libelle : QString();
}

void TXiAutorisationPersonnel::ProtegerProfil(uint32_t ANumero)
{
  // the set follows the transaction once the table has opened it
  OuvrirTransactionSiDemandee();
  FProfilsProteges->Add(ANumero);
}

bool TXiAutorisationPersonnel::EstProfilProtege(uint32_t ANumero) const
{
  return FProfilsProteges->Contains(ANumero);
}

void TXiAutorisationPersonnel::FixerProfilInitial(uint32_t ANumero)
{
  FProfilInitial = ANumero;
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::GererArticlesFixes(bool ARechercheSeule)
{
  using enum TypeOrigineCreationAutorisationPersonnel;
  uint32_t numero = FTable->ArticleDOrigine(OCAPe_Pre_Profil1);
  if (numero == 0 && !ARechercheSeule) {
    const QString libelle = ChargerChaineRessource(TableBri_AutorisationPersonnel_RS_Profil1);
    TypeAutorisationPersonnel p;
    try {
      if (const uint32_t homonyme = FTable->NumeroParLibelle(libelle)) {
        FTable->LireArticle(homonyme, p);
        p.OrigineCreation = OCAPe_Pre_Profil1;
        FTable->ModifierArticle(homonyme, p);
        numero = homonyme;
      } else {
        FTable->InitialiserEnregistrementType(p);
        p.OrigineCreation = OCAPe_Pre_Profil1;
        p.Libelle = libelle;
        numero = FTable->CreerArticle(p);
      }
    } catch (const Exception&) {
      // the table keeps no initial profile
    }
  }
  if (numero != 0) FTable->ProtegerProfil(numero);
  FTable->FixerProfilInitial(numero);
}

} // namespace kol
