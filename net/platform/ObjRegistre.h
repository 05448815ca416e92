#pragma once
// The registry object and the program's registry area ("Software\Varnholt\<application>\<major.minor>\"): session
// values, recent bases, main window and window placements; the names of a base's per-user files; the accessor of
// the event journals.
#include "core/object/Journaux.h"
#include "core/values/Version.h"
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kol {

namespace ObjRegistre {

// String values under a key path; never raises: the last operation's outcome is in fWasError and fErrorMessage.
class TRegistre : public TObject {
  KOL_CLASSE(TRegistre, TObject)
  TRegistre() = default;
  // Local machine.
  void EcrireClef(const QString& chemin, const QString& nom, const QString& valeur);
  void LireClef(const QString& chemin, const QString& nom, QString& valeur);
  // Current user.
  void EcrireUserClef(const QString& chemin, const QString& nom, const QString& valeur);
  void LireUserClef(const QString& chemin, const QString& nom, QString& valeur);

  bool fWasError = false;
  QString fErrorMessage;

  // Longest value read, in bytes with its terminating null (longer values fail).
  static constexpr int TailleMaxLecture = 16383;

private:
  void Ecrire(bool utilisateur, const QString& chemin, const QString& nom, const QString& valeur);
  void Lire(bool utilisateur, const QString& chemin, const QString& nom, QString& valeur);
};

} // namespace ObjRegistre

// What the placement operations need of a form (the visual kit's forms will provide it).
struct TRectFenetre {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Largeur() const { return Right - Left; }
  int32_t Hauteur() const { return Bottom - Top; }
  bool Contient(const TRectFenetre& r) const
  {
    return r.Left >= Left && r.Top >= Top && r.Right <= Right && r.Bottom <= Bottom;
  }
};

struct TPlacementFenetre {
  bool Maximisee = false;
  TRectFenetre PositionNormale;
};

// The platform's form position values.
enum class TPositionDefaut : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

class IFenetreRegistre {
public:
  virtual ~IFenetreRegistre() = default;
  virtual QString NomClasse() const = 0;
  // Bounds of the normal state.
  virtual TRectFenetre Bornes() const = 0;
  virtual void DefinirBornes(const TRectFenetre& r) = 0;
  virtual bool EstMaximisee() const = 0;
  virtual void DefinirMaximisee(bool maximisee) = 0;
  // False when the window's placement cannot be read (no window yet).
  virtual bool LirePlacement(TPlacementFenetre& p) const = 0;
  virtual void AppliquerPlacement(const TPlacementFenetre& p) = 0;
  virtual TRectFenetre Ecran() const = 0;
  virtual TRectFenetre Bureau() const = 0;
  // The application's main form; the owner when it is a form; nullptr otherwise.
  virtual const IFenetreRegistre* FormePrincipale() const = 0;
  virtual const IFenetreRegistre* FormeProprietaire() const = 0;
};

// Program registry operations over the one instance (made by InitialiserRegistre).
ObjRegistre::TRegistre* Registre();
QString CheminBaseRegistre();

// Reading gives empty text on error.
void EcrireValeurSession(const QString& nom, const QString& valeur);
void LireValeurSession(const QString& nom, QString& valeur);
void EcrireValeurClient(const QString& nom, const QString& valeur);
void LireValeurClient(const QString& nom, QString& valeur);

void RestaurerFenetrePrincipale(IFenetreRegistre& forme);
void SauverFenetrePrincipale(const IFenetreRegistre& forme);
void SauverPlacementFenetre(const IFenetreRegistre& forme, const QStringList& chemins, const QString& suffixe);
bool RestaurerPlacementFenetre(IFenetreRegistre& forme, TPositionDefaut positionDefaut, const QStringList& chemins,
                               const QString& suffixe);

QString LireBaseMemorisee(int rang);
void MemoriserBase(const QString& fichier);
QString DerniereBase(const QString& extension, const QString& sousDossier, bool exact);
QString CheminBaseProfesseur(const QString& extension, const QString& sousDossier);
int32_t LireNombreBasesMemorisees(int32_t defaut);
void EcrireNombreBasesMemorisees(int32_t nombre);
constexpr int NombreMaxBasesMemorisees = 20;

// Once at start-up, with the application's version (its NomApplication names the area) and the default count.
void InitialiserRegistre(const TypeVersion& version, int32_t nombreParDefaut);
void FinaliserRegistre();

// The program's folder, with its trailing separator.
QString GetNomExecutable();

// The base's stem: its folder and its name without extension, blanks and control characters off the name's ends and
// the path's start; empty when the name is empty, "." or "..". Per-user files of a base, in the stored form ("\"
// separators), under the stem: empty without one.
QString SoucheBase(const QString& fichierBase);
QString DossierUtilisateursBase(const QString& fichierBase);
QString FichierUtilisateurBase(const QString& fichierBase, uint8_t genre, uint32_t utilisateur);
QString FichierImpressionBase(const QString& fichierBase, uint8_t genre, uint32_t utilisateur);
// Where bytes cut from the end of a base's file are kept: the file's name followed by ".~coupe-" and a rank from 1.
QString FichierOctetsCoupes(const QString& fichier, int32_t rang);
// Writes the bytes to the first such name that does not exist yet (an existing one is never replaced), flushed to
// disk, readable by the owner only; gives that name, or an empty text and the system's error in `erreur`.
QString ConserverOctetsCoupes(const QString& fichier, const QByteArray& octets, int* erreur = nullptr);

// Nil when no journals are registered.
IPtr<IJournauxEvenements> GetJournauxEvenements();

} // namespace kol
