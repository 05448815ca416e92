#pragma once
// Tracers write an indented trace of objects (paragraphs, attributes, free lines) to a stream; traceable objects
// describe themselves through one.
#include "core/object/Objet.h"
#include "core/object/Format.h"
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class QIODevice;

namespace kol {

class TCustomTraceur;
using TOnTraceChangeEvent = std::function<void(TCustomTraceur* sender, const QString& ligne)>;

class TCustomTraceur : public TObject {
  KOL_CLASSE(TCustomTraceur, TObject)
  // Empty name: a memory stream. Otherwise the file, appended to; memory when it cannot be opened.
  explicit TCustomTraceur(const QString& nomFichier = QString());
  ~TCustomTraceur() override;
  TCustomTraceur(const TCustomTraceur&) = delete;
  TCustomTraceur& operator=(const TCustomTraceur&) = delete;

  virtual QString TracerDebutParagraphe(const QString& type, const QString& nom);
  virtual QString TracerChaine(const QString& texte);
  QString TracerChaine(const QString& motif, std::initializer_list<TVarRec> args);
  virtual QString TracerFinParagraphe(const QString& type);
  virtual QString TracerAttribut(const QString& nom, const QString& valeur);

  void Effacer();

  bool Actif() const { return FActif; }
  void SetActif(bool v) { FActif = v; }
  int32_t Indentation() const { return FIndentation; }
  void SetIndentation(int32_t v) { FIndentation = v < 0 ? 0 : v; }
  int32_t TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(int32_t v) { FTailleIndent = v < 1 ? 1 : (v > 8 ? 8 : v); }
  QIODevice* Stream() const { return FStream.get(); }
  // True when the target is a memory stream (also when a file could not be opened).
  bool EnMemoire() const;
  int32_t LigneCourante() const { return FLigneCourante; }
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool v) { FAvecNumerosDeLigne = v; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool v) { FAvecDateEtHeure = v; }
  const TOnTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(TOnTraceChangeEvent e) { FOnTraceChangeEvent = std::move(e); }

protected:
  // Builds, writes and returns one line (nothing when inactive or the text is empty).
  QString EcrireLigne(const QString& texte);

private:
  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  std::unique_ptr<QIODevice> FStream;
  int32_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TOnTraceChangeEvent FOnTraceChangeEvent;
};

// Indents what lies between a paragraph's start and end.
class TTraceurTexte : public TCustomTraceur {
  KOL_CLASSE(TTraceurTexte, TCustomTraceur)
  using TCustomTraceur::TCustomTraceur;
  QString TracerDebutParagraphe(const QString& type, const QString& nom) override;
  QString TracerFinParagraphe(const QString& type) override;
};

// There is no debugger output channel here: it traces as TTraceurTexte does.
class TTraceurDebogueur : public TTraceurTexte {
  KOL_CLASSE(TTraceurDebogueur, TTraceurTexte)
  using TTraceurTexte::TTraceurTexte;
};

struct TTraceurParDefaut {
  // The process-wide tracer on a memory stream, made on first use, freed at program end.
  static TCustomTraceur* Traceur();
};

struct ITracable : virtual IInterface {
  KOL_IID("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual bool GetTracable() = 0;
  virtual void SetTracable(bool v) = 0;
  virtual QString TracerAttributs(TCustomTraceur* traceur) = 0;
  virtual QString TracerContenu(bool complet, TCustomTraceur* traceur) = 0;
  virtual QString Tracer(bool complet, TCustomTraceur* traceur) = 0;
  virtual QString TexteResume() = 0;

protected:
  ~ITracable() = default;
};

class TCustomTracable : public TObjetInterfacable, public virtual ITracable {
  KOL_CLASSE(TCustomTracable, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITracable)
  explicit TCustomTracable(bool liberationAutomatique = false) : TObjetInterfacable(liberationAutomatique) {}

  bool GetTracable() override { return FTracable; }
  void SetTracable(bool v) override { FTracable = v; }
  QString TracerAttributs(TCustomTraceur* traceur) override;
  QString TracerContenu(bool complet, TCustomTraceur* traceur) override;
  QString Tracer(bool complet, TCustomTraceur* traceur) override;
  QString TexteResume() override;

private:
  bool FTracable = true;
};

// The common trace of an object: a "classe" paragraph named after the class, one level deeper inside.
// 'corps' writes what goes inside and returns its text. A null tracer means the default one.
QString TracerParagrapheClasse(const QString& nomClasse, TCustomTraceur* traceur,
                               const std::function<QString(TCustomTraceur*)>& corps);

} // namespace kol
