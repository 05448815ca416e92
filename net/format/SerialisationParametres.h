#pragma once
// Generic serialisation of typed values (service parameters, wire records): a tree of descriptions, each with a
// serialiser chosen from the value's type information, and containers that hold the values of one call. Values live
// in this program's memory; the offsets and sizes that travel are those of the original 32-bit layout.
#include "core/serial/FSTraceInfoInvocation.h"
#include "core/serial/ObjetSerialisable.h"
#include <QHash>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kol {

KOL_RS_DECLARER(SerialisationParametres_RS_TypeNonDecrit_S);
KOL_RS_DECLARER(SerialisationParametres_RS_DescriptionSansMemoire_S);

class TInfoParametreServiceInvocable;
class TListeInfoParametresServiceInvocable;
class TGestionnaireConteneurs;
class TConteneurParametre;

// Descriptions by full name, not owned; a second description under the same name is a duplicate-key error.
class TInfosParametresParNomComplet {
public:
  void EnregistrerParametre(TInfoParametreServiceInvocable* parametre);
  TInfoParametreServiceInvocable* Trouver(const QString& nomComplet) const { return FParNom.value(nomComplet); }
  int32_t Nombre() const { return int32_t(FParNom.size()); }

private:
  QHash<QString, TInfoParametreServiceInvocable*> FParNom;
};

struct ISerialisateurParametre : virtual IInterface {
  KOL_IID("{BAC53061-D6D5-4963-857D-48129418906F}");
  virtual TInfoParametreServiceInvocable* TrouverSousParametre(const QString& chemin) = 0;
  virtual void EnregistrerSousParametres(TInfosParametresParNomComplet& dictionnaire) = 0;
  virtual void ResoudreLiens(TInfosParametresParNomComplet& dictionnaire) = 0;
  virtual TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const QString& nom) = 0;
  virtual void LibererConteneur(TConteneurParametre* conteneur, bool liberer) = 0;
  virtual void PreparerEnvoi(void* pile, int32_t taillePile, TConteneurParametre* conteneur) = 0;
  virtual void TerminerReception(void* pile, int32_t taillePile, TConteneurParametre* conteneur) = 0;
  virtual void CopierValeur(const void* source, void* destination, bool liberer) = 0;
  virtual void LibererValeur(void* adresse, bool liberer) = 0;
  virtual void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) = 0;
  virtual void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) = 0;
  // A field of a record read: the value goes to `adresse` as LireValeur, CopierValeur and LibererValeur on the
  // field's container would put it there, the container left as they leave it.
  virtual void LireChamp(TConteneurParametre* conteneur, IFormatter* formatter, void* adresse) = 0;
  // Original layout.
  virtual int32_t TailleValeur() = 0;
  // This program's memory: size, default state and destruction of a value in place (0 when the serialiser was read
  // from a stream and is bound to no compiled type: it then describes, it holds no value).
  virtual int32_t TailleMemoire() = 0;
  virtual void InitialiserValeur(void* adresse) = 0;
  virtual void DetruireValeur(void* adresse) = 0;

protected:
  ~ISerialisateurParametre() = default;
};

// The values of one description in one call, with the containers of its nested values (owned by the manager).
class TConteneurParametre : public TObject {
  KOL_CLASSE(TConteneurParametre, TObject)
  TConteneurParametre(const QString& nom, const IPtr<ISerialisateurParametre>& serialisateur);
  ~TConteneurParametre() override;
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  QString FNom;
  void* FAdresseValeur = nullptr;
  std::vector<TConteneurParametre*> FConteneursChamps; // records
  TConteneurParametre* FConteneurElement = nullptr;    // arrays
  // Open arrays: the elements read from a formatter.
  void AllouerStockage(int32_t nombre, const IPtr<ISerialisateurParametre>& element);
  void* Stockage() const { return FStockage.get(); }

private:
  void LibererStockage();
  IPtr<ISerialisateurParametre> FSerialisateur;
  std::unique_ptr<std::max_align_t[]> FValeur;
  std::unique_ptr<std::max_align_t[]> FStockage;
  int32_t FNombreStockes = 0;
  IPtr<ISerialisateurParametre> FSerialisateurStockage;
};

