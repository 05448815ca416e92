#include "data/tables/forecast/TableCP_RapportDImport.h"
#include "data/tables/TableCP_FichierExterne.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRapportDImport)

TXiRapportDImport_Base::TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes)
{
  TriLibelleDate = DeclarerIndex(false, {"Libelle", "Date"});
  TriFichierExterne = DeclarerIndex(false, {"NumeroFichierExterne"});
}

void TXiRapportDImport_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroFichierExterne", FFichiersExternes, true);
}

QString TXiRapportDImport::NomFichierRapport(const QString& ALibelle)
{
  QString nom = ALibelle;
  for (QChar& c : nom)
    if (c == u'\\' || c == u'/' || c == u':') c = u'_';
  return nom + QStringLiteral(".xml");
}

uint32_t TXiRapportDImport::NumeroParLibelle(const QString& ALibelle)
{
  TypeRapportDImport clef;
  clef.Libelle = ALibelle;
  return TriLibelleDate->Chercher(clef, 1);
}

bool TXiRapportDImport::FichierRapportPresent(uint32_t ANumero)
{
  const TypeRapportDImport* r = EnregistrementType(ANumero);
  if (!r || !FFichiersExternes) return false;
  const TypeFichierExterne* f = FFichiersExternes->EnregistrementType(r->NumeroFichierExterne);
  return f && FFichiersExternes->CheminUtilise(cGenreFichierExterneRapportDImport, f->CheminRelatif);
}

} // namespace kol
