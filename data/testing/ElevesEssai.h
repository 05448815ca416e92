#pragma once
// A new school base ready for pupils: its built-in articles made, the school's own establishment, and a valid pupil
// record (its own two login holders) for any name and birth date.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include <QDate>
#include <functional>

namespace kol::data_test {

// A pupil's login holder under a login of its own.
inline uint32_t CreerLoginEleve(TBaseXiKol& ABase, const QString& ALogin)
{
  TypeAuthentifiant a;
  ABase.XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_Eleves, TypeGenreAuthentifiant::GAut_Brivel,
                                                  a);
  a.Login = EcrireLoginCrypte(ALogin);
  return ABase.XiAuthentifiant->CreerArticle(a);
}

class TElevesEssai {
public:
  TElevesEssai() : Base(TBaseXi::Creer<TBaseXiKol>(0)), Eleves(*Base->XiEleve)
  {
    Base->GererArticlesInitiaux(nullptr, false);
    TypeEtablissement e;
    Base->XiEtablissement->InitialiserEnregistrementType(e);
    e.Nom = QStringLiteral("Collège Jean Moulin");
    TypeEtablissementBase p;
    Base->XiEtablissementBase->InitialiserEnregistrementType(p);
    p.Rang = TypeRangEtablissement::Et_Principal;
    p.NumeroEtablissement = Base->XiEtablissement->CreerArticle(e);
    Principal = Base->XiEtablissementBase->CreerArticle(p);
  }

  // A new record with its two logins.
  TypeEleve Nouveau(const QString& ANom, const QString& APrenom, TDateTime ANaissance = {})
  {
    TypeEleve e;
    Eleves.InitialiserEnregistrementType(e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = ANaissance;
    e.NumeroAuthentifiant = Login();
    e.NumeroAuthentifiantENT = Login();
    return e;
  }
  uint32_t Creer(const QString& ANom, const QString& APrenom, TDateTime ANaissance = {},
                 const std::function<void(TypeEleve&)>& AChanger = {})
  {
    TypeEleve e = Nouveau(ANom, APrenom, ANaissance);
    if (AChanger) AChanger(e);
    return Eleves.CreerArticle(e);
  }
  uint32_t Login() { return CreerLoginEleve(*Base, QStringLiteral("eleve%1").arg(++FLogins)); }

  static TDateTime Date(int AAnnee, int AMois, int AJour)
  {
    return TDateTime::DepuisQDate(QDate(AAnnee, AMois, AJour));
  }

  std::unique_ptr<TBaseXiKol> Base;
  TXiEleve& Eleves;
  uint32_t Principal = 0;

private:
  int32_t FLogins = 0;
};

} // namespace kol::data_test
