#pragma once
// The school's own documents, files or web links, that news items and agenda events attach; a caption names one
// document only.
#include "data/tables/TableBri.h"
#include "data/values/Type_NatureLienExterne.h"

namespace kol {

class TXiFichierExterne;

struct TypeDocJointEtablissement {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDocJointEtablissement, (Ident)(LienExterne))
KOL_TABLE_BRI_EXTERNE(TypeDocJointEtablissement)

class TXiDocJointEtablissement_Base : public TXiBri<TypeDocJointEtablissement> {
  KOL_CLASSE(TXiDocJointEtablissement_Base, TXiClientServeur_)
  explicit TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiersExternes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeDocJointEtablissement>* TriLibelle;
  TIndexComparaison<TypeDocJointEtablissement>* TriFichierExterne;

protected:
  TXiFichierExterne* FFichiersExternes;
};

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
  KOL_CLASSE(TXiDocJointEtablissement, TXiDocJointEtablissement_Base)
  using TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base;

  uint32_t NumeroParLibelle(const QString& ALibelle) const;
  // The folder of the school documents, relative to the base's store of external files.
  static QString RepertoireDocuments() { return {}; }
  // The disk path of a file document's address under the store's root folder (ARacine, data form) and the
  // documents' folder; empty for a link, a missing article, or an address that would leave the root (absolute,
  // "..", or a symbolic link leading out).
  QString CheminDisqueDocument(uint32_t ANumero, const QString& ARacine) const;
};

} // namespace kol
