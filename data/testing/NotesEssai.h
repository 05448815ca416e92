#pragma once
// A new school's base with a class of pupils, a subject service and its teacher, for the marks tables: assignments
// made by date, marks by assignment and pupil.
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_Devoir.h"
#include "data/tables/assessment/TableBri_NoteDEleve.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/EvaluationEssai.h"

namespace kol::data_test {

class TNotesEssai : public TEvaluationEssai {
public:
  TNotesEssai()
      : Devoirs(*Base->XiDevoir), Notes(*Base->XiNoteDEleve), Classe2A(Classe("2A")), Maths(Matiere("MATH")),
        Prof(Professeur("Curie")), ServiceMaths(Service(TypeGenreService::GS_Matiere, Maths, Prof, Classe2A, 0))
  {}

  uint32_t Eleve(const QString& ANom)
  {
    TypeEleve e;
    Base->XiEleve->InitialiserEnregistrementType(e);
    e.Nom = ANom;
    e.Prenom = QStringLiteral("Essai");
    e.NumeroAuthentifiant = CreerLoginEleve(*Base, ANom + QStringLiteral(".1"));
    e.NumeroAuthentifiantENT = CreerLoginEleve(*Base, ANom + QStringLiteral(".2"));
    return Base->XiEleve->CreerArticle(e);
  }
  uint32_t Devoir(uint32_t AService, double ADate)
  {
    TypeDevoir d;
    Devoirs.InitialiserEnregistrementType(d);
    d.NumeroService = AService;
    d.DateDevoir = TDateTime(ADate);
    d.Bareme = cNoteVingt;
    d.Coefficient = cNoteUn;
    return Devoirs.CreerArticle(d);
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote)
  {
    TypeNoteDEleve n;
    Notes.InitialiserEnregistrementType(n);
    n.NumeroDevoir = ADevoir;
    n.NumeroEleve = AEleve;
    n.Note = ANote;
    return Notes.CreerArticle(n);
  }

  TXiDevoir& Devoirs;
  TXiNoteDEleve& Notes;
  uint32_t Classe2A, Maths, Prof, ServiceMaths;
};

} // namespace kol::data_test
