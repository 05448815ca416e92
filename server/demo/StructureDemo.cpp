#include "server/demo/StructureDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "server/demo/AleaDemo.h"
#include <algorithm>

namespace kol::demo {

namespace {

// The second modern languages a class is cut into, by subject code.
const char16_t* const cLangues[] = {u"ESPA2", u"ALLE2", u"ITAL2"};
const char16_t* const cOptions[] = {u"Latin", u"Grec", u"Euro", u"Théâtre", u"Cinéma", u"Musique", u"EPS"};

struct TypeClasseDemo {
  uint32_t Numero = 0;
  std::vector<uint32_t> Langues; // one part per language, in cLangues order (0: the subject is missing)
};

} // namespace

void CreerPartiesEtGroupes(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                           int32_t ANombreGroupes)
{
  if (AClasses.empty()) return;
  TXiPartition& partitions = *ABase.XiPartition;
  TXiPartieDeClasse& parties = *ABase.XiPartieDeClasse;
  TXiGroupe& groupes = *ABase.XiGroupe;
  TXiRelationGroupeComposante& composition = *ABase.XiRelationGroupeComposante;
  const auto partition = [&](uint32_t AClasse, const QString& ANom, TypeGenreGenerationAutomatiquePartie AGenre) {
    TypePartition p;
    partitions.InitialiserEnregistrementType(p);
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    p.GenerationAutomatique = AGenre;
    p.CouleurParties = int32_t(AAlea.Entier(0x1000000));
    return partitions.CreerArticle(p);
  };
  const auto partie = [&](uint32_t AClasse, uint32_t APartition, const QString& ANom,
                          TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) {
    TypePartieDeClasse p;
    parties.InitialiserEnregistrementType(p);
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.Nom = ANom;
    p.GenerationAutomatique = AGenre;
    p.ValeurGeneration = AValeur;
    return parties.CreerArticle(p);
  };

  using enum TypeGenreGenerationAutomatiquePartie;
  std::vector<TypeClasseDemo> classes;
  for (uint32_t c : AClasses) {
    const uint32_t demi = partition(c, QStringLiteral("Demi-groupes"), GAPDedoublement);
    partie(c, demi, QStringLiteral("G1"), GAPDedoublement, 0);
    partie(c, demi, QStringLiteral("G2"), GAPDedoublement, 0);
    TypeClasseDemo d{c, {}};
    const uint32_t langues = partition(c, QStringLiteral("LV2"), GAPMatiere);
    for (const char16_t* code : cLangues) {
      TypeMatiere clef;
      clef.Code = QString::fromUtf16(code);
      const uint32_t matiere = ABase.XiMatiere->TriCode->Chercher(clef, 1);
      d.Langues.push_back(matiere == 0 ? 0 : partie(c, langues, QString::fromUtf16(code), GAPMatiere, matiere));
    }
    classes.push_back(std::move(d));
  }

  for (int32_t i = 0; i < ANombreGroupes; ++i) {
    // two or three neighbouring classes, so that groups cross classes
    const size_t premiere = AAlea.Entier(uint32_t(classes.size()));
    const size_t nombre = std::min<size_t>(classes.size(), 2 + AAlea.Entier(2));
    const size_t langue = AAlea.Entier(uint32_t(std::size(cLangues)));
    const bool parLangue = i % 3 != 2 && classes[premiere].Langues[langue] != 0;
    const QString nom = parLangue ? QString::fromUtf16(cLangues[langue]).left(3) + u' ' + QString::number(premiere + 1)
                                  : QString::fromUtf16(cOptions[AAlea.Entier(uint32_t(std::size(cOptions)))]) + u' ' +
                                        QString::number(premiere + 1);
    TypeGroupe g;
    groupes.InitialiserEnregistrementType(g);
    g.NomKOLVANE = groupes.NomKOLVANEUnique(nom, 0);
    g.NomZRT = groupes.NomZRTUnique(nom, 0);
    g.EstExtrait = AAlea.Chance(200);
    const uint32_t groupe = groupes.CreerArticle(g);
    for (size_t k = 0; k < nombre; ++k) {
      const TypeClasseDemo& c = classes[(premiere + k) % classes.size()];
      TypeRelationGroupeComposante r;
      r.NumeroGroupe = groupe;
      r.GenreComposante = parLangue ? TypeGenreRessource::PartieDivision : TypeGenreRessource::Classe;
      r.NumeroComposante = parLangue ? c.Langues[langue] : c.Numero;
      if (r.NumeroComposante != 0 &&
          composition.RelationParGroupeEtComposante(groupe, r.GenreComposante, r.NumeroComposante) == 0)
        composition.CreerArticle(r);
    }
  }
}

} // namespace kol::demo
