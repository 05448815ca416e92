#include "data/values/Type_OrigineCreationPilier.h"

namespace kol {

const TypeDefinitionPilier& DefinitionPilier(TypeOrigineCreationPilier AOrigine)
{
  static const TypeDefinitionPilier definitions[NombreValeurs<TypeOrigineCreationPilier>] = {
      {u"", u"", u"Competence"},         {u"LVE-A2", u"V", u"Competence_2"},  {u"LANGFRANC", u"F", u"Competence_1"},
      {u"MATH", u"M", u"Competence_3"},  {u"INFCOM", u"C", u"Competence_4"},  {u"HUMAN", u"H", u"Competence_5"},
      {u"CIVIQ", u"S", u"Competence_6"}, {u"AUTOINI", u"A", u"Competence_7"}, {u"CSCT", u"T", u"Competence_3"},
  };
  const auto i = size_t(AOrigine);
  return definitions[i < std::size(definitions) ? i : 0];
}

} // namespace kol