// The kinds of container, one per kind of serialiser: they differ only by what their serialiser keeps in them.
#define KOL_CONTENEUR_PARAMETRE(Nom)                                                                                   \
  class Nom final : public TConteneurParametre {                                                                       \
    KOL_CLASSE(Nom, TConteneurParametre)                                                                               \
    using TConteneurParametre::TConteneurParametre;                                                                    \
  };
KOL_CONTENEUR_PARAMETRE(TConteneurParametreRaw)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreInterface)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreObjet)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreString)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreWideString)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreRecord)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreTableauDynamique)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreTableauOuvert)
KOL_CONTENEUR_PARAMETRE(TConteneurParametreTableauTailleFixe)
#undef KOL_CONTENEUR_PARAMETRE

class TGestionnaireConteneurs : public TObject {
  KOL_CLASSE(TGestionnaireConteneurs, TObject)
  TGestionnaireConteneurs() = default;
  ~TGestionnaireConteneurs() override;
  TConteneurParametre* GetOrCreate(TInfoParametreServiceInvocable* info);
  // A container kept without a description (a network table's record).
  void Enregistrer(TConteneurParametre* conteneur);

private:
  std::unordered_map<const TInfoParametreServiceInvocable*, TConteneurParametre*> FParDescription;
  std::vector<std::unique_ptr<TConteneurParametre>> FConteneurs;
};

// Mode bits.
constexpr uint8_t ModeEntree = 1, ModeSortie = 2, ModeAdresse = 4;

class TInfoParametreServiceInvocable : public TObjetInterfacable,
                                       public virtual IFSComplet,
                                       public virtual IFSTraceInfoInvocation {
  KOL_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IFSComplet, IFSTraceInfoInvocation)
  explicit TInfoParametreServiceInvocable(bool liberationAutomatique = false)
      : TObjetInterfacable(liberationAutomatique)
  {}

  QString Nom;
  QString NomComplet;
  int32_t Offset = 0; // original layout: call frame or enclosing record
  uint8_t Mode = 0;
  std::ptrdiff_t OffsetMemoire = 0; // where the value lies in this program's enclosing record
  IPtr<ISerialisateurParametre> Serialisateur;

  int32_t TailleValeur() { return Serialisateur ? Serialisateur->TailleValeur() : 0; }
  int32_t TailleEmpilee() { return (TailleValeur() + 3) / 4 * 4; }
  // The value's address in a frame laid out in memory: frame + offset, or the address stored there (mode bit 2).
  void* AdresseValeur(void* pile) const;
  void StockerAdresse(void* pile, void* adresse) const;

  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The description form of both is the same (a description received from a peer against the compiled one).
  bool Correspond(TInfoParametreServiceInvocable* autre);
};

class TListeInfoParametresServiceInvocable : public TObjetInterfacable,
                                             public virtual IFSComplet,
                                             public virtual IFSTraceInfoInvocation {
  KOL_CLASSE(TListeInfoParametresServiceInvocable, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IFSComplet, IFSTraceInfoInvocation)
  explicit TListeInfoParametresServiceInvocable(bool liberationAutomatique = false)
      : TObjetInterfacable(liberationAutomatique)
  {}
  int32_t Nombre() const { return int32_t(FInfos.size()); }
  // Frees the descriptions beyond the count, makes empty ones up to it.
  void SetNombre(int32_t n);
  TInfoParametreServiceInvocable* Item(int32_t i) const { return FInfos.at(std::size_t(i)).get(); }
  TInfoParametreServiceInvocable* Ajouter(Possede<TInfoParametreServiceInvocable> info);
  // Dotted path; the first component matched ignoring case.
  TInfoParametreServiceInvocable* Trouver(const QString& chemin) const;
  void Enregistrer(TInfosParametresParNomComplet& dictionnaire) const;

  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  // Counts and nesting read from a stream stop there.
  static constexpr int32_t NombreMaximalLu = 4096;

private:
  std::vector<Possede<TInfoParametreServiceInvocable>> FInfos;
};

