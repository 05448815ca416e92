#pragma once
// A new school's base as the tests of its tables need it: the definitive status and the school's own establishment
// (whose initial-articles managers are not built yet) made before the initial articles, so that the empty teacher
// and the reserved class have them; or, downloaded, a base whose initial articles make nothing.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_Statut.h"
#include <memory>

namespace kol::data_test {

inline std::unique_ptr<TBaseXiKol> NouvelleBaseEcole(bool ATelechargee = false)
{
  auto base = TBaseXi::Creer<TBaseXiKol>(0);
  TypeStatut s;
  base->XiStatut->InitialiserEnregistrementType(s);
  s.Libelle = QStringLiteral("Définitif");
  s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
  base->XiStatut->CreerArticle(s);
  base->GererArticlesInitiaux(TXiEntete::Classe(), false);
  TypeEtablissement e;
  base->XiEtablissement->InitialiserEnregistrementType(e);
  e.Nom = QStringLiteral("Lycée Émile Zola");
  TypeEtablissementBase b;
  base->XiEtablissementBase->InitialiserEnregistrementType(b);
  b.NumeroEtablissement = base->XiEtablissement->CreerArticle(e);
  base->XiEtablissementBase->CreerArticle(b);
  base->GererArticlesInitiaux(nullptr, ATelechargee);
  base->DeclarerValeursInterditesTables();
  return base;
}

// A class's record with the constraints every class must have, made in the base.
inline TypeClasse NouvelleClasseEssai(TBaseXiKol& ABase, const QString& ANom)
{
  TypeClasse c;
  ABase.XiClasse->InitialiserEnregistrementType(c);
  c.Nom = ANom;
  TypeContraintesClasse k;
  ABase.XiContraintesClasse->InitialiserEnregistrementType(k);
  c.NumeroContraintes = ABase.XiContraintesClasse->CreerArticle(k);
  return c;
}

inline uint32_t CreerClasseEssai(TBaseXiKol& ABase, const QString& ANom, bool AVisible = true, uint32_t ANiveau = 0)
{
  TypeClasse c = NouvelleClasseEssai(ABase, ANom);
  c.Visible = AVisible;
  c.NumeroNiveau = ANiveau;
  return ABase.XiClasse->CreerArticle(c);
}

} // namespace kol::data_test
