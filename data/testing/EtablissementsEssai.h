#pragma once
// The establishments' tables with what they refer to, wired as the base wires them.
#include "data/parameters/ParametresContact.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_Departement.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_GenreEtablissement.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Ville.h"
#include "data/tables/TableBri_Zone.h"
#include <initializer_list>

namespace kol::essai {

struct TTablesEtablissementsEssai {
  // Declares the references of these tables and of the caller's own ones.
  void DeclarerReferencements(std::initializer_list<TXiClientServeur_*> AAutres = {})
  {
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{&villes, &coordonnees, &etablissements, &base})
      t->DeclarerReferencements();
    for (TXiClientServeur_* t : AAutres) t->DeclarerReferencements();
  }
  TParametresContact parametres;
  TXiDepartement departements;
  TXiVille villes{&departements};
  TXiPays pays;
  TXiCoordonnees coordonnees{&parametres, &villes, &pays, &departements};
  TXiZone zones;
  TXiGenreEtablissement genres;
  TXiEtablissement etablissements{&coordonnees, &zones, &genres};
  TXiEntete entetes;
  TXiEtablissementBase base{&entetes, &etablissements};
};

} // namespace kol::essai