// ---- serialisers ----

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSTraceInfoInvocation {
  KOL_SERIALISABLE(TSerialisateurParametre, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, ISerialisateurParametre, IFSTraceInfoInvocation)
  explicit TSerialisateurParametre(bool liberationAutomatique = false) : TObjetSerialisable(liberationAutomatique) {}

  TInfoParametreServiceInvocable* TrouverSousParametre(const QString&) override { return nullptr; }
  void EnregistrerSousParametres(TInfosParametresParNomComplet&) override {}
  void ResoudreLiens(TInfosParametresParNomComplet&) override {}
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const QString& nom) override;
  void LibererConteneur(TConteneurParametre* conteneur, bool liberer) override;
  void PreparerEnvoi(void*, int32_t, TConteneurParametre*) override {}
  void TerminerReception(void*, int32_t, TConteneurParametre*) override {}
  void CopierValeur(const void*, void*, bool) override {}
  void LibererValeur(void*, bool) override {}
  void EcrireValeur(TConteneurParametre*, IFormatter*, bool) override {}
  void LireValeur(TConteneurParametre*, IFormatter*, bool) override {}
  void LireChamp(TConteneurParametre* conteneur, IFormatter* formatter, void* adresse) override;
  int32_t TailleValeur() override { return 0; }
  int32_t TailleMemoire() override { return 0; }
  void InitialiserValeur(void*) override {}
  void DetruireValeur(void*) override {}
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

protected:
  // Raises when the serialiser is bound to no compiled type.
  void VerifierMemoire();
  // The container of this serialiser's kind (raw by default).
  virtual TConteneurParametre* NouveauConteneur(const QString& nom);
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
  KOL_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)
  explicit TSerialisateurParametreRaw(bool liberationAutomatique = false)
      : TSerialisateurParametre(liberationAutomatique)
  {}
  // n bytes travel; the value takes tailleMemoire bytes here (n when not given). With an enumeration's type, the
  // bytes read are its ordinal: a Boolean is normalised (any non-zero is true), another enumeration out of its range
  // is a read error.
  TSerialisateurParametreRaw(int32_t taille, int32_t tailleMemoire = -1, const TInfoType* enumeration = nullptr);
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireChamp(TConteneurParametre* conteneur, IFormatter* formatter, void* adresse) override;
  int32_t TailleValeur() override { return FTaille; }
  int32_t TailleMemoire() override { return FTailleMemoire; }
  // The bytes read are the value as it lies: no enumeration to check, the same size on both sides.
  bool CopieTelleQuelle() const { return !FEnumeration && FTaille > 0 && FTaille == FTailleMemoire; }
  void InitialiserValeur(void* adresse) override { LibererValeur(adresse, false); }
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

private:
  // The value read aside (a short read leaves it untouched); false when the read failed.
  bool LireOctets(IFormatter* formatter, char* octets);

  int32_t FTaille = 0;
  int32_t FTailleMemoire = 0;
  const TInfoType* FEnumeration = nullptr;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  KOL_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)
  explicit TSerialisateurParametreString(bool liberationAutomatique = false)
      : TSerialisateurParametre(liberationAutomatique)
  {}
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireChamp(TConteneurParametre* conteneur, IFormatter* formatter, void* adresse) override;
  int32_t TailleValeur() override { return 4; }
  int32_t TailleMemoire() override { return int32_t(sizeof(QString)); }
  void InitialiserValeur(void* adresse) override;
  void DetruireValeur(void* adresse) override;

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

// Wide strings are the system's strings here.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
  KOL_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametreString)
  using TSerialisateurParametreString::TSerialisateurParametreString;

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  KOL_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)
  explicit TSerialisateurParametreInterface(bool liberationAutomatique = false)
      : TSerialisateurParametre(liberationAutomatique)
  {}
  explicit TSerialisateurParametreInterface(const TGUID& guid) : TSerialisateurParametre(true), FGuid(guid), FLie(true)
  {}
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  int32_t TailleValeur() override { return 4; }
  int32_t TailleMemoire() override { return FLie ? int32_t(sizeof(IPtr<IInterface>)) : 0; }
  void InitialiserValeur(void* adresse) override;
  void DetruireValeur(void* adresse) override;
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  const TGUID& Guid() const { return FGuid; }

