#pragma once
// What the web space publishes, as a tree of named nodes: categories grouping nodes, and settings whose value is
// kept as text of their kind, each with a rank, a published flag, their defaults and whether the user changed them.
// Readers never raise for an absent node: a path through a missing node, or through a node that is not a
// category, reads as absent.
#include "data/tables/TableBri.h"
#include "data/values/HttpChaine.h"
#include "data/values/Type_GenreEspace.h"
#include "data/values/Type_GenreOngletInternet.h"
#include <vector>

namespace kol {

struct TypePublicationSurInternet {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0; // 0 at the root
  QString Nom;
  uint32_t Indice = 0; // tells apart nodes of one name under one parent (a space, a tab kind, a meal ...)
  TypeHttpVariable TypeVariable = TypeHttpVariable::TypeHttpCategorie;
  QString Valeur;
  QString ValeurParDefaut;
  bool ValeurModifie = false;
  uint32_t Rang = 0;
  uint32_t RangParDefaut = 0;
  bool RangModifie = false;
  bool Publie = false;
  bool PublieParDefaut = false;
  bool PublieModifie = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypePublicationSurInternet,
    (Ident)(IdentPere)(Nom)(Indice)(TypeVariable)(Valeur)(ValeurParDefaut)(ValeurModifie)(Rang)(RangParDefaut)(RangModifie)(Publie)(PublieParDefaut)(PublieModifie))
KOL_TABLE_BRI_EXTERNE(TypePublicationSurInternet)

class TXiPublicationSurInternet_Base : public TXiBri<TypePublicationSurInternet> {
  KOL_CLASSE(TXiPublicationSurInternet_Base, TXiClientServeur_)
  TXiPublicationSurInternet_Base();
  void DeclarerReferencements() override;

  TIndexComparaison<TypePublicationSurInternet>* TriPereNomIndice;
  TIndexComparaison<TypePublicationSurInternet>* TriPereNomRangIndice;
  TIndexComparaison<TypePublicationSurInternet>* TriPere;

