#pragma once
// The text of an error with the texts of its results.
#include "core/serial/Resultat.h"

namespace kol {

// The error's own text, then for each of its results the separator, its title and a line break when asked and it
// has one, and its text.
void TexteErreur(const IPtr<IErreur>& AErreur, bool AAvecTitres, const QString& ASeparateur, QString& ATexte);

} // namespace kol
