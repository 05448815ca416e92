#include "data/tables/TableBri_PilierDeCompetence.h"
#include "core/text/Utilitaires.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePilierDeCompetence)

using enum TypeOrigineCreationPilier;

namespace {

constexpr TypeOrigineCreationPilier cPiliersPredefinis[] = {OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH,    OCPIL_INFCOM,
                                                            OCPIL_HUMAN,  OCPIL_CIVIQ,     OCPIL_AUTOINI, OCPIL_CSCT};

QString CodeDe(TypeOrigineCreationPilier AOrigine)
{
  return QString::fromUtf16(DefinitionPilier(AOrigine).Code);
}

} // namespace

TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
  TriCodeLibelle = DeclarerIndex(false, {"Code", "Libelle"});
  TriOrdre = DeclarerIndex(true, {"Ordre"});
}

uint32_t TXiPilierDeCompetence::NumeroPilierParCode(const QString& ACode, bool AViaAscii)
{
  TypePilierDeCompetence clef;
  if (!AViaAscii) {
    clef.Code = ACode;
    return TriCode->Chercher(clef, 1);
  }
  clef.Code = ConvertirEncodage(ACode, TEncoding::ASCII());
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriCode, &clef, 1);
  if (!AvancerParcoursIndex(parcours)) return 0;
  const TypePilierDeCompetence* p = EnregistrementType(parcours.Numero);
  return p && ComparerSansAccents(Rogner(p->Code), Rogner(ACode)) == 0 ? parcours.Numero : 0;
}

uint32_t TXiPilierDeCompetence::NumeroPredefini(TypeOrigineCreationPilier AOrigine)
{
  return NumeroPilierParCode(CodeDe(AOrigine), true);
}

uint32_t TXiPilierDeCompetence::NumeroParOrdre(int32_t AOrdre)
{
  TypePilierDeCompetence clef;
  clef.Ordre = AOrdre;
  return TriOrdre->Chercher(clef, 1);
}

int32_t TXiPilierDeCompetence::OrdreDuPilier(uint32_t ANumero) const
{
  const TypePilierDeCompetence* p = EnregistrementType(ANumero);
  return p ? p->Ordre : 0;
}

int32_t TXiPilierDeCompetence::OrdreMax() const
{
  const uint32_t nombre = NombreArticles();
  return nombre ? OrdreDuPilier(TriOrdre->NumeroDeRang(nombre)) : 0;
}

bool TXiPilierDeCompetence::EstPilierUtilisateur(uint32_t ANumero) const
{
  const TypePilierDeCompetence* p = EnregistrementType(ANumero);
  return p && p->OrigineCreation == OCPIL_Utilisateur;
}

bool TXiPilierDeCompetence::EstCodeUtilisateur(uint32_t ANumero) const
{
  TypePilierDeCompetence p;
  LireArticleExistant(ANumero, p);
  return OrigineDepuisCode(p.Code) == OCPIL_Utilisateur;
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineDepuisCode(const QString& ACode)
{
  if (ACode == QStringView(cCodePilierB2iCollege) || ACode == QStringView(cCodePilierB2iLycee)) return OCPIL_INFCOM;
  for (TypeOrigineCreationPilier o : cPiliersPredefinis)
    if (ACode == QStringView(DefinitionPilier(o).Code)) return o;
  return OCPIL_Utilisateur;
}

void TXiPilierDeCompetence::PiliersUtilisateur(std::vector<uint32_t>& AListe) const
{
  AListe.clear();
  for (uint32_t n : TriOrdre->ListeNumeros())
    if (EstPilierUtilisateur(n)) AListe.push_back(n);
}

void TXiPilierDeCompetence::PiliersPredefinis(bool AAvecCSCT, std::vector<uint32_t>& AListe)
{
  const uint32_t csct = AAvecCSCT ? 0 : NumeroPilierCSCT();
  AListe.clear();
  for (uint32_t n : TriOrdre->ListeNumeros())
    if (EstPilierPredefini(n) && (csct == 0 || n != csct)) AListe.push_back(n);
}

int32_t TXiPilierDeCompetence::NombrePiliersPredefinis(bool AAvecCSCT)
{
  std::vector<uint32_t> liste;
  PiliersPredefinis(AAvecCSCT, liste);
  return int32_t(liste.size());
}

void TXiPilierDeCompetence::PiliersDuSocle(std::vector<uint32_t>& AListe)
{
  AListe.clear();
  for (TypeOrigineCreationPilier o :
       {OCPIL_LANGFRANC, OCPIL_LVE_A2, OCPIL_MATH, OCPIL_INFCOM, OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI})
    if (const uint32_t n = NumeroPredefini(o)) AListe.push_back(n);
}

void TXiPilierDeCompetence::PiliersB2i(std::vector<uint32_t>& AListe)
{
  AListe.clear();
  if (const uint32_t n = NumeroPilierINFCOM()) AListe.push_back(n);
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineDuCode(uint32_t ANumero)
{
  if (!NumeroValide(ANumero)) return OCPIL_Utilisateur;
  for (TypeOrigineCreationPilier o : cPiliersPredefinis)
    if (NumeroPredefini(o) == ANumero) return o;
  return OCPIL_Utilisateur;
}

void TXiPilierDeCompetence::CleCompetence(uint32_t ANumero, QString& ATexte)
{
  ATexte.clear();
  if (!NumeroValide(ANumero)) return;
  const TypeOrigineCreationPilier o = OrigineDuCode(ANumero);
  if (o != OCPIL_Utilisateur)
    ATexte = QString::fromUtf16(DefinitionPilier(o).Cle);
  else if (EstPilierUtilisateur(ANumero))
    CleCompetencePerso(ATexte);
}

void TXiPilierDeCompetence::CodeLettre(uint32_t ANumero, QString& ATexte)
{
  ATexte = QString::fromUtf16(DefinitionPilier(OrigineDuCode(ANumero)).Lettre);
}

void TXiPilierDeCompetence::LibelleNouveauPilier(QString& ATexte) const
{
  ATexte = QStringLiteral("Pilier") + QString::number(uint64_t(CompteurIdent()) + 1);
}

int32_t TXiPilierDeCompetence::PourcentageValidationPilier(uint32_t ANumero)
{
  return ANumero != 0 && EstPilierINFCOM(ANumero) ? 80 : 50;
}

int32_t TXiPilierDeCompetence::PourcentageValidationElement(uint32_t ANumero)
{
  return ANumero != 0 && EstPilierINFCOM(ANumero) ? 50 : 0;
}

} // namespace kol
