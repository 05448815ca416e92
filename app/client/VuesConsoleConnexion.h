#pragma once
// The server-choice screen and the login dialog on the terminal: questions on standard output, answers read from
// standard input, the password without echo. An identifier and a password may come from the program's caller
// instead (the password only from the environment, read once then removed from it).
#include "app/client/EcnClient.h"
#include "app/client/EcnIdentification.h"
#include <memory>

class QIODevice;
class QTextStream;

namespace kol {

KOL_RS_DECLARER(VuesConsoleConnexion_RS_OuiNon);
KOL_RS_DECLARER(VuesConsoleConnexion_RS_Choix_D);

// The environment variable a password may come from.
extern const char* const VariableMotDePasse;

struct TOptionsVueConsole {
  // Answers the identifier's question without asking, once.
  QString Identifiant;
  // Every question with a default answer takes it without waiting for input.
  bool SansQuestions = false;
};

// The terminal shared by the two views.
class TConsole {
public:
  // Standard input and output unless given (not owned).
  explicit TConsole(QIODevice* aEntree = nullptr, QIODevice* aSortie = nullptr);
  ~TConsole();
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  QTextStream& Sortie() { return *FSortie; }
  // Nothing at the end of input.
  std::optional<QString> LireLigne();
  // Without echo when standard input is a terminal.
  std::optional<QString> LireLigneSecrete();

private:
  std::unique_ptr<QTextStream> FEntree;
  std::unique_ptr<QTextStream> FSortie;
  bool FTerminal;
};

// The questions on the terminal.
class TVueConsole : public virtual IVueQuestions {
public:
  TVueConsole(TConsole& aConsole, TOptionsVueConsole aOptions);
  void Message(const QString& aTitre, const QString& aTexte, int32_t aDelai = 0) override;
  std::optional<int32_t> Choisir(const QString& aQuestion, const QStringList& aLignes, int32_t aDefaut) override;
  std::optional<QString> Saisir(const QString& aLibelle, const QString& aDefaut, int32_t aLongueurMax) override;
  bool Confirmer(const QString& aQuestion) override;

protected:
  TConsole& FConsole;
  TOptionsVueConsole FOptions;
};

class TVueConsoleEcranClient : public TVueConsole, public IVueEcranClient {
public:
  using TVueConsole::TVueConsole;
  void Afficher(const TypeAffichageEcranClient& aAffichage) override;
  void Masquer() override {}

private:
  QString FLegende;
};

class TVueConsoleIdentification : public TVueConsole, public IVueEcranIdentification {
public:
  using TVueConsole::TVueConsole;
  void Afficher(const TypeAffichageIdentification& aAffichage) override;
  void Masquer() override {}
  std::optional<QString> SaisirIdentifiant(const QString& aLibelle, int32_t aLongueurMax) override;
  std::optional<QString> SaisirMotDePasse(const QString& aLibelle) override;

private:
  bool FTitreMontre = false;
};

} // namespace kol
