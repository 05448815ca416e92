#include "core/xi/Allocateurs.h"
#include <QScopeGuard>
#include "core/object/Exception.h"
#include "core/object/Ressources.h"

namespace kol {

KOL_RS(Allocateurs_RS_AllocateurDejaUtilise, u"Taille d'élément modifiée après la première allocation");

namespace {
constexpr uint32_t Arrondir(uint32_t AValeur, uint32_t AAlignement)
{
  return (AValeur + AAlignement - 1) & ~(AAlignement - 1);
}
} // namespace

TAllocateurParBloc::TAllocateurParBloc(uint32_t ATailleElement, uint32_t ANbElementsPremierBloc, uint32_t AAlignement,
                                       uint32_t AOffsetLien)
    : FTailleBloc(ATailleElement),
      // a block of no element would hand out the address past its end
      FNbElementsProchaineAlloc(ANbElementsPremierBloc ? ANbElementsPremierBloc : 1),
      FNbElementsPremierBloc(FNbElementsProchaineAlloc),
      FAlignement(AAlignement < alignof(void*) ? uint32_t(alignof(void*)) : AAlignement),
      FOffsetLien(Arrondir(AOffsetLien, alignof(void*)))
{
  CalculerPas();
}

TAllocateurParBloc::~TAllocateurParBloc()
{
  LibererBlocs();
}

void TAllocateurParBloc::CalculerPas()
{
  // the recycle list keeps the next element's address at the link offset
  const uint32_t lien = FOffsetLien + uint32_t(sizeof(void*));
  uint32_t taille = FTailleBloc < lien ? lien : FTailleBloc;
  if (FAvecProprietaire) {
    FOffsetOwner = Arrondir(taille, alignof(void*));
    taille = FOffsetOwner + uint32_t(sizeof(void*));
  }
  FPas = Arrondir(taille, FAlignement);
}

uint32_t TAllocateurParBloc::AgrandirElement(uint32_t ANbOctets)
{
  if (!FBlocs.empty()) throw Exception(Allocateurs_RS_AllocateurDejaUtilise);
  const uint32_t ancienne = FTailleBloc;
  FTailleBloc += ANbOctets;
  CalculerPas();
  return ancienne;
}

void TAllocateurParBloc::AjouterMotProprietaire()
{
  if (!FBlocs.empty()) throw Exception(Allocateurs_RS_AllocateurDejaUtilise);
  FAvecProprietaire = true;
  CalculerPas();
}

void* TAllocateurParBloc::Allouer()
{
  std::byte* e;
  if (FAddrRecyclage) {
    e = FAddrRecyclage;
    FAddrRecyclage = Lien(e);
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) {
      const uint32_t n = FNbElementsProchaineAlloc;
      auto* bloc = static_cast<std::byte*>(::operator new(size_t(n) * FPas, std::align_val_t(FAlignement)));
      FBlocs.reserve(FBlocs.size() + 1);
      FBlocs.push_back({bloc, n});
      FNbElementsProchaineAlloc = n + n / 2 + 1;
      FNbElemsAvantNouvelleAlloc = n;
      FAddrElementLibre = bloc;
    }
    e = FAddrElementLibre;
    FAddrElementLibre += FPas;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner) MotProprietaire(e) = this;
  return e;
}

uint32_t TAllocateurParBloc::Poignee(const void* AElement) const
{
  const auto* e = static_cast<const std::byte*>(AElement);
  constexpr size_t cBlocsNommes = size_t(1) << (32 - cBitsPlacePoignee);
  // newest first: the later blocks are the larger ones
  for (size_t b = FBlocs.size(); b-- > 0;) {
    const TypeBlocMemoire& bloc = FBlocs[b];
    if (e < bloc.Adresse || e >= bloc.Adresse + size_t(bloc.NbElems) * FPas) continue;
    const size_t place = size_t(e - bloc.Adresse) / FPas;
    if (b + 1 >= cBlocsNommes || place >= (size_t(1) << cBitsPlacePoignee)) return 0;
    return uint32_t(b + 1) << cBitsPlacePoignee | uint32_t(place);
  }
  return 0;
}

void TAllocateurParBloc::Liberer(void* AElement)
{
  auto* e = static_cast<std::byte*>(AElement);
  if (FOffsetOwner) MotProprietaire(e) = nullptr;
  Lien(e) = FAddrRecyclage;
  FAddrRecyclage = e;
  --FNbElemsAlloues;
}

void TAllocateurParBloc::LibererBlocs()
{
  for (auto b = FBlocs.rbegin(); b != FBlocs.rend(); ++b) ::operator delete(b->Adresse, std::align_val_t(FAlignement));
  FBlocs.clear();
  FNbElemsAlloues = 0;
  FNbElementsProchaineAlloc = FNbElementsPremierBloc;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
}

void TAllocateurParBloc::Clear()
{
  LibererBlocs();
}

TAllocateurRawObjects::TAllocateurRawObjects(const TDescriptionObjetsAlloues& AClasse, uint32_t ANbElementsPremierBloc,
                                             uint32_t AOffsetLien)
    : TAllocateurParBloc(AClasse.Taille, ANbElementsPremierBloc, AClasse.Alignement, AOffsetLien), FClass(AClasse)
{
  if (FClass.Detruire) AjouterMotProprietaire();
}

TAllocateurRawObjects::~TAllocateurRawObjects()
{
  TAllocateurRawObjects::Clear();
}

void TAllocateurRawObjects::Clear()
{
  // the blocks go next: the elements need not join the recycle list first
  if (FNbElemsAlloues && FClass.Detruire) ParcourirElementsVivants([this](void* o) { FClass.Detruire(o); });
  LibererBlocs();
}

void* TAllocateurRawObjects::AllouerObjet()
{
  void* e = Allouer();
  // an element whose construction failed goes back at once
  auto rendre = qScopeGuard([&] { Liberer(e); });
  FClass.Construire(e);
  rendre.dismiss();
  return e;
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet)
{
  if (!AObjet) return;
  if (FClass.Detruire) {
    auto* e = static_cast<std::byte*>(AObjet);
    if (MotProprietaire(e) != this) return;
    FClass.Detruire(AObjet);
  }
  Liberer(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets()
{
  if (!FClass.Detruire) return;
  ParcourirElementsVivants([this](void* o) {
    FClass.Detruire(o);
    Liberer(o);
  });
}

} // namespace kol
