#include "server/demo/CoursDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_RelationSalles.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/EcoleDemo.h"
#include <algorithm>
#include <map>
#include <vector>

namespace kol::demo {

namespace {

enum class TypeSalleDemo : uint8_t { Ordinaire, Laboratoire, Informatique, Sport };

TypeSalleDemo SalleDeLaMatiere(const QString& ACode)
{
  static const struct {
    const char16_t* Code;
    TypeSalleDemo Genre;
  } cSpecialisees[] = {{u"SVT", TypeSalleDemo::Laboratoire},    {u"PHCHI", TypeSalleDemo::Laboratoire},
                       {u"SPPC", TypeSalleDemo::Laboratoire},   {u"SPSVT", TypeSalleDemo::Laboratoire},
                       {u"BIOEC", TypeSalleDemo::Laboratoire},  {u"SNT", TypeSalleDemo::Informatique},
                       {u"NSI", TypeSalleDemo::Informatique},   {u"SI", TypeSalleDemo::Informatique},
                       {u"STI2D", TypeSalleDemo::Informatique}, {u"EPS", TypeSalleDemo::Sport},
                       {u"DANSE", TypeSalleDemo::Sport}};
  for (const auto& s : cSpecialisees)
    if (ACode == QStringView(s.Code)) return s.Genre;
  return TypeSalleDemo::Ordinaire;
}

struct TRessourcesDemo {
  TBaseXiBri& Base;
  TAleaDemo& Alea;
  TXiRelationCoursRessource& Relations;
  std::map<TypeSalleDemo, std::vector<uint32_t>> Salles;
  std::map<uint32_t, std::vector<uint32_t>> ProfesseursParMatiere;
  std::vector<uint32_t> Professeurs;
  std::vector<uint32_t> Classes;

  uint32_t CreerSalle(const QString& ANom, uint32_t ACapacite, TypeSalleDemo AGenre, int32_t AOccurences = 1)
  {
    TXiSalle& salles = *Base.XiSalle;
    TypeSalle s;
    salles.InitialiserEnregistrementType(s);
    s.Nom = ANom;
    s.Capacite = ACapacite;
    s.NombreDOccurences = AOccurences;
    const uint32_t n = salles.CreerArticle(s);
    Salles[AGenre].push_back(n);
    return n;
  }

  // The first of a few drawn that no course takes at those places and weeks; else the first drawn.
  uint32_t Libre(TypeGenreRessource AGenre, const std::vector<uint32_t>& ACandidats, const TypePlaceEtDuree& ACreneau)
  {
    const uint32_t premier = Alea.Entier(uint32_t(ACandidats.size()));
    const size_t essais = std::min<size_t>(ACandidats.size(), 8);
    for (size_t k = 0; k < essais; ++k) {
      const uint32_t n = ACandidats[(premier + k) % ACandidats.size()];
      if (Relations.CoursOccupantLaRessource(AGenre, n, {TypeStatutCours::EnseignementNormal}, ACreneau).empty())
        return n;
    }
    return ACandidats[premier];
  }

