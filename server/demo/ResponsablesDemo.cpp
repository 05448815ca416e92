#include "server/demo/ResponsablesDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_ActeurDossier.h"
#include "data/tables/schoollife/TableBri_Dossier.h"
#include "data/tables/schoollife/TableBri_LienParente.h"
#include "data/tables/schoollife/TableBri_LieuDossier.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/NomsDemo.h"
#include <QDate>
#include <QHash>
#include <array>

namespace kol::demo {

namespace {

struct TLiensDemo {
  uint32_t Pere = 0;
  uint32_t Mere = 0;
  uint32_t Tuteur = 0;
};

TLiensDemo CreerLiensParente(TXiLienParente& ALiens)
{
  auto lien = [&](const char16_t* ALong, const char16_t* ACourt, const char16_t* ACode) {
    TypeLienParente l;
    ALiens.InitialiserEnregistrementType(l);
    l.LibelleLong = QString::fromUtf16(ALong);
    l.LibelleCourt = QString::fromUtf16(ACourt);
    l.CodeSconet = QString::fromUtf16(ACode);
    return ALiens.CreerArticle(l);
  };
  TLiensDemo r;
  r.Pere = lien(u"Père", u"P", u"20");
  r.Mere = lien(u"Mère", u"M", u"10");
  r.Tuteur = lien(u"Tuteur", u"T", u"50");
  lien(u"Autre membre de la famille", u"F", u"39");
  return r;
}

class TGenerateurResponsables {
public:
  TGenerateurResponsables(TBaseXiBri& ABase, TAleaDemo& AAlea)
      : FBase(ABase), FAlea(AAlea), FLiens(CreerLiensParente(*ABase.XiLienParente)),
        FMonsieur(ABase.XiCivilite->ArticleDOrigine(TypeOrigineCreationCivilite::OCC_Pre_Monsieur)),
        FMadame(ABase.XiCivilite->ArticleDOrigine(TypeOrigineCreationCivilite::OCC_Pre_Madame))
  {}

  void Creer()
  {
    TXiEleve& eleves = *FBase.XiEleve;
    const std::vector<uint32_t> numeros = eleves.ListeNumeros();
    FBase.XiResponsable->PrevoirArticles(uint32_t(numeros.size() * 17 / 10));
    FBase.XiRelationEleveResponsable->PrevoirArticles(uint32_t(numeros.size() * 2));
    // the last family of each surname, which a brother or sister may join
    QHash<QString, std::array<uint32_t, 2>> familles;
    for (uint32_t eleve : numeros) {
      const TypeEleve& e = *eleves.EnregistrementType(eleve);
      auto famille = familles.find(e.Nom);
      if (famille == familles.end() || !FAlea.Chance(120)) {
        const bool deux = FAlea.Chance(900);
        std::array<uint32_t, 2> parents{};
        const bool pereDAbord = FAlea.Chance(500);
        parents[0] = Responsable(e.Nom, pereDAbord);
        if (deux) parents[1] = Responsable(FAlea.Chance(800) ? e.Nom : NomDeFamille(FAlea), !pereDAbord);
        famille = familles.insert(e.Nom, parents);
      }
      for (size_t rang = 0; rang < 2; ++rang)
        if (const uint32_t r = (*famille)[rang]) Lier(eleve, r, uint32_t(rang + 1));
    }
  }

private:
  uint32_t Login(TypeGenreAuthentifiant AGenre)
  {
    TypeAuthentifiant a;
    FBase.XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_Resp, AGenre, a);
    a.Login = EcrireLoginCrypte(QStringLiteral("parent.") + QString::number(++FLogins));
    return FBase.XiAuthentifiant->CreerArticle(a);
  }

  uint32_t Coordonnees(const QString& APrenom)
  {
    TXiCoordonnees& coordonnees = *FBase.XiCoordonnees;
    TypeCoordonnees c;
    coordonnees.InitialiserEnregistrementType(c);
    c.Adresse1 = QString::number(FAlea.Entre(1, 120)) + u' ' + QString::fromUtf16(FAlea.Choisir(Voies()));
    c.CodePostal = QString::number(FAlea.Entre(69001, 69009));
    c.TelephoneFixe = QStringLiteral("04%1").arg(FAlea.Entier(100000000), 8, 10, QChar(u'0'));
    c.TelephonePortable.Numero = QStringLiteral("06%1").arg(FAlea.Entier(100000000), 8, 10, QChar(u'0'));
    c.SMSAutorise = FAlea.Chance(800);
    if (FAlea.Chance(850)) {
      c.Email = APrenom.toLower() + QString::number(FLogins) + QStringLiteral("@exemple.fr");
      c.EmailAutorise = FAlea.Chance(900);
    }
    return coordonnees.CreerArticle(c);
  }

