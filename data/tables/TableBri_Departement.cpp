#include "data/tables/TableBri_Departement.h"
#include "core/text/Utilitaires.h"
#include "data/tables/UtilitaireFormatage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDepartement)

TXiDepartement_Base::TXiDepartement_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
}

uint32_t TXiDepartement::NumeroParCode(const QString& ACode) const
{
  TypeDepartement clef;
  clef.Code = ACode;
  return TriCode->Chercher(clef, 1);
}

QString TXiDepartement::CodeDuDepartement(uint32_t ADepartement) const
{
  const TypeDepartement* d = EnregistrementType(ADepartement);
  return d ? d->Code : QString();
}

QString TXiDepartement::NormaliserCodeDepartement(const QString& ACode)
{
  QString r = AnsiUpperCase(utilitaireformatage::Trim(ACode));
  if (r.isEmpty()) return r;
  bool entier = false;
  r.toInt(&entier);
  if (entier)
    while (r.size() <= 2) r.prepend(u'0');
  return r;
}

} // namespace kol
