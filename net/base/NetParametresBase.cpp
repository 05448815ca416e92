#include "net/base/NetParametresBase.h"
#include "core/values/Comparateurs.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/base/NetBase.h"

namespace kol {

KOL_RS(NetParametresBase_RS_NomIncorrect, u"Nom de paramètres de base incorrect (décalage ?)");
KOL_RS(NetParametresBase_RS_CanaryNonVerifie, u"Canary non vérifié (décalage ?)");

namespace {

const QString cNomInfosRollback = QStringLiteral("INFOSTRANSPARAMBASE");

[[noreturn]] void LeverDecalage(const TChaineRessource& AMessage)
{
  throw EExceptionLectureFichier(NouvelleErreur(ChargerChaineRessource(AMessage)));
}

bool Lie(TNetBase* ANetBase)
{
  return !ANetBase || !ANetBase->Etat(cEtatNetBaseCopie);
}

} // namespace

// ---- TNetParametresBase ----

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametres, const QString& ANom)
    : FNom(ANom), FNetBase(ANetBase), FParametres(AParametres),
      FConvertisseurs(ANetBase ? ANetBase->Convertisseurs() : nullptr)
{
  if (FParametres && Lie(FNetBase))
    FParametres->SetPersistance(IPtr<IPersistanceParametresBase>(static_cast<IPersistanceParametresBase*>(this)));
}

TNetParametresBase::~TNetParametresBase()
{
  if (FParametres && Lie(FNetBase) && FParametres->Persistance().identite() == AsIInterface())
    FParametres->SetPersistance({});
}

void TNetParametresBase::Lire(IBinaryFormatter* AFormatter)
{
  QString nom;
  AFormatter->Read(nom);
  int32_t r = 1;
  ComparerChaines(nom, FNom, r);
  if (r != 0) LeverDecalage(NetParametresBase_RS_NomIncorrect);
}

void TNetParametresBase::Ecrire(IBinaryFormatter* AFormatter)
{
  AFormatter->Write(FNom);
}

void TNetParametresBase::EcrireCanary(IBinaryFormatter* AFormatter)
{
  AFormatter->Write(cCanary);
}

void TNetParametresBase::VerifierCanary(IBinaryFormatter* AFormatter)
{
  uint32_t valeur = 0;
  AFormatter->Read(valeur);
  if (valeur != cCanary) LeverDecalage(NetParametresBase_RS_CanaryNonVerifie);
}

void TNetParametresBase::AvantModification()
{
  if (!FNetBase || !FNetBase->EnTransaction()) return;
  IPtr<IBaseTrans> base = Supports<IBaseTrans>(FNetBase->AsIInterface());
  if (!base) return;
  IPtr<ITransactionBase> t;
  base->GetTransaction(t);
  while (t) {
    if (auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(t->GetInfosSupplementaires(cNomInfosRollback)))
      infos->AddBackupSiNecessaire(this);
    IPtr<ITransactionBase> parente;
    t->GetTransactionParente(parente);
    t = parente;
  }
}

void TNetParametresBase::NotifierModification(int32_t ANumeroParametre, const TTableauParametres& AValeurs,
                                              bool AOption, int32_t ANombre)
{
  if (!FNetBase) return;
  if (auto gestion = Supports<IGestionNetModifParametreBase>(FNetBase->AsIInterface()))
    gestion->NotifierModificationParametreBase(FNom, ANumeroParametre, AValeurs, AOption, ANombre);
}

bool TNetParametresBase::ModificationLocale()
{
  if (!FNetBase) return true;
  const bool diffusion = FNetBase->EcritureDirecteEtDiffusionActives();
  if (!diffusion && FNetBase->Etat(cEtatNetBaseChargee))
    if (IPtr<ISessionDeTravail> session = FNetBase->GetSessionDeTravail()) session->Demarrer();
  return !diffusion;
}

int32_t TNetParametresBase::NumeroBase()
{
  return FNetBase ? FNetBase->NumeroBase() : 0;
}

QString TNetParametresBase::NomFichierBase()
{
  return FNetBase ? FNetBase->NomFichier() : QString();
}

bool TNetParametresBase::BaseChargee()
{
  return FNetBase && FNetBase->Etat(cEtatNetBaseChargee);
}

// ---- TDictionnaireNetParametresBase ----

void TDictionnaireNetParametresBase::AjouterNetParametresBase(TNetParametresBase* ABloc)
{
  Possede<TNetParametresBase> bloc(ABloc);
  if (!bloc) return;
  const QString nom = bloc->Nom();
  if (FBlocs.count(nom)) throw EListError(DictionnaireParametres_RS_CleDupliquee);
  FBlocs.emplace(nom, std::move(bloc));
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const QString& ANom) const
{
  const auto it = FBlocs.find(ANom);
  return it == FBlocs.end() ? nullptr : it->second.get();
}

// ---- TInfosRollbackParametresBase ----

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres)
    : TInfosTransactionSupplementaire(cNomInfosRollback), FDictParametres(ADictParametres)
{}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ABloc)
{
  if (!FAssociationNomParametreStreamBackup)
    FAssociationNomParametreStreamBackup = std::make_unique<std::map<QString, Possede<TBinaryFormatter>>>();
  else if (FAssociationNomParametreStreamBackup->count(ABloc->Nom()))
    return;
  Possede<TBinaryFormatter> copie(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  try {
    ABloc->Ecrire(copie.get());
  } catch (...) {
    return; // no copy for this block in this transaction
  }
  FAssociationNomParametreStreamBackup->emplace(ABloc->Nom(), std::move(copie));
}

void TInfosRollbackParametresBase::Rollback()
{
  if (!FAssociationNomParametreStreamBackup || !FDictParametres) return;
  for (auto& [nom, copie] : *FAssociationNomParametreStreamBackup) {
    TNetParametresBase* bloc = FDictParametres->GetParametre(nom);
    if (!bloc) continue;
    copie->Flux()->seek(0);
    bloc->Lire(copie.get());
  }
}

// ---- TNetDonneeParametresBase ----

TNetDonneeParametresBase::TNetDonneeParametresBase(TObject* AProprietaire)
    : TCustomNetDonnee(AProprietaire, QStringLiteral("PARAMBASE"))
{}

void TNetDonneeParametresBase::AjouterParametres(TNetParametresBase* ABloc)
{
  if (ABloc) FDictionnaireParametres.AjouterNetParametresBase(ABloc);
}

void TNetDonneeParametresBase::AppliquerCommande(TObject* ACommande, IPtr<IResultat>& AResultat)
{
  AResultat.reset();
  auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!commande) return;
  TNetParametresBase* bloc = FDictionnaireParametres.GetParametre(commande->NomParametres);
  if (!bloc || !bloc->Parametres()) return;
  static const TDictionnaireParametres aucune;
  bloc->Parametres()->AppliquerModification(commande->NumeroParametre, commande->Valeurs ? *commande->Valeurs : aucune);
}

} // namespace kol