private:
  TGUID FGuid = IInterface::IID;
  bool FLie = false;

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
  KOL_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)
  explicit TSerialisateurParametreObject(bool liberationAutomatique = false)
      : TSerialisateurParametre(liberationAutomatique)
  {}
  // Objects read are made only when their class derives from `classe`.
  explicit TSerialisateurParametreObject(TClasse classe) : TSerialisateurParametre(true), FClasse(classe), FLie(true) {}
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  int32_t TailleValeur() override { return 4; }
  int32_t TailleMemoire() override { return FLie ? int32_t(sizeof(TObject*)) : 0; }
  void InitialiserValeur(void* adresse) override;

private:
  TClasse FClasse = TObject::Classe();
  bool FLie = false;

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

class TSerialisateurParametreRecord : public TSerialisateurParametre {
  KOL_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)
  explicit TSerialisateurParametreRecord(bool liberationAutomatique = false);
  TSerialisateurParametreRecord(int32_t taille, int32_t tailleMemoire);
  TListeInfoParametresServiceInvocable& Champs() { return *FChamps; }

  TInfoParametreServiceInvocable* TrouverSousParametre(const QString& chemin) override
  {
    return FChamps->Trouver(chemin);
  }
  void EnregistrerSousParametres(TInfosParametresParNomComplet& dictionnaire) override;
  void ResoudreLiens(TInfosParametresParNomComplet& dictionnaire) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const QString& nom) override;
  void LibererConteneur(TConteneurParametre* conteneur, bool liberer) override;
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  int32_t TailleValeur() override { return FTaille; }
  int32_t TailleMemoire() override { return FTailleMemoire; }
  void InitialiserValeur(void* adresse) override;
  void DetruireValeur(void* adresse) override;
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

private:
  // Per field, its serialiser as last seen (held, so that no other takes its address meanwhile) and the size of a
  // value read as it lies (0 for the others).
  struct TLectureChamp {
    IPtr<ISerialisateurParametre> Serialisateur;
    std::ptrdiff_t Offset;
    int32_t TelleQuelle;
  };
  const std::vector<TLectureChamp>& PlanLecture();

  int32_t FTaille = 0;
  int32_t FTailleMemoire = 0;
  Possede<TListeInfoParametresServiceInvocable> FChamps;
  std::vector<TLectureChamp> FPlanLecture;

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

// Operations on a dynamic array of this program (std::vector<T>), declared per element type.
struct TOperationsTableauDynamique {
  int32_t Taille; // sizeof(std::vector<T>)
  void (*Initialiser)(void* tableau);
  void (*Detruire)(void* tableau);
  void (*Copier)(const void* source, void* destination);
  std::size_t (*Longueur)(const void* tableau);
  void (*Redimensionner)(void* tableau, std::size_t n);
  void* (*Element)(void* tableau, std::size_t i);
};
template <class T>
const TOperationsTableauDynamique* OperationsTableauDynamique()
{
  using V = std::vector<T>;
  static const TOperationsTableauDynamique ops{
      int32_t(sizeof(V)),
      [](void* a) { new (a) V(); },
      [](void* a) { static_cast<V*>(a)->~V(); },
      [](const void* s, void* d) { *static_cast<V*>(d) = *static_cast<const V*>(s); },
      [](const void* a) { return static_cast<const V*>(a)->size(); },
      [](void* a, std::size_t n) { static_cast<V*>(a)->resize(n); },
      [](void* a, std::size_t i) -> void* { return &(*static_cast<V*>(a))[i]; }};
  return &ops;
}
void EnregistrerTableauDynamique(const TInfoType* type, const TOperationsTableauDynamique* ops);
// Makes std::vector<T> describable (the common element types are declared at start).
template <class T>
void DeclarerTableauDynamique()
{
  EnregistrerTableauDynamique(InfoTypeDe<std::vector<T>>(), OperationsTableauDynamique<T>());
}

