// Fuzz target: whole-text reading of outside bytes (mark detection, every default encoding) ends with a text.
#include "core/text/FluxTexte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 1) return 0;
  kol::TEncoding* const defauts[] = {kol::TEncoding::ANSI(), kol::TEncoding::UTF8(), kol::TEncoding::Unicode(),
                                     kol::TEncoding::BigEndianUnicode(), kol::TEncoding::ASCII()};
  kol::TFluxMemoireTexte flux;
  flux.setData(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  QString texte;
  kol::TEncoding* effectif = nullptr;
  flux.LireContenu(texte, defauts[data[0] % 5], effectif);
  flux.EcrireContenu(texte, kol::TEncoding::UTF8());
  flux.LireContenu(texte, kol::TEncoding::UTF8());
  return 0;
}
