#pragma once
// For tests: the server-choice screen's and the login dialog's views answering from a script and recording what
// the screens showed and asked. The answers are taken in order by whatever question comes; a script that has run
// out gives up (the person closes the window).
#include "app/client/EcnClient.h"
#include "app/client/EcnIdentification.h"
#include <QStringList>
#include <deque>

namespace kol::essai {

class TQuestionsEnregistrees : public virtual IVueQuestions {
public:
  // Each answer serves the next question: a choice is given by its line number from 1 or by a part of its text, a
  // yes by "o", anything else is typed in.
  void Repondre(const QStringList& aReponses)
  {
    for (const QString& r : aReponses) FReponses.push_back(r);
  }
  bool ReponsesEpuisees() const { return FReponses.empty(); }

  void Message(const QString& aTitre, const QString& aTexte, int32_t aDelai = 0) override
  {
    Messages << aTitre + u'|' + aTexte;
    Delais << aDelai;
  }
  std::optional<int32_t> Choisir(const QString& aQuestion, const QStringList& aLignes, int32_t aDefaut) override
  {
    Questions << aQuestion;
    Choix << aLignes;
    const std::optional<QString> r = Suivante();
    if (!r) return std::nullopt;
    if (r->isEmpty()) return aDefaut;
    bool ok = false;
    const int32_t n = r->toInt(&ok);
    if (ok) return n - 1;
    for (qsizetype i = 0; i < aLignes.size(); ++i)
      if (aLignes[i].contains(*r)) return int32_t(i);
    return -1;
  }
  std::optional<QString> Saisir(const QString& aLibelle, const QString& aDefaut, int32_t) override
  {
    Questions << aLibelle;
    const std::optional<QString> r = Suivante();
    if (r && r->isEmpty()) return aDefaut;
    return r;
  }
  bool Confirmer(const QString& aQuestion) override
  {
    Questions << aQuestion;
    const std::optional<QString> r = Suivante();
    return r && *r == QLatin1String("o");
  }

  // "title|text" of each message, and how long it was to stay.
  QStringList Messages;
  QList<int32_t> Delais;
  // The questions asked, in order, and the lines of each choice offered.
  QStringList Questions;
  QList<QStringList> Choix;

protected:
  std::optional<QString> Suivante()
  {
    if (FReponses.empty()) return std::nullopt;
    QString r = FReponses.front();
    FReponses.pop_front();
    return r;
  }

private:
  std::deque<QString> FReponses;
};

class TVueEnregistreeEcranClient : public TQuestionsEnregistrees, public IVueEcranClient {
public:
  void Afficher(const TypeAffichageEcranClient& aAffichage) override
  {
    Affichage = aAffichage;
    Visible = true;
  }
  void Masquer() override { Visible = false; }

  TypeAffichageEcranClient Affichage;
  bool Visible = false;
};

class TVueEnregistreeIdentification : public TQuestionsEnregistrees, public IVueEcranIdentification {
public:
  void Afficher(const TypeAffichageIdentification& aAffichage) override
  {
    Affichage = aAffichage;
    Visible = true;
  }
  void Masquer() override { Visible = false; }
  std::optional<QString> SaisirIdentifiant(const QString& aLibelle, int32_t) override
  {
    Questions << aLibelle;
    return Suivante();
  }
  // The password asked is not recorded: only that it was asked.
  std::optional<QString> SaisirMotDePasse(const QString& aLibelle) override
  {
    Questions << aLibelle;
    return Suivante();
  }

  TypeAffichageIdentification Affichage;
  bool Visible = false;
};

} // namespace kol::essai
