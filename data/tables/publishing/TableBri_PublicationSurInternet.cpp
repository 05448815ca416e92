#include "data/tables/publishing/TableBri_PublicationSurInternet.h"
#include "data/tables/ListeParChamp.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePublicationSurInternet)

namespace publicationsurinternet {
const QString cEspace = QStringLiteral("Espace");
const QString cOnglet = QStringLiteral("Onglet");
const QString cOnglets = QStringLiteral("Onglets");
} // namespace publicationsurinternet

TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base()
{
  TriPereNomIndice = DeclarerIndex(true, {"IdentPere", "Nom", "Indice"});
  TriPereNomRangIndice = DeclarerIndex(false, {"IdentPere", "Nom", "Rang", "Indice"});
  TriPere = DeclarerIndex(false, {"IdentPere"});
}

void TXiPublicationSurInternet_Base::DeclarerReferencements()
{
  DeclarerReferenceParIdent("IdentPere", this, true);
}

uint32_t TXiPublicationSurInternet_Base::NumeroNoeud(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  if (ANom.isEmpty() && AIndice == 0) return NumeroParIdent(AIdent);
  TypePublicationSurInternet clef;
  clef.IdentPere = AIdent;
  clef.Nom = ANom;
  clef.Indice = AIndice;
  return TriPereNomIndice->Chercher(clef);
}

bool TXiPublicationSurInternet_Base::NoeudPublie(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  const TypePublicationSurInternet* n = EnregistrementType(NumeroNoeud(AIdent, ANom, AIndice));
  return n && n->Publie;
}

uint32_t TXiPublicationSurInternet_Base::IdentPereNoeud(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  const TypePublicationSurInternet* n = EnregistrementType(NumeroNoeud(AIdent, ANom, AIndice));
  return n ? n->IdentPere : 0;
}

uint32_t TXiPublicationSurInternet_Base::IndiceNoeud(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  const TypePublicationSurInternet* n = EnregistrementType(NumeroNoeud(AIdent, ANom, AIndice));
  return n ? n->Indice : 0;
}

uint32_t TXiPublicationSurInternet_Base::IdentCategorie(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  const TypePublicationSurInternet* n = EnregistrementType(NumeroNoeud(AIdent, ANom, AIndice));
  return n && n->TypeVariable == TypeHttpVariable::TypeHttpCategorie ? n->Ident : 0;
}

QString TXiPublicationSurInternet_Base::ValeurNoeud(TypeHttpVariable AGenre, uint32_t AIdent, const QString& ANom,
                                                    uint32_t AIndice) const
{
  const TypePublicationSurInternet* n = EnregistrementType(NumeroNoeud(AIdent, ANom, AIndice));
  return n && n->TypeVariable == AGenre ? n->Valeur : QString();
}

QString TXiPublicationSurInternet_Base::ValeurString(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  return ValeurNoeud(TypeHttpVariable::TypeHttpString, AIdent, ANom, AIndice);
}

bool TXiPublicationSurInternet_Base::ValeurBoolean(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  return _THttpChaine::StringToBoolean(ValeurNoeud(TypeHttpVariable::TypeHttpBoolean, AIdent, ANom, AIndice));
}

TDateTime TXiPublicationSurInternet_Base::ValeurDateTime(uint32_t AIdent, const QString& ANom, uint32_t AIndice) const
{
  return _THttpChaine::StringToTDateTime(ValeurNoeud(TypeHttpVariable::TypeHttpDateTime, AIdent, ANom, AIndice), true);
}

TypeEnsembleHttp TXiPublicationSurInternet_Base::ValeurEnsemble(uint32_t AIdent, const QString& ANom,
                                                                uint32_t AIndice) const
{
  TypeEnsembleHttp e;
  _THttpChaine::StringToTypeEnsemble(ValeurNoeud(TypeHttpVariable::TypeHttpEnsemble, AIdent, ANom, AIndice),
                                     _THttpChaine::cNombreElementsEnsemble, e);
  return e;
}

std::vector<uint32_t> TXiPublicationSurInternet_Base::ListeDescendants(uint32_t AIdentPere, const QString& ANom,
                                                                       uint32_t AIndice) const
{
  // Depth first with a stack of its own: a chain received from outside may be as deep as the table is long. Each
  // ident is entered once, so a cycle ends.
  struct Niveau {
    std::vector<uint32_t> Enfants;
    size_t Position = 0;
  };
  const auto enfants = [this](uint32_t AIdent) {
    return ListeNumerosChamp(TriPereNomRangIndice, &TypePublicationSurInternet::IdentPere, AIdent);
  };
  std::vector<uint32_t> liste;
  TypeEnsembleCardinal vus;
  vus.Ajouter(AIdentPere);
  std::vector<Niveau> pile;
  pile.push_back({enfants(AIdentPere)});
  while (!pile.empty()) {
    Niveau& niveau = pile.back();
    if (niveau.Position == niveau.Enfants.size()) {
      pile.pop_back();
      continue;
    }
    const uint32_t n = niveau.Enfants[niveau.Position++];
    const TypePublicationSurInternet* e = EnregistrementType(n);
    // the index filter holds for the first level only
    const uint32_t indice = pile.size() == 1 ? AIndice : 0;
    if ((ANom.isEmpty() || e->Nom == ANom) && (indice == 0 || e->Indice == indice)) liste.push_back(n);
    if (vus.Ajouter(e->Ident)) pile.push_back({enfants(e->Ident)});
  }
  return liste;
}

