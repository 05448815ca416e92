#pragma once
// Values of enumeration and set types given by address and type information: whether every value has a name, and
// their text form.
#include <QString>

namespace kol {

struct TInfoType;

// An enumeration value between the type's lowest and highest ordinals; a set whose members are all such values. Any
// other type, and no type information: True.
bool ValeurEnumereeValide(const void* valeur, const TInfoType* type);
// An enumeration value's name (its ordinal when it has none); a set as "[a, b]"; "Unknown type" for another type, an
// empty text without type information.
void TexteValeurEnumeree(const void* valeur, const TInfoType* type, QString& texte);

} // namespace kol
