#include "core/object/Assertions.h"
#include "core/object/Exception.h"
#include "core/object/OptionsLibrairies.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "core/values/EnsembleCardinal.h"
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace kol {

KOL_RS(SysConst_RS_AssertionFailed, u"Echec de l'assertion");
KOL_RS(SysConst_RS_AssertError, u"%s (%s, ligne %d)");
KOL_RS(Assertions_RS_BoutonArreter, u"Arrêter (INT3)");
KOL_RS(Assertions_RS_BoutonContinuer, u"Continuer");
KOL_RS(Assertions_RS_BoutonToujoursIgnorer, u"Tjs ignorer");
KOL_RS(Assertions_RS_RetourEcranPrecedent, u"\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
KOL_RS(Assertions_RS_Confirmation, u"Confirmation");
KOL_RS(Assertions_RS_OperationImpossible, u"Opération impossible");
KOL_RS(Assertions_RS_AucunDebugger_SD,
       u"Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n%s (%d)");
KOL_RS(Assertions_RS_Legende_SS, u"%s (ligne %s)");
KOL_RS(Assertions_RS_AucunMessage, u"(Aucun message)");
KOL_RS(Assertions_RS_AssertionNonValide_S, u"Assertion non valide : %s");
KOL_RS(Assertions_RS_DesactiverAssertion_SS,
       u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n%s\r\nLigne : %s");

namespace {

std::mutex g_sortie; // keeps lines of several threads apart on stderr

void Ecrire(const QString& texte)
{
  const QByteArray o = texte.toUtf8();
  std::lock_guard<std::mutex> l(g_sortie);
  std::fwrite(o.constData(), 1, size_t(o.size()), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

int32_t BoiteSansEcran(const QString& caption, const QString& texte, uint32_t style, const TypeNomsBoutons*)
{
  Ecrire(caption + QStringLiteral(" : ") + texte);
  switch (style & MB_TYPEMASK) {
  case MB_OKCANCEL:
  case MB_RETRYCANCEL: return IDCANCEL;
  case MB_ABORTRETRYIGNORE: return IDIGNORE;
  case MB_YESNOCANCEL:
  case MB_YESNO: return IDNO;
  case MB_CANCELTRYCONTINUE: return IDCONTINUE;
  default: return IDOK;
  }
}

std::atomic<TBoiteMessage> g_boite{&BoiteSansEcran};

bool DebuggerSysteme()
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  while (!f.atEnd()) {
    const QByteArray ligne = f.readLine();
    if (ligne.startsWith("TracerPid:")) return ligne.mid(10).trimmed().toLongLong() != 0;
  }
  return false;
}

void PointArretSysteme()
{
  std::raise(SIGTRAP);
}

void SortieSysteme(const QString& ligne)
{
  Ecrire(ligne);
}

std::mutex g_debugger;
TDebugger g_dbg{&DebuggerSysteme, &PointArretSysteme, &SortieSysteme};

TDebugger Debugger()
{
  std::lock_guard<std::mutex> l(g_debugger);
  return g_dbg;
}

std::atomic<TGestionnaireAssertion> g_gestionnaire{&GestionnaireAssertionStandard};
std::atomic<TGestionnaireAssertion> g_precedent{nullptr};

std::mutex g_ignorees;
TypeEnsembleCardinal& Ignorees()
{
  static TypeEnsembleCardinal e;
  return e;
}

// The original's Trim: every character up to the blank is a blank.
bool VideApresTrim(const QString& s)
{
  for (QChar c : s)
    if (c.unicode() > u' ') return false;
  return true;
}

QString NomSansDossier(const QString& fichier)
{
  const qsizetype i = std::max({fichier.lastIndexOf(u'/'), fichier.lastIndexOf(u'\\'), fichier.lastIndexOf(u':')});
  return fichier.mid(i + 1);
}

QString FichierProgramme()
{
  const QString cible = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return cible.isEmpty() ? QStringLiteral("?") : cible;
}

} // namespace

TBoiteMessage DefinirBoiteMessage(TBoiteMessage boite)
{
  return g_boite.exchange(boite ? boite : &BoiteSansEcran);
}

int32_t MessageAvecBoutons(const QString& caption, const QString& texte, uint32_t style, const TypeNomsBoutons& noms)
{
  return g_boite.load()(caption, texte, style | MB_TASKMODAL, &noms);
}

int32_t MessageSimple(const QString& caption, const QString& texte, uint32_t style)
{
  return g_boite.load()(caption, texte, style | MB_TASKMODAL, nullptr);
}

// The other threads are left running: stopping threads that may hold the allocator's or Qt's locks would hang the
// dialog itself.
int32_t DialogueAssertion(const QString& titre, const QString& texte, const QString& confirmation)
{
  TypeNomsBoutons noms;
  noms.Nom[IDYES] = ChargerChaineRessource(Assertions_RS_BoutonArreter);
  noms.Nom[IDNO] = ChargerChaineRessource(Assertions_RS_BoutonContinuer);
  noms.Nom[IDCANCEL] = ChargerChaineRessource(Assertions_RS_BoutonToujoursIgnorer);
  for (;;) {
    const int32_t r = MessageAvecBoutons(titre, texte, MB_YESNOCANCEL | MB_ICONHAND, noms);
    if (r == IDCANCEL) {
      const QString question = confirmation + ChargerChaineRessource(Assertions_RS_RetourEcranPrecedent);
      if (MessageSimple(ChargerChaineRessource(Assertions_RS_Confirmation), question, MB_YESNO | MB_ICONQUESTION) ==
          IDYES)
        return 2;
    } else if (r == IDYES) {
      if (DebuggerPresent()) return 1;
      MessageSimple(ChargerChaineRessource(Assertions_RS_OperationImpossible),
                    Format(Assertions_RS_AucunDebugger_SD, {FichierProgramme(), int32_t(::getpid())}),
                    MB_OK | MB_ICONHAND);
    } else {
      return 0;
    }
  }
}

TDebugger DefinirDebugger(const TDebugger& d)
{
  std::lock_guard<std::mutex> l(g_debugger);
  const TDebugger ancien = g_dbg;
  g_dbg.Present = d.Present ? d.Present : &DebuggerSysteme;
  g_dbg.PointArret = d.PointArret ? d.PointArret : &PointArretSysteme;
  g_dbg.Sortie = d.Sortie ? d.Sortie : &SortieSysteme;
  return ancien;
}

bool DebuggerPresent()
{
  return Debugger().Present();
}

void PointArretDebugger()
{
  Debugger().PointArret();
}

void SortieDebugger(const QString& ligne)
{
  Debugger().Sortie(ligne);
}

TGestionnaireAssertion GestionnaireAssertion()
{
  return g_gestionnaire.load();
}

TGestionnaireAssertion DefinirGestionnaireAssertion(TGestionnaireAssertion g)
{
  return g_gestionnaire.exchange(g ? g : &GestionnaireAssertionStandard);
}

void GestionnaireAssertionStandard(const QString& message, const QString& fichier, int32_t ligne, uint32_t)
{
  const QString m = message.isEmpty() ? ChargerChaineRessource(SysConst_RS_AssertionFailed) : message;
  throw EAssertionFailed(Format(SysConst_RS_AssertError, {m, fichier, ligne}));
}

TGestionnaireAssertion GestionnaireAssertionPrecedent()
{
  return g_precedent.load();
}

void DefinirGestionnaireAssertionPrecedent(TGestionnaireAssertion g)
{
  g_precedent.store(g);
}

bool AssertionIgnoree(uint32_t adresse)
{
  std::lock_guard<std::mutex> l(g_ignorees);
  return Ignorees().Contient(adresse);
}

void IgnorerAssertion(uint32_t adresse)
{
  std::lock_guard<std::mutex> l(g_ignorees);
  Ignorees().Ajouter(adresse);
}

void ViderAssertionsIgnorees()
{
  std::lock_guard<std::mutex> l(g_ignorees);
  Ignorees().Vider();
}

void RapporterAssertion(const QString& message, const QString& fichier, int32_t ligne, uint32_t adresse)
{
  switch (OptionsLibrairies().assertions.asm_int_3) {
  case TypeOptionAssert::cAssertStd: {
    TGestionnaireAssertion p = GestionnaireAssertionPrecedent();
    if (!p || p == &RapporterAssertion) p = &GestionnaireAssertionStandard;
    p(message, fichier, ligne, adresse);
    return;
  }
  case TypeOptionAssert::cAssertDialogue: break;
  default:
    if (DebuggerPresent()) PointArretDebugger();
    return;
  }

  if (AssertionIgnoree(adresse)) return;
  const QString numero = QString::number(ligne);
  if (DebuggerPresent())
    SortieDebugger(QStringLiteral("Assertion non valide ") + fichier + u'(' + numero + QStringLiteral(") :") + message);
  const QString caption = Format(Assertions_RS_Legende_SS, {NomSansDossier(fichier), numero});
  const QString texteMessage = VideApresTrim(message) ? ChargerChaineRessource(Assertions_RS_AucunMessage) : message;
  QString titre;
  if (message == ChargerChaineRessource(SysConst_RS_AssertionFailed))
    titre = message;
  else
    titre = Format(Assertions_RS_AssertionNonValide_S, {message.isEmpty() ? caption : message});
  const QString texte = caption + QStringLiteral("\r\n\r\n") + texteMessage;
  const QString confirmation = Format(Assertions_RS_DesactiverAssertion_SS, {fichier, numero});
  switch (DialogueAssertion(titre, texte, confirmation)) {
  case 2: IgnorerAssertion(adresse); break;
  case 1:
    if (DebuggerPresent()) PointArretDebugger();
    break;
  default: break;
  }
}

void EchecAssertion(QStringView message, const char* fichier, int ligne, uint32_t adresse)
{
  GestionnaireAssertion()(message.toString(), QString::fromUtf8(fichier), ligne, adresse);
}

} // namespace kol
