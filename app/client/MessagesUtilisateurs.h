#pragma once
// The messages that the program posts to its users under a topic, and the client-update message that takes the
// update from the server's disk. The service keeps what was posted, by topic, for whoever shows them.
#include "core/object/Objet.h"
#include <QString>
#include <map>
#include <vector>

namespace kol {

class TMessageUtilisateur : public TObject {
  KOL_CLASSE(TMessageUtilisateur, TObject)
};

class TMessageMiseAJourClientSurDisqueDistant : public TMessageUtilisateur {
  KOL_CLASSE(TMessageMiseAJourClientSurDisqueDistant, TMessageUtilisateur)
  TMessageMiseAJourClientSurDisqueDistant(const QString& aNomMiseAJour, const QString& aRepertoire,
                                          const QString& aVersionServeur, const QString& aVersionProgramme)
      : NomMiseAJour(aNomMiseAJour), Repertoire(aRepertoire), VersionServeur(aVersionServeur),
        VersionProgramme(aVersionProgramme)
  {}
  QString NomMiseAJour;
  QString Repertoire;
  QString VersionServeur;
  QString VersionProgramme;
};

struct IServiceMessagesUtilisateurs : virtual IInterface {
  KOL_IID("{3A717590-4F4C-45FB-B85A-27FFD7B15AD8}");
  virtual void PosterMessage(const QString& aSujet, Possede<TMessageUtilisateur> aMessage) = 0;

protected:
  ~IServiceMessagesUtilisateurs() = default;
};

// Nil when none is registered.
IPtr<IServiceMessagesUtilisateurs> GetServiceMessagesUtilisateurs();

class TServiceMessagesUtilisateurs : public TObjetInterfacable, public virtual IServiceMessagesUtilisateurs {
  KOL_CLASSE(TServiceMessagesUtilisateurs, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceMessagesUtilisateurs)
public:
  TServiceMessagesUtilisateurs() : TObjetInterfacable(true) {}
  void PosterMessage(const QString& aSujet, Possede<TMessageUtilisateur> aMessage) override;
  // What was posted under the topic, oldest first.
  const std::vector<Possede<TMessageUtilisateur>>& Messages(const QString& aSujet) const;

private:
  std::map<QString, std::vector<Possede<TMessageUtilisateur>>> FMessages;
};

} // namespace kol
