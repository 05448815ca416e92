#pragma once
// Failed assertions: KOL_ASSERT hands them to the installed handler (by default the run-time's, which raises
// EAssertionFailed); the reporting routine installed by the library options follows the assertion mode and may show
// the assertion dialog. Message boxes go through a replaceable handler, headless until the visual kit installs its.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kol {

// Message-box styles and answers, with the platform's values.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr uint32_t MB_CANCELTRYCONTINUE = 0x6;
inline constexpr uint32_t MB_TYPEMASK = 0xF;
inline constexpr uint32_t MB_ICONHAND = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr uint32_t MB_ICONASTERISK = 0x40;
inline constexpr uint32_t MB_TASKMODAL = 0x2000;
inline constexpr int32_t IDOK = 1;
inline constexpr int32_t IDCANCEL = 2;
inline constexpr int32_t IDABORT = 3;
inline constexpr int32_t IDRETRY = 4;
inline constexpr int32_t IDIGNORE = 5;
inline constexpr int32_t IDYES = 6;
inline constexpr int32_t IDNO = 7;
inline constexpr int32_t IDCLOSE = 8;
inline constexpr int32_t IDHELP = 9;
inline constexpr int32_t IDTRYAGAIN = 10;
inline constexpr int32_t IDCONTINUE = 11;

// Button texts by button identifier 1 to 11 (Nom[0] unused); an empty text keeps the system's.
struct TypeNomsBoutons {
  std::array<QString, 12> Nom;
};

// Shows a box and answers the identifier of the button chosen; noms is nullptr for the system's texts.
using TBoiteMessage = int32_t (*)(const QString& caption, const QString& texte, uint32_t style,
                                  const TypeNomsBoutons* noms);
// Installs a box handler (nullptr: the headless one) and answers the previous one. The headless box writes to
// stderr and answers the choice that lets the program go on (No, Ignore, Continue, Cancel or OK).
TBoiteMessage DefinirBoiteMessage(TBoiteMessage boite);
int32_t MessageAvecBoutons(const QString& caption, const QString& texte, uint32_t style, const TypeNomsBoutons& noms);
int32_t MessageSimple(const QString& caption, const QString& texte, uint32_t style);

// 0 continue, 1 stop in the debugger, 2 ignore this assertion from now on.
int32_t DialogueAssertion(const QString& titre, const QString& texte, const QString& confirmation);

// The debugger: presence (TracerPid of /proc/self/status), breakpoint (SIGTRAP), output (stderr). Replaceable.
struct TDebugger {
  bool (*Present)();
  void (*PointArret)();
  void (*Sortie)(const QString& ligne);
};
TDebugger DefinirDebugger(const TDebugger& d); // answers the previous one; a null member keeps the system's
bool DebuggerPresent();
void PointArretDebugger();
void SortieDebugger(const QString& ligne);

// An assertion handler receives the message, the source file, the line and the assertion's address (its identity).
using TGestionnaireAssertion = void (*)(const QString& message, const QString& fichier, int32_t ligne,
                                        uint32_t adresse);
TGestionnaireAssertion GestionnaireAssertion();
// Answers the previous handler; nullptr restores the run-time's.
TGestionnaireAssertion DefinirGestionnaireAssertion(TGestionnaireAssertion g);
// The run-time's handler: raises EAssertionFailed "message (fichier, ligne n)".
void GestionnaireAssertionStandard(const QString& message, const QString& fichier, int32_t ligne, uint32_t adresse);
// The reporting routine, by the assertion mode of the library options.
void RapporterAssertion(const QString& message, const QString& fichier, int32_t ligne, uint32_t adresse);
// The handler that was in place when the reporting routine was installed.
TGestionnaireAssertion GestionnaireAssertionPrecedent();
void DefinirGestionnaireAssertionPrecedent(TGestionnaireAssertion g);

// The assertions disabled through the dialog.
bool AssertionIgnoree(uint32_t adresse);
void IgnorerAssertion(uint32_t adresse);
void ViderAssertionsIgnorees();

// Identity of an assertion: FNV-1a of "fichier:ligne".
constexpr uint32_t AdresseAssertion(const char* fichier, int ligne)
{
  uint32_t h = 2166136261u;
  for (; *fichier; ++fichier) h = (h ^ uint8_t(*fichier)) * 16777619u;
  h = (h ^ uint8_t(':')) * 16777619u;
  char chiffres[12];
  int n = 0;
  unsigned v = unsigned(ligne);
  do {
    chiffres[n++] = char('0' + v % 10);
    v /= 10;
  } while (v);
  while (n) h = (h ^ uint8_t(chiffres[--n])) * 16777619u;
  return h;
}

// Calls the installed handler.
[[gnu::cold]] void EchecAssertion(QStringView message, const char* fichier, int ligne, uint32_t adresse);

} // namespace kol

#define KOL_ASSERT_MSG(condition, message)                                                                             \
  do {                                                                                                                 \
    if (!(condition)) [[unlikely]] {                                                                                   \
      constexpr uint32_t kolAdresse_ = ::kol::AdresseAssertion(__FILE__, __LINE__);                                    \
      ::kol::EchecAssertion(message, __FILE__, __LINE__, kolAdresse_);                                                 \
    }                                                                                                                  \
  } while (0)
#define KOL_ASSERT(condition) KOL_ASSERT_MSG(condition, QStringView())
