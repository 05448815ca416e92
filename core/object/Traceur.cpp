#include "core/object/Traceur.h"
#include "core/object/Singleton.h"
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QScopeGuard>

namespace kol {

TCustomTraceur::TCustomTraceur(const QString& nomFichier)
{
  if (!nomFichier.isEmpty()) {
    auto fichier = std::make_unique<QFile>(nomFichier);
    // ReadWrite keeps what the file holds; the trace goes after it.
    if (fichier->open(QIODevice::ReadWrite) && fichier->seek(fichier->size())) FStream = std::move(fichier);
  }
  if (!FStream) {
    auto memoire = std::make_unique<QBuffer>();
    memoire->open(QIODevice::ReadWrite);
    FStream = std::move(memoire);
  }
}

TCustomTraceur::~TCustomTraceur() = default;

bool TCustomTraceur::EnMemoire() const
{
  return qobject_cast<QBuffer*>(FStream.get()) != nullptr;
}

void TCustomTraceur::Effacer()
{
  if (auto* memoire = qobject_cast<QBuffer*>(FStream.get())) {
    memoire->buffer().clear();
    memoire->seek(0);
  } else if (auto* fichier = qobject_cast<QFile*>(FStream.get())) {
    fichier->seek(0);
    fichier->resize(0);
  }
}

QString TCustomTraceur::EcrireLigne(const QString& texte)
{
  if (!FActif || texte.isEmpty()) return QString();
  ++FLigneCourante;
  QString ligne;
  if (FAvecNumerosDeLigne) ligne += Format(QStringLiteral("[ %5d ] "), {FLigneCourante});
  if (FAvecDateEtHeure)
    ligne += QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QStringLiteral(" | ");
  if (FIndentation > 0) {
    const QString blancs(FIndentation * FTailleIndent, u' ');
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n") + blancs);
    ligne += blancs + t + QStringLiteral("\r\n");
  } else {
    ligne += texte + QStringLiteral("\r\n");
  }
  QByteArray octets = ligne.toUtf8();
  if (FStream->pos() == 0) octets.prepend("\xEF\xBB\xBF");
  FStream->write(octets);
  if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, ligne);
  return ligne;
}

QString TCustomTraceur::TracerChaine(const QString& texte)
{
  return EcrireLigne(texte);
}

QString TCustomTraceur::TracerChaine(const QString& motif, std::initializer_list<TVarRec> args)
{
  return TracerChaine(Format(motif, args));
}

QString TCustomTraceur::TracerDebutParagraphe(const QString&, const QString& nom)
{
  return TracerChaine(nom);
}

QString TCustomTraceur::TracerFinParagraphe(const QString&)
{
  return QString();
}

QString TCustomTraceur::TracerAttribut(const QString& nom, const QString& valeur)
{
  return TracerChaine(nom + QStringLiteral(" = ") + valeur);
}

QString TTraceurTexte::TracerDebutParagraphe(const QString& type, const QString& nom)
{
  const QString r = TCustomTraceur::TracerDebutParagraphe(type, nom);
  SetIndentation(Indentation() + 1);
  return r;
}

QString TTraceurTexte::TracerFinParagraphe(const QString& type)
{
  SetIndentation(Indentation() - 1);
  return TCustomTraceur::TracerFinParagraphe(type);
}

namespace {
struct TraceurParDefaut {
  TCustomTraceur traceur;
};
} // namespace

TCustomTraceur* TTraceurParDefaut::Traceur()
{
  return &TSingleton<TraceurParDefaut>::Instance().traceur;
}

QString TCustomTracable::TracerAttributs(TCustomTraceur*)
{
  return QString();
}
QString TCustomTracable::TracerContenu(bool, TCustomTraceur*)
{
  return QString();
}
QString TCustomTracable::TexteResume()
{
  return QString();
}

QString TCustomTracable::Tracer(bool complet, TCustomTraceur* traceur)
{
  if (!FTracable) return QString();
  return TracerParagrapheClasse(ClassName(), traceur,
                                [&](TCustomTraceur* t) { return TracerAttributs(t) + TracerContenu(complet, t); });
}

QString TracerParagrapheClasse(const QString& nomClasse, TCustomTraceur* traceur,
                               const std::function<QString(TCustomTraceur*)>& corps)
{
  if (!traceur) traceur = TTraceurParDefaut::Traceur();
  const QString classe = QStringLiteral("classe");
  QString r = traceur->TracerDebutParagraphe(classe, nomClasse);
  traceur->SetIndentation(traceur->Indentation() + 1);
  {
    const auto retrait = qScopeGuard([traceur] { traceur->SetIndentation(traceur->Indentation() - 1); });
    r += corps(traceur);
  }
  r += traceur->TracerFinParagraphe(classe);
  return r;
}

} // namespace kol
