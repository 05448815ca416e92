#pragma once
// What a user wants to see first of a school base: the school, the year and its grid, the articles of each table.
// Shared by the client program and the stand-in server, which both build or hold school bases.
#include <QStringList>

namespace kol {
class TBaseXiBri;
}

namespace kol::serveur {

// One line per item; the tables that hold articles, by name, after the total.
QStringList ResumeEcole(const TBaseXiBri& ABase);

} // namespace kol::serveur
