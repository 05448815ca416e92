#pragma once
// Block allocators of the article tables: fixed-size elements handed out from growing blocks, given-back elements
// reused last in, first out, so that steady create/delete cycles allocate nothing.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

namespace kol {

class TAllocateurParBloc {
public:
  // AAlignement: alignment of every element (a power of two, at least that of a pointer).
  // AOffsetLien: where a given-back element keeps the recycle link (the bytes before it are left as they were).
  TAllocateurParBloc(uint32_t ATailleElement, uint32_t ANbElementsPremierBloc, uint32_t AAlignement = alignof(void*),
                     uint32_t AOffsetLien = 0);
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;
  virtual ~TAllocateurParBloc();

  void* Allouer();
  void Liberer(void* AElement);
  // Adds bytes to the element size and returns the former size; only before the first allocation.
  uint32_t AgrandirElement(uint32_t ANbOctets);
  // Frees every block; elements handed out become invalid.
  virtual void Clear();

  uint32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  uint32_t TailleElement() const { return FTailleBloc; }

  // A 32-bit name of an element handed out: its block (from 1) in the high bits, its place in the block below; 0 when
  // the element lies beyond what the name can hold. Valid until the blocks are freed.
  static constexpr uint32_t cBitsPlacePoignee = 26;
  uint32_t Poignee(const void* AElement) const;
  // The element of a name (not 0).
  std::byte* ElementDePoignee(uint32_t APoignee) const
  {
    return FBlocs[(APoignee >> cBitsPlacePoignee) - 1].Adresse +
           size_t(APoignee & ((1u << cBitsPlacePoignee) - 1)) * FPas;
  }

protected:
  struct TypeBlocMemoire {
    std::byte* Adresse;
    uint32_t NbElems;
  };
  // Owner word of an element: the allocator while handed out, null once given back.
  void*& MotProprietaire(std::byte* AElement) const { return *reinterpret_cast<void**>(AElement + FOffsetOwner); }
  // Appends an owner word to the element (before the first allocation).
  void AjouterMotProprietaire();
  // Calls AAction on every element handed out; needs an owner word.
  template <class F>
  void ParcourirElementsVivants(F&& AAction)
  {
    for (size_t b = 0; b < FBlocs.size(); ++b) {
      // the newest block's never-used elements hold no owner word yet
      const uint32_t nb = b + 1 == FBlocs.size() ? FBlocs[b].NbElems - FNbElemsAvantNouvelleAlloc : FBlocs[b].NbElems;
      std::byte* e = FBlocs[b].Adresse;
      for (uint32_t i = 0; i < nb; ++i, e += FPas)
        if (MotProprietaire(e) == this) AAction(static_cast<void*>(e));
    }
  }
  void LibererBlocs();

  std::vector<TypeBlocMemoire> FBlocs; // oldest first
  uint32_t FNbElemsAlloues = 0;
  uint32_t FTailleBloc;      // element size
  uint32_t FOffsetOwner = 0; // 0: no owner word
  uint32_t FNbElementsProchaineAlloc;
  uint32_t FNbElemsAvantNouvelleAlloc = 0;
  std::byte* FAddrRecyclage = nullptr;
  std::byte* FAddrElementLibre = nullptr;

private:
  std::byte*& Lien(std::byte* AElement) const { return *reinterpret_cast<std::byte**>(AElement + FOffsetLien); }
  void CalculerPas();
  uint32_t FNbElementsPremierBloc;
  uint32_t FAlignement;
  uint32_t FPas = 0; // distance between two elements
  uint32_t FOffsetLien;
  bool FAvecProprietaire = false;
};

// How the allocated objects of one class are made and destroyed.
struct TDescriptionObjetsAlloues {
  uint32_t Taille;
  uint32_t Alignement;
  void (*Construire)(void* AElement); // value-initialises an instance in the element
  void (*Detruire)(void* AObjet);     // null when instances need no destruction
};

template <class T>
constexpr TDescriptionObjetsAlloues DescriptionObjetsAlloues()
{
  void (*detruire)(void*) = nullptr;
  if constexpr (!std::is_trivially_destructible_v<T>) detruire = [](void* o) { static_cast<T*>(o)->~T(); };
  return {uint32_t(sizeof(T)), uint32_t(alignof(T)), [](void* e) { ::new (e) T(); }, detruire};
}

// Allocator of the instances of one class; destroys the live ones when cleared.
class TAllocateurRawObjects : public TAllocateurParBloc {
public:
  TAllocateurRawObjects(const TDescriptionObjetsAlloues& AClasse, uint32_t ANbElementsPremierBloc,
                        uint32_t AOffsetLien = 0);
  ~TAllocateurRawObjects() override;

  void Clear() override;
  // Destroys the instance and gives its element back; an instance already given back is left alone.
  virtual void DetruireObjet(void* AObjet);
  virtual void* AllouerObjet();
  void DetruireTousLesObjets();

  bool DestructionNecessaire() const { return FClass.Detruire != nullptr; }

protected:
  TDescriptionObjetsAlloues FClass;
};

// The recycle link of an article goes after its header, so that a released article keeps its tag.
class TAllocateurArticlesXi : public TAllocateurRawObjects {
public:
  TAllocateurArticlesXi(const TDescriptionObjetsAlloues& AClasse, uint32_t ANbElementsPremierBloc,
                        uint32_t ATailleEntete = 0)
      : TAllocateurRawObjects(AClasse, ANbElementsPremierBloc, ATailleEntete)
  {}
};

class TAllocateurBackups : public TAllocateurRawObjects {
public:
  using TAllocateurRawObjects::TAllocateurRawObjects;
};

class TAllocateurBufferTmp : public TAllocateurParBloc {
public:
  using TAllocateurParBloc::TAllocateurParBloc;
};

} // namespace kol
