#pragma once
// The embedded browser's files as the program declares them ("Declaration/main.xml" beside the program): each file of
// a part with its SHA-256, checked at start-up for missing or altered files; and the request handlers declared to the
// browser's scheme handler.
#include "core/object/Objet.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kol {

KOL_RS_DECLARER(DeclarationFichiersInternet_RS_FichiersIncorrects);
KOL_RS_DECLARER(DeclarationFichiersInternet_RS_FichierManquant_S);
KOL_RS_DECLARER(DeclarationFichiersInternet_RS_FichierAltere_S);
KOL_RS_DECLARER(DeclarationFichiersInternet_RS_DeclarationIllisible_SS);

// The declaration file of the program: "Declaration/main.xml" in the program's folder.
QString FichierDeclarationProgramme();

class TDeclarationFichiersInternet {
public:
  // Bytes of a declaration read at most; a larger one is refused as unreadable.
  static constexpr qint64 TailleMaximale = 1024 * 1024;

  // The files of the part (the component when no part is named). A missing declaration declares nothing; one that
  // cannot be read is itself reported as altered. Paths are relative to the program's folder and never leave it.
  TDeclarationFichiersInternet(const QString& AFichierDeclaration, const QString& APartie, const QString& AComposant);

  bool ExisteFichiersIncorrects() const { return !FManquants.isEmpty() || !FAlteres.isEmpty(); }
  void GetMessageFichiersIncorrects(QString& AMessage) const;
  const QStringList& Manquants() const { return FManquants; }
  const QStringList& Alteres() const { return FAlteres; }
  int32_t NombreFichiers() const { return FNombre; }

private:
  QStringList FManquants;
  QStringList FAlteres;
  int32_t FNombre = 0;
};

// What the embedded browser's scheme handler answers for a URL, declared at start-up.
class TVHSchemeHandler {
public:
  struct TTraitement {
    QString Url;
    std::function<QByteArray(const QString& ARequete)> Traiter;
  };
  static void AjouterTraitement(const TTraitement& ATraitement);
  // Removes the handler of that URL.
  static void RetirerTraitement(const QString& AUrl);
  static QStringList UrlsTraitees();
};

} // namespace kol
