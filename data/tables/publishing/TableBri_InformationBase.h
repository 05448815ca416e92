#pragma once
// The journal of the operations done on the base as a whole (creation, conversions, imports, merges), each with its
// date, result, the application that ran it and the base's version, newest first.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/tables/publishing/Type_InformationBase.h"

namespace kol {

struct TypeInformationBase {
  uint32_t Ident = 0;
  TDateTime Date;
  TypeInfoBaseOperation Operation = TypeInfoBaseOperation::IBO_NonDefini;
  TypeInfoBaseResultatOperation ResultatOperation = TypeInfoBaseResultatOperation::IBR_Ok;
  QString ComplementInfo;
  TypeInfoBaseApplication ApplicationInfo;
  TypeInfoBaseVersion BaseInfo;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInformationBase,
                           (Ident)(Date)(Operation)(ResultatOperation)(ComplementInfo)(ApplicationInfo)(BaseInfo))
KOL_TABLE_BRI_EXTERNE(TypeInformationBase)

class TXiInformationBase_Base : public TXiBri<TypeInformationBase> {
  KOL_CLASSE(TXiInformationBase_Base, TXiClientServeur_)
  TXiInformationBase_Base();
  TIndexComparaison<TypeInformationBase>* TriDateOperationResultat;
};

class TXiInformationBase : public TXiInformationBase_Base {
  KOL_CLASSE(TXiInformationBase, TXiInformationBase_Base)
  // Result Ok, now, the base's version zero; the running application's version, product, kind and title from the
  // application information (zero version and an undefined kind without it); the distribution country.
  void InitialiserEnregistrementType(TypeInformationBase& AEnregistrement) override;
  // The date of the oldest entry; 0 when the journal is empty.
  TDateTime DatePremiereOperation() const;
  // The scheduled imports from the sibling products.
  static bool EstOperationAutomatique(const TypeInformationBase& AInfo);
};

} // namespace kol
