#pragma once
// What the client's units set up at load and release at exit, for the parts the client's set-up relies on: the
// embedded browser's declared files, the format settings of the APB export and the locale of the import and export
// fields.
#include "core/object/Format.h"
#include <QLocale>

namespace kol {

class TDeclarationFichiersInternet;

// The browser's files declared at load for the part "Client"; nil before the load or after the exit.
const TDeclarationFichiersInternet* DeclarationNavigateurChargee();
// Short dates "yyyy-MM-dd" and '.' as decimal separator.
const TFormatSettings& FormatSettingsExportAPB();
// The user's default locale, taken at load.
const QLocale& LocaleChampsImportExport();

void InitialiserVHSchemeHandler();
void FinaliserVHSchemeHandler();
void InitialiserLiaisonExportAPB();
void InitialiserImportExportGenerique();

} // namespace kol
