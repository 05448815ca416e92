#include "net/format/CommandeModification.h"
#include "core/serial/CustomParametre.h"
#include "core/serial/FSElements.h"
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
  metaInfo->AjouterExtension(IAvecAliasCommande::IID,
                             Nouveau<TDelegueAvecAliasCommande>(lienAlias.get())->AsIInterface());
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

void TCommandeModification::DeserialiserFichierCommandesPlusFormat(IFormatter* formatter, TypeClasseFormatSerialisation)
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

TDelegueAvecAliasCommande::TDelegueAvecAliasCommande(ILienInterfaces* lien) : TObjetInterfacable(true), FLien(lien) {}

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

// ---- TCommandeModificationParametreBase ----

void TCommandeModificationParametreBase::EcrirePartPropre(IFormatter* AFormatter)
{
  AFormatter->Write(NomParametres);
  AFormatter->Write(NumeroParametre);
  AFormatter->Write(Valeurs ? Valeurs->Count() : int32_t(0));
  if (!Valeurs) return;
  for (const auto& [nom, valeur] : Valeurs->Entrees()) {
    AFormatter->Write(nom);
    AFormatter->EcrireObjet(valeur.identite(), TFSElements::Classe());
  }
}

void TCommandeModificationParametreBase::LirePartPropre(IFormatter* AFormatter)
{
  if (!Valeurs) Valeurs = std::make_unique<TDictionnaireParametres>();
  int32_t nombre = 0;
  AFormatter->Read(NomParametres);
  AFormatter->Read(NumeroParametre);
  AFormatter->Read(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    QString nom;
    if (AFormatter->Read(nom) < 0) return;
    IPtr<IInterface> objet;
    AFormatter->LireObjet(TFSElements::Classe(), objet, TCustomParametre::Classe());
    IPtr<ICustomParametre> valeur = Supports<ICustomParametre>(objet);
    auto* parametre = dynamic_cast<TCustomParametre*>(valeur.get());
    if (!parametre) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
    parametre->SetNom(nom);
    Valeurs->Add(parametre->Nom(), valeur);
  }
}

void TCommandeModificationParametreBase::SerialiserRequete(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::SerialiserRequete(AFormatter, AFormat);
  EcrirePartPropre(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserRequete(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserRequete(AFormatter, AFormat);
  LirePartPropre(AFormatter);
}

void TCommandeModificationParametreBase::SerialiserFichierCommandes(IFormatter* AFormatter,
                                                                    TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::SerialiserFichierCommandes(AFormatter, AFormat);
  EcrirePartPropre(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserFichierCommandes(IFormatter* AFormatter,
                                                                      TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserFichierCommandes(AFormatter, AFormat);
  LirePartPropre(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                                                TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserFichierCommandesPlusFormat(AFormatter, AFormat);
  LirePartPropre(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserFichierCommandesAvantArticleNetXiSerialise(
    IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(AFormatter, AFormat);
  LirePartPropre(AFormatter);
}

void InitialiserCommandeModification()
{
  TNotificationReseau::DeclarerMetaInfoClasse();
  TCommandeModification::DeclarerMetaInfoClasse();
  MetaInfoAliasCommandeArticle();
  MetaInfoAliasCommandeParametreBase();
  TCommandeModificationParametreBase::DeclarerMetaInfoClasse();
}

} // namespace kol
