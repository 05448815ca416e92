#include "data/tables/TableBri_Groupe.h"
#include "data/tables/ListeParChamp.h"
#include "data/parameters/ParametresNotation.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_GroupeGEP.h"
#include "data/tables/TableBri_Niveau.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeGroupe)

TXiGroupe_Base::TXiGroupe_Base(TParametresNotation* ANotation, TXiNiveau* ANiveaux, TXiGroupeGEP* AGroupesGEP,
                               TXiContrat* AContrats)
    : FNotation(ANotation), FNiveaux(ANiveaux), FGroupesGEP(AGroupesGEP), FContrats(AContrats)
{
  TriNomZRT = DeclarerIndex(true, {"NomZRT"});
  TriNomKOLVANE = DeclarerIndex(true, {"NomKOLVANE"});
  DeclarerOrigineCreation();
  TriExtraitNomZRT = DeclarerIndex(false, {"!EstExtrait", "NomZRT"});
  TriVisibleExtraitNomKOLVANE = DeclarerIndex(false, {"!Visible", "!EstExtrait", "NomKOLVANE"});
  TriGroupeGEP = DeclarerIndex(false, {"NumeroGroupeGEP"});
  TriContrat = DeclarerIndex(false, {"NumeroContrat"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
}

void TXiGroupe_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroContrat", FContrats, true);
  DeclarerReference("NumeroGroupeGEP", FGroupesGEP, true);
  DeclarerReference("NumeroNiveau", FNiveaux, true);
}

void TXiGroupe::InitialiserEnregistrementType(TypeGroupe& AEnregistrement)
{
  TXiGroupe_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroContrat = FContrats->ContratParDefaut();
  AEnregistrement.GenreNotation = FNotation->NotationParDefaut();
  AEnregistrement.Visible = true;
}

// ---- lookups ----

uint32_t TXiGroupe::NumeroParNomZRT(const QString& ANom)
{
  TypeGroupe clef;
  clef.NomZRT = ANom;
  return TriNomZRT->Chercher(clef);
}

uint32_t TXiGroupe::NumeroParNomKOLVANE(const QString& ANom)
{
  TypeGroupe clef;
  clef.NomKOLVANE = ANom;
  return TriNomKOLVANE->Chercher(clef);
}

// ---- lists ----

std::vector<uint32_t> TXiGroupe::SansGroupeVide(std::vector<uint32_t> ANumeros) const
{
  if (const uint32_t vide = GroupeVide()) std::erase(ANumeros, vide);
  return ANumeros;
}

std::vector<uint32_t> TXiGroupe::ParChamp(TIndexComparaison<TypeGroupe>* AIndex, uint32_t TypeGroupe::*AChamp,
                                          uint32_t AValeur)
{
  return SansGroupeVide(ListeNumerosChamp(AIndex, AChamp, AValeur));
}

std::vector<uint32_t> TXiGroupe::GroupesDuContrat(uint32_t AContrat)
{
  return ParChamp(TriContrat, &TypeGroupe::NumeroContrat, AContrat);
}
std::vector<uint32_t> TXiGroupe::GroupesDuGroupeGEP(uint32_t AGroupeGEP)
{
  return ParChamp(TriGroupeGEP, &TypeGroupe::NumeroGroupeGEP, AGroupeGEP);
}
std::vector<uint32_t> TXiGroupe::GroupesDuNiveau(uint32_t ANiveau)
{
  return ParChamp(TriNiveau, &TypeGroupe::NumeroNiveau, ANiveau);
}

std::vector<uint32_t> TXiGroupe::GroupesVisiblesExtraits()
{
  TypeGroupe clef;
  clef.Visible = true;
  clef.EstExtrait = true;
  std::vector<uint32_t> r = SansGroupeVide(TriVisibleExtraitNomKOLVANE->ListeNumerosCle(clef, 2));
  std::erase_if(r, [this](uint32_t g) { return EnregistrementType(g)->NomKOLVANE.isEmpty(); });
  return r;
}

// ---- fields of a group ----

bool TXiGroupe::GroupeEstVisible(uint32_t AGroupe) const
{
  const TypeGroupe* g = EnregistrementType(AGroupe);
  return g && g->Visible;
}
bool TXiGroupe::GroupeEstExtrait(uint32_t AGroupe) const
{
  const TypeGroupe* g = EnregistrementType(AGroupe);
  return g && g->EstExtrait;
}
bool TXiGroupe::MAJAutoDepuisZRTDeGroupe(uint32_t AGroupe) const
{
  const TypeGroupe* g = EnregistrementType(AGroupe);
  return g && g->MAJAutoDepuisZRT;
}

bool TXiGroupe::ExisteGroupeMAJAutoDepuisZRT() const
{
  for (uint32_t n : ListeNumeros())
    if (EnregistrementType(n)->MAJAutoDepuisZRT) return true;
  return false;
}

int32_t TXiGroupe::NombreGroupes() const
{
  return int32_t(NombreArticles()) - (GroupeVide() != 0 ? 1 : 0);
}

TypeOrigineCreationGroupe TXiGroupe::OrigineCreationDepuisNom(const QString& ANom)
{
  return ANom.isEmpty() ? TypeOrigineCreationGroupe::OCGr_Vide : TypeOrigineCreationGroupe::OCGr_Utilisateur;
}

// ---- free names ----

QString TXiGroupe::NomZRTUnique(const QString& ANom, uint32_t AGroupe)
{
  // ends: every turn makes the name longer than the one before, and the groups are finitely many
  QString nom = ANom;
  for (uint32_t g = NumeroParNomZRT(nom); g != 0 && g != AGroupe; g = NumeroParNomZRT(nom)) nom.prepend(u'_');
  return nom;
}

bool TXiGroupe::NomKOLVANEPrisParAutre(const QString& ANom, uint32_t AGroupe)
{
  const uint32_t g = NumeroParNomKOLVANE(ANom);
  return g != 0 && g != AGroupe;
}

QString TXiGroupe::NomKOLVANEUnique(const QString& ANom, uint32_t AGroupe)
{
  // Past 16 slides a candidate is only fill characters and stays so: the slides of a suffix end there.
  constexpr int32_t cGlissementsMax = 16;
  static const QString cSuffixes[] = {
      QString(),           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
  QString candidat;
  for (const QChar remplissage : {QChar(u'_'), QChar(u'-')})
    for (const QString& suffixe : cSuffixes) {
      const qsizetype reste = cLongueurNomKOLVANE - suffixe.size();
      candidat = suffixe + ANom.left(reste);
      const QString limite = suffixe + QString(reste, remplissage);
      for (int32_t glissements = 0;
           glissements < cGlissementsMax && candidat != limite && NomKOLVANEPrisParAutre(candidat, AGroupe);
           ++glissements)
        candidat = remplissage + candidat.left(cLongueurNomKOLVANE - 1);
      if (!NomKOLVANEPrisParAutre(candidat, AGroupe)) return candidat;
    }
  return candidat;
}

// ---- modifiers ----

bool TXiGroupe::ModifierVisibilite(uint32_t AGroupe, bool AVisible)
{
  TypeGroupe g;
  if (!LireArticle(AGroupe, g)) return false;
  g.Visible = AVisible;
  try {
    ModifierArticle(AGroupe, g);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

bool TXiGroupe::ModifierVisibiliteListe(const std::vector<uint32_t>& AGroupes, bool AVisible)
{
  return std::all_of(AGroupes.begin(), AGroupes.end(), [&](uint32_t g) { return ModifierVisibilite(g, AVisible); });
}

void TXiGroupe::MarquerTousExtraits(bool AValeur)
{
  // those whose flag differs: the other value's key
  TypeGroupe clef;
  clef.EstExtrait = !AValeur;
  for (uint32_t n : TriExtraitNomZRT->ListeNumerosCle(clef, 1)) {
    if (n == GroupeVide()) continue;
    TypeGroupe g;
    LireArticle(n, g);
    g.EstExtrait = AValeur;
    ModifierArticle(n, g);
  }
}

// ---- initial articles ----

void TGestionnaireArticlesInitiauxGroupe::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationGroupe;
  uint32_t numero = FTable->GroupeParOrigine(OCGr_Vide);
  if (numero == 0) numero = FTable->NumeroParNomZRT(QString());
  if (numero == 0) numero = FTable->NumeroParNomKOLVANE(QString());
  if (!ASansCreation) {
    TypeGroupe g;
    if (numero != 0)
      FTable->LireArticle(numero, g);
    else
      FTable->InitialiserEnregistrementType(g);
    // a group of that origin is already protected: it stays as it is
    if (numero == 0 || g.OrigineCreation != OCGr_Vide) {
      g.OrigineCreation = OCGr_Vide;
      g.NomZRT.clear();
      g.NomKOLVANE.clear();
      if (numero != 0)
        FTable->ModifierArticle(numero, g);
      else
        numero = FTable->CreerArticle(g);
    }
  }
  FTable->FixerGroupeVide(numero);
}

} // namespace kol
