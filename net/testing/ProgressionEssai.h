#pragma once
// A waiting window that records what it is told: texts, gauge moves, shows and closes.
#include "net/files/Progression.h"
#include <QStringList>
#include <vector>

namespace kol::essai {

class TProgressionEssai : public TObjetInterfacable, public virtual IProgression {
  KOL_CLASSE(TProgressionEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IProgression)
  TProgressionEssai() : TObjetInterfacable(true) {}
  void SetTexte(const QString& texte) override { Textes << texte; }
  void SetPosition(int64_t position) override { Positions.push_back(position); }
  void SetMaximum(int64_t maximum) override { Maximums.push_back(maximum); }
  void Afficher() override { ++Affichages; }
  void Fermer() override { ++Fermetures; }
  QStringList Textes;
  std::vector<int64_t> Positions;
  std::vector<int64_t> Maximums;
  int Affichages = 0;
  int Fermetures = 0;
};

} // namespace kol::essai
