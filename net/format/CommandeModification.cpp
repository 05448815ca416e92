#include "net/format/CommandeModification.h"
#include "core/serial/Serialisable.h"

namespace kol {

IPtr<IMetaInfo> MetaInfoAliasCommandeArticle()
{
  return TSingletonMetaInfo::GetMetaInfo(GUID_AliasCommandeArticle, QStringLiteral("MA"));
}

IPtr<IMetaInfo> MetaInfoAliasCommandeParametreBase()
{
  return TSingletonMetaInfo::GetMetaInfo(GUID_AliasCommandeParametreBase, QStringLiteral("MP"));
}

void TCommandeModification::DeclarerAlias(const IPtr<IMetaInfoClasse>& metaInfo, const IPtr<IMetaInfo>& alias)
{
  if (!metaInfo || !alias || Supports<IAvecAliasCommande>(metaInfo)) return;
  // The registry lives as long as its links, which the two delegates hold.
  auto* registre = new TReferencementMutuelDInterfaces;
  IPtr<ILienInterfaces> lienClasse;
  IPtr<ILienInterfaces> lienAlias;
  registre->Lien(IAvecAliasCommande::IID, lienClasse);
  registre->Lien(IAliasCommande::IID, lienAlias);
  lienClasse->SetValeur(static_cast<IMetaInfo*>(metaInfo.get()));
  lienAlias->SetValeur(alias.get());
  metaInfo->AjouterExtension(IAvecAliasCommande::IID, Nouveau<TDelegueAvecAliasCommande>(lienAlias.get())->AsIInterface());
  alias->AjouterExtension(IAliasCommande::IID, Nouveau<TDelegueAliasCommande>(lienClasse.get())->AsIInterface());
}

void TCommandeModification::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  if (FCible) FCible->AppliquerCommande(this, resultat);
}

void TCommandeModification::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TNotificationReseau::SerialiserRequete(formatter, format);
  EcrireEnteteCommande(formatter);
}

void TCommandeModification::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TNotificationReseau::DeserialiserRequete(formatter, format);
  LireEnteteCommande(formatter);
}

void TCommandeModification::SerialiserFichierCommandes(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  EcrireEnteteCommande(formatter);
}

void TCommandeModification::DeserialiserFichierCommandes(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  LireEnteteCommande(formatter);
}

void TCommandeModification::DeserialiserFichierCommandesPlusFormat(IFormatter* formatter,
                                                                   TypeClasseFormatSerialisation)
{
  QString ignore;
  bool ignoreBooleen = false;
  formatter->Read(ignore);
  formatter->Read(ignoreBooleen);
  LireEnteteCommande(formatter);
}

void TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* formatter,
                                                                                   TypeClasseFormatSerialisation)
{
  bool ignore = false;
  formatter->Read(ignore);
  LireEnteteCommande(formatter);
}

void TCommandeModification::EcrireEnteteCommande(IFormatter* formatter)
{
  formatter->Write(FCible ? FCible->Nom() : QString());
}

void TCommandeModification::LireEnteteCommande(IFormatter* formatter)
{
  IPtr<IContexteSerialisation> contexte = formatter->GetContexte();
  QString nom;
  if (formatter->Read(nom) < 0) return;
  if (!contexte) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  auto* cible = dynamic_cast<TCustomNetDonnee*>(contexte->ObjetParNom(nom));
  if (!cible) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  FCible = cible;
}

TDelegueAvecAliasCommande::TDelegueAvecAliasCommande(ILienInterfaces* lien)
    : TObjetInterfacable(true), FLien(lien)
{
}

IPtr<IMetaInfo> TDelegueAvecAliasCommande::AliasCommande()
{
  IPtr<IInterface> v;
  FLien->Valeur(v);
  return Supports<IMetaInfo>(v);
}

TDelegueAliasCommande::TDelegueAliasCommande(ILienInterfaces* lien) : TObjetInterfacable(true), FLien(lien) {}

IPtr<IMetaInfo> TDelegueAliasCommande::MetaInfoCommande()
{
  IPtr<IInterface> v;
  FLien->Valeur(v);
  return Supports<IMetaInfo>(v);
}

void InitialiserCommandeModification()
{
  TNotificationReseau::DeclarerMetaInfoClasse();
  TCommandeModification::DeclarerMetaInfoClasse();
  MetaInfoAliasCommandeArticle();
  MetaInfoAliasCommandeParametreBase();
}

} // namespace kol
