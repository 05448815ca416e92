#pragma once
// An interface object built at run time: each of its methods hands the method's number and the call's values to one
// dispatcher, Appeler. The methods are those of a typed stub made for the interface (see InterfaceDistante.h); a
// concentrator without stub answers the three operations of IInterface only.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include <memory>
#include <vector>

namespace kol {

KOL_RS_DECLARER(ConcentrateurDInterface_RS_IndiceMethodeInvalide_D);

class TConcentrateurDInterface;

// The generated interface: an object of the interface's class whose methods call the concentrator.
class TTalonInterface {
public:
  virtual ~TTalonInterface() = default;
  // The interface pointer answered for the concentrator's GUID.
  virtual void* Interface() = 0;
};
using TFabriqueTalon = std::unique_ptr<TTalonInterface> (*)(TConcentrateurDInterface* concentrateur);

class TConcentrateurDInterface : public TObjetInterfacable {
  KOL_CLASSE(TConcentrateurDInterface, TObjetInterfacable)
  // One entry per method number 0 to numeroMax; taillesPile holds numeroMax + 1 sizes.
  TConcentrateurDInterface(const TGUID& guid, bool liberationAutomatique, IInterface* conteneur, int32_t numeroMax,
                           std::vector<uint16_t> taillesPile, TFabriqueTalon fabrique = nullptr);
  ~TConcentrateurDInterface() override;

  // Values of a call: [0] the result place, then the arguments in declaration order. Numbers 0 to 2 are
  // QueryInterface (the identifier and the output place as arguments), _AddRef and _Release; any other number
  // raises "L'indice de méthode %d est invalide".
  virtual void Appeler(int32_t numero, int32_t taille, void** valeurs);
  // Its own GUID gives the generated interface; anything else as its root object.
  int32_t QueryInterface(const TGUID& iid, void** obj) override;

  const TGUID& Guid() const { return FGuid; }
  void* InterfaceGeneree() const { return FTalon->Interface(); }
  int32_t NumeroMax() const { return int32_t(FTaillesPile.size()) - 1; }
  // Bytes of the call's arguments with the result place and the interface reference; 0 out of range.
  int32_t TailleAppel(int32_t numero) const;

  [[noreturn]] static void MethodeInvalide(int32_t numero);

private:
  TGUID FGuid;
  std::vector<uint16_t> FTaillesPile;
  std::unique_ptr<TTalonInterface> FTalon;
};

// The base of typed stubs: the three operations of IInterface go through the dispatcher as numbers 0 to 2.
template <class I>
class TTalon : public TTalonInterface, public I {
public:
  explicit TTalon(TConcentrateurDInterface* concentrateur) : FConcentrateur(concentrateur) {}
  void* Interface() override { return static_cast<I*>(this); }
  int32_t QueryInterface(const TGUID& iid, void** obj) override
  {
    int32_t r = E_NOINTERFACE_;
    void* v[3] = {&r, const_cast<TGUID*>(&iid), obj};
    FConcentrateur->Appeler(0, FConcentrateur->TailleAppel(0), v);
    return r;
  }
  int32_t _AddRef() override { return Operation(1); }
  int32_t _Release() override { return Operation(2); }

  template <class S>
  static std::unique_ptr<TTalonInterface> Creer(TConcentrateurDInterface* concentrateur)
  {
    return std::make_unique<S>(concentrateur);
  }

protected:
  TConcentrateurDInterface* FConcentrateur;

private:
  int32_t Operation(int32_t numero)
  {
    int32_t r = 0;
    void* v[1] = {&r};
    FConcentrateur->Appeler(numero, FConcentrateur->TailleAppel(numero), v);
    return r;
  }
};

} // namespace kol