uint32_t TXiPublicationSurInternet_Base::NumeroSousChemin(uint32_t AIdentPere, const QString& ANom,
                                                          uint32_t AIndice) const
{
  return AIdentPere ? NumeroNoeud(AIdentPere, ANom, AIndice) : 0;
}

QString TXiPublicationSurInternet_Base::ValeurSousChemin(TypeHttpVariable AGenre, uint32_t AIdentPere,
                                                         const QString& ANom, uint32_t AIndice) const
{
  return AIdentPere ? ValeurNoeud(AGenre, AIdentPere, ANom, AIndice) : QString();
}

uint32_t TXiPublicationSurInternet_Base::NumeroEspace(TypeGenreEspace AEspace) const
{
  return NumeroNoeud(0, publicationsurinternet::cEspace, uint32_t(AEspace));
}

bool TXiPublicationSurInternet_Base::EspacePublie(TypeGenreEspace AEspace) const
{
  return NoeudPublie(0, publicationsurinternet::cEspace, uint32_t(AEspace));
}

std::vector<uint32_t> TXiPublicationSurInternet_Base::ListeNoeudsOngletsEspace(TypeGenreEspace AEspace) const
{
  const uint32_t espace = IdentCategorie(0, publicationsurinternet::cEspace, uint32_t(AEspace));
  const uint32_t racine = espace ? IdentCategorie(espace, publicationsurinternet::cOnglet, 0) : 0;
  return racine ? ListeDescendants(racine, publicationsurinternet::cOnglet, 0) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TXiPublicationSurInternet_Base::GenresOngletsEspace(TypeGenreEspace AEspace,
                                                                          bool AAvecOngletsGeneraux,
                                                                          bool AAvecOngletsDeParametrage) const
{
  std::vector<uint32_t> genres;
  for (uint32_t n : ListeNoeudsOngletsEspace(AEspace)) {
    const uint32_t indice = EnregistrementType(n)->Indice;
    // a kind past one byte names no tab: neither family
    const auto genre = TypeGenreOngletInternet(indice < 256 ? indice : NombreValeurs<TypeGenreOngletInternet>);
    if (!AAvecOngletsGeneraux && TTypeGenresOngletInternet::EstUnOngletGeneral(genre)) continue;
    if (!AAvecOngletsDeParametrage && TTypeGenresOngletInternet::EstUnOngletDeParametrage(genre)) continue;
    genres.push_back(indice);
  }
  return genres;
}

uint32_t TXiPublicationSurInternet_Base::IdentOngletEspace(TypeGenreEspace AEspace,
                                                           TypeGenreOngletInternet AGenreOnglet) const
{
  for (uint32_t n : ListeNoeudsOngletsEspace(AEspace)) {
    const TypePublicationSurInternet* e = EnregistrementType(n);
    if (e->Indice == uint32_t(AGenreOnglet)) return e->Ident;
  }
  return 0;
}

bool TXiPublicationSurInternet_Base::OngletEspacePublie(TypeGenreEspace AEspace,
                                                        TypeGenreOngletInternet AGenreOnglet) const
{
  const uint32_t ident = IdentOngletEspace(AEspace, AGenreOnglet);
  return ident && NoeudPublieParIdent(ident);
}

uint32_t TXiPublicationSurInternet_Base::GenreOngletPere(TypeGenreEspace AEspace,
                                                         TypeGenreOngletInternet AGenreOnglet) const
{
  const uint32_t ident = IdentOngletEspace(AEspace, AGenreOnglet);
  const uint32_t pere = ident ? IdentPereParIdent(ident) : 0;
  return pere ? IndiceParIdent(pere) : 0;
}

uint32_t TXiPublicationSurInternet_Base::IdentParametresOnglet(TypeGenreOngletInternet AGenreOnglet) const
{
  const uint32_t onglets = IdentCategorie(0, publicationsurinternet::cOnglets, 0);
  return onglets ? IdentCategorie(onglets, publicationsurinternet::cOnglet, uint32_t(AGenreOnglet)) : 0;
}

uint32_t TXiPublicationSurInternet_Base::IdentEnvoiEmail() const
{
  const uint32_t divers = IdentCategorie(0, QStringLiteral("Divers"), 0);
  return divers ? IdentCategorie(divers, QStringLiteral("EnvoiEmail"), 0) : 0;
}

uint32_t TXiPublicationSurInternet_Base::IdentTelechargerClient() const
{
  return IdentOngletEspace(TypeGenreEspace::Espace_Professeur,
                           TypeGenreOngletInternet::Onglet_Telecharger_Kolvane_Client);
}

bool TXiPublicationSurInternet_Base::BooleenOnglet(TypeGenreOngletInternet AOnglet, const QString& ANom,
                                                   uint32_t AIndice) const
{
  return _THttpChaine::StringToBoolean(
      ValeurSousChemin(TypeHttpVariable::TypeHttpBoolean, IdentParametresOnglet(AOnglet), ANom, AIndice));
}

// clang-format off
#define KOL_REGLAGE_ONGLET(Nom, Onglet)                                                                                \
  uint32_t TXiPublicationSurInternet_Base::Numero##Nom() const                                                        \
  {                                                                                                                    \
    return NumeroSousChemin(IdentParametresOnglet(Onglet), QStringLiteral(#Nom), 0);                                   \
  }                                                                                                                    \
  bool TXiPublicationSurInternet_Base::Nom() const { return BooleenOnglet(Onglet, QStringLiteral(#Nom)); }
// clang-format on

KOL_REGLAGE_ONGLET(PublierMoyGeneraleClasse, TypeGenreOngletInternet::Onglet_GraphiqueResultat)
KOL_REGLAGE_ONGLET(PublierMoyGeneraleEleve, TypeGenreOngletInternet::Onglet_GraphiqueResultat)
KOL_REGLAGE_ONGLET(AutoriserSaisieCoordonnees, TypeGenreOngletInternet::Onglet_InfosPerso)
KOL_REGLAGE_ONGLET(AutoriserSaisieAutorisations, TypeGenreOngletInternet::Onglet_InfosPerso)
KOL_REGLAGE_ONGLET(PublierCahierDeTextes, TypeGenreOngletInternet::Onglet_EmploiDuTemps)
KOL_REGLAGE_ONGLET(PublierICAL, TypeGenreOngletInternet::Onglet_EmploiDuTemps)
KOL_REGLAGE_ONGLET(PublierAbsences, TypeGenreOngletInternet::Onglet_Absences)
KOL_REGLAGE_ONGLET(PublierRetards, TypeGenreOngletInternet::Onglet_Absences)
KOL_REGLAGE_ONGLET(PublierExclusions, TypeGenreOngletInternet::Onglet_Absences)
KOL_REGLAGE_ONGLET(PublierRepasNonPris, TypeGenreOngletInternet::Onglet_Absences)
KOL_REGLAGE_ONGLET(PublierHeuresManquees, TypeGenreOngletInternet::Onglet_Absences)
KOL_REGLAGE_ONGLET(PublierLPC, TypeGenreOngletInternet::Onglet_FicheBrevet)
#undef KOL_REGLAGE_ONGLET

uint32_t TXiPublicationSurInternet_Base::NumeroAdresseServeur() const
{
  return NumeroSousChemin(IdentTelechargerClient(), QStringLiteral("AdresseServeur"), 0);
}

QString TXiPublicationSurInternet_Base::AdresseServeur() const
{
  return ValeurSousChemin(TypeHttpVariable::TypeHttpString, IdentTelechargerClient(), QStringLiteral("AdresseServeur"),
                          0);
}

uint32_t TXiPublicationSurInternet_Base::NumeroPortTCP() const
{
  return NumeroSousChemin(IdentTelechargerClient(), QStringLiteral("PortTCP"), 0);
}

QString TXiPublicationSurInternet_Base::PortTCP() const
{
  return ValeurSousChemin(TypeHttpVariable::TypeHttpString, IdentTelechargerClient(), QStringLiteral("PortTCP"), 0);
}

uint32_t TXiPublicationSurInternet_Base::NumeroEmailWebmaster() const
{
  return NumeroSousChemin(IdentEnvoiEmail(), QStringLiteral("Webmaster"), 0);
}

QString TXiPublicationSurInternet_Base::EmailWebmaster() const
{
  return ValeurSousChemin(TypeHttpVariable::TypeHttpString, IdentEnvoiEmail(), QStringLiteral("Webmaster"), 0);
}

uint32_t TXiPublicationSurInternet_Base::NumeroEmailSecretariat() const
{
  return NumeroSousChemin(IdentEnvoiEmail(), QStringLiteral("Secretariat"), 0);
}

QString TXiPublicationSurInternet_Base::EmailSecretariat() const
{
  return ValeurSousChemin(TypeHttpVariable::TypeHttpString, IdentEnvoiEmail(), QStringLiteral("Secretariat"), 0);
}

uint32_t TXiPublicationSurInternet_Base::NumeroPublierGraphe(TypeImpGrapheResultat AGenreGraphe) const
{
  return NumeroSousChemin(IdentParametresOnglet(TypeGenreOngletInternet::Onglet_GraphiqueResultat),
                          QStringLiteral("Graphe"), uint32_t(AGenreGraphe));
}

bool TXiPublicationSurInternet_Base::PublierGraphe(TypeImpGrapheResultat AGenreGraphe) const
{
  return BooleenOnglet(TypeGenreOngletInternet::Onglet_GraphiqueResultat, QStringLiteral("Graphe"),
                       uint32_t(AGenreGraphe));
}

uint32_t TXiPublicationSurInternet_Base::NumeroAvecRepas(uint32_t ARepas) const
{
  return NumeroSousChemin(IdentParametresOnglet(TypeGenreOngletInternet::Onglet_Menus), QStringLiteral("AvecRepas"),
                          ARepas);
}

bool TXiPublicationSurInternet_Base::AvecRepas(uint32_t ARepas) const
{
  return BooleenOnglet(TypeGenreOngletInternet::Onglet_Menus, QStringLiteral("AvecRepas"), ARepas);
}

uint32_t TXiPublicationSurInternet_Base::NumeroJoursActif(uint32_t ARepas) const
{
  return NumeroSousChemin(IdentParametresOnglet(TypeGenreOngletInternet::Onglet_Menus), QStringLiteral("JoursActif"),
                          ARepas);
}

TypeEnsembleHttp TXiPublicationSurInternet_Base::JoursActif(uint32_t ARepas) const
{
  TypeEnsembleHttp e;
  _THttpChaine::StringToTypeEnsemble(ValeurSousChemin(TypeHttpVariable::TypeHttpEnsemble,
                                                      IdentParametresOnglet(TypeGenreOngletInternet::Onglet_Menus),
                                                      QStringLiteral("JoursActif"), ARepas),
                                     _THttpChaine::cNombreElementsEnsemble, e);
  return e;
}

bool TXiPublicationSurInternet_Base::RepasPublie(uint32_t ARepas, uint32_t AJour) const
{
  if (!AvecRepas(ARepas)) return false;
  return AJour == 0 || JoursActif(ARepas).Contient(AJour);
}

uint32_t TXiPublicationSurInternet_Base::NumeroLibelleBouton() const
{
  return NumeroSousChemin(IdentParametresOnglet(TypeGenreOngletInternet::Onglet_Saisie_Orientation),
                          QStringLiteral("LibelleBouton"), 0);
}

QString TXiPublicationSurInternet_Base::LibelleBouton() const
{
  return ValeurSousChemin(TypeHttpVariable::TypeHttpString,
                          IdentParametresOnglet(TypeGenreOngletInternet::Onglet_Saisie_Orientation),
                          QStringLiteral("LibelleBouton"), 0);
}

uint32_t TXiPublicationSurInternet_Base::NumeroPublierAffichage(uint32_t AForme) const
{
  return NumeroSousChemin(IdentParametresOnglet(TypeGenreOngletInternet::Onglet_Remplacements),
                          QStringLiteral("PublierAffichage"), AForme);
}

bool TXiPublicationSurInternet_Base::PublierAffichage(uint32_t AForme) const
{
  return BooleenOnglet(TypeGenreOngletInternet::Onglet_Remplacements, QStringLiteral("PublierAffichage"), AForme);
}

uint32_t TXiPublicationSurInternet_Base::NumeroAfficherNonRemplace(uint32_t AForme) const
{
  return NumeroSousChemin(IdentParametresOnglet(TypeGenreOngletInternet::Onglet_Remplacements),
                          QStringLiteral("AfficherNonRemplace"), AForme);
}

bool TXiPublicationSurInternet_Base::AfficherNonRemplace(uint32_t AForme) const
{
  return BooleenOnglet(TypeGenreOngletInternet::Onglet_Remplacements, QStringLiteral("AfficherNonRemplace"), AForme);
}

uint32_t TXiPublicationSurInternet_Base::NumeroDatePublicationHDA() const
{
  return NumeroSousChemin(IdentParametresOnglet(TypeGenreOngletInternet::Onglet_FicheBrevet),
                          QStringLiteral("DatePublicationHDA"), 0);
}

TDateTime TXiPublicationSurInternet_Base::DatePublicationHDA() const
{
  return _THttpChaine::StringToTDateTime(
      ValeurSousChemin(TypeHttpVariable::TypeHttpDateTime,
                       IdentParametresOnglet(TypeGenreOngletInternet::Onglet_FicheBrevet),
                       QStringLiteral("DatePublicationHDA"), 0),
      true);
}

} // namespace kol