  // ---- nodes: (parent ident, name, index), or the node's own ident when the name is empty and the index 0 ----
  uint32_t NumeroNoeud(uint32_t AIdent, const QString& ANom = {}, uint32_t AIndice = 0) const;
  bool NoeudPublie(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;
  bool NoeudPublieParIdent(uint32_t AIdent) const { return NoeudPublie(AIdent, {}, 0); }
  uint32_t IdentPereNoeud(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;
  uint32_t IdentPereParIdent(uint32_t AIdent) const { return IdentPereNoeud(AIdent, {}, 0); }
  uint32_t IndiceNoeud(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;
  uint32_t IndiceParIdent(uint32_t AIdent) const { return IndiceNoeud(AIdent, {}, 0); }
  // The node's ident when it is a category, else 0.
  uint32_t IdentCategorie(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;

  // The value when the node exists with that kind, else the empty text.
  QString ValeurNoeud(TypeHttpVariable AGenre, uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;
  QString ValeurString(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;
  bool ValeurBoolean(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;
  TDateTime ValeurDateTime(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;
  TypeEnsembleHttp ValeurEnsemble(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const;

  // Depth first in display order: each child that matches (name when given, index when not 0), each followed by
  // its own matching descendants (the name filter passes down, the index filter does not). A cycle is walked once.
  std::vector<uint32_t> ListeDescendants(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;

  // ---- spaces and their tabs ----
  uint32_t NumeroEspace(TypeGenreEspace AEspace) const;
  bool EspacePublie(TypeGenreEspace AEspace) const;
  std::vector<uint32_t> ListeNoeudsOngletsEspace(TypeGenreEspace AEspace) const;
  // The tab kinds (Indice) of the space's tab nodes, in the same order.
  std::vector<uint32_t> GenresOngletsEspace(TypeGenreEspace AEspace, bool AAvecOngletsGeneraux,
                                            bool AAvecOngletsDeParametrage) const;
  uint32_t IdentOngletEspace(TypeGenreEspace AEspace, TypeGenreOngletInternet AGenreOnglet) const;
  bool OngletEspacePublie(TypeGenreEspace AEspace, TypeGenreOngletInternet AGenreOnglet) const;
  // The Indice of the parent of the tab's node.
  uint32_t GenreOngletPere(TypeGenreEspace AEspace, TypeGenreOngletInternet AGenreOnglet) const;
  // The category "Onglet" of that kind under the root category "Onglets".
  uint32_t IdentParametresOnglet(TypeGenreOngletInternet AGenreOnglet) const;

  // ---- named settings ----
  uint32_t NumeroAdresseServeur() const;
  QString AdresseServeur() const;
  uint32_t NumeroPortTCP() const;
  QString PortTCP() const;
  uint32_t NumeroEmailWebmaster() const;
  QString EmailWebmaster() const;
  uint32_t NumeroEmailSecretariat() const;
  QString EmailSecretariat() const;
  uint32_t NumeroPublierGraphe(TypeImpGrapheResultat AGenreGraphe) const;
  bool PublierGraphe(TypeImpGrapheResultat AGenreGraphe) const;
  uint32_t NumeroPublierMoyGeneraleClasse() const;
  bool PublierMoyGeneraleClasse() const;
  uint32_t NumeroPublierMoyGeneraleEleve() const;
  bool PublierMoyGeneraleEleve() const;
  uint32_t NumeroAutoriserSaisieCoordonnees() const;
  bool AutoriserSaisieCoordonnees() const;
  uint32_t NumeroAutoriserSaisieAutorisations() const;
  bool AutoriserSaisieAutorisations() const;
  // ARepas: 0 lunch, 1 evening meal.
  uint32_t NumeroAvecRepas(uint32_t ARepas) const;
  bool AvecRepas(uint32_t ARepas) const;
  uint32_t NumeroJoursActif(uint32_t ARepas) const;
  TypeEnsembleHttp JoursActif(uint32_t ARepas) const;
  // AJour 0: whether the meal is published at all.
  bool RepasPublie(uint32_t ARepas, uint32_t AJour) const;
  uint32_t NumeroLibelleBouton() const;
  QString LibelleBouton() const;
  uint32_t NumeroPublierCahierDeTextes() const;
  bool PublierCahierDeTextes() const;
  uint32_t NumeroPublierICAL() const;
  bool PublierICAL() const;
  // AForme: 0 grid, 1 table.
  uint32_t NumeroPublierAffichage(uint32_t AForme) const;
  bool PublierAffichage(uint32_t AForme) const;
  uint32_t NumeroAfficherNonRemplace(uint32_t AForme) const;
  bool AfficherNonRemplace(uint32_t AForme) const;
  uint32_t NumeroPublierAbsences() const;
  bool PublierAbsences() const;
  uint32_t NumeroPublierRetards() const;
  bool PublierRetards() const;
  uint32_t NumeroPublierExclusions() const;
  bool PublierExclusions() const;
  uint32_t NumeroPublierRepasNonPris() const;
  bool PublierRepasNonPris() const;
  uint32_t NumeroPublierHeuresManquees() const;
  bool PublierHeuresManquees() const;
  uint32_t NumeroPublierLPC() const;
  bool PublierLPC() const;
  uint32_t NumeroDatePublicationHDA() const;
  TDateTime DatePublicationHDA() const;

private:
  // The node under a parent met on a path: absent when the path ended (parent 0).
  uint32_t NumeroSousChemin(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;
  QString ValeurSousChemin(TypeHttpVariable AGenre, uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;
  bool BooleenOnglet(TypeGenreOngletInternet AOnglet, const QString& ANom, uint32_t AIndice = 0) const;
  uint32_t IdentEnvoiEmail() const;
  uint32_t IdentTelechargerClient() const;
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
  KOL_CLASSE(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)
};

} // namespace kol
