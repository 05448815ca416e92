#include "server/demo/ConseilsDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_RelationPersonnelRessource.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/assessment/TableBri_ConvocationConseil.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/timetable/TableBri_DisponibiliteRencontre.h"
#include "data/tables/timetable/TableBri_IndisponibiliteConseil.h"
#include "data/tables/timetable/TableBri_IndisponibiliteParticipantConseil.h"
#include "data/tables/timetable/TableBri_RelationRencontreResponsable.h"
#include "data/tables/timetable/TableBri_Rencontre.h"
#include "data/tables/timetable/TableBri_SessionRencontre.h"
#include "data/values/LongSet.h"
#include "server/demo/AleaDemo.h"
#include <algorithm>
#include <map>
#include <set>

namespace kol::demo {

namespace {

// What the councils and the meetings draw from, gathered in number order so that one seed gives one school.
struct TClassesDemo {
  std::map<uint32_t, std::vector<uint32_t>> Eleves, Professeurs;
  std::vector<uint32_t> Directeurs;
};

TClassesDemo Rassembler(TBaseXiBri& ABase, const std::vector<uint32_t>& AClasses, const std::vector<uint32_t>& AEleves)
{
  TClassesDemo r;
  for (size_t i = 0; i < AEleves.size(); ++i) r.Eleves[AClasses[i % AClasses.size()]].push_back(AEleves[i]);
  for (uint32_t n : ABase.XiService->ListeNumeros()) {
    const tablebri_service::TypeService& s = *ABase.XiService->EnregistrementType(n);
    if (s.NumeroClasse == 0 || s.NumeroProfesseur == 0) continue;
    std::vector<uint32_t>& profs = r.Professeurs[s.NumeroClasse];
    if (std::find(profs.begin(), profs.end(), s.NumeroProfesseur) == profs.end()) profs.push_back(s.NumeroProfesseur);
  }
  for (uint32_t n : ABase.XiPersonnel->ListeNumeros()) {
    const TypePersonnel& p = *ABase.XiPersonnel->EnregistrementType(n);
    if (p.OrigineCreation == TypeOrigineCreationPersonnel::OCPe_Utilisateur &&
        ABase.XiFonctionPersonnel->GenreDeFonction(p.NumeroFonction) == TypeGenreFonctionPersonnel::FP_Direction)
      r.Directeurs.push_back(n);
  }
  return r;
}

template <class T>
T TirerDuConseil(TAleaDemo& AAlea, const std::vector<T>& AValeurs)
{
  return AValeurs.empty() ? T{} : AValeurs[AAlea.Entier(uint32_t(AValeurs.size()))];
}

// Up to ANombre distinct values, in the order drawn.
std::vector<uint32_t> TirerPlusieurs(TAleaDemo& AAlea, std::vector<uint32_t> AValeurs, size_t ANombre)
{
  std::vector<uint32_t> r;
  while (r.size() < ANombre && !AValeurs.empty()) {
    const size_t i = AAlea.Entier(uint32_t(AValeurs.size()));
    r.push_back(AValeurs[i]);
    AValeurs.erase(AValeurs.begin() + std::ptrdiff_t(i));
  }
  return r;
}

// ---- class councils ----

uint32_t CreerSessionConseil(TBaseXiBri& ABase, int32_t ATrimestre, uint32_t APeriode)
{
  TXiSessionConseil& sessions = *ABase.XiSessionConseil;
  TypeSessionConseil s;
  sessions.InitialiserEnregistrementType(s);
  s.Libelle = QStringLiteral("Conseils du trimestre %1").arg(ATrimestre);
  // the last two weeks of the term: weeks 12, 24 and 34 of the year
  const int32_t semaine = ATrimestre == 1 ? 12 : ATrimestre == 2 ? 24 : 34;
  s.DateDebut = ABase.ParametresAnnee->DebutSemaineNumero(semaine);
  s.DateFin = TDateTime(s.DateDebut.Valeur + 12);
  s.JoursDansSession = 10;
  s.PlacesDansSession = s.JoursDansSession * s.DureeParJour;
  s.NbMaxConseils = s.PlacesDansSession / std::max<uint32_t>(s.DureeParDefaut, 1);
  if (APeriode) s.NumeroPeriodeNotation = APeriode;
  return sessions.CreerArticle(s);
}

// The council's course at its place in the session, with the class and its teachers as resources.
uint32_t CreerCoursDuConseil(TBaseXiBri& ABase, const TypeSessionConseil& ASession, uint32_t ARang, uint32_t AClasse,
                             const std::vector<uint32_t>& AProfesseurs)
{
  TypeCours c;
  ABase.XiCours->InitialiserEnregistrementType(c);
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  c.Duree = std::max<uint32_t>(ASession.DureeParDefaut, 1);
  c.Place = (ARang % std::max<uint32_t>(ASession.NbMaxConseils, 1)) * c.Duree;
  c.Periode = TypeGenrePeriode::SemaineAB;
  c.Etat = TypeEtatCours::Pose;
  const uint32_t cours = ABase.XiCours->CreerArticle(c);
  TXiRelationCoursRessource& relations = *ABase.XiRelationCoursRessource;
  auto relier = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    relations.InitialiserEnregistrementType(r);
    r.NumeroCours = cours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    relations.CreerArticle(r);
  };
  relier(TypeGenreRessource::Classe, AClasse);
  for (uint32_t p : AProfesseurs) relier(TypeGenreRessource::Professeur, p);
  return cours;
}

void CreerConvocations(TBaseXiBri& ABase, TAleaDemo& AAlea, const TClassesDemo& AClasses, uint32_t AClasse,
                       uint32_t AConseil, std::vector<uint32_t>& AResponsablesConvoques)
{
  TXiConvocationConseil& convocations = *ABase.XiConvocationConseil;
  auto convoquer = [&](TypeGenreConvocationConseil AGenre, uint32_t APersonne, bool AObligatoire) {
    TypeConvocationConseil c{0, AConseil, AGenre, APersonne, AObligatoire};
    convocations.CreerArticle(c);
  };
  using enum TypeGenreConvocationConseil;
  if (const uint32_t president = TirerDuConseil(AAlea, AClasses.Directeurs)) convoquer(GCC_President, president, true);
  for (uint32_t p : ABase.XiRelationPersonnelRessource->PersonnelsDeLaRessource(AClasse, TypeGenreRessource::Classe))
    convoquer(GCC_AutrePersonnel, p, false);
  const auto eleves = AClasses.Eleves.find(AClasse);
  if (eleves == AClasses.Eleves.end()) return;
  std::set<uint32_t> responsables;
  for (uint32_t eleve : TirerPlusieurs(AAlea, eleves->second, 2)) {
    convoquer(GCC_Eleve, eleve, false);
    const std::vector<uint32_t> siens = ABase.XiRelationEleveResponsable->ResponsablesDeLEleve(eleve);
    if (!siens.empty()) responsables.insert(siens.front());
  }
  for (uint32_t r : responsables) {
    convoquer(GCC_Responsable, r, false);
    AResponsablesConvoques.push_back(r);
  }
}

// A span of AAlea's choosing within the session's places.
std::pair<uint32_t, uint32_t> Plage(TAleaDemo& AAlea, const TypeSessionConseil& ASession)
{
  const uint32_t places = std::max<uint32_t>(ASession.PlacesDansSession, 1);
  const uint32_t debut = AAlea.Entier(places);
  const uint32_t fin = std::min(places - 1, debut + uint32_t(AAlea.Entre(0, int32_t(ASession.DureeParJour))));
  return {debut, fin};
}

void CreerConseils(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                   const TClassesDemo& AParClasse)
{
  const TypeGenrePeriodeNotation trimestres[] = {TypeGenrePeriodeNotation::pnTrimestre1,
                                                 TypeGenrePeriodeNotation::pnTrimestre2,
                                                 TypeGenrePeriodeNotation::pnTrimestre3};
  for (int32_t t = 0; t < 3; ++t) {
    const uint32_t session =
        CreerSessionConseil(ABase, t + 1, ABase.XiPeriodeNotation->NumeroPeriodeParGenre(trimestres[t]));
    const TypeSessionConseil s = *ABase.XiSessionConseil->EnregistrementType(session);
    std::set<uint32_t> professeurs;
    std::vector<uint32_t> responsables;
    uint32_t rang = 0;
    for (uint32_t classe : AClasses) {
      const auto profs = AParClasse.Professeurs.find(classe);
      const std::vector<uint32_t> sesProfs =
          profs == AParClasse.Professeurs.end() ? std::vector<uint32_t>{} : profs->second;
      professeurs.insert(sesProfs.begin(), sesProfs.end());
      TypeConseilDeClasse c;
      ABase.XiConseilDeClasse->InitialiserEnregistrementType(c);
      c.NumeroSession = session;
      c.NumeroCours = CreerCoursDuConseil(ABase, s, rang++, classe, sesProfs);
      c.ClotureNotes = TDateTime(s.DateDebut.Valeur - 2);
      const uint32_t conseil = ABase.XiConseilDeClasse->CreerArticle(c);
      CreerConvocations(ABase, AAlea, AParClasse, classe, conseil, responsables);
      if (AAlea.Chance(80)) {
        const auto [debut, fin] = Plage(AAlea, s);
        TypeIndisponibiliteConseil i{0, conseil, debut, fin};
        ABase.XiIndisponibiliteConseil->CreerArticle(i);
      }
    }
    // a teacher in six and a guardian in ten kept away for a while
    auto indisponible = [&](TypeParticipantConseil AGenre, uint32_t AParticipant) {
      const auto [debut, fin] = Plage(AAlea, s);
      TypeIndisponibiliteParticipantConseil i{0, session, debut, fin, AGenre, AParticipant};
      ABase.XiIndisponibiliteParticipantConseil->CreerArticle(i);
    };
    for (uint32_t p : professeurs)
      if (AAlea.Chance(166)) indisponible(TypeParticipantConseil::PC_Professeur, p);
    for (uint32_t r : responsables)
      if (AAlea.Chance(100)) indisponible(TypeParticipantConseil::PC_Responsable, r);
  }
}

// ---- parent-teacher meetings ----

void MarquerIndisponible(TXiDisponibiliteRencontre& ADispos, uint32_t ASession, TypeGenreRencontre AGenre,
                         uint32_t AElement, uint16_t ADebut, uint16_t AFin)
{
  TypeDisponibiliteRencontre d;
  ADispos.InitialiserEnregistrementType(d);
  d.NumeroSessionRencontre = ASession;
  d.GenreElement = AGenre;
  d.NumeroElement = AElement;
  for (uint16_t m = ADebut; m < AFin; ++m) TMethodesBitSet::IncludeBit(m, d.Indisponibilites);
  ADispos.CreerArticle(d);
}

void CreerSessionRencontres(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t ATrimestre,
                            const std::vector<uint32_t>& AClasses, const TClassesDemo& AParClasse)
{
  TXiSessionRencontre& sessions = *ABase.XiSessionRencontre;
  TypeSessionRencontre s;
  sessions.InitialiserEnregistrementType(s);
  s.Libelle = QStringLiteral("Rencontres parents-professeurs du trimestre %1").arg(ATrimestre);
  s.Jour = TDateTime(ABase.ParametresAnnee->DebutSemaineNumero(ATrimestre == 1 ? 10 : 22).Valeur + 1);
  const uint32_t session = sessions.CreerArticle(s);
  TXiDisponibiliteRencontre& dispos = *ABase.XiDisponibiliteRencontre;
  // the session's own pause
  const uint16_t pause = uint16_t(s.DebutSession + s.Duree / 2);
  MarquerIndisponible(dispos, session, TypeGenreRencontre::GR_Session, session, pause, uint16_t(pause + 10));

  std::map<uint32_t, uint32_t> prochaineDuProfesseur; // the next start of each teacher's meetings
  std::set<uint32_t> professeurs, responsables;
  const uint32_t fin = s.DebutSession + s.Duree;
  for (uint32_t classe : AClasses) {
    const auto eleves = AParClasse.Eleves.find(classe);
    const auto profs = AParClasse.Professeurs.find(classe);
    if (eleves == AParClasse.Eleves.end() || profs == AParClasse.Professeurs.end()) continue;
    for (uint32_t eleve : eleves->second) {
      if (!AAlea.Chance(333)) continue;
      const std::vector<uint32_t> siens = ABase.XiRelationEleveResponsable->ResponsablesDeLEleve(eleve);
      for (uint32_t prof : TirerPlusieurs(AAlea, profs->second, size_t(AAlea.Entre(2, 3)))) {
        TypeRencontre r;
        ABase.XiRencontre->InitialiserEnregistrementType(r);
        r.NumeroSessionRencontre = session;
        r.NumeroEleve = eleve;
        r.NumeroClasse = classe;
        r.NumeroProfesseur = prof;
        r.Duree = s.DureeRencontreParDefaut;
        r.VoeuEleve = TypeVoeuRencontre(AAlea.Entier(3));
        r.VoeuProfesseur = TypeVoeuRencontre(AAlea.Entier(3));
        r.EstIndispensable =
            r.VoeuEleve == TypeVoeuRencontre::Indispensable || r.VoeuProfesseur == TypeVoeuRencontre::Indispensable;
        uint32_t& prochaine = prochaineDuProfesseur.try_emplace(prof, s.DebutSession).first->second;
        if (prochaine + r.Duree <= fin) {
          r.Place = r.MeilleurePlace = prochaine;
          r.Etat = TypeEtatCours::Pose;
          prochaine += r.Duree + s.DureeInterRencontresProfesseurs;
        } else {
          r.Etat = TypeEtatCours::EnEchec;
        }
        const uint32_t rencontre = ABase.XiRencontre->CreerArticle(r);
        professeurs.insert(prof);
        for (size_t i = 0; i < siens.size() && i < 2; ++i)
          if (i == 0 || AAlea.Chance(300)) {
            TypeRelationRencontreResponsable rr{0, rencontre, siens[i]};
            ABase.XiRelationRencontreResponsable->CreerArticle(rr);
            responsables.insert(siens[i]);
          }
      }
    }
  }
  // a teacher in eight arrives late, a guardian in twenty leaves early
  for (uint32_t p : professeurs)
    if (AAlea.Chance(125))
      MarquerIndisponible(dispos, session, TypeGenreRencontre::GR_Professeur, p, uint16_t(s.DebutSession),
                          uint16_t(s.DebutSession + 5 * AAlea.Entre(1, 6)));
  for (uint32_t r : responsables)
    if (AAlea.Chance(50))
      MarquerIndisponible(dispos, session, TypeGenreRencontre::GR_Responsable, r, uint16_t(fin - 5 * AAlea.Entre(1, 6)),
                          uint16_t(fin));
}

} // namespace

void CreerConseilsEtRencontres(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                               const std::vector<uint32_t>& AEleves)
{
  if (AClasses.empty()) return;
  const TClassesDemo parClasse = Rassembler(ABase, AClasses, AEleves);
  CreerConseils(ABase, AAlea, AClasses, parClasse);
  for (int32_t t = 1; t <= 2; ++t) CreerSessionRencontres(ABase, AAlea, t, AClasses, parClasse);
}

} // namespace kol::demo