  void Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource)
  {
    TypeRelationCoursRessource r;
    Relations.InitialiserEnregistrementType(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    Relations.CreerArticle(r);
  }

  // A group over one of the class's parts, or the class itself.
  std::pair<TypeGenreRessource, uint32_t> PublicDeLangue(uint32_t AClasse)
  {
    std::vector<uint32_t> groupes;
    for (uint32_t partition : Base.XiPartition->PartitionsDeLaClasse(AClasse))
      for (uint32_t partie : Base.XiPartieDeClasse->PartiesDeLaPartition(partition))
        for (uint32_t g :
             Base.XiRelationGroupeComposante->GroupesContenantLaComposante(TypeGenreRessource::PartieDivision, partie))
          groupes.push_back(g);
    if (groupes.empty()) return {TypeGenreRessource::Classe, AClasse};
    return {TypeGenreRessource::Groupe, Alea.Choisir(std::span<const uint32_t>(groupes))};
  }

  // The k-th part of the class's first partition; the class itself when it has none.
  std::pair<TypeGenreRessource, uint32_t> PartieDeClasse(uint32_t AClasse, size_t ARang)
  {
    for (uint32_t partition : Base.XiPartition->PartitionsDeLaClasse(AClasse)) {
      const std::vector<uint32_t> parties = Base.XiPartieDeClasse->PartiesDeLaPartition(partition);
      if (!parties.empty()) return {TypeGenreRessource::PartieDivision, parties[ARang % parties.size()]};
    }
    return {TypeGenreRessource::Classe, AClasse};
  }
};

void CreerSalles(TRessourcesDemo& R, TypeEcoleDemo AEcole)
{
  const int32_t classes = int32_t(R.Classes.size());
  const int32_t ordinaires = std::max(2, classes * 2 / 3);
  const int32_t laboratoires = std::max(1, classes / 12);
  const int32_t informatique = std::max(1, classes / 25);
  R.Base.XiSalle->PrevoirArticles(uint32_t(ordinaires + laboratoires + informatique + 3));
  for (int32_t i = 0; i < ordinaires; ++i)
    R.CreerSalle(QStringLiteral("Salle %1").arg(100 * (1 + i / 20) + i % 20 + 1), 35, TypeSalleDemo::Ordinaire);
  for (int32_t i = 0; i < laboratoires; ++i)
    R.CreerSalle(QStringLiteral("Laboratoire %1").arg(i + 1), 24, TypeSalleDemo::Laboratoire);
  for (int32_t i = 0; i < informatique; ++i)
    R.CreerSalle(QStringLiteral("Informatique %1").arg(i + 1), 18, TypeSalleDemo::Informatique);
  // a large school's gymnasium takes several classes at once
  R.CreerSalle(QStringLiteral("Gymnase"), 120, TypeSalleDemo::Sport, AEcole == TypeEcoleDemo::Minimale ? 1 : 3);
  if (AEcole != TypeEcoleDemo::Minimale) R.CreerSalle(QStringLiteral("Plateau sportif"), 60, TypeSalleDemo::Sport);
  R.CreerSalle(QStringLiteral("CDI"), 40, TypeSalleDemo::Ordinaire);
}

// Multiple rooms: the laboratories, the computer rooms and the sports grounds each make a group, the first room
// first. The groups stay out of the rooms courses are given.
void CreerGroupesDeSalles(TRessourcesDemo& R)
{
  const struct {
    const char16_t* Nom;
    TypeSalleDemo Genre;
  } cGroupes[] = {{u"Laboratoires", TypeSalleDemo::Laboratoire},
                  {u"Salles informatiques", TypeSalleDemo::Informatique},
                  {u"Installations sportives", TypeSalleDemo::Sport}};
  TXiSalle& salles = *R.Base.XiSalle;
  TXiRelationSalles& relations = *R.Base.XiRelationSalles;
  for (const auto& g : cGroupes) {
    const std::vector<uint32_t>& membres = R.Salles[g.Genre];
    if (membres.size() < 2) continue;
    TypeSalle s;
    salles.InitialiserEnregistrementType(s);
    s.Nom = QString::fromUtf16(g.Nom);
    const uint32_t groupe = salles.CreerArticle(s);
    uint32_t priorite = 0;
    for (uint32_t m : membres) {
      TypeRelationSalles r;
      relations.InitialiserEnregistrementType(r);
      r.NumeroGroupe = groupe;
      r.NumeroSalle = m;
      r.PrioriteSalle = ++priorite;
      relations.CreerArticle(r);
    }
  }
}

void LireProfesseursEtClasses(TRessourcesDemo& R)
{
  TXiProfesseur& profs = *R.Base.XiProfesseur;
  for (uint32_t p : profs.ListeNumeros()) {
    const TypeProfesseur& e = *profs.EnregistrementType(p);
    if (!profs.EstProfesseurReel(p) || e.Nom.isEmpty()) continue;
    R.Professeurs.push_back(p);
    R.ProfesseursParMatiere[e.NumeroMatierePref].push_back(p);
  }
  TXiClasse& classes = *R.Base.XiClasse;
  for (uint32_t c : classes.ListeNumeros())
    if (c != classes.ClasseVide() && !classes.EnregistrementType(c)->Nom.isEmpty()) R.Classes.push_back(c);
}

} // namespace

void CreerSallesEtRessourcesDesCours(TBaseXiBri& ABase, TAleaDemo& AAlea, TypeEcoleDemo AEcole)
{
  TRessourcesDemo r{ABase, AAlea, *ABase.XiRelationCoursRessource, {}, {}, {}, {}};
  LireProfesseursEtClasses(r);
  CreerSalles(r, AEcole);
  CreerGroupesDeSalles(r);
  if (r.Classes.empty() || r.Professeurs.empty()) return;
  TXiCours& cours = *ABase.XiCours;
  TXiMatiere& matieres = *ABase.XiMatiere;
  r.Relations.PrevoirArticles(cours.NombreArticles() * 3);
  std::map<uint32_t, std::pair<uint32_t, size_t>> classeDuPere; // parent -> its class, children done
  for (uint32_t n : cours.ListeNumeros()) {
    const TypeCours& c = *cours.EnregistrementType(n);
    if (c.Parente == TypeParenteCours::CoursPere) {
      const uint32_t classe = AAlea.Choisir(std::span<const uint32_t>(r.Classes));
      classeDuPere[n] = {classe, 0};
      r.Relier(n, TypeGenreRessource::Classe, classe);
      continue;
    }
    TypePlaceEtDuree creneau;
    cours.PlaceEtDureeDuCours(n, creneau);
    creneau.Domaine = c.DomaineCours;
    const TypeMatiere& m = *matieres.EnregistrementType(c.NumeroMatiere);
    std::pair<TypeGenreRessource, uint32_t> public_;
    if (c.Parente == TypeParenteCours::CoursFils) {
      auto& [classe, rang] = classeDuPere[c.NumeroCoursPere];
      public_ = r.PartieDeClasse(classe, rang++);
    } else {
      const uint32_t classe = r.Libre(TypeGenreRessource::Classe, r.Classes, creneau);
      public_ = m.EstLVE ? r.PublicDeLangue(classe) : std::pair{TypeGenreRessource::Classe, classe};
    }
    const auto profs = r.ProfesseursParMatiere.find(c.NumeroMatiere);
    const std::vector<uint32_t>& candidats = profs != r.ProfesseursParMatiere.end() ? profs->second : r.Professeurs;
    r.Relier(n, TypeGenreRessource::Professeur, r.Libre(TypeGenreRessource::Professeur, candidats, creneau));
    r.Relier(n, public_.first, public_.second);
    r.Relier(n, TypeGenreRessource::Salle,
             r.Libre(TypeGenreRessource::Salle, r.Salles[SalleDeLaMatiere(m.Code)], creneau));
  }
}

} // namespace kol::demo
