#pragma once
// A critical section that needs no set-up: its first user makes it, from any thread, and the last user to leave after
// Liberer ends it. Re-entrant, as the callers nest it.
#include <atomic>
#include <cstdint>
#include <mutex>

namespace kol {

class SectionCritiqueDifferee {
public:
  // Bits 0 to 19 count the users inside or entering, bits 20 to 29 the threads making or ending the section.
  static constexpr uint32_t Utilisateur = 1;
  static constexpr uint32_t Initialiseur = 1u << 20;
  static constexpr uint32_t Initialisee = 1u << 30;
  static constexpr uint32_t LiberationDemandee = 1u << 31;

  constexpr SectionCritiqueDifferee() = default;
  ~SectionCritiqueDifferee();
  SectionCritiqueDifferee(const SectionCritiqueDifferee&) = delete;
  SectionCritiqueDifferee& operator=(const SectionCritiqueDifferee&) = delete;

  void Entrer();
  void Sortir();
  // The section itself goes with the last Sortir that leaves nobody inside.
  void Liberer();
  uint32_t Etat() const { return FEtat.load(); }

private:
  std::recursive_mutex& Section() { return *reinterpret_cast<std::recursive_mutex*>(FSection); }
  alignas(std::recursive_mutex) unsigned char FSection[sizeof(std::recursive_mutex)] = {};
  std::atomic<uint32_t> FEtat{0};
  std::atomic<bool> FLiberee{false};
};

} // namespace kol
