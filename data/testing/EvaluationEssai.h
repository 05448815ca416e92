#pragma once
// A new school's base with what the teaching services stand on: classes, groups, subjects, teachers (each with their
// constraints and logins) and sub-subjects, made by name; and services made from an initialised record.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "data/tables/assessment/TableBri_SousMatiere.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <utility>

namespace kol::data_test {

using tablebri_service::TypeService;

class TEvaluationEssai {
public:
  TEvaluationEssai() : Base(NouvelleBaseEcole()), Services(*Base->XiService) {}

  uint32_t Classe(const QString& ANom, bool AVisible = true) { return CreerClasseEssai(*Base, ANom, AVisible); }
  uint32_t Groupe(const QString& ANom, bool AVisible = true)
  {
    TypeGroupe g;
    Base->XiGroupe->InitialiserEnregistrementType(g);
    g.NomKOLVANE = ANom;
    g.NomZRT = u'z' + ANom;
    g.Visible = AVisible;
    return Base->XiGroupe->CreerArticle(g);
  }
  uint32_t Matiere(const QString& ACode, bool ALangue = false)
  {
    TypeMatiere m;
    Base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = ACode;
    m.Libelle = ACode;
    m.EstLVE = ALangue;
    return Base->XiMatiere->CreerArticle(m);
  }
  uint32_t SousMatiere(uint32_t AMatiere, const QString& ALibelle)
  {
    TypeSousMatiere s;
    s.NumeroMatiereMere = AMatiere;
    s.Libelle = ALibelle;
    return Base->XiSousMatiere->CreerArticle(s);
  }
  uint32_t Professeur(const QString& ANom)
  {
    TypeProfesseur p;
    Base->XiProfesseur->InitialiserEnregistrementType(p);
    p.Nom = ANom;
    p.Prenom = QStringLiteral("Essai");
    TypeContraintesProfesseur c;
    Base->XiContraintesProfesseur->InitialiserEnregistrementType(c);
    p.NumeroContraintes = Base->XiContraintesProfesseur->CreerArticle(c);
    for (auto [champ, genre] :
         {std::pair{&TypeProfesseur::NumeroAuthentifiant, TypeGenreAuthentifiant::GAut_Brivel},
          std::pair{&TypeProfesseur::NumeroAuthentifiantENT, TypeGenreAuthentifiant::GAut_ENT},
          std::pair{&TypeProfesseur::NumeroAuthentifiantMarvik, TypeGenreAuthentifiant::GAut_Marvik}}) {
      TypeAuthentifiant a;
      Base->XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_PersonnelProfs, genre, a);
      a.Login = EcrireLoginCrypte(ANom + u'.' + QString::number(int(genre)));
      p.*champ = Base->XiAuthentifiant->CreerArticle(a);
    }
    return Base->XiProfesseur->CreerArticle(p);
  }

  // A new service's record as the table initialises it.
  TypeService NouveauService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse,
                             uint32_t AGroupe)
  {
    TypeService s;
    Services.InitialiserEnregistrementType(s);
    s.GenreService = AGenre;
    s.NumeroMatiere = AMatiere;
    s.NumeroProfesseur = AProfesseur;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    return s;
  }
  // APere: the parent service (0 for a main service, which then names itself).
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t APere = 0, bool ACoEnseignement = false)
  {
    TypeService s = NouveauService(AGenre, AMatiere, AProfesseur, AClasse, AGroupe);
    s.IdentServicePere = APere ? Services.IdentParNumero(APere) : 0;
    s.EstEnCoEnseignement = ACoEnseignement;
    const uint32_t n = Services.CreerArticle(s);
    if (APere == 0) {
      s.IdentServicePere = s.Ident;
      Services.ModifierArticle(n, s);
    }
    return n;
  }

  std::unique_ptr<TBaseXiKol> Base;
  TXiService& Services;
};

} // namespace kol::data_test
