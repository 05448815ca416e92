// Fuzz target: modification commands read from a commands section (every form, objects named by alias, made only
// when they are commands; "MA" and "MP" name the article and parameter commands), network commands (composites) read
// as orders, and the version of a network file read through a list of formatter classes.
#include "net/testing/LectureFuzz.h"
#include "net/format/CommandeModification.h"
#include "net/format/CommandesComposites.h"
#include "net/format/NetFormatter.h"

namespace {

using namespace kol;

class TFuzzCible : public TCustomNetDonnee {
public:
  TFuzzCible() : TCustomNetDonnee(nullptr, QStringLiteral("ELEVES")) {}
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
};

// Files whose first word is "KL": a count byte then that many version numbers.
class TFuzzNetFormatter : public TNetFormatter {
  KOL_CLASSE(TFuzzNetFormatter, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == 0x4C4B; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
  int32_t LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit) override
  {
    uint16_t mot = 0;
    uint8_t n = 0;
    if (Read(mot) < 0 || Read(n) < 0) return -1;
    std::vector<uint8_t> numeros(n);
    if (n && Read(numeros.data(), n) < 0) return -1;
    version.Numeros = numeros;
    produit = GenreProduit();
    return 1;
  }
};

class TFuzzListe : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<TFuzzNetFormatter>();
    FClassesLecture = {ClasseNetFormatter<TFuzzNetFormatter>()};
  }
};

class TFuzzNetFormatterNu : public TNetFormatter {
  KOL_CLASSE(TFuzzNetFormatterNu, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  int32_t LireVersionFichier(TypeVersion&, TypeProduitVarnholt&) override { return -1; }
};

} // namespace

// Byte 0: bit 0 sized formatter, bit 1 LeverExceptions, bits 2-3 the form, bit 4 version instead of commands, bit 5
// any network command (composites included) rather than modification commands only.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 1) return 0;
  QByteArray octets(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto base = fuzz::FormatterSur(&flux, data[0] & 1, data[0] & 2);
  if (data[0] & 16) {
    IPtr<IListeNetFormatterClass> liste = NouvelleInterface<IListeNetFormatterClass, TFuzzListe>();
    TypeProduitVarnholt produit{};
    TypeVersion version;
    TypeClasseNetFormatter classe = nullptr;
    try {
      liste->LireVersionFlux(base.get(), QStringLiteral(".kol"), produit, version, classe);
    } catch (const Exception&) {}
    return 0;
  }
  TFuzzCible cible;
  IPtr<IContexteSerialisation> contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  contexte->EnregistrerObjet(cible.Nom(), &cible);
  Possede<TNetFormatter> f(Nouveau<TFuzzNetFormatterNu>(static_cast<IFormatter*>(base.get())));
  f->SetContexte(contexte);
  const TypeClasseFormatSerialisation formes[] = {
      TFSFichierCommandes::Classe(), TFSFichierCommandesPlusFormat::Classe(),
      TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), TFSModeRequete::Classe()};
  const TypeClasseFormatSerialisation forme = formes[(data[0] >> 2) & 3];
  const TClasse attendue = (data[0] & 32) ? TCommandeReseau::Classe() : TCommandeModification::Classe();
  for (int i = 0; i < 64 && !f->Flux()->atEnd(); ++i) {
    const qint64 avant = f->Flux()->pos();
    try {
      Possede<TObject> o(f->LireObjet(forme, attendue));
      if (o && !o->InheritsFrom(attendue)) __builtin_trap();
    } catch (const Exception&) {}
    if (f->Flux()->pos() == avant) break;
  }
  return 0;
}
