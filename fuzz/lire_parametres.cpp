// Parameter descriptions, parameter values and string arrays read from outside bytes.
#include "core/serial/Description.h"
#include "core/serial/FSComplet.h"
#include "net/testing/NetXiEssai.h"
#include "net/base/SerialisateurNumeroArticle.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/NetFormatter.h"
#include "net/format/SerialisationParametres.h"
#include "net/platform/Tableaux.h"
#include <QBuffer>
#include <QScopeGuard>

using namespace kol;

namespace essai_fuzz {
struct TypeFuzz {
  int32_t A = 0;
  QString B;
  std::vector<QString> C;
  std::array<int16_t, 2> D{};
};
KOL_DECRIRE_ENREGISTREMENT(TypeFuzz, (A)(B)(C)(D))
} // namespace essai_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
  const uint8_t choix = size ? data[0] % 4 : 0;
  QBuffer flux;
  flux.setData(octets.mid(1));
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux));
  try {
    if (choix == 0) {
      Possede<TListeInfoParametresServiceInvocable> l(Nouveau<TListeInfoParametresServiceInvocable>());
      l->Deserialiser(f.get(), TFSComplet::Classe());
    } else if (choix == 1) {
      TArrayOfString t;
      t.Deserialiser(f.get(), TFSComplet::Classe());
    } else if (choix == 3) {
      // A serialiser of article numbers or records, read with a table in the context, then a value.
      netxi_test::TXiFicheEssai table;
      netxi_test::TypeFicheEssai a;
      a.Ident = 7;
      table.Creer(&a);
      Possede<netxi_test::TNetXiFiche> netXi(Nouveau<netxi_test::TNetXiFiche>(nullptr, &table));
      auto contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
      contexte->EnregistrerObjet(netXi->Nom(), netXi.get());
      f->SetContexte(contexte);
      const auto sansContexte = qScopeGuard([&f] { f->SetContexte({}); });
      IPtr<IInterface> o;
      f->LireObjet(TFSComplet::Classe(), o, TSerialisateurParametre::Classe());
      auto s = Supports<ISerialisateurParametre>(o);
      if (s && s->TailleMemoire() > 0) {
        TGestionnaireConteneurs g;
        TConteneurParametre* c = s->CreerConteneur(&g, QStringLiteral("P"));
        const auto liberer = qScopeGuard([&] { s->LibererConteneur(c, true); });
        s->LireValeur(c, f.get(), false);
      }
    } else {
      auto s = CreerSerialisateurAuto(QStringLiteral("P"), InfoTypeDe<essai_fuzz::TypeFuzz>());
      TInfoParametreServiceInvocable info;
      info.Nom = QStringLiteral("P");
      info.Serialisateur = s;
      TGestionnaireConteneurs g;
      TConteneurParametre* c = g.GetOrCreate(&info);
      const auto liberer = qScopeGuard([&] { s->LibererConteneur(c, true); });
      s->LireValeur(c, f.get(), false);
    }
  } catch (const Exception&) {}
  return 0;
}
