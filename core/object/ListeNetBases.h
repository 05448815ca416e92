#pragma once
// The open net bases of the application, one pair (net base, base of tables) per base number, and the number of the
// current base with its stack. The list is declared here; the layers that make net bases give it their instanciator,
// the access to what a net base says of itself, its publisher and the updater of the global variables.
#include "core/object/Objet.h"
#include "core/object/Singleton.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace kol {

enum class TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

// The pair of one base number; no net base when the number is free.
struct TypeCoupleBaseXiNetBase {
  TObject* NetBase = nullptr;
  TObject* BaseXi = nullptr;
};

// Makes the pair of a base number.
struct IInstanciateurBase : virtual IInterface {
  KOL_IID("{B1E4C7A2-5D93-4F60-8C2B-7A1E9D3F6B48}");
  // The list takes both over.
  virtual void Instancier(int32_t ANumero, Possede<TObject>& ABaseXi, Possede<TObject>& ANetBase) = 0;
  virtual TObject* GetNetBasePubliee() = 0;

protected:
  ~IInstanciateurBase() = default;
};

// Keeps the program's global variables pointing at the bases of their numbers.
struct IMajGlobalesTablesXi : virtual IInterface {
  KOL_IID("{4C8D2E61-9A37-4B05-B2F4-1D6E8A3C7F92}");
  // ABaseXi nil when the number's pair goes.
  virtual void MettreAJour(int32_t ANumero, TObject* ABaseXi) = 0;

protected:
  ~IMajGlobalesTablesXi() = default;
};

// What the list asks of a net base; nothing known here (unlinked, not loaded, no names).
class TAccesNetBases {
public:
  virtual ~TAccesNetBases() = default;
  // ABaseXi nil unlinks.
  virtual void LierBase(TObject* ANetBase, TObject* ABaseXi);
  virtual bool EstChargee(TObject* ANetBase);
  virtual bool EstModifiee(TObject* ANetBase);
  virtual QString NomFichier(TObject* ANetBase);
  virtual QString NomAffichage(TObject* ANetBase);
  virtual QString Repertoire(TObject* ANetBase);
};

// Told of each pair made by the list or freed.
class TPublicationListeBases {
public:
  virtual ~TPublicationListeBases() = default;
  virtual void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                           const TypeCoupleBaseXiNetBase& ACouple) = 0;
};

class TListeNetBases : public TObject {
  KOL_CLASSE(TListeNetBases, TObject)
  TListeNetBases();
  ~TListeNetBases() override;
  TListeNetBases(const TListeNetBases&) = delete;
  TListeNetBases& operator=(const TListeNetBases&) = delete;

  // ---- what the application gives ----
  void SetInstanciateurBase(const IPtr<IInstanciateurBase>& AInstanciateur) { FInstanciateurBase = AInstanciateur; }
  const IPtr<IInstanciateurBase>& InstanciateurBase() const { return FInstanciateurBase; }
  void SetMajGlobalesTablesXi(const IPtr<IMajGlobalesTablesXi>& AMaj) { FMajGlobalesTablesXi = AMaj; }
  const IPtr<IMajGlobalesTablesXi>& MajGlobalesTablesXi() const { return FMajGlobalesTablesXi; }
  void SetAcces(std::unique_ptr<TAccesNetBases> AAcces);
  void SetPublisher(std::unique_ptr<TPublicationListeBases> APublisher) { FPublisher = std::move(APublisher); }
  TPublicationListeBases* Publisher() const { return FPublisher.get(); }

  // The net base of the number, made with the instanciator when there is none; the array grows to hold the number.
  // Making a pair: instantiate, link the net base to its base, update the globals, publish ELB_AjoutCreation.
  TObject* GetNetBase(int32_t ANumero);
  TObject* GetNetBase(int32_t ANumero, IInstanciateurBase* AInstanciateur);
  TObject* GetBaseXi(int32_t ANumero) const;
  TObject* GetNetBasePubliee() const;
  // Takes the net base over, with no base of tables; one already filed under the number is freed first.
  void AssignerNetBase(int32_t ANumero, TObject* ANetBase);
  // nullptr when none is filed under the number; never makes one.
  TObject* NetBaseNumero(int32_t ANumero) const;
  bool NetBaseAssignee(int32_t ANumero) const;
  bool NetBaseChargee(int32_t ANumero) const;
  bool NetBaseModifiee(int32_t ANumero) const;
  // Empty unless the net base is loaded.
  QString NomFichierNetBase(int32_t ANumero) const;
  QString NomAffichageNetBase(int32_t ANumero) const;
  QString RepertoireNetBase(int32_t ANumero) const;
  // Updates the globals (nil), publishes ELB_Suppression, unlinks, frees the net base, then its base.
  void FreeNetBase(int32_t ANumero);
  // -1 for nil or a net base not in the list.
  int32_t RangNetBase(const TObject* ANetBase) const;
  // The first number without net base, else the length of the array.
  int32_t RangLibre() const;
  // Frees every pair in number order, net base before base, without publishing; the array is emptied.
  void Vider();
  // The numbers that hold a net base.
  int32_t Nombre() const;
  // The length of the array.
  int32_t Longueur() const { return int32_t(FCouples.size()); }

private:
  struct TEntree {
    Possede<TObject> NetBase;
    Possede<TObject> BaseXi;
  };
  TObject* NetBaseChargeeOuNul(int32_t ANumero) const;

  std::vector<TEntree> FCouples;
  IPtr<IInstanciateurBase> FInstanciateurBase;
  IPtr<IMajGlobalesTablesXi> FMajGlobalesTablesXi;
  std::unique_ptr<TAccesNetBases> FAcces;
  std::unique_ptr<TPublicationListeBases> FPublisher;
};

struct TSingletonListeNetBases : TClasseFinalisable {
  // Made on first use, freed at program end.
  static TListeNetBases* GetListeNetBases();
};

// Shortcuts on the process-wide list; in their unit's namespace, as the net library has a NetBaseNumero of its own.
namespace listenetbases {
TListeNetBases* ListeNetBases();
TObject* NetBaseNumero(int32_t ANumero);
TObject* NetBaseCourante();
TObject* BaseXiCourante();
TObject* BaseXiNumero(int32_t ANumero);
void LibererNetBase(int32_t ANumero);
bool EstNetBaseAssignee(int32_t ANumero);
bool EstNetBaseChargee(int32_t ANumero);
bool EstNetBaseModifiee(int32_t ANumero);
QString NomFichierNetBaseNumero(int32_t ANumero);
QString NomAffichageNetBaseNumero(int32_t ANumero);
QString RepertoireNetBaseNumero(int32_t ANumero);
int32_t RangLibreNetBase();
} // namespace listenetbases
using listenetbases::ListeNetBases;

void SetNumeroBaseCourante(int32_t ANumero);
int32_t GetNumeroBaseCourante();
// Saves the current number; the restore makes the last saved one current, and does nothing when none is saved.
void EmpilerNumeroBaseCourante();
void DepilerNumeroBaseCourante();

} // namespace kol
