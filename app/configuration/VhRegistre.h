#pragma once
// The registry wrapper: values of the machine and user hives read with a default and written, never raising: each
// operation clears then sets FWasError and FErrorMessage. The 32- and 64-bit views of a 64-bit system are one hive
// here.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(VhRegistre_RS_EchecOuvertureCle_SD);
KOL_RS_DECLARER(VhRegistre_RS_EchecCreationCle_SD);
KOL_RS_DECLARER(VhRegistre_RS_LectureChaineImpossible_SSD);
KOL_RS_DECLARER(VhRegistre_RS_CleIntrouvable_SS);
KOL_RS_DECLARER(VhRegistre_RS_ErreurLectureMultiChaine_SSDS);
KOL_RS_DECLARER(VhRegistre_RS_EcritureImpossible_SS);

enum class TypeRegistreAlternatif : uint8_t { RA_Defaut, RA_Registre32, RA_Registre64 };
enum class TypeOrdreLectureClefs : uint8_t { OLC_MachineUser, OLC_UserMachine };

struct TValeurRegistre;

namespace VhRegistre {

class TRegistre : public TObject {
  KOL_CLASSE(TRegistre, TObject)
  // Longest text value read, in bytes.
  static constexpr int TailleMaxLectureChaine = 255;
  // Characters written at most for a text value.
  static constexpr int LongueurMaxEcritureChaine = 256;

  explicit TRegistre(const QString& chemin = {}) : FPath(chemin) {}

  void LireMachineClef(const QString& chemin, const QString& nom, QString& valeur,
                       TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void LireUserClef(const QString& chemin, const QString& nom, QString& valeur,
                    TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void LireMachineClefStr(const QString& nom, const QString& defaut, QString& valeur,
                          TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void LireUserClefStr(const QString& nom, const QString& defaut, QString& valeur,
                       TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  int32_t LireMachineClefInt(const QString& nom, int32_t defaut,
                             TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  int32_t LireUserClefInt(const QString& nom, int32_t defaut,
                          TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  // The list is emptied then receives each non-empty string; left as it was on failure.
  QStringList& LireMachineClefMultiStr(const QString& nom, QStringList& liste,
                                       TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  QStringList& LireUserClefMultiStr(const QString& nom, QStringList& liste,
                                    TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);

  void EcrireMachineClef(const QString& chemin, const QString& nom, const QString& valeur,
                         TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireUserClef(const QString& chemin, const QString& nom, const QString& valeur,
                      TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireMachineClefStr(const QString& nom, const QString& valeur,
                            TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireUserClefStr(const QString& nom, const QString& valeur,
                         TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireMachineClefInt(const QString& nom, int32_t valeur,
                            TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireUserClefInt(const QString& nom, int32_t valeur,
                         TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireMachineClefMultiStr(const QString& nom, const QStringList& liste,
                                 TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireUserClefMultiStr(const QString& nom, const QStringList& liste,
                              TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);

  // The sub-key of that name, which must have no sub-key of its own.
  void DetruireMachineClef(const QString& nom, TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void DetruireUserClef(const QString& nom, TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void DetruireMachineClef(const QString& chemin, const QString& nom,
                           TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);
  void DetruireUserClef(const QString& chemin, const QString& nom,
                        TypeRegistreAlternatif vue = TypeRegistreAlternatif::RA_Defaut);

  // Both hives: the one read second wins (OLC_MachineUser: the user's value).
  void LireClefsStr(const QString& nom, const QString& defaut, TypeOrdreLectureClefs ordre, QString& valeur);
  int32_t LireClefsInt(const QString& nom, int32_t defaut, TypeOrdreLectureClefs ordre);
  QStringList LireClefsMultiStr(const QString& nom, const QStringList& defaut, TypeOrdreLectureClefs ordre);
  // The user's value, then the machine's.
  void EcrireClefsStr(const QString& nom, const QString& valeur);
  void EcrireClefsInt(const QString& nom, int32_t valeur);
  void EcrireClefsMultiStr(const QString& nom, const QStringList& valeur);
  void DetruireClefs(const QString& nom);

  QString FPath;
  bool FWasError = false;
  QString FErrorMessage;

private:
  bool Lire(bool utilisateur, const QString& chemin, const QString& nom, QString& valeur);
  bool LireEntier(bool utilisateur, const QString& nom, int32_t& valeur);
  bool LireMulti(bool utilisateur, const QString& nom, QStringList& liste);
  void Ecrire(bool utilisateur, const QString& chemin, const QString& nom, const TValeurRegistre& valeur);
  void Detruire(bool utilisateur, const QString& chemin, const QString& nom);
  void Erreur(const QString& message);
  void Effacer();
};

} // namespace VhRegistre

} // namespace kol
