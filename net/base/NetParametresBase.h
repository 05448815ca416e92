#pragma once
// The network side of the settings blocks of a base: each block names itself in the stream and checks a canary
// around its content, binds itself as its parameter object's persistence and keeps, in every open transaction, a
// copy of itself from before its first change there; the data object "PARAMBASE" receives the "MP" commands that
// carry one parameter change.
#include "core/serial/DictionnaireParametres.h"
#include "core/xi/Publication.h"
#include "net/base/NetTransaction.h"
#include "net/format/BinaryFormatter.h"
#include <map>
#include <memory>

namespace kol {

class TNetBase;
class TDictionnaireConvertisseurs;

KOL_RS_DECLARER(NetParametresBase_RS_NomIncorrect);
KOL_RS_DECLARER(NetParametresBase_RS_CanaryNonVerifie);

class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  KOL_CLASSE(TNetParametresBase, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
  // Owned by its dictionary, held by its parameter object without being counted.
  KOL_SANS_COMPTAGE
  static constexpr uint32_t cCanary = 0xFFEFCDABu;

  // Unless the base is a copy, the block becomes its parameter object's persistence until destroyed.
  TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametres, const QString& ANom);
  ~TNetParametresBase() override;

  // Here the name only; a concrete block reads and writes its whole content.
  virtual void Lire(IBinaryFormatter* AFormatter);
  virtual void Ecrire(IBinaryFormatter* AFormatter);
  static void EcrireCanary(IBinaryFormatter* AFormatter);
  static void VerifierCanary(IBinaryFormatter* AFormatter);

  // ---- IPersistanceParametresBase ----
  // Every open transaction, innermost first, keeps the block as it was before its first change there.
  void AvantModification() override;
  void NotifierModification(int32_t ANumeroParametre, const TTableauParametres& AValeurs, bool AOption,
                            int32_t ANombre) override;
  bool ModificationLocale() override;
  int32_t NumeroBase() override;
  QString NomFichierBase() override;
  bool BaseChargee() override;

  const QString& Nom() const { return FNom; }
  TNetBase* NetBase() const { return FNetBase; }
  TParametresBase* Parametres() const { return FParametres; }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }

private:
  QString FNom;
  TNetBase* FNetBase;
  TParametresBase* FParametres;
  TDictionnaireConvertisseurs* FConvertisseurs;
};

// The blocks of a base by exact name; it owns them.
class TDictionnaireNetParametresBase {
public:
  // EListError for a second block of the same name (the block is freed).
  void AjouterNetParametresBase(TNetParametresBase* ABloc);
  TNetParametresBase* GetParametre(const QString& ANom) const;
  int32_t Count() const { return int32_t(FBlocs.size()); }

private:
  std::map<QString, Possede<TNetParametresBase>> FBlocs;
};

// The blocks' copies taken in one transaction, put back by its rollback.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
  KOL_CLASSE(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)
  explicit TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres);
  ~TInfosRollbackParametresBase() override;

  // Once per block and transaction; a block that cannot be written gets no copy.
  void AddBackupSiNecessaire(TNetParametresBase* ABloc);
  void Rollback() override;
  bool AUneCopie(const QString& ANom) const
  {
    return FAssociationNomParametreStreamBackup && FAssociationNomParametreStreamBackup->count(ANom);
  }

private:
  TDictionnaireNetParametresBase* FDictParametres; // the base's
  std::unique_ptr<std::map<QString, Possede<TBinaryFormatter>>> FAssociationNomParametreStreamBackup;
};

// "PARAMBASE": no part in files or streams; the target of the "MP" commands.
class TNetDonneeParametresBase : public TCustomNetDonnee {
  KOL_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
  explicit TNetDonneeParametresBase(TObject* AProprietaire = nullptr);

  void AjouterParametres(TNetParametresBase* ABloc);
  TDictionnaireNetParametresBase& DictionnaireParametres() { return FDictionnaireParametres; }

  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& AErreur) override { AErreur.reset(); }
  // An "MP" command for an unknown block, or one without parameter object, is ignored.
  void AppliquerCommande(TObject* ACommande, IPtr<IResultat>& AResultat) override;

private:
  TDictionnaireNetParametresBase FDictionnaireParametres;
};

} // namespace kol
