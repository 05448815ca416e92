#pragma once
// What the application gives the list of net bases: its publisher, the access to what a net base says of itself,
// and the updater of the global variables that point at the bases (core's, for the products to derive).
#include "core/object/ListeNetBases.h"
#include "core/xi/MajGlobalesTablesXi.h"
#include "core/xi/Publication.h"
#include <vector>

namespace kol {

class TBaseXi;

// Events named by the member's name ("ELB_AjoutCreation"...); the argument is the pair.
class TPublisherListeBases : public TPublisher, public TPublicationListeBases {
  KOL_CLASSE(TPublisherListeBases, TPublisher)
  static TypeCheminEvenement EvenementListeBases(TypeEvenementListeBase AEvenement);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, const TypeCoupleBaseXiNetBase& ACouple) override;
  // -1 when the name is no member's.
  static int32_t QuelEvenementListeBases(const QString& ANom);
};

// The publisher given to the process-wide list; nil before the application's units are loaded.
TPublisherListeBases* PublisherListeBases();

// The net bases of the net library.
class TAccesNetBasesNet : public TAccesNetBases {
public:
  void LierBase(TObject* ANetBase, TObject* ABaseXi) override;
  bool EstChargee(TObject* ANetBase) override;
  bool EstModifiee(TObject* ANetBase) override;
  QString NomFichier(TObject* ANetBase) override;
  QString NomAffichage(TObject* ANetBase) override;
  QString Repertoire(TObject* ANetBase) override;
};

void InitialiserListeNetBasesApplication();

} // namespace kol
