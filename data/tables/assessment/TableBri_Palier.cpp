#include "data/tables/assessment/TableBri_Palier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePalier)

namespace {

TypeModeIndexation FiltreIdLPCPalier(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiPalier_Base*>(ATable)->FiltreIdLPC(*static_cast<const TypePalier*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

} // namespace

TXiPalier_Base::TXiPalier_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriCode = DeclarerIndex(true, {"Code"});
  TriOrdre = DeclarerIndex(true, {"Ordre"});
  TriIdLPC = DeclarerIndexFiltre({"IdLPC"}, TFiltreIndex{&FiltreIdLPCPalier, this}, nullptr);
}

uint32_t TXiPalier::NumeroParCode(const QString& ACode) const
{
  TypePalier clef;
  clef.Code = ACode;
  return TriCode->Chercher(clef, 1);
}

uint32_t TXiPalier::NumeroParOrdre(int32_t AOrdre) const
{
  TypePalier clef;
  clef.Ordre = AOrdre;
  return TriOrdre->Chercher(clef, 1);
}

uint32_t TXiPalier::NumeroParIdLPC(const QString& AIdLPC) const
{
  if (AIdLPC.isEmpty()) return 0;
  TypePalier clef;
  clef.IdLPC = AIdLPC;
  return TriIdLPC->Chercher(clef, 1);
}

int32_t TXiPalier::OrdreDuPalier(uint32_t ANumero) const
{
  const TypePalier* p = EnregistrementType(ANumero);
  return p ? p->Ordre : 0;
}

QString TXiPalier::CodeDuPalier(uint32_t ANumero) const
{
  const TypePalier* p = EnregistrementType(ANumero);
  return p ? p->Code : QString();
}

int32_t TXiPalier::OrdreMax() const
{
  const uint32_t nombre = NombreArticles();
  return nombre ? OrdreDuPalier(TriOrdre->NumeroDeRang(nombre)) : 0;
}

QString TXiPalier::LibelleParDefaut() const
{
  return QStringLiteral("Palier") + QString::number(uint64_t(CompteurIdent()) + 1);
}

bool TXiPalier::EstEditable(uint32_t ANumero)
{
  const TypePalier* p = EnregistrementType(ANumero);
  return p && ArticleModifiable(ANumero) && !(p->DepuisXML && p->Code != QLatin1String("PP"));
}

} // namespace kol
