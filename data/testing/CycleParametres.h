#pragma once
// The life of one change of a settings block, checked the same way for every setter: the notice before the change,
// one modification sent with its property number and value names, nothing sent when the value is set again, and the
// modification, replayed into another block that is applying received ones, giving the same state with no echo.
#include "core/values/Calendrier.h"
#include "data/testing/ParametresEssai.h"
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace kol::data_test {

template <class B>
struct TCasModification {
  std::string Nom;
  std::function<void(B&)> Modifier;
  int32_t Numero;
  QStringList Noms; // of the values sent, in order
};

// a and b: two blocks in the same state; Etat(block) gives a value comparable with ==.
template <class B, class FEtat>
void VerifierCycle(const TCasModification<B>& cas, B& a, B& b, FEtat Etat)
{
  SCOPED_TRACE(cas.Nom);
  TPersistanceParametresEnregistree envoi(&a);
  cas.Modifier(a);
  ASSERT_EQ(envoi.Modifications.size(), 1u);
  EXPECT_GE(envoi.AvantModifications, 1);
  EXPECT_EQ(envoi.Modifications[0].Numero, cas.Numero);
  QStringList noms;
  for (const auto& v : envoi.Modifications[0].Valeurs) noms << v->GetNom();
  EXPECT_EQ(noms, cas.Noms);
  cas.Modifier(a);
  EXPECT_EQ(envoi.Modifications.size(), 1u) << "the same value set again is sent again";

  TPersistanceParametresEnregistree reception(&b);
  reception.Locale = true;
  EXPECT_FALSE(Etat(a) == Etat(b)) << "the change is not seen in the state";
  envoi.Rejouer(b);
  EXPECT_TRUE(reception.Modifications.empty());
  EXPECT_TRUE(Etat(a) == Etat(b));
}

inline TDateTime Date(int annee, int mois, int jour)
{
  return TMethodesCalendrier::EncoderDate(annee, mois, jour);
}

// A received modification's values, by their names.
inline TDictionnaireParametres Valeurs(std::initializer_list<IPtr<ICustomParametre>> valeurs)
{
  TDictionnaireParametres d;
  for (const auto& v : valeurs) d.AddOrSetValue(v->GetNom(), v);
  return d;
}

// A publisher of parameter changes that records the path of each notification.
class TPublisherEnregistre : public TPublisherParametresBase {
public:
  TPublisherEnregistre() { AbonnerATout(TypeCallbackNotification(this, &TPublisherEnregistre::Recevoir)); }
  bool NotificationsBloquees() override { return false; }
  void Recevoir(TPublisher*, const TypeCheminEvenement& chemin, void*) { Chemins << chemin.join(u'/'); }
  QStringList Chemins;
};

} // namespace kol::data_test
