#pragma once
// The detailed reports of imports: each one an XML file among the base's external files, shown to the users of
// chosen products.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_ProduitMessage.h"

namespace kol {

class TXiFichierExterne;

// The external-file kind of import reports.
inline constexpr uint32_t cGenreFichierExterneRapportDImport = 8;

struct TypeRapportDImport {
  uint32_t Ident = 0;
  QString Libelle; // also the report's file name, without its extension
  TDateTime Date;
  uint32_t Createur = 0;
  uint32_t NumeroFichierExterne = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRapportDImport,
                           (Ident)(Libelle)(Date)(Createur)(NumeroFichierExterne)(ProduitsUtilisateurs))
KOL_TABLE_BRI_EXTERNE(TypeRapportDImport)

class TXiRapportDImport_Base : public TXiBri<TypeRapportDImport> {
  KOL_CLASSE(TXiRapportDImport_Base, TXiClientServeur_)
  explicit TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRapportDImport>* TriLibelleDate;
  TIndexComparaison<TypeRapportDImport>* TriFichierExterne;

protected:
  TXiFichierExterne* FFichiersExternes;
};

class TXiRapportDImport : public TXiRapportDImport_Base {
  KOL_CLASSE(TXiRapportDImport, TXiRapportDImport_Base)
  using TXiRapportDImport_Base::TXiRapportDImport_Base;
  // The title followed by ".xml"; a separator of folders in the title becomes "_", so that the name stays a file
  // name in the reports' folder.
  static QString NomFichierRapport(const QString& ALibelle);
  // The oldest report of that title; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  // The report exists and its file is registered among the external files of the import reports' kind.
  bool FichierRapportPresent(uint32_t ANumero);
};

} // namespace kol
