#pragma once
// Symbolic code addresses for error reports: the return addresses of the calling frames and their description by
// module and routine, from the dynamic linker's symbols (no line numbers without a debug-information reader).
#include <QString>
#include <array>
#include <cstdint>

namespace kol {

using TypePileAppels = std::array<uintptr_t, 27>;

// The callers' return addresses less 4, after `aSauter` frames; stops at the first address outside every loaded
// module. The array is zero after the last address stored.
void CapturerPile(TypePileAppels& adresses, int32_t aSauter);
// One line per address from `premier` (1-based) up to the first zero: prefix + " (n) : " + description + CR LF; at
// most `maximum` lines when maximum > 0.
void TextePile(const TypePileAppels& adresses, const QString& prefixe, int32_t premier, int32_t maximum,
               QString& texte);
// "Module m Routine r Ligne l ($XXXXXXXX)"; "(?)" for what is unknown, "(no debug info)" outside every module.
QString DescriptionAdresse(uintptr_t adresse);

} // namespace kol
