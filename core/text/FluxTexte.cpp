#include "core/text/FluxTexte.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"

namespace kol {

KOL_RS(FluxTexte_RS_ContenuTropVolumineux_D, u"Contenu trop volumineux (%d octets)");
KOL_RS(FluxTexte_RS_ErreurLectureFlux, u"Erreur de lecture du flux");
KOL_RS(FluxTexte_RS_RessourceIntrouvable_S, u"Ressource %s introuvable");

namespace {
// More than a string can hold once decoded.
constexpr qint64 kTailleMaximale = qint64(1) << 30;

template <class Flux>
int64_t LirePremiereForme(Flux& flux, QString& contenu, TEncoding* parDefaut)
{
  TEncoding* effectif = nullptr;
  const int64_t n = LireContenuFlux(flux, contenu, parDefaut, effectif);
  if (effectif != parDefaut) LibererEncodage(effectif);
  return n;
}

void OuvrirSiFerme(QIODevice& flux, QIODevice::OpenMode mode)
{
  if (!flux.isOpen() && !flux.open(mode)) throw EFOpenError(flux.errorString());
}
} // namespace

int64_t LireContenuFlux(QIODevice& flux, QString& contenu, TEncoding* parDefaut, TEncoding*& effectif)
{
  if (!parDefaut) parDefaut = TEncoding::Default();
  contenu.clear();
  if (!flux.isSequential()) flux.seek(0);
  const qint64 taille = flux.size();
  if (taille <= 0) return 0;
  if (taille > kTailleMaximale) throw EReadError(Format(FluxTexte_RS_ContenuTropVolumineux_D, {taille}));
  QByteArray octets(taille, Qt::Uninitialized);
  qint64 lus = 0;
  while (lus < taille) {
    const qint64 n = flux.read(octets.data() + lus, taille - lus);
    if (n <= 0) break;
    lus += n;
  }
  if (lus != taille) throw EReadError(FluxTexte_RS_ErreurLectureFlux);
  if (!TEncoding::IsStandardEncoding(effectif) && effectif != parDefaut) LibererEncodage(effectif);
  const int marque = DetecterEncodage(octets, effectif, parDefaut);
  contenu = effectif->GetString(QByteArrayView(octets).sliced(marque));
  return taille;
}

int64_t EcrireContenuFlux(QIODevice& flux, const QString& contenu, TEncoding* encodage)
{
  if (!encodage) encodage = TEncoding::Default();
  if (auto* memoire = qobject_cast<QBuffer*>(&flux)) {
    memoire->buffer().clear();
    memoire->seek(0);
  } else if (auto* fichier = qobject_cast<QFileDevice*>(&flux)) {
    if (!fichier->resize(0)) throw EWriteError(fichier->errorString());
    fichier->seek(0);
  }
  if (contenu.isEmpty()) return 0;
  const QByteArray marque = encodage->GetPreamble();
  const QByteArray octets = encodage->GetBytes(contenu);
  if (flux.write(marque) != marque.size() || flux.write(octets) != octets.size()) throw EWriteError(flux.errorString());
  return int64_t(marque.size()) + octets.size();
}

int64_t TFichierTexte::LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut)
{
  OuvrirSiFerme(*this, QIODevice::ReadOnly);
  return LirePremiereForme(*this, AContenu, AEncodageParDefaut);
}
int64_t TFichierTexte::LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif)
{
  OuvrirSiFerme(*this, QIODevice::ReadOnly);
  return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
int64_t TFichierTexte::EcrireContenu(const QString& AContenu, TEncoding* AEncodage)
{
  OuvrirSiFerme(*this, QIODevice::ReadWrite);
  return EcrireContenuFlux(*this, AContenu, AEncodage);
}

int64_t TFluxMemoireTexte::LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut)
{
  OuvrirSiFerme(*this, QIODevice::ReadWrite);
  return LirePremiereForme(*this, AContenu, AEncodageParDefaut);
}
int64_t TFluxMemoireTexte::LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif)
{
  OuvrirSiFerme(*this, QIODevice::ReadWrite);
  return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
int64_t TFluxMemoireTexte::EcrireContenu(const QString& AContenu, TEncoding* AEncodage)
{
  OuvrirSiFerme(*this, QIODevice::ReadWrite);
  return EcrireContenuFlux(*this, AContenu, AEncodage);
}

TRessourceTexte::TRessourceTexte(const QString& nom, const QString& type)
    : QFile(QStringLiteral(":/") + type + u'/' + nom)
{
  if (!open(QIODevice::ReadOnly)) throw EFOpenError(Format(FluxTexte_RS_RessourceIntrouvable_S, {nom}));
}
int64_t TRessourceTexte::LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut)
{
  return LirePremiereForme(*this, AContenu, AEncodageParDefaut);
}
int64_t TRessourceTexte::LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif)
{
  return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}

QString SautDeLigneParType(TypeSautDeLigne type)
{
  switch (type) {
  case TypeSautDeLigne::LF: return QStringLiteral("\n");
  case TypeSautDeLigne::CR: return QStringLiteral("\r");
  case TypeSautDeLigne::CRLF: break;
  }
  return QStringLiteral("\r\n");
}

QString NormaliserSautsDeLigne(const QString& texte, TypeSautDeLigne type)
{
  const QString saut = SautDeLigneParType(type);
  QString r;
  r.reserve(texte.size() + texte.size() / 16);
  const qsizetype n = texte.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = texte[i];
    if (c == u'\r') {
      if (i + 1 < n && texte[i + 1] == u'\n') ++i;
      r += saut;
    } else if (c == u'\n') {
      r += saut;
    } else {
      r += c;
    }
  }
  return r;
}

namespace {
// One chunk that holds no separator.
void CouperMorceau(QStringView morceau, const QString& separateur, int largeur, QString& r)
{
  while (morceau.size() > largeur) {
    qsizetype n = 0;
    for (qsizetype p = largeur; p >= 1; --p)
      if (morceau[p - 1] == u' ' || morceau[p - 1] == u'\t') {
        n = p;
        break;
      }
    if (n == 0) n = largeur;
    r += morceau.first(n);
    r += separateur;
    morceau = morceau.sliced(n);
  }
  r += morceau;
}
} // namespace

QString CouperLignes(const QString& texte, const QString& separateur, int largeur)
{
  if (texte.size() <= largeur || largeur <= 0) return texte;
  QString r;
  r.reserve(texte.size() + texte.size() / largeur * separateur.size());
  if (separateur.isEmpty()) {
    CouperMorceau(texte, separateur, largeur, r);
    return r;
  }
  qsizetype debut = 0;
  for (;;) {
    const qsizetype p = texte.indexOf(separateur, debut);
    if (p < 0) break;
    CouperMorceau(QStringView(texte).sliced(debut, p - debut), separateur, largeur, r);
    r += separateur;
    debut = p + separateur.size();
  }
  CouperMorceau(QStringView(texte).sliced(debut), separateur, largeur, r);
  return r;
}

QString CouperLignesParType(const QString& texte, int largeur, TypeSautDeLigne type)
{
  return CouperLignes(texte, SautDeLigneParType(type), largeur);
}

} // namespace kol
