#pragma once
// The compaction object of a net base: asked to convert a base file whose appended commands this version does not
// replay, so that the base can be read again from the start.
#include "net/base/NetBaseInterfaces.h"

namespace kol {

// No conversion library is ever loaded on this platform (code from outside the program is not run): every file
// asked of it is refused as a base that is not correctly compacted, so that the user saves it again with the latest
// version of the product. Each net base holds its own; it keeps nothing between calls.
class TCompactageNetBase : public TObjetInterfacable, public virtual IGestionnaireConversion {
  KOL_CLASSE(TCompactageNetBase, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireConversion)
  TCompactageNetBase() : TObjetInterfacable(true) {}

  // Never gives True: raises EExceptionAbandonLecture (cause CommandeSurConversion), title "Ouverture impossible", the
  // file's version with one number and the program's with four in the text.
  bool ReessayerApresConversion(const QString& ANomFichier, TypeProduitVarnholt AProduit,
                                IProgressionNetBase* AProgression, const TypeVersion& AVersion) override;
};

} // namespace kol
