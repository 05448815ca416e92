#include "data/tables/publishing/TableBri_DocJointEtablissement.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "net/files/VHPath.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDocJointEtablissement)

TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes)
{
  TriLibelle = DeclarerIndex(true, {"LienExterne.LibellePublie"});
  TriFichierExterne = DeclarerIndex(false, {"LienExterne.NumeroFichierExterne"});
}

void TXiDocJointEtablissement_Base::DeclarerReferencements()
{
  DeclarerReference("LienExterne.NumeroFichierExterne", FFichiersExternes, true);
}

uint32_t TXiDocJointEtablissement::NumeroParLibelle(const QString& ALibelle) const
{
  TypeDocJointEtablissement clef;
  clef.LienExterne.LibellePublie = ALibelle;
  return TriLibelle->Chercher(clef);
}

QString TXiDocJointEtablissement::CheminDisqueDocument(uint32_t ANumero, const QString& ARacine) const
{
  const TypeDocJointEtablissement* d = EnregistrementType(ANumero);
  if (!d || !EstLienFichier(d->LienExterne)) return {};
  const QString racine = RepertoireDocuments().isEmpty() ? ARacine : TPath::Make(ARacine, RepertoireDocuments());
  return TXiFichierExterne::CheminDisqueSousRacine(racine, d->LienExterne.AdressePhysique);
}

} // namespace kol
