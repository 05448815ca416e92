#pragma once
// The client's list criteria journaled by name, for the tests of what starts them again.
#include "app/client/NotifiablesClient.h"
#include <QStringList>

namespace kol::essai {

// Each criterion started again appends its name to AJournal: "classes", "courriers", "punitions", "sanctions",
// "appels". AJournal must outlive the criteria (reset them with `CriteresClient() = {}`).
inline void JournaliserCriteresClient(QStringList& AJournal)
{
  TCriteresClient& c = CriteresClient();
  c.ReinitialiserCriteresClasses = [&AJournal] { AJournal << QStringLiteral("classes"); };
  c.ReinitialiserCriteresCourriersEleves = [&AJournal] { AJournal << QStringLiteral("courriers"); };
  c.ReinitialiserCriteresPunitions = [&AJournal] { AJournal << QStringLiteral("punitions"); };
  c.RecalculerCriteresSanctions = [&AJournal] { AJournal << QStringLiteral("sanctions"); };
  c.ReinitialiserJoursAppelsNonFaits = [&AJournal] { AJournal << QStringLiteral("appels"); };
}

} // namespace kol::essai
