#pragma once
// Exceptions of the system: one hierarchy rooted in Exception, each class able to raise itself again as itself.
#include "core/object/Objet.h"
#include <QByteArray>
#include <QString>
#include <exception>

namespace kol {

struct TChaineRessource;

#define KOL_EXCEPTION_CORPS(Nom, Parent)                                                                               \
  KOL_CLASSE(Nom, Parent)                                                                                              \
  using Parent::Parent;                                                                                                \
  [[noreturn]] void Relancer() const override                                                                          \
  {                                                                                                                    \
    throw *this;                                                                                                       \
  }                                                                                                                    \
  ::kol::Exception* Cloner() const override                                                                            \
  {                                                                                                                    \
    return new Nom(*this);                                                                                             \
  }

// Declares an exception class that adds nothing to its parent.
#define KOL_EXCEPTION(Nom, Parent)                                                                                     \
  class Nom : public Parent {                                                                                          \
    KOL_EXCEPTION_CORPS(Nom, Parent)                                                                                   \
  };

class Exception : public TObjetInterfacable, public std::exception {
  KOL_CLASSE(Exception, TObjetInterfacable)
  KOL_SANS_COMPTAGE
  Exception() = default;
  explicit Exception(const QString& message) : FMessage(message) {}
  explicit Exception(const TChaineRessource& rs);
  Exception(const Exception& o) : TObjetInterfacable(o), std::exception(o), FMessage(o.FMessage) {}
  Exception& operator=(const Exception& o)
  {
    FMessage = o.FMessage;
    return *this;
  }
  ~Exception() override = default;

  const QString& Message() const { return FMessage; }
  void SetMessage(const QString& m) { FMessage = m; }
  const char* what() const noexcept override;
  // Raises the exception again with its own class.
  [[noreturn]] virtual void Relancer() const { throw *this; }
  virtual Exception* Cloner() const { return new Exception(*this); }
  void Free() override { delete this; }

private:
  QString FMessage;
  mutable QByteArray FWhat;
};

// The run-time's exceptions that the system catches by class.
KOL_EXCEPTION(EAbort, Exception)
KOL_EXCEPTION(EConvertError, Exception)
KOL_EXCEPTION(EArgumentException, Exception)
KOL_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
KOL_EXCEPTION(EListError, Exception)
KOL_EXCEPTION(EStreamError, Exception)
KOL_EXCEPTION(EReadError, EStreamError)
KOL_EXCEPTION(EWriteError, EStreamError)
KOL_EXCEPTION(EFCreateError, EStreamError)
KOL_EXCEPTION(EFOpenError, EStreamError)
KOL_EXCEPTION(EIntError, Exception)
KOL_EXCEPTION(ERangeError, EIntError)
KOL_EXCEPTION(EIntOverflow, EIntError)
KOL_EXCEPTION(EDivByZero, EIntError)
KOL_EXCEPTION(EMathError, Exception)
KOL_EXCEPTION(EInvalidOp, EMathError)
KOL_EXCEPTION(EZeroDivide, EMathError)
KOL_EXCEPTION(EOverflow, EMathError)
KOL_EXCEPTION(EInvalidCast, Exception)
KOL_EXCEPTION(EInvalidPointer, Exception)
KOL_EXCEPTION(EAssertionFailed, Exception)
KOL_EXCEPTION(ENotImplemented, Exception)
KOL_EXCEPTION(EOSError, Exception)

} // namespace kol
