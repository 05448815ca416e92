#pragma once
// Whole-text reading and writing of files, memory buffers and resources (byte-order mark detected on reading,
// written on writing), and line-break normalisation and wrapping.
#include "core/text/Utilitaires.h"
#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <cstdint>

namespace kol {

// Reads the whole device from its start. 'effectif' is released first when not a standard encoding, then set to
// the encoding named by the byte-order mark, else to 'parDefaut' (TEncoding::Default() when null). Answers the
// device's size. Raises EReadError on a short read or a content beyond what a string can hold.
int64_t LireContenuFlux(QIODevice& flux, QString& contenu, TEncoding* parDefaut, TEncoding*& effectif);
// Truncates the device, then writes the mark and the text (nothing for an empty text). Answers the bytes written.
int64_t EcrireContenuFlux(QIODevice& flux, const QString& contenu, TEncoding* encodage);

class TFichierTexte : public QFile {
public:
  using QFile::QFile;
  int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut);
  int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
  int64_t EcrireContenu(const QString& AContenu, TEncoding* AEncodage);
};

class TFluxMemoireTexte : public QBuffer {
public:
  using QBuffer::QBuffer;
  int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut);
  int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
  int64_t EcrireContenu(const QString& AContenu, TEncoding* AEncodage);
};

// A resource of the program module, read-only: the resource named 'nom' of type 'type' (":/<type>/<nom>").
// Raises EFOpenError when the module has no such resource.
class TRessourceTexte : public QFile {
public:
  TRessourceTexte(const QString& nom, const QString& type);
  int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut);
  int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
};

enum class TypeSautDeLigne : uint8_t { CRLF = 0, LF = 1, CR = 2 };

QString SautDeLigneParType(TypeSautDeLigne type);
// CR LF, a lone CR and a lone LF each count as one break.
QString NormaliserSautsDeLigne(const QString& texte, TypeSautDeLigne type);
// Wraps at 'largeur' characters, after the last blank when there is one; existing breaks stay.
QString CouperLignes(const QString& texte, const QString& separateur, int largeur);
QString CouperLignesParType(const QString& texte, int largeur, TypeSautDeLigne type);

} // namespace kol
