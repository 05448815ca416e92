// Fuzz target: service descriptions and call bytes received from a peer. Byte 0 chooses what the rest is: a proxy read
// as an object (its description bound to the compiled interface or refused), the parameter bytes of a received call
// unpacked by the called side, or the result bytes of a call unpacked by the calling side.
#include "core/serial/Description.h"
#include "net/format/BinaryFormatter.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include <QBuffer>

namespace kol::fuzz {

struct TypeFuzzFiche {
  int32_t Numero = 0;
  QString Nom;
  std::vector<int32_t> Notes;
  std::array<int16_t, 3> Fixe{};
};
KOL_DECRIRE_ENREGISTREMENT(TypeFuzzFiche, (Numero)(Nom)(Notes)(Fixe))

KOL_INTERFACE_DISTANTE(
    IServiceFuzz, "{7D1E4C0A-3B52-4F7E-9C61-2A8E5B0D9F13}",
    ((stdcall, int32_t, Valeurs, (valeur, int32_t, A), (var, QString, B),
      (out, double, C)))((stdcall, bool, Fiche, (constante, TypeFuzzFiche, AFiche), (out, TypeFuzzFiche, ACopie)))(
        (safecall, QString, Tableaux, (constante, std::vector<QString>, ANoms), (var, std::vector<int64_t>, AValeurs),
         (out, IPtr<IInterface>, AObjet), (constante, TTableauOuvert<int32_t>, AOuvert))))

class TServiceFuzz : public TObjetInterfacable, public virtual IServiceFuzz {
  KOL_CLASSE(TServiceFuzz, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceFuzz)
  TServiceFuzz() : TObjetInterfacable(true) {}
  int32_t Valeurs(int32_t A, QString& B, double& C) override
  {
    C = A;
    return int32_t(B.size());
  }
  bool Fiche(const TypeFuzzFiche& AFiche, TypeFuzzFiche& ACopie) override
  {
    ACopie = AFiche;
    return true;
  }
  QString Tableaux(const std::vector<QString>& ANoms, std::vector<int64_t>& AValeurs, IPtr<IInterface>& AObjet,
                   const TTableauOuvert<int32_t>& AOuvert) override
  {
    AValeurs.push_back(int64_t(ANoms.size()) + AOuvert.Longueur());
    AObjet.reset();
    return ANoms.empty() ? QString() : ANoms.front();
  }
};

// Answers every call with the fuzzed bytes.
class TInvocateurFuzz : public TObjetInterfacable, public virtual IInvocateurService {
  KOL_CLASSE(TInvocateurFuzz, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInvocateurService)
  explicit TInvocateurFuzz(QByteArray reponse) : TObjetInterfacable(true), FReponse(std::move(reponse)) {}
  void Invoquer(const TGUID&, int32_t, const QByteArray&, uint32_t, QByteArray& resultat) override
  {
    resultat = FReponse;
  }
  uint32_t GetTypesClient() override { return 1; }
  uint32_t GetAutorisationsSpeciales() override { return 0; }
  void SetAutorisationsSpeciales(uint32_t) override {}
  void GetContexte(IPtr<IInterface>& c) override { c.reset(); }
  void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& g) override { g.reset(); }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes*) override {}

private:
  QByteArray FReponse;
};

} // namespace kol::fuzz

using namespace kol;
using namespace kol::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 2) return 0;
  RecenserInterfaceDistante(IServiceFuzz::DeclarationDistante());
  const QByteArray octets(reinterpret_cast<const char*>(data + 2), qsizetype(taille - 2));
  try {
    switch (data[0] % 3) {
    case 0: {
      QByteArray copie = octets;
      QBuffer flux(&copie);
      flux.open(QIODevice::ReadOnly);
      Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
      IPtr<IInterface> o;
      f->LireObjet(TFSComplet::Classe(), o, TProxyServiceInvocable::Classe());
      // A bound description serves calls through the compiled one only.
      if (auto s = Supports<IServiceFuzz>(o)) {
        auto* p = dynamic_cast<TProxyGeneriqueServiceInvocable*>(Supports<IProxyServiceInvocable>(o).get());
        if (p) p->SetInvocateur(Nouveau<TInvocateurFuzz>(QByteArray()));
        TypeFuzzFiche copie;
        s->Fiche(TypeFuzzFiche{}, copie);
      }
      break;
    }
    case 1: {
      IPtr<IProxyServiceInvocable> p(TProxyAutoServiceInvocable::Pour<IServiceFuzz>());
      p->SetImplementation(Nouveau<TServiceFuzz>()->AsIInterface());
      QByteArray resultat;
      p->Invoquer(int32_t(data[1] % 8), nullptr, resultat, octets);
      break;
    }
    default: {
      IPtr<IProxyServiceInvocable> p(TProxyAutoServiceInvocable::Pour<IServiceFuzz>());
      p->SetInvocateur(Nouveau<TInvocateurFuzz>(octets));
      IPtr<IServiceFuzz> s = Supports<IServiceFuzz>(p);
      QString b = QStringLiteral("b");
      double c = 0;
      TypeFuzzFiche copie;
      std::vector<int64_t> valeurs{1};
      IPtr<IInterface> objet;
      switch (data[1] % 3) {
      case 0: s->Valeurs(1, b, c); break;
      case 1: s->Fiche(TypeFuzzFiche{}, copie); break;
      default: s->Tableaux({QStringLiteral("x")}, valeurs, objet, {1, 2}); break;
      }
      break;
    }
    }
  } catch (const Exception&) {}
  return 0;
}
