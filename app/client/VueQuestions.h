#pragma once
// What a screen asks of the person through its view: a message, a choice among lines, a text, a yes or no. A view
// only shows and asks; the screen decides what, in which order, and what the answers do.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace kol {

struct IVueQuestions {
  virtual ~IVueQuestions() = default;
  // Shown for that many milliseconds when aDelai > 0, until acknowledged otherwise.
  virtual void Message(const QString& aTitre, const QString& aTexte, int32_t aDelai = 0) = 0;
  // The index of the chosen line; nothing when the person gave up (end of input, cancel).
  virtual std::optional<int32_t> Choisir(const QString& aQuestion, const QStringList& aLignes, int32_t aDefaut) = 0;
  // A text of at most aLongueurMax characters (0: no limit); the default when the answer is empty.
  virtual std::optional<QString> Saisir(const QString& aLibelle, const QString& aDefaut, int32_t aLongueurMax) = 0;
  // Yes or No.
  virtual bool Confirmer(const QString& aQuestion) = 0;
};

} // namespace kol
