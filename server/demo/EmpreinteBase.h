#pragma once
// A whole base seen from outside: its digest, and the articles whose references do not hold.
#include <QByteArray>
#include <QString>
#include <vector>

namespace kol {
class TBaseXi;
} // namespace kol

namespace kol::demo {

// SHA-256 of every table's live records, field by field through their descriptions, in table then article order.
QByteArray EmpreinteBase(const TBaseXi& ABase);
// "table number" of each live article holding a reference its declarations refuse.
std::vector<QString> ReferencesInvalides(const TBaseXi& ABase);

} // namespace kol::demo
