#include "data/values/AssociationCardinalObjet.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/Ressources.h"
#include "core/values/Associations.h"

namespace kol {

KOL_RS(AssociationCardinalObjet_RS_FusionDeuxProprietaires,
       u"Fusion impossible : les deux associations possèdent leurs objets");

namespace {

int32_t ComparerCles(uint32_t a, uint32_t b)
{
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t ComparerObjets(const TObject* a, const TObject* b)
{
  return detail::ComparerAssociation(a, b);
}

void LibererEtOublier(TObject*& objet)
{
  if (objet) objet->Free();
  objet = nullptr;
}

} // namespace

TAssociationCardinalObjet_BASE::TAssociationCardinalObjet_BASE(TObject* objetNul, bool clesUniques, bool proprietaire,
                                                               bool ordreParObjet)
    : FObjetNul(objetNul), FClesUniques(clesUniques), FProprietaire(proprietaire), FOrdreParObjet(ordreParObjet)
{}

TAssociationCardinalObjet_BASE::~TAssociationCardinalObjet_BASE()
{
  Vider();
}

void TAssociationCardinalObjet_BASE::LibererObjet(TObject*& objet)
{
  (void)objet;
}

// ---- searches ----

bool TAssociationCardinalObjet_BASE::ChercherCle(uint32_t cle, int32_t& position) const
{
  return detail::PremierePositionNonInferieure(
      NombreCouples(), [&](int32_t i) { return ComparerCles(cle, CoupleCle(i).Cle); }, position);
}

bool TAssociationCardinalObjet_BASE::ChercherCouple(uint32_t cle, TObject* objet, int32_t& position) const
{
  return detail::PremierePositionNonInferieure(
      NombreCouples(),
      [&](int32_t i) {
        const TCouple& c = CoupleCle(i);
        const int32_t r = ComparerCles(cle, c.Cle);
        return r != 0 ? r : ComparerObjets(objet, c.Objet);
      },
      position);
}

bool TAssociationCardinalObjet_BASE::ChercherObjet(TObject* objet, int32_t& position) const
{
  return detail::PremierePositionNonInferieure(
      int32_t(FOrdreObjets.size()), [&](int32_t i) { return ComparerObjets(objet, CoupleObjet(i).Objet); }, position);
}

bool TAssociationCardinalObjet_BASE::ChercherCoupleParObjet(TObject* objet, uint32_t cle, int32_t& position) const
{
  return detail::PremierePositionNonInferieure(
      int32_t(FOrdreObjets.size()),
      [&](int32_t i) {
        const TCouple& c = CoupleObjet(i);
        const int32_t r = ComparerObjets(objet, c.Objet);
        return r != 0 ? r : ComparerCles(cle, c.Cle);
      },
      position);
}

// ---- changes ----

void TAssociationCardinalObjet_BASE::Inserer(uint32_t cle, TObject* objet, int32_t position)
{
  int32_t slot;
  if (!FLibres.empty()) {
    slot = FLibres.back();
    FLibres.pop_back();
    FCouples[std::size_t(slot)] = {cle, objet};
  } else {
    slot = int32_t(FCouples.size());
    FCouples.push_back({cle, objet});
  }
  int32_t positionObjet = 0;
  if (IndexObjets()) ChercherCoupleParObjet(objet, cle, positionObjet);
  FOrdreCles.insert(FOrdreCles.begin() + position, slot);
  if (IndexObjets()) FOrdreObjets.insert(FOrdreObjets.begin() + positionObjet, slot);
}

void TAssociationCardinalObjet_BASE::RetirerDesOrdres(int32_t position, int32_t& slot)
{
  slot = FOrdreCles[std::size_t(position)];
  const TCouple& c = FCouples[std::size_t(slot)];
  if (IndexObjets()) {
    int32_t p;
    if (ChercherCoupleParObjet(c.Objet, c.Cle, p)) FOrdreObjets.erase(FOrdreObjets.begin() + p);
  }
  FOrdreCles.erase(FOrdreCles.begin() + position);
}

void TAssociationCardinalObjet_BASE::PlacerDansLesOrdres(int32_t slot)
{
  const TCouple c = FCouples[std::size_t(slot)];
  int32_t p;
  ChercherCouple(c.Cle, c.Objet, p);
  FOrdreCles.insert(FOrdreCles.begin() + p, slot);
  if (IndexObjets()) {
    ChercherCoupleParObjet(c.Objet, c.Cle, p);
    FOrdreObjets.insert(FOrdreObjets.begin() + p, slot);
  }
}

void TAssociationCardinalObjet_BASE::SupprimerPosition(int32_t position)
{
  int32_t slot;
  RetirerDesOrdres(position, slot);
  TObject* objet = FCouples[std::size_t(slot)].Objet;
  FCouples[std::size_t(slot)].Objet = FObjetNul;
  FLibres.push_back(slot);
  int32_t p;
  // Released with its last couple.
  if (FProprietaire && objet != FObjetNul && !ChercherObjet(objet, p)) LibererObjet(objet);
}

void TAssociationCardinalObjet_BASE::RemplacerObjet(int32_t position, TObject* objet)
{
  const int32_t slot = FOrdreCles[std::size_t(position)];
  if (!FClesUniques || IndexObjets()) {
    int32_t retire;
    RetirerDesOrdres(position, retire);
    FCouples[std::size_t(slot)].Objet = objet;
    PlacerDansLesOrdres(slot);
  } else {
    FCouples[std::size_t(slot)].Objet = objet;
  }
}

void TAssociationCardinalObjet_BASE::Associer(uint32_t cle, TObject* objet)
{
  int32_t position;
  const bool present = ChercherCle(cle, position);
  if (objet == FObjetNul) {
    if (present) SupprimerPosition(position);
  } else if (!present) {
    Inserer(cle, objet, position);
  } else if (CoupleCle(position).Objet != objet) {
    RemplacerObjet(position, objet);
  }
}

TObject* TAssociationCardinalObjet_BASE::Objet(uint32_t cle) const
{
  int32_t position;
  return ChercherCle(cle, position) ? CoupleCle(position).Objet : FObjetNul;
}

void TAssociationCardinalObjet_BASE::AjouterOuRetirer(uint32_t cle, TObject* objet, bool ajouter)
{
  if (objet == FObjetNul) {
    SupprimerCle(cle);
    return;
  }
  int32_t position;
  const bool present = ChercherCouple(cle, objet, position);
  if (ajouter && !present) {
    int32_t p;
    if (FClesUniques && ChercherCle(cle, p)) throw EListError(Extensions_RS_DoublonsNonAutorises);
    Inserer(cle, objet, position);
  } else if (!ajouter && present) {
    SupprimerPosition(position);
  }
}

int32_t TAssociationCardinalObjet_BASE::SupprimerCle(uint32_t cle)
{
  int32_t position, n = 0;
  if (!ChercherCle(cle, position)) return 0;
  while (position < NombreCouples() && CoupleCle(position).Cle == cle) {
    SupprimerPosition(position);
    ++n;
  }
  return n;
}

bool TAssociationCardinalObjet_BASE::Fusionner(TAssociationCardinalObjet_BASE& autre)
{
  if (autre.FObjetNul != FObjetNul) return false;
  if (&autre == this) return true;
  if (FProprietaire && autre.FProprietaire && autre.NombreCouples() > 0)
    throw EListError(AssociationCardinalObjet_RS_FusionDeuxProprietaires);
  for (int32_t i = 0; i < autre.NombreCouples(); ++i) {
    const TCouple c = autre.CoupleCle(i);
    int32_t position;
    if (FClesUniques) {
      if (ChercherCle(c.Cle, position)) {
        if (CoupleCle(position).Objet != c.Objet) return false;
        continue;
      }
    } else if (ChercherCouple(c.Cle, c.Objet, position)) {
      continue;
    }
    Inserer(c.Cle, c.Objet, position);
  }
  return true;
}

bool TAssociationCardinalObjet_BASE::PourChaque(void* parametre, const TCallback& callback, TObject* objet) const
{
  // The callback may change the association: each step reads the order as it is then.
  for (int32_t i = 0; i < NombreCouples(); ++i) {
    const TCouple c = CoupleCle(i);
    if (callback(objet, c.Cle, c.Objet, parametre)) return true;
  }
  return false;
}

int32_t TAssociationCardinalObjet_BASE::NombreCles()
{
  FCurseurCles = -1;
  if (FClesUniques) return NombreCouples();
  int32_t n = 0;
  for (int32_t i = 0; i < NombreCouples(); ++i)
    if (i == 0 || CoupleCle(i).Cle != CoupleCle(i - 1).Cle) ++n;
  return n;
}

void TAssociationCardinalObjet_BASE::Vider()
{
  if (FProprietaire) {
    // Taken out first: releasing an object may reach the association again.
    std::vector<TCouple> couples;
    std::vector<int32_t> ordreObjets;
    couples.swap(FCouples);
    ordreObjets.swap(FOrdreObjets);
    FOrdreCles.clear();
    FLibres.clear();
    const TObject* precedent = FObjetNul;
    for (int32_t slot : ordreObjets) {
      TObject* objet = couples[std::size_t(slot)].Objet;
      if (objet == FObjetNul || objet == precedent) continue;
      precedent = objet;
      LibererObjet(objet);
    }
  }
  FCouples.clear();
  FLibres.clear();
  FOrdreCles.clear();
  FOrdreObjets.clear();
  FCurseurCles = FCurseurObjets = FCurseurObjetsCle = -1;
}

// ---- walks ----

bool TAssociationCardinalObjet_BASE::PremiereCle(uint32_t& cle)
{
  TObject* objet;
  return PremiereAssociation(cle, objet);
}

bool TAssociationCardinalObjet_BASE::CleSuivante(uint32_t& cle)
{
  int32_t i = FCurseurCles + 1;
  if (!FClesUniques)
    while (i < NombreCouples() && CoupleCle(i).Cle == cle) ++i;
  if (i >= NombreCouples()) {
    FCurseurCles = -1;
    return false;
  }
  FCurseurCles = i;
  cle = CoupleCle(i).Cle;
  return true;
}

bool TAssociationCardinalObjet_BASE::PremiereAssociation(uint32_t& cle, TObject*& objet)
{
  FCurseurCles = -1;
  return AssociationSuivante(cle, objet);
}

bool TAssociationCardinalObjet_BASE::AssociationSuivante(uint32_t& cle, TObject*& objet)
{
  const int32_t i = FCurseurCles + 1;
  if (i >= NombreCouples()) {
    FCurseurCles = -1;
    return false;
  }
  FCurseurCles = i;
  cle = CoupleCle(i).Cle;
  objet = CoupleCle(i).Objet;
  return true;
}

bool TAssociationCardinalObjet_BASE::PremierObjet(TObject*& objet)
{
  FCurseurObjets = -1;
  if (!FOrdreParObjet || FOrdreObjets.empty()) return false;
  FCurseurObjets = 0;
  objet = CoupleObjet(0).Objet;
  return true;
}

bool TAssociationCardinalObjet_BASE::ObjetSuivant(TObject*& objet)
{
  const auto n = int32_t(FOrdreObjets.size());
  if (!FOrdreParObjet || FCurseurObjets < 0 || FCurseurObjets >= n) {
    FCurseurObjets = -1;
    return false;
  }
  const TObject* courant = CoupleObjet(FCurseurObjets).Objet;
  int32_t i = FCurseurObjets + 1;
  while (i < n && CoupleObjet(i).Objet == courant) ++i;
  if (i >= n) {
    FCurseurObjets = -1;
    return false;
  }
  FCurseurObjets = i;
  objet = CoupleObjet(i).Objet;
  return true;
}

bool TAssociationCardinalObjet_BASE::CleDeLObjet(TObject* objet, uint32_t& cle) const
{
  int32_t position;
  if (!FOrdreParObjet || !ChercherObjet(objet, position)) return false;
  cle = CoupleObjet(position).Cle;
  return true;
}

bool TAssociationCardinalObjet_BASE::PremierObjetDeLaCle(uint32_t cle, TObject*& objet)
{
  int32_t position;
  if (!ChercherCle(cle, position)) {
    FCurseurObjetsCle = -1;
    return false;
  }
  FCurseurObjetsCle = position;
  objet = CoupleCle(position).Objet;
  return true;
}

bool TAssociationCardinalObjet_BASE::ObjetSuivantDeLaCle(uint32_t cle, TObject*& objet)
{
  const int32_t i = FCurseurObjetsCle + 1;
  if (FCurseurObjetsCle < 0 || i >= NombreCouples() || CoupleCle(i).Cle != cle) {
    FCurseurObjetsCle = -1;
    return false;
  }
  FCurseurObjetsCle = i;
  objet = CoupleCle(i).Objet;
  return true;
}

void TAssociationCardinalObjet_BASE::FinParcoursObjets()
{
  FCurseurObjets = FCurseurObjetsCle = -1;
}

void TAssociationCardinalObjet_BASE::FinParcoursCles()
{
  FCurseurCles = -1;
}

// ---- instances ----

void TAssociationCardinalObjet::LibererObjet(TObject*& objet)
{
  LibererEtOublier(objet);
}

void TMultiAssociationCardinalObjet::LibererObjet(TObject*& objet)
{
  LibererEtOublier(objet);
}

} // namespace kol
