#pragma once
// Network data objects: the named, versioned units of a network file (tables, blocks of base parameters). Each
// writes and reads itself in a fixed order of steps whose errors are gathered under one heading.
#include "core/object/Evenements.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/serial/Resultat.h"
#include "core/object/Format.h"
#include "core/values/Version.h"

namespace kol {

KOL_RS_DECLARER(NetDonnee_RS_ErreurSerialisation_S);
KOL_RS_DECLARER(NetDonnee_RS_ErreurDeserialisation_S);

struct INetEnvoiPartiel : virtual IInterface {
  KOL_IID("{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void DebutEnvoiPartiel() = 0;
  virtual void FinEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool v) = 0;

protected:
  ~INetEnvoiPartiel() = default;
};

// The net base's information, offered by the owners of data objects; its operations belong to the net base.
struct IInfosNetBase : virtual IInterface {
  KOL_IID("{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}");
  // The version the base was read with.
  virtual TypeVersion GetVersionOrigine() = 0;
  // The version of the base in memory.
  virtual TypeVersion GetVersion() = 0;
  virtual TypeVersion VersionProgramme() = 0;
  // Bit n is state flag n.
  virtual uint32_t GetEtats() = 0;
  virtual int32_t GetNumeroBase() = 0;

protected:
  ~IInfosNetBase() = default;
};

class TCustomNetDonnee;
KOL_EVENEMENT(TOnDeleteCustomNetDonnee, void(TCustomNetDonnee* donnee))

class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel {
  KOL_SERIALISABLE(TCustomNetDonnee, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, INetEnvoiPartiel)
  // Freed by its container, never by its last reference.
  TCustomNetDonnee(TObject* proprietaire, const QString& nom);
  // Tells OnDelete first.
  ~TCustomNetDonnee() override;

  // The four write steps, each run whatever the earlier ones gave; EExceptionSerializationNetDonnee carries every
  // step's error under one heading.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The same with the read steps and EExceptionDeserializationNetDonnee.
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  void DebutEnvoiPartiel() override {}
  void FinEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  // Only a change calls DebutEnvoiPartiel (true) or FinEnvoiPartiel (false).
  void SetEnvoiPartiel(bool v) override;

  // Errors are results: "no error" clears the out parameter. A subclass gives the four header and data steps.
  virtual void LireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) = 0;
  virtual void LireDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) = 0;
  virtual void AvantLecture(IPtr<IResultat>& erreur) { erreur.reset(); }
  virtual void ApresLecture(IPtr<IResultat>& erreur) { erreur.reset(); }
  virtual void EcrireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) = 0;
  virtual void EcrireDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) = 0;
  virtual void AvantEcriture(IPtr<IResultat>& erreur) { erreur.reset(); }
  virtual void ApresEcriture(IPtr<IResultat>& erreur) { erreur.reset(); }
  // A network table gives its table's class name.
  virtual void NomClasseDonnees(QString& nom) { nom.clear(); }
  // Applies a modification command; nothing here.
  virtual void AppliquerCommande(TObject* commande, IPtr<IResultat>& resultat);

  // The version cut to its first n numbers.
  void SetVersion(const TypeVersion& version, int32_t n);
  const TypeVersion& Version() const { return FVersion; }
  const QString& Nom() const { return FNom; }
  TObject* Proprietaire() const { return FProprietaire; }
  const IPtr<IInfosNetBase>& InfosNetBase() const { return FInfosNetBase; }
  TMulticastEvent<TOnDeleteCustomNetDonnee>& OnDelete() { return *FOnDelete; }

private:
  bool FEnvoiPartiel = false;
  QString FNom;
  std::unique_ptr<TMulticastEvent<TOnDeleteCustomNetDonnee>> FOnDelete;
  TObject* FProprietaire = nullptr;
  IPtr<IInfosNetBase> FInfosNetBase;
  TypeVersion FVersion;
};

// Gathers a step's failure: nothing for a nil detail; otherwise the overall error is made on the first failure (a
// TErreur with the message, formatted when arguments are given) and the detail becomes one of its sub-results.
void AffecterErreur(IInterface* detail, IPtr<IResultat>& global, const QString& message);
void AffecterErreur(IInterface* detail, IPtr<IResultat>& global, const QString& motif,
                    std::initializer_list<TVarRec> args);
void AffecterErreur(IInterface* detail, IPtr<IErreur>& global, const QString& message);
void AffecterErreur(IInterface* detail, IPtr<IErreur>& global, const QString& motif,
                    std::initializer_list<TVarRec> args);
template <class J, class G>
void AffecterErreur(const IPtr<J>& detail, IPtr<G>& global, const QString& message)
{
  AffecterErreur(detail.identite(), global, message);
}
template <class J, class G>
void AffecterErreur(const IPtr<J>& detail, IPtr<G>& global, const QString& motif, std::initializer_list<TVarRec> args)
{
  AffecterErreur(detail.identite(), global, motif, args);
}

} // namespace kol
