#include "core/values/Associations.h"

namespace kol {

template class TAssociationBase<TClasse, TClasse>;
template class TAssociationBase<TObject*, TClasse>;

} // namespace kol
