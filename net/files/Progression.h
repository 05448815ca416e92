#pragma once
// A waiting window with its text and gauge, shown while a long exchange runs.
#include "core/object/Objet.h"
#include <QString>
#include <cstdint>

namespace kol {

struct IProgression : virtual IInterface {
  KOL_IID("{3D0C6E7B-52A1-4F0E-9C1B-7A45E2C0D913}");
  virtual void SetTexte(const QString& texte) = 0;
  virtual void SetPosition(int64_t position) = 0;
  virtual void SetMaximum(int64_t maximum) = 0;
  virtual void Afficher() = 0;
  virtual void Fermer() = 0;

protected:
  ~IProgression() = default;
};

} // namespace kol