class TSerialisateurParametreTableau : public TSerialisateurParametre {
  KOL_SERIALISABLE(TSerialisateurParametreTableau, TSerialisateurParametre)
  explicit TSerialisateurParametreTableau(bool liberationAutomatique = false);
  TInfoParametreServiceInvocable& Element() { return *FElement; }
  TConteneurParametre* ConteneurElement(TConteneurParametre* conteneur) { return conteneur->FConteneurElement; }

  TInfoParametreServiceInvocable* TrouverSousParametre(const QString& chemin) override;
  void EnregistrerSousParametres(TInfosParametresParNomComplet& dictionnaire) override;
  void ResoudreLiens(TInfosParametresParNomComplet& dictionnaire) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const QString& nom) override;
  void LibererConteneur(TConteneurParametre* conteneur, bool liberer) override;
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

protected:
  ISerialisateurParametre* SerElement() { return FElement->Serialisateur.get(); }
  // Writes the element at the address through the element container, then lets the container go of it.
  void EcrireElement(TConteneurParametre* conteneur, const void* adresse, IFormatter* formatter);
  void LireElement(TConteneurParametre* conteneur, void* adresse, IFormatter* formatter);
  Possede<TInfoParametreServiceInvocable> FElement;
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  KOL_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  void SetOperations(const TOperationsTableauDynamique* ops) { FOps = ops; }
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  int32_t TailleValeur() override { return 4; }
  int32_t TailleMemoire() override { return FOps ? FOps->Taille : 0; }
  void InitialiserValeur(void* adresse) override;
  void DetruireValeur(void* adresse) override;

private:
  const TOperationsTableauDynamique* FOps = nullptr;

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

// An open array in memory.
struct TypeTableauOuvert {
  void* PtrValeurs = nullptr;
  int32_t TailleMoinsUn = -1;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  KOL_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  int32_t TailleValeur() override { return 8; }
  int32_t TailleMemoire() override { return int32_t(sizeof(TypeTableauOuvert)); }
  void InitialiserValeur(void* adresse) override { new (adresse) TypeTableauOuvert(); }

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  KOL_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  void SetNombreElements(int32_t n, int32_t pasMemoire)
  {
    FNombre = n;
    FPas = pasMemoire;
  }
  int32_t NombreElements() const { return FNombre; }
  void CopierValeur(const void* source, void* destination, bool liberer) override;
  void LibererValeur(void* adresse, bool liberer) override;
  void EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  void LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool enPlace) override;
  int32_t TailleValeur() override { return FNombre * FElement->TailleValeur(); }
  int32_t TailleMemoire() override { return FPas ? FNombre * FPas : 0; }
  void InitialiserValeur(void* adresse) override;
  void DetruireValeur(void* adresse) override;
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

private:
  int32_t FNombre = 0;
  int32_t FPas = 0; // element size in memory

protected:
  TConteneurParametre* NouveauConteneur(const QString& nom) override;
};

// ---- builders ----

// Receives the classes met while describing (object parameters and fields).
using TDeclarateurClasses = std::function<void(TClasse)>;

// The serialiser of a type (nil for the kinds that cannot be described: short and ANSI strings, variants, methods,
// class references, pointers, dynamic arrays of an undeclared element type). A record field of such a type raises
// EConvertError.
IPtr<ISerialisateurParametre> CreerSerialisateurAuto(const QString& chemin, const TInfoType* type,
                                                     const TDeclarateurClasses& declarateur = {});
IPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const QString& chemin, const TInfoType* element,
                                                              const TDeclarateurClasses& declarateur = {});
// Byte 2 of the options set: by type information (path = the type's name); clear: raw bytes of `taille`.
IPtr<ISerialisateurParametre> CreerSerialisateurParType(const TInfoType* type, int32_t taille,
                                                        const uint8_t options[4]);

void InitialiserSerialisationParametres();

} // namespace kol
