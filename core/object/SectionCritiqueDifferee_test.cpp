#include "core/object/SectionCritiqueDifferee.h"
#include <gtest/gtest.h>
#include <future>
#include <thread>
#include <vector>

namespace kol::section_critique_differee_test {

using S = SectionCritiqueDifferee;

TEST(SectionCritiqueDifferee, PremiereEntreeSimultaneeDePlusieursThreads)
{
  for (int essai = 0; essai < 20; ++essai) {
    S section;
    std::atomic<bool> depart{false};
    std::atomic<int> dedans{0}, chevauchements{0};
    int total = 0; // guarded by the section only
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
      threads.emplace_back([&] {
        while (!depart.load()) std::this_thread::yield();
        for (int i = 0; i < 200; ++i) {
          section.Entrer();
          section.Entrer(); // nested, as its callers do
          if (dedans.fetch_add(1) != 0) ++chevauchements;
          ++total;
          dedans.fetch_sub(1);
          section.Sortir();
          section.Sortir();
        }
      });
    depart = true;
    for (std::thread& t : threads) t.join();
    ASSERT_EQ(chevauchements.load(), 0);
    ASSERT_EQ(total, 6 * 200);
    ASSERT_EQ(section.Etat(), S::Initialisee); // made once, nobody inside nor making it
  }
}

TEST(SectionCritiqueDifferee, LiberationAttendLeDernierUtilisateur)
{
  S section;
  std::promise<void> entre, sortir;
  std::thread premier([&] {
    section.Entrer();
    entre.set_value();
    sortir.get_future().wait();
    section.Sortir();
  });
  entre.get_future().wait();
  section.Liberer();
  section.Liberer(); // asked once
  EXPECT_EQ(section.Etat(), S::LiberationDemandee | S::Initialisee | S::Utilisateur);
  std::atomic<bool> secondEntre{false};
  std::thread second([&] {
    section.Entrer(); // waits for the first to leave
    secondEntre = true;
    section.Sortir();
  });
  while ((section.Etat() & 0xFFFFF) < 2) std::this_thread::yield(); // the second is at the door
  EXPECT_FALSE(secondEntre.load());
  sortir.set_value();
  premier.join();
  second.join();
  EXPECT_TRUE(secondEntre.load());
  EXPECT_EQ(section.Etat(), S::LiberationDemandee); // gone with the last user

  // Still usable: made again for the one who enters, gone again when it leaves.
  section.Entrer();
  EXPECT_EQ(section.Etat(), S::LiberationDemandee | S::Initialisee | S::Utilisateur);
  section.Sortir();
  EXPECT_EQ(section.Etat(), S::LiberationDemandee);
}

TEST(SectionCritiqueDifferee, LiberationSansUtilisateurAttendLaProchaineSortie)
{
  S section;
  section.Entrer();
  section.Sortir();
  section.Liberer();
  EXPECT_EQ(section.Etat(), S::LiberationDemandee | S::Initialisee);
  section.Entrer();
  section.Sortir();
  EXPECT_EQ(section.Etat(), S::LiberationDemandee);
}

} // namespace kol::section_critique_differee_test
