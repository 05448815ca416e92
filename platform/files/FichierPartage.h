#pragma once
// Files opened with the original's sharing modes, kept as open-file-description locks (fcntl) that hold across
// processes and across opens within one process; and files replaced atomically.
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstdint>

namespace kol::platform {

enum class AccesFichier : uint8_t { Lecture = 1, Ecriture = 2, LectureEcriture = 3 };
// What the opener denies to every other opener while the file is open.
enum class PartageFichier : uint8_t { RefuserAucun = 0, RefuserLecture = 1, RefuserEcriture = 2, Exclusif = 3 };
enum class CreationFichier : uint8_t { OuvrirExistant, OuvrirOuCreer, CreerOuTronquer };

// errno of an open refused because of another opener's sharing mode.
constexpr int ErreurPartage = EBUSY;

class TFichierPartage {
public:
  TFichierPartage() = default;
  ~TFichierPartage();
  TFichierPartage(const TFichierPartage&) = delete;
  TFichierPartage& operator=(const TFichierPartage&) = delete;

  // False with Erreur() set (errno, or ErreurPartage). Write access opens the file for reading too, which the
  // locks need. A file is truncated only after the sharing check has passed.
  bool Ouvrir(const QString& chemin, AccesFichier acces, PartageFichier partage, CreationFichier creation,
              int droits = 0600);
  void Fermer();
  bool Ouvert() const { return m_fd >= 0; }
  int Erreur() const { return m_erreur; }
  int Descripteur() const { return m_fd; }

  int64_t Lire(void* destination, int64_t longueur);
  // Writes everything or answers -1.
  int64_t Ecrire(const void* source, int64_t longueur);
  bool Positionner(int64_t position);
  bool AllerALaFin();
  int64_t Taille() const;
  bool Tronquer(int64_t taille);
  bool Synchroniser();

private:
  int m_fd = -1;
  int m_erreur = 0;
};

// Writes a temporary file in the same folder, flushes it to disk, then renames it over 'chemin'. The temporary file
// is named 'chemin' followed by ".~" and six random letters or digits.
bool RemplacerFichier(const QString& chemin, const QByteArray& contenu, int droits = 0600, int* erreur = nullptr);
// Deletes the temporary files of RemplacerFichier for 'chemin' that an interruption left behind; links are left
// alone. The number deleted.
int SupprimerTemporairesRemplacement(const QString& chemin);

} // namespace kol::platform
