#pragma once
// The demo schools that the stand-in server, the tests and the benchmarks share: a new school base filled through
// the tables' own operations, the same for the same seed.
#include <QString>
#include <cstdint>
#include <memory>

namespace kol {
class TBaseXiBri;
class TBaseXiKol;
} // namespace kol

namespace kol::demo {

enum class TypeEcoleDemo : uint8_t { Minimale, Lycee, Cite };

// What a school of that kind holds, roughly.
struct TypeEffectifsDemo {
  int32_t Classes;
  int32_t Eleves;
  int32_t Professeurs;
  int32_t Personnels;
  int32_t Matieres;
  int32_t Groupes;
  int32_t CoursHebdomadaires;
  int32_t RelationsEleves;
  int32_t EntreesCahier;
};

const TypeEffectifsDemo& EffectifsDemo(TypeEcoleDemo AEcole);
// "minimale", "lycée", "cité"; false for any other name.
bool EcoleDemoDepuisNom(QStringView ANom, TypeEcoleDemo& AEcole);
QString NomEcoleDemo(TypeEcoleDemo AEcole);

// Fills a new base whose initial articles have been made: the school's establishment and year, subjects, staff
// functions, teachers, classes, pupils, weekly courses, staff and the year's workbook. The random draws, the base's
// own included, come from the seed, and "now" is a fixed day of the kind of school's year, until it returns.
void RemplirEcoleDemo(TBaseXiBri& ABase, TypeEcoleDemo AEcole, uint64_t AGraine);
// A new school base of that number with the school's own establishment, then its initial articles.
std::unique_ptr<TBaseXiKol> CreerBaseVideDemo(TypeEcoleDemo AEcole, int32_t ANumeroBase = 0);
// A new school base of that number, its initial articles made, then filled.
std::unique_ptr<TBaseXiKol> CreerEcoleDemo(TypeEcoleDemo AEcole, uint64_t AGraine, int32_t ANumeroBase = 0);

} // namespace kol::demo
