#pragma once
// Modification commands: a change of a base, named after the network data object that applies it, travelling as a
// network order or stored in the commands section of base files. Files name a kind by a two-letter alias.
#include "core/serial/OrdreReseau.h"
#include "net/format/NetDonnee.h"
#include "net/format/NetFichierObjet.h"
#include "net/format/ReferencesMutuelles.h"
#include "core/serial/DictionnaireParametres.h"
#include <memory>

namespace kol {

// An order that expects no answer and is not waited for.
class TNotificationReseau : public TCommandeReseau {
  KOL_SERIALISABLE(TNotificationReseau, TCommandeReseau)
  explicit TNotificationReseau(bool liberationAutomatique = false) : TCommandeReseau(liberationAutomatique) {}
  explicit TNotificationReseau(IInterlocuteur* interlocuteur) : TCommandeReseau(interlocuteur) {}
};

struct ICommandeModification : virtual IInterface {
  KOL_IID("{95EC139C-9C47-4EE7-B5EA-D108B419A72D}");

protected:
  ~ICommandeModification() = default;
};

// On a command class's meta-information: its alias.
struct IAvecAliasCommande : virtual IInterface {
  KOL_IID("{F820CAB7-61CB-4359-88EE-9530DA93E395}");
  virtual IPtr<IMetaInfo> AliasCommande() = 0;

protected:
  ~IAvecAliasCommande() = default;
};
// On an alias meta-information: the command class's meta-information.
struct IAliasCommande : virtual IInterface {
  KOL_IID("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}");
  virtual IPtr<IMetaInfo> MetaInfoCommande() = 0;

protected:
  ~IAliasCommande() = default;
};

inline constexpr TGUID GUID_AliasCommandeArticle = GuidDe("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");
inline constexpr TGUID GUID_AliasCommandeParametreBase = GuidDe("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");
// "MA" and "MP", made in the meta-information register on first use.
IPtr<IMetaInfo> MetaInfoAliasCommandeArticle();
IPtr<IMetaInfo> MetaInfoAliasCommandeParametreBase();

class TCommandeModification : public TNotificationReseau,
                              public virtual ICommandeModification,
                              public virtual IFSFichierCommandes,
                              public virtual IFSFichierCommandesPlusFormat,
                              public virtual IFSFichierCommandesAvantArticleNetXiSerialise {
  KOL_SERIALISABLE(TCommandeModification, TNotificationReseau)
  KOL_INTERFACES(TNotificationReseau, ICommandeModification, IFSFichierCommandes, IFSFichierCommandesPlusFormat,
                 IFSFichierCommandesAvantArticleNetXiSerialise)
  explicit TCommandeModification(bool liberationAutomatique = false) : TNotificationReseau(liberationAutomatique) {}
  explicit TCommandeModification(IInterlocuteur* interlocuteur) : TNotificationReseau(interlocuteur) {}

  // Declaration of a kind: its meta-information and instanciators, then the alias links, once. Each kind gives
  // its alias's meta-information as a class operation `static IPtr<IMetaInfo> AliasCommande()`.
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe()
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = TNotificationReseau::DeclarerMetaInfoClasseDe<C>();
    if constexpr (!std::is_same_v<C, TCommandeModification>) DeclarerAlias(m, C::AliasCommande());
    return m;
  }
  // Links a kind's meta-information and its alias both ways, unless already done.
  static void DeclarerAlias(const IPtr<IMetaInfoClasse>& metaInfo, const IPtr<IMetaInfo>& alias);

  // The target applies the command.
  void Traiter(IPtr<IResultat>& resultat) override;
  // The order's request part, then the header.
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The header.
  void SerialiserFichierCommandes(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserFichierCommandes(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // A string and a Boolean dropped, then the header.
  void DeserialiserFichierCommandesPlusFormat(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // A Boolean dropped, then the header.
  void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* formatter,
                                                              TypeClasseFormatSerialisation format) override;

  // The target's name.
  void EcrireEnteteCommande(IFormatter* formatter);
  // The object of the formatter's context under the name read: "Elément introuvable" when missing, EInvalidCast
  // when it is not a network data object (or when the formatter has no context).
  void LireEnteteCommande(IFormatter* formatter);

  TCustomNetDonnee* Cible() const { return FCible; }
  void SetCible(TCustomNetDonnee* cible) { FCible = cible; }

private:
  TCustomNetDonnee* FCible = nullptr; // belongs to its net base
};

// Reach the other side's meta-information through a mutual-reference link.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
  KOL_CLASSE(TDelegueAvecAliasCommande, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAvecAliasCommande)
  explicit TDelegueAvecAliasCommande(ILienInterfaces* lien);
  IPtr<IMetaInfo> AliasCommande() override;

private:
  IPtr<ILienInterfaces> FLien;
};

class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
  KOL_CLASSE(TDelegueAliasCommande, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAliasCommande)
  explicit TDelegueAliasCommande(ILienInterfaces* lien);
  IPtr<IMetaInfo> MetaInfoCommande() override;

private:
  IPtr<ILienInterfaces> FLien;
};

// One parameter change of a settings block.
class TCommandeModificationParametreBase : public TCommandeModification {
  KOL_SERIALISABLE(TCommandeModificationParametreBase, TCommandeModification)
  explicit TCommandeModificationParametreBase(bool liberationAutomatique = false)
      : TCommandeModification(liberationAutomatique)
  {}
  static IPtr<IMetaInfo> AliasCommande() { return MetaInfoAliasCommandeParametreBase(); }

  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) override;

  QString NomParametres;
  int32_t NumeroParametre = 0;
  std::unique_ptr<TDictionnaireParametres> Valeurs;

private:
  void EcrirePartPropre(IFormatter* AFormatter);
  void LirePartPropre(IFormatter* AFormatter);
};

void InitialiserCommandeModification();

} // namespace kol
