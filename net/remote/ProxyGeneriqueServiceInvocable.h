#pragma once
// The generic proxy of a service: a description of the service interface (its methods, and for each method its
// parameters with their serialisers) and a generated interface whose every call is packed into bytes, carried by the
// invoker and unpacked again. On the called side the same description unpacks the inputs, calls the implementation's
// method by its number and packs the outputs. Descriptions travel: a description read from a peer is bound by its
// GUID to the interface compiled here and must match it; the compiled one addresses the values.
#include "core/serial/ProxyServiceInvocable.h"
#include "net/remote/InterfaceDistante.h"

namespace kol {

KOL_RS_DECLARER(ProxyGeneriqueServiceInvocable_RS_InterfaceInconnue_S);
KOL_RS_DECLARER(ProxyGeneriqueServiceInvocable_RS_DescriptionDifferente_S);
KOL_RS_DECLARER(ProxyGeneriqueServiceInvocable_RS_SansInvocateur_S);

class TInfoMethodeServiceInvocable : public TObjetInterfacable,
                                     public virtual IFSComplet,
                                     public virtual IFSTraceInfoInvocation {
  KOL_CLASSE(TInfoMethodeServiceInvocable, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IFSComplet, IFSTraceInfoInvocation)
  explicit TInfoMethodeServiceInvocable(bool liberationAutomatique = false);
  ~TInfoMethodeServiceInvocable() override;

  QString Nom;
  uint16_t TaillePile = 0; // argument bytes of the original's stack, the interface pointer included
  bool AvecResultat = false;
  int32_t Option = 0;
  int32_t OffsetInterface = 0; // not serialised
  Possede<TListeInfoParametresServiceInvocable> Parametres;

  // Nom, TaillePile, AvecResultat, Option, then the parameter list; reading also resolves the parameters' links.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  int32_t NombreParametres() const { return Parametres->Nombre(); }
  TInfoParametreServiceInvocable* Parametre(int32_t i) const { return Parametres->Item(i); }
};

// The description found by dotted path; nil when none.
TInfoParametreServiceInvocable* ParametreParChemin(TInfoMethodeServiceInvocable* methode, const QString& chemin);
// Gives that description another serialiser; false when the path designates none.
bool DefinirSerialisateur(TInfoMethodeServiceInvocable* methode, const QString& chemin,
                          const IPtr<ISerialisateurParametre>& serialisateur);

class TProxyGeneriqueServiceInvocable;

class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
  KOL_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)
  TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* proxy, bool liberationAutomatique,
                                 IInterface* conteneur, int32_t numeroMax, std::vector<uint16_t> taillesPile,
                                 const TGUID& guid, TFabriqueTalon fabrique);
  // Numbers 0 to 2 as the base; the others go to the proxy.
  void Appeler(int32_t numero, int32_t taille, void** valeurs) override;

private:
  TProxyGeneriqueServiceInvocable* FProxy;
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable {
  KOL_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
  explicit TProxyGeneriqueServiceInvocable(bool liberationAutomatique = true);
  ~TProxyGeneriqueServiceInvocable() override;

  // Its own interfaces first, then the generated interface for GUIDService.
  bool ObtenirInterface(const TGUID& iid, void** obj) override;
  // The base form, NomService, the method count, then each method's form; reading binds the description.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The called side: runs method `methode` of the implementation with the inputs in `parametres`; the outputs go to
  // `resultat`, in reverse parameter order.
  void Invoquer(int32_t methode, IInterface* contexte, QByteArray& resultat, const QByteArray& parametres) override;
  // The calling side: packs the inputs, has the invoker carry them and unpacks the outputs into the call's values.
  virtual void AppelerMethode(int32_t numero, int32_t taille, void** valeurs);

  // Case ignored; nil when none.
  TInfoMethodeServiceInvocable* MethodeParNom(const QString& nom) const;
  int32_t NombreMethodes() const { return int32_t(FMethodes.size()); }
  void SetNombreMethodes(int32_t n);
  TInfoMethodeServiceInvocable* Methode(int32_t numero) const { return FMethodes.at(std::size_t(numero)).get(); }
  const QString& NomService() const { return FNomService; }
  void SetNomService(const QString& nom) { FNomService = nom; }
  // Binds the description to the compiled interface of GUIDService (or to the one already bound) and builds the
  // generated interface once. A description read or made by hand that does not match the compiled one is refused.
  void ConstruireInterface();
  const TDeclarationInterface* Liaison() const { return FLiaison; }

  // Method and parameter counts read from a stream stop there.
  static constexpr int32_t NombreMaximalLu = 4096;

protected:
  // The methods of the compiled interface, numbers 0 to 2 being those of IInterface.
  static std::vector<Possede<TInfoMethodeServiceInvocable>> DecrireInterface(const TDeclarationInterface& declaration,
                                                                             const TDeclarateurClasses& declarateur);
  void Lier(const TDeclarationInterface* declaration) { FLiaison = declaration; }
  std::vector<Possede<TInfoMethodeServiceInvocable>> FMethodes;

private:
  // What addresses the values of calls: the compiled description.
  TInfoMethodeServiceInvocable* MethodeLiee(int32_t numero) const;

  Possede<TConcentrateurServiceInvocable> FConcentrateur;
  void* FInterfaceService = nullptr; // the generated interface, not counted
  QString FNomService;
  const TDeclarationInterface* FLiaison = nullptr;
  bool FDescriptionLue = false;
  // A description read from a peer is kept as read (it is written again as is); the compiled one serves the calls.
  std::vector<Possede<TInfoMethodeServiceInvocable>> FMethodesCompilees;
};

struct IInfosADeclarer : virtual IInterface {
  KOL_IID("{59D1C134-9E5B-4250-A136-785D7227704A}");
  virtual void Ajouter(TClasse classe) = 0;

protected:
  ~IInfosADeclarer() = default;
};

// The classes that parameter serialisers meet, without duplicates, in order of first addition.
class TInfosADeclarer : public TObjetInterfacable, public virtual IInfosADeclarer {
  KOL_CLASSE(TInfosADeclarer, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInfosADeclarer)
  explicit TInfosADeclarer(bool liberationAutomatique = false) : TObjetInterfacable(liberationAutomatique) {}
  void Ajouter(TClasse classe) override;
  const std::vector<TClasse>& Classes() const { return FClasses; }

private:
  std::vector<TClasse> FClasses;
};

// The proxy whose description is built from the interface's declaration.
class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  KOL_SERIALISABLE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)
  explicit TProxyAutoServiceInvocable(bool liberationAutomatique = true)
      : TProxyGeneriqueServiceInvocable(liberationAutomatique)
  {}
  // The description of the interface, GUIDService its GUID, and the generated interface.
  explicit TProxyAutoServiceInvocable(const TDeclarationInterface& declaration);
  template <class I>
  static TProxyAutoServiceInvocable* Pour()
  {
    return Nouveau<TProxyAutoServiceInvocable>(I::DeclarationDistante());
  }
};

void InitialiserProxyGeneriqueServiceInvocable();

} // namespace kol
