// Fuzz target: one article command read from a network order, a commands section or an older commands form, its
// article decoded against a single-file table and applied; and a single-file table header read.
#include "core/object/Exception.h"
#include "core/serial/FSModeRequete.h"
#include "core/xi/BaseXi.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include <cstddef>
#include <cstdint>

using namespace kol;
using namespace kol::monofichier_test;

// Byte 0: bits 0-1 the form, bit 2 sized formatter, bit 3 the table header instead of a command.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1) return 0;
  const uint8_t choix = data[0];
  QByteArray octets(reinterpret_cast<const char*>(data + 1), int(size - 1));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(choix & 4 ? Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &flux, false)
                                        : Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  std::unique_ptr<TBaseEssai> base = TBaseXi::Creer<TBaseEssai>(0);
  TNetXiFicheMono netXi(nullptr, TypeVersion(), 0, QStringLiteral("FICHES"), base->Fiches, base.get());
  auto contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  contexte->EnregistrerObjet(netXi.Nom(), &netXi);
  f->SetContexte(contexte);
  try {
    if (choix & 8) {
      IPtr<IResultat> e;
      netXi.LireEnteteDonnee(f.get(), e);
      return 0;
    }
    const TypeClasseFormatSerialisation formes[] = {TFSModeRequete::Classe(), TFSFichierCommandes::Classe(),
                                                    TFSFichierCommandesPlusFormat::Classe(),
                                                    TFSFichierCommandesAvantArticleNetXiSerialise::Classe()};
    TCommandeModificationArticle commande;
    formes[choix & 3]->Deserialiser(commande.AsIInterface(), f.get());
    IPtr<IResultat> e;
    netXi.AppliquerCommande(&commande, e);
  } catch (const Exception&) {}
  return 0;
}
