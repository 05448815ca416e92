// Fuzz target: settings-block commands ("MP") read in every form against a base holding one block, applied when
// read; and a block read back from a stream (name, canary, value, canary).
#include "net/testing/LectureFuzz.h"
#include "core/serial/FSModeRequete.h"
#include "net/format/NetFormatter.h"
#include "net/base/NetParametresBase.h"

namespace {

using namespace kol;

class TFuzzParametres : public TParametresBase {
  KOL_CLASSE(TFuzzParametres, TParametresBase)
  TFuzzParametres() : TParametresBase(false) {}
  void InitialiserValeursParDefaut() override { Valeur = 0; }
  void AppliquerModification(int32_t, const TDictionnaireParametres& p) override
  {
    for (const auto& [nom, valeur] : p.Entrees())
      if (!valeur || valeur->GetNom() != nom) __builtin_trap();
  }
  int32_t Valeur = 0;
};

class TFuzzBloc : public TNetParametresBase {
  KOL_CLASSE(TFuzzBloc, TNetParametresBase)
  TFuzzBloc(TFuzzParametres* p) : TNetParametresBase(nullptr, p, QStringLiteral("ANNEE")), P(p) {}
  void Lire(IBinaryFormatter* f) override
  {
    TNetParametresBase::Lire(f);
    VerifierCanary(f);
    f->Read(P->Valeur);
    VerifierCanary(f);
  }
  TFuzzParametres* P;
};

} // namespace

// Byte 0: bit 0 sized formatter, bit 1 LeverExceptions, bits 2-3 the form, bit 4 a block instead of commands.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 1) return 0;
  QByteArray octets(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto f = fuzz::FormatterSur(&flux, data[0] & 1, data[0] & 2);
  TFuzzParametres parametres;
  TNetDonneeParametresBase donnee;
  auto* bloc = new TFuzzBloc(&parametres);
  donnee.AjouterParametres(bloc);
  if (data[0] & 16) {
    try {
      bloc->Lire(f.get());
    } catch (const Exception&) {}
    return 0;
  }
  IPtr<IContexteSerialisation> contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  contexte->EnregistrerObjet(donnee.Nom(), &donnee);
  f->SetContexte(contexte);
  const TypeClasseFormatSerialisation formes[] = {
      TFSFichierCommandes::Classe(), TFSFichierCommandesPlusFormat::Classe(),
      TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), TFSModeRequete::Classe()};
  const TypeClasseFormatSerialisation forme = formes[(data[0] >> 2) & 3];
  for (int i = 0; i < 16 && !f->Flux()->atEnd(); ++i) {
    const qint64 avant = f->Flux()->pos();
    try {
      Possede<TObject> o(f->LireObjet(forme, TCommandeModificationParametreBase::Classe()));
      if (auto* c = dynamic_cast<TCommandeModificationParametreBase*>(o.get())) {
        IPtr<IResultat> r;
        c->Traiter(r);
      } else if (o) {
        __builtin_trap();
      }
    } catch (const Exception&) {}
    if (f->Flux()->pos() == avant) break;
  }
  return 0;
}
