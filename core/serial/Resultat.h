#pragma once
// Results of operations (nothing special, an error with a message, a cancellation), with child results; they are
// serialisable, travel back with network orders and can be raised. Exceptions that cross the wire derive from
// EExceptionSerialisable and come back as themselves.
#include "core/object/Exception.h"
#include "core/serial/ObjetSerialisable.h"
#include <vector>

namespace kol {

struct IResultat : virtual IInterface {
  KOL_IID("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual QString Message() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual int32_t NombreSousResultats() = 0;
  virtual std::vector<IPtr<IResultat>> SousResultats() = 0;
  // Depth first: each child followed by all of its own descendants.
  virtual std::vector<IPtr<IResultat>> TousLesSousResultats() = 0;
  [[noreturn]] virtual void Lever() = 0;
  // An empty reference, or one that is no result, is ignored.
  virtual void AjouterSousResultat(IInterface* resultat) = 0;
  virtual void AjouterAuResultat(IResultat* parent) = 0;

protected:
  ~IResultat() = default;
};

struct IResultatAvecTitre : virtual IInterface {
  KOL_IID("{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
  virtual QString Titre() = 0;

protected:
  ~IResultatAvecTitre() = default;
};

struct IErreur : virtual IResultat {
  KOL_IID("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Gathers errors under one parent made, with the message, on the first error.
  virtual void AjouterAErreur(IPtr<IErreur>& parent, const QString& message) = 0;

protected:
  ~IErreur() = default;
};

struct IExceptionAvecResultat : virtual IInterface {
  KOL_IID("{C275F90D-68F5-418E-82DF-A3280560C496}");
  virtual IPtr<IResultat> GetResultat() = 0;

protected:
  ~IExceptionAvecResultat() = default;
};

class TResultat : public TObjetSerialisable, public virtual IResultat {
  KOL_SERIALISABLE(TResultat, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, IResultat)
  explicit TResultat(bool liberationAutomatique = true) : TObjetSerialisable(liberationAutomatique) {}

  // Child count, then each child as an object.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  QString Message() override { return QString(); }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  [[noreturn]] void Lever() override;
  int32_t NombreSousResultats() override { return int32_t(FSousResultats.size()); }
  std::vector<IPtr<IResultat>> SousResultats() override { return FSousResultats; }
  // A result met twice (a cycle built by code) is listed once.
  std::vector<IPtr<IResultat>> TousLesSousResultats() override;
  void AjouterSousResultat(IInterface* resultat) override;
  void AjouterAuResultat(IResultat* parent) override;

private:
  std::vector<IPtr<IResultat>> FSousResultats;
};

class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre {
  KOL_SERIALISABLE(TResultatAvecTitre, TResultat)
  KOL_INTERFACES(TResultat, IResultatAvecTitre)
  using TResultat::TResultat;
  QString Titre() override { return QString(); }
};

class TErreur_ : public TResultat, public virtual IErreur {
  KOL_SERIALISABLE(TErreur_, TResultat)
  KOL_INTERFACES(TResultat, IErreur)
  using TResultat::TResultat;
  bool EstErreur() override { return true; }
  void AjouterAErreur(IPtr<IErreur>& parent, const QString& message) override;
};

class TErreur : public TErreur_ {
  KOL_SERIALISABLE(TErreur, TErreur_)
  explicit TErreur(bool liberationAutomatique = true) : TErreur_(liberationAutomatique) {}
  explicit TErreur(const QString& message) : TErreur_(true), Texte(message) {}
  // A literal would otherwise choose the Boolean constructor.
  explicit TErreur(const char16_t*) = delete;
  explicit TErreur(const char*) = delete;

  // The TResultat form, then the text.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  QString Message() override { return Texte; }

  QString Texte;
};

// A new error result holding the text.
IPtr<IResultat> NouvelleErreur(const QString& texte);

// A list of results as a count, then each result as an object; the count read is bounded by the bytes left, and only
// results are made from the names read.
void EcrireListeResultats(IFormatter* formatter, TypeClasseFormatSerialisation format,
                          const std::vector<IPtr<IResultat>>& resultats);
void LireListeResultats(IFormatter* formatter, TypeClasseFormatSerialisation format,
                        std::vector<IPtr<IResultat>>& resultats);

class TErreurAnnulation : public TErreur {
  KOL_SERIALISABLE(TErreurAnnulation, TErreur)
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

// Makes an exception of the kept class with an empty message.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
  KOL_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
  using TFabrique = Exception* (*)();
  TInstanciateurExceptionSerialisable(TClasse classe, TFabrique fabrique)
      : TCustomInstanciateur(classe, true), FFabrique(fabrique)
  {}
  TObject* Instancier() override { return FFabrique ? FFabrique() : nullptr; }

private:
  TFabrique FFabrique;
};

// Exceptions are not counted: read them as plain references (LireObjet answering an object), which the reader owns.
class EExceptionSerialisable : public Exception, public virtual IFSComplet, public virtual IAvecMetaInfoClasse {
  KOL_CLASSE(EExceptionSerialisable, Exception)
  KOL_INTERFACES(Exception, IFSComplet, IAvecMetaInfoClasse)
  using Exception::Exception;
  [[noreturn]] void Relancer() const override { throw *this; }
  Exception* Cloner() const override { return new EExceptionSerialisable(*this); }
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // The message.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() { return DeclarerMetaInfoClasseDe<EExceptionSerialisable>(); }
  virtual IPtr<IMetaInfoClasse> MetaInfoClasseDeclaree() { return DeclarerMetaInfoClasse(); }
  template <class C>
  static void DeclarerInstanciateurs(IInterfaceExtensible* metaInfo)
  {
    DeclarerInstanciateurException(
        C::Classe(), [] { return static_cast<Exception*>(new C(QString())); }, metaInfo);
  }
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe()
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(C::Classe());
    if (m && !Supports<IInstanciateur>(m)) C::template DeclarerInstanciateurs<C>(m.get());
    return m;
  }

protected:
  static void DeclarerInstanciateurException(TClasse classe, TInstanciateurExceptionSerialisable::TFabrique fabrique,
                                             IInterfaceExtensible* metaInfo);
};

// The body of a serialisable exception class that adds nothing to its parent's fields.
#define KOL_EXCEPTION_SERIALISABLE_CORPS(Nom, Parent)                                                                  \
  KOL_EXCEPTION_CORPS(Nom, Parent)                                                                                     \
  KOL_META_INFO_DECLAREE(Nom)
#define KOL_EXCEPTION_SERIALISABLE(Nom, Parent)                                                                        \
  class Nom : public Parent {                                                                                          \
    KOL_EXCEPTION_SERIALISABLE_CORPS(Nom, Parent)                                                                      \
  };

class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
  KOL_EXCEPTION_SERIALISABLE_CORPS(EResultat, EExceptionSerialisable)
  KOL_INTERFACES(EExceptionSerialisable, IExceptionAvecResultat)
  // The message is the result's.
  explicit EResultat(const IPtr<IResultat>& resultat);
  explicit EResultat(IResultat* resultat) : EResultat(IPtr<IResultat>(resultat)) {}

  // The message, then the result as an object.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  IPtr<IResultat> GetResultat() override { return FResultat; }
  // The current result becomes a child of 'resultat', which takes its place and gives its message.
  void AjouterResultatParent(const IPtr<IResultat>& resultat);

private:
  IPtr<IResultat> FResultat;
};

KOL_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)

// Declares the result and exception classes, so that they can be read by name from the start.
void InitialiserResultat();

} // namespace kol
