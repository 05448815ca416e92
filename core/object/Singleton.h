#pragma once
// Finalised singletons: a holder registers its finaliser when its instance is first made; FinaliserClasses frees
// them at program end, last registered first.
#include <vector>

namespace kol {

using TFinaliseur = void (*)();

// ListeClassesFinalisables: appends a holder's finaliser.
void RecenserFinalisable(TFinaliseur finaliseur);
// Runs once at program end; swallows every exception of a finaliser.
void FinaliserClasses();
int NombreClassesFinalisables();
// For tests of the finalisation itself: take the registered list away, then put it back.
std::vector<TFinaliseur> DetacherClassesFinalisables();
void RestaurerClassesFinalisables(std::vector<TFinaliseur> liste);

// A named group of static operations: never instantiated, nor are its descendants.
class TClasseNonInstanciable {
public:
  TClasseNonInstanciable() = delete;
  static void RecenserFinalisable(TFinaliseur finaliseur) { kol::RecenserFinalisable(finaliseur); }
};

// The holder class of one singleton: it gives a static Finaliser that frees its instance, and registers it when
// the instance is first made.
class TClasseFinalisable : public TClasseNonInstanciable {};

// The usual holder: instance made on first use, freed by FinaliserClasses.
template <class T>
class TSingleton : public TClasseFinalisable {
public:
  static T& Instance()
  {
    if (!s_instance) {
      s_instance = new T();
      RecenserFinalisable(&Finaliser);
    }
    return *s_instance;
  }
  static bool Existe() { return s_instance != nullptr; }
  static void Finaliser()
  {
    T* p = s_instance;
    s_instance = nullptr;
    delete p;
  }

private:
  static inline T* s_instance = nullptr;
};

} // namespace kol