  uint32_t Responsable(const QString& ANom, bool APere)
  {
    TXiResponsable& responsables = *FBase.XiResponsable;
    TypeResponsable r;
    responsables.InitialiserEnregistrementType(r);
    r.Nom = ANom;
    r.Prenoms = Prenom(FAlea, APere ? 1 : 2);
    r.NumeroCivilite = APere ? FMonsieur : FMadame;
    r.EstDelegue = FAlea.Chance(15);
    r.NbEnfantsACharge = uint32_t(FAlea.Entre(1, 4));
    r.NumeroCoordonnees = Coordonnees(r.Prenoms);
    r.NumeroAuthentifiant = Login(TypeGenreAuthentifiant::GAut_Brivel);
    r.NumeroAuthentifiantENT = Login(TypeGenreAuthentifiant::GAut_ENT);
    const uint32_t numero = responsables.CreerArticle(r);
    FPeres.resize(numero + 1, false);
    FPeres[numero] = APere;
    return numero;
  }

  void Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang)
  {
    TXiRelationEleveResponsable& relations = *FBase.XiRelationEleveResponsable;
    TypeRelationEleveResponsable r;
    relations.InitialiserEnregistrementType(r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.NumeroLienParente = FAlea.Chance(30) ? FLiens.Tuteur : FPeres[AResponsable] ? FLiens.Pere : FLiens.Mere;
    r.ResponsableLegal = ARang;
    r.DestinataireBulletin = true;
    r.DestinataireInfosEleve = true;
    r.DestinataireInfosProfesseur = ARang == 1 || FAlea.Chance(700);
    r.DestinataireInfosRencontre = true;
    r.AccesEspaceParents = FAlea.Chance(900);
    relations.CreerArticle(r);
  }

  TBaseXiBri& FBase;
  TAleaDemo& FAlea;
  TLiensDemo FLiens;
  uint32_t FMonsieur;
  uint32_t FMadame;
  int32_t FLogins = 0;
  std::vector<bool> FPeres; // by guardian number
};

void CreerDossiers(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t ADossiers)
{
  const std::vector<uint32_t> eleves = ABase.XiEleve->ListeNumeros();
  const std::vector<uint32_t> objets = ABase.XiObjetDossier->ListeNumeros();
  const std::vector<uint32_t> lieux = ABase.XiLieuDossier->ListeNumeros();
  const std::vector<uint32_t> acteurs = ABase.XiActeurDossier->ListeNumeros();
  if (eleves.empty() || objets.empty()) return;
  TXiDossier& dossiers = *ABase.XiDossier;
  dossiers.PrevoirArticles(uint32_t(ADossiers));
  const double debut = TDateTime::DepuisQDate(QDate(2024, 9, 2)).Valeur;
  auto auHasard = [&](const std::vector<uint32_t>& AListe, uint32_t APourMille) -> uint32_t {
    return !AListe.empty() && AAlea.Chance(APourMille) ? AListe[AAlea.Entier(uint32_t(AListe.size()))] : 0;
  };
  for (int32_t i = 0; i < ADossiers; ++i) {
    TypeDossier d;
    dossiers.InitialiserEnregistrementType(d);
    d.NumeroEleve = auHasard(eleves, 1000);
    d.NumeroObjetDossier = auHasard(objets, 1000);
    d.GenreCategorieDossier = ABase.XiObjetDossier->EnregistrementType(d.NumeroObjetDossier)->GenreCategorieDossier;
    d.NumeroLieuDossier = auHasard(lieux, 700);
    d.NumeroVictime = auHasard(acteurs, 200);
    d.NumeroTemoin = auHasard(acteurs, 200);
    d.DateDossier = TDateTime(debut + AAlea.Entier(400) + AAlea.Entre(8, 17) / 24.0);
    d.Deploye = AAlea.Chance(300);
    d.EstExtrait = false;
    dossiers.CreerArticle(d);
  }
}

} // namespace

void CreerResponsablesEtDossiers(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t ADossiers)
{
  TGenerateurResponsables(ABase, AAlea).Creer();
  CreerDossiers(ABase, AAlea, ADossiers);
}

} // namespace kol::demo
