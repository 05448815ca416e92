#include "net/files/TraceSimple.h"
#include "core/object/Sources.h"
#include "platform/files/FichierPartage.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>
#include <unistd.h>

namespace kol {

namespace {
std::vector<TTraceSimple*>*& Registre()
{
  static std::vector<TTraceSimple*>* registre = nullptr;
  return registre;
}
} // namespace

TTraceSimple::TTraceSimple(const QString& aNomTrace, bool aTracesDeControle, uint32_t aNbNiveaux, bool aTraceDatee,
                           const QString& aNomFichier)
    : FNomTrace(aNomTrace), FNomFichierTrace(aNomFichier), FNbNiveaux(aNbNiveaux), FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle)
{
  if (!Registre()) Registre() = new std::vector<TTraceSimple*>();
  Registre()->push_back(this);
}

TTraceSimple::~TTraceSimple()
{
  Desactiver();
  if (auto* r = Registre()) r->erase(std::remove(r->begin(), r->end(), this), r->end());
}

void TTraceSimple::EcrireLigne(const QString& aTexte)
{
  try {
    const QString chemin = platform::VersCheminDisque(GetNomFichier());
    if (chemin.isEmpty()) return;
    const QFileInfo info(chemin);
    if (!info.exists() && !QDir().mkpath(info.absolutePath())) return;
    platform::TFichierPartage f;
    if (!f.Ouvrir(chemin, platform::AccesFichier::LectureEcriture, platform::PartageFichier::RefuserEcriture,
                  platform::CreationFichier::OuvrirOuCreer))
      return;
    const QString indentation(FNiveauIndentation, u' ');
    QString ligne;
    if (FTraceDatee)
      ligne = Format(QStringLiteral("%s : %s%s\r\n"),
                     {MaintenantQ().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss:zzz")), indentation, aTexte});
    else
      ligne = Format(QStringLiteral("%s%s\r\n"), {indentation, aTexte});
    const QByteArray octets = ligne.toUtf8();
    if (f.AllerALaFin()) f.Ecrire(octets.constData(), octets.size());
  } catch (...) {}
}

void TTraceSimple::Effacer()
{
  const QByteArray chemin = QFile::encodeName(platform::VersCheminDisque(GetNomFichier()));
  // A link to a folder goes as the link itself.
  ::unlink(chemin.constData());
}

void TTraceSimple::Activer(int32_t aNiveau)
{
  if (aNiveau == FNiveauActivation) return;
  FNiveauActivation = aNiveau;
  if (FTracesControle) {
    if (aNiveau <= 0)
      EcrireLigne(QStringLiteral("Trace désactivée."));
    else
      EcrireLigne(Format(QStringLiteral("Trace activée (%d)."), {aNiveau}));
  }
}

void TTraceSimple::Desactiver()
{
  if (FNiveauActivation <= 0) return;
  if (FTracesControle) TracerSi(QStringLiteral("Trace désactivée."), true, 1);
  FNiveauActivation = 0;
}

void TTraceSimple::Indenter()
{
  FNiveauIndentation += 2;
}

void TTraceSimple::Desindenter()
{
  if (FNiveauIndentation >= 2) FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const QString& aTrace, int32_t aNiveau)
{
  TracerSi(aTrace, true, aNiveau);
}

void TTraceSimple::FormatterEtTracer(const QString& aFormat, std::initializer_list<TVarRec> aArgs, int32_t aNiveau)
{
  if (FNiveauActivation >= aNiveau) {
    QString texte;
    try {
      texte = Format(aFormat, aArgs);
    } catch (...) {
      return;
    }
    EcrireLigne(texte);
  }
}

void TTraceSimple::TracerSi(const QString& aTrace, bool aCond, int32_t aNiveau)
{
  if (aCond && FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

TTraceSimple* TTraceSimple::Trouver(const QString& aNomTrace)
{
  if (auto* r = Registre())
    for (TTraceSimple* t : *r)
      if (t->FNomTrace == aNomTrace) return t;
  return nullptr;
}

void TTraceSimple::Effacer(const QString& n)
{
  if (auto* t = Trouver(n)) t->Effacer();
}
void TTraceSimple::Activer(const QString& n, int32_t aNiveau)
{
  if (auto* t = Trouver(n)) t->Activer(aNiveau);
}
void TTraceSimple::Desactiver(const QString& n)
{
  if (auto* t = Trouver(n)) t->Desactiver();
}
void TTraceSimple::Indenter(const QString& n)
{
  if (auto* t = Trouver(n)) t->Indenter();
}
void TTraceSimple::Desindenter(const QString& n)
{
  if (auto* t = Trouver(n)) t->Desindenter();
}
void TTraceSimple::Tracer(const QString& n, const QString& aTrace, int32_t aNiveau)
{
  if (auto* t = Trouver(n)) t->Tracer(aTrace, aNiveau);
}
void TTraceSimple::FormatterEtTracer(const QString& n, const QString& aFormat, std::initializer_list<TVarRec> aArgs,
                                     int32_t aNiveau)
{
  if (auto* t = Trouver(n)) t->FormatterEtTracer(aFormat, aArgs, aNiveau);
}
void TTraceSimple::TracerSi(const QString& n, const QString& aTrace, bool aCond, int32_t aNiveau)
{
  if (auto* t = Trouver(n)) t->TracerSi(aTrace, aCond, aNiveau);
}

void FinaliserTraceSimple()
{
  std::vector<TTraceSimple*>* r = Registre();
  if (!r) return;
  while (!r->empty()) delete r->front();
  delete r;
  Registre() = nullptr;
}

} // namespace kol
