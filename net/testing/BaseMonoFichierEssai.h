#pragma once
// A single-file school base on the small fixture: two tables and one settings block in the file created with the
// base, whose layout also carries modification commands (byte 2, then the command object).
#include "net/base/ArticleNetXiSerialise.h"
#include "net/base/NetBaseMonoFichier.h"
#include "net/testing/BaseEssai.h"
#include "net/base/NetXiTrans.h"

namespace kol::monofichier_test {

using namespace kol::netxi_test;
using namespace kol::netbase_test;

class TNetXiFicheMono : public TNetXiBriType<TypeFicheEssai, TypeNetFicheEssai, TNetXiMonoFichier> {
  KOL_SERIALISABLE(TNetXiFicheMono, TNetXiMonoFichier)
  TNetXiFicheMono(TObject* p, const TypeVersion& v, int32_t n, const QString& nom, TXiClientServeur_* t, TBaseXi* b)
      : TNetXiBriType(p, v, n, nom, t, b)
  {}

protected:
  void VersMemoire(const TypeNetFicheEssai& r, TypeFicheEssai& m, IPtr<IResultat>&, TypeNetCommande) override
  {
    FicheVersMemoire(r, m);
  }
  void VersReseau(const TypeFicheEssai& m, TypeNetFicheEssai& r, IPtr<IResultat>&, uint32_t, uint8_t) override
  {
    FicheVersReseau(m, r);
  }
};

class TFormatterMonoEssai : public TFormatterBaseEssai {
  KOL_CLASSE(TFormatterMonoEssai, TFormatterBaseEssai)
  using TFormatterBaseEssai::TFormatterBaseEssai;
  // The marker that ended the data objects, then one marker before each further command.
  bool CommandeSuivante() override
  {
    if (FPremiere) {
      FPremiere = false;
      return TFormatterBaseEssai::CommandeSuivante();
    }
    uint8_t marque = 0;
    return OctetsRestants() > 0 && Read(marque) >= 0 && marque == 2;
  }
  void EcrireCommande(TCommandeModification* c, IPtr<IResultat>& e) override
  {
    e.reset();
    Write(uint8_t(2));
    EcrireObjet(c->AsIInterface(), TFSFichierCommandes::Classe());
  }
  void LireCommande(TCommandeModification*& c, IPtr<IResultat>& e) override
  {
    e.reset();
    TObject* o = LireObjet(TFSFichierCommandes::Classe(), TCommandeModification::Classe());
    c = dynamic_cast<TCommandeModification*>(o);
  }

private:
  bool FPremiere = true;
};

class TListeMonoEssai : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<TFormatterMonoEssai>();
    FClassesLecture = {ClasseNetFormatter<TFormatterMonoEssai>()};
  }
};

class TPersonnalisationMonoEssai : public TPersonnalisationEssai {
public:
  TPersonnalisationMonoEssai()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeMonoEssai>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
};

// The school's base: the second table exists from version 11.
class TNetBaseEcoleEssai : public TNetBaseMonoFichier {
  KOL_CLASSE(TNetBaseEcoleEssai, TNetBaseMonoFichier)
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  void InstancierParametres() override
  {
    EnregistrerNetDonnee(Nouveau<TParametresEssai>(this, QStringLiteral("PARAMETRES")));
  }
  void InstancierDonnees() override
  {
    TNetBaseMonoFichier::InstancierDonnees();
    EnregistrerTable(ClasseNetXi<TNetXiFicheMono>(), TXiFicheEssai::Classe(), 3, {10, 0, 0}, QStringLiteral("FICHES"));
    EnregistrerTable(ClasseNetXi<TNetXiFicheMono>(), TXiAutreEssai::Classe(), 3, {11, 0, 0}, QStringLiteral("AUTRES"));
  }
  TParametresEssai* Parametres() const
  {
    return dynamic_cast<TParametresEssai*>(NetDonnee(QStringLiteral("PARAMETRES")));
  }
};

} // namespace kol::monofichier_test
