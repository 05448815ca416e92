#include "data/tables/TableBri_Niveau.h"
#include "core/text/Utilitaires.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeNiveau)

using enum TypeOrigineCreationNiveau;

namespace {

int32_t ComparerOrdreNiveau(const void*, const void* AStocke, const void* AClef, int32_t)
{
  const auto& a = *static_cast<const TypeNiveau*>(AStocke);
  const auto& b = *static_cast<const TypeNiveau*>(AClef);
  const auto oa = uint8_t(a.OrigineCreation), ob = uint8_t(b.OrigineCreation);
  if ((oa == 0) != (ob == 0)) return oa == 0 ? 1 : -1;
  int32_t r = 0;
  if (ComparerOctets(oa, ob, r)) return r;
  ComparerTextes(a.Libelle, b.Libelle, r);
  return r;
}

// The table's snapshot with the remembered built-in levels.
class TEtatNiveau : public TEtatXi {
public:
  std::unique_ptr<TEtatXi> FBri;
  std::array<uint32_t, 7> FNiveauxPredefinis{};
};

} // namespace

const std::array<const char16_t*, 7>& LibellesNiveauxPredefinis()
{
  static const std::array<const char16_t*, 7> libelles = {u"6EME", u"5EME", u"4EME",     u"3EME",
                                                          u"2NDE", u"1ERE", u"TERMINALE"};
  return libelles;
}

TXiNiveau_Base::TXiNiveau_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
  TriOrdreNiveau = DeclarerIndexParFonction(false, &ComparerOrdreNiveau, nullptr);
}

void TXiNiveau::InitialiserEnregistrementType(TypeNiveau& AEnregistrement)
{
  TXiNiveau_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = OCN_Utilisateur;
  AEnregistrement.OptionsDemandeFamille = {TypeOptionDemandeFamille::ODF_AvecSpecialite,
                                           TypeOptionDemandeFamille::ODF_AvecOptions,
                                           TypeOptionDemandeFamille::ODF_AvecCommentaireFamille};
  AEnregistrement.OptionsDecisionOrientation = {TypeOptionDecisionOrientation::ODO_AvecSpecialite,
                                                TypeOptionDecisionOrientation::ODO_AvecOptions,
                                                TypeOptionDecisionOrientation::ODO_AvecEtablissementDAcceuil,
                                                TypeOptionDecisionOrientation::ODO_AvecCommentaireConseil};
}

bool TXiNiveau::ArticleSupprimable(uint32_t ANumero)
{
  const TypeNiveau* n = EnregistrementType(ANumero);
  return n && n->OrigineCreation == OCN_Utilisateur;
}

void TXiNiveau::Vider()
{
  TXiNiveau_Base::Vider();
  FNiveauxPredefinis.fill(0);
}

std::unique_ptr<TEtatXi> TXiNiveau::CreerEtat() const
{
  auto e = std::make_unique<TEtatNiveau>();
  e->FBri = TXiNiveau_Base::CreerEtat();
  // the transactions read the common fields of the snapshot itself
  static_cast<TEtatXi&>(*e) = *e->FBri;
  e->FNiveauxPredefinis = FNiveauxPredefinis;
  return e;
}

void TXiNiveau::CopierEtat(const TEtatXi& ASource)
{
  const auto* e = dynamic_cast<const TEtatNiveau*>(&ASource);
  if (!e) {
    TXiNiveau_Base::CopierEtat(ASource);
    return;
  }
  FNiveauxPredefinis = e->FNiveauxPredefinis;
  // the common fields as the level left them in the snapshot
  static_cast<TEtatXi&>(*e->FBri) = ASource;
  TXiNiveau_Base::CopierEtat(*e->FBri);
}

uint32_t TXiNiveau::NumeroParLibelle(const QString& ALibelle)
{
  TypeNiveau clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

uint32_t TXiNiveau::NumeroParLibelleNonVide(const QString& ALibelle)
{
  return ALibelle.isEmpty() ? 0 : NumeroParLibelle(ALibelle);
}

bool TXiNiveau::EstNiveauCollege(uint32_t ANiveau) const
{
  return ANiveau != 0 && NumeroValide(ANiveau) &&
         (ANiveau == Numero6eme() || ANiveau == Numero5eme() || ANiveau == Numero4eme() || ANiveau == Numero3eme());
}

bool TXiNiveau::EstNiveauLycee(uint32_t ANiveau) const
{
  return ANiveau != 0 && NumeroValide(ANiveau) &&
         (ANiveau == Numero2nde() || ANiveau == Numero1ere() || ANiveau == NumeroTerminale());
}

uint32_t TXiNiveau::RangPredefini(uint32_t ANiveau) const
{
  // 0 stands for a rank not remembered, never for a level
  if (ANiveau == 0) return 0;
  for (uint32_t i = 0; i < FNiveauxPredefinis.size(); ++i)
    if (FNiveauxPredefinis[i] == ANiveau) return i + 1;
  return 0;
}

void TXiNiveau::MemoriserNiveauPredefini(uint32_t ARang, uint32_t ANiveau)
{
  if (ARang < 1 || ARang > FNiveauxPredefinis.size()) return;
  OuvrirTransactionSiDemandee();
  FNiveauxPredefinis[ARang - 1] = ANiveau;
}

uint32_t TXiNiveau::NiveauDeNomDeClasse(const QString& ANom) const
{
  if (ANom.isEmpty()) return 0;
  uint32_t rang = 0;
  switch (ANom[0].unicode()) {
  case u'1': rang = 6; break;
  case u'2': rang = 5; break;
  case u'3': rang = 4; break;
  case u'4': rang = 3; break;
  case u'5': rang = 2; break;
  case u'6': rang = 1; break;
  case u'T':
  case u't': rang = 7; break;
  default:
    if (AnsiUpperCase(QStringView(ANom).left(3)) == u"SEC") rang = 5;
    break;
  }
  return rang ? FNiveauxPredefinis[rang - 1] : 0;
}

void TXiNiveau::LibelleNiveau(uint32_t ANiveau, bool AAvecRang, QString& ATexte) const
{
  const TypeNiveau* n = EnregistrementType(ANiveau);
  if (!n) {
    ATexte.clear();
    return;
  }
  ATexte = n->Libelle;
  if (!AAvecRang) return;
  if (const uint32_t rang = RangPredefini(ANiveau)) ATexte += QStringLiteral(" (") + QString::number(rang) + u')';
}

void TGestionnaireArticlesInitiauxNiveau::GererArticlesFixes(bool ASansCreation)
{
  const auto& libelles = LibellesNiveauxPredefinis();
  for (uint32_t rang = 1; rang <= libelles.size(); ++rang) {
    const auto origine = TypeOrigineCreationNiveau(rang);
    uint32_t n = FTable->NumeroNiveauPredefini(origine);
    if (n == 0 && !ASansCreation) {
      TypeNiveau niveau;
      FTable->InitialiserEnregistrementType(niveau);
      niveau.OrigineCreation = origine;
      niveau.Libelle = QString::fromUtf16(libelles[rang - 1]);
      n = FTable->CreerArticle(niveau);
    }
    FTable->MemoriserNiveauPredefini(rang, n);
  }
}

} // namespace kol
