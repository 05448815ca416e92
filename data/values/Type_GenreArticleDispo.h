#pragma once
// The kinds of articles whose availability is kept, and the kind that a timetable resource's availability takes.
#include "data/values/Type_GenreRessource.h"

namespace kol {

KOL_ENUMERATION(TypeGenreArticleDispo, uint8_t, (GA_Professeur)(GA_Classe)(GA_Salle)(GA_Cours))

// A class and a room keep their own; any other resource (a group, a part of a class) is counted as a teacher.
inline TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre)
{
  switch (AGenre) {
  case TypeGenreRessource::Classe: return TypeGenreArticleDispo::GA_Classe;
  case TypeGenreRessource::Salle: return TypeGenreArticleDispo::GA_Salle;
  default: return TypeGenreArticleDispo::GA_Professeur;
  }
}

} // namespace kol
