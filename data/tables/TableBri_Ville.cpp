#include "data/tables/TableBri_Ville.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Departement.h"
#include "data/tables/UtilitaireFormatage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeVille)

TXiVille_Base::TXiVille_Base(TXiDepartement* ADepartements) : FDepartements(ADepartements)
{
  TriLibelle = DeclarerIndex(true, {"Libelle", "NumeroDepartement"});
  TriDepartement = DeclarerIndex(false, {"NumeroDepartement"});
}

void TXiVille_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDepartement", FDepartements, true);
}

uint32_t TXiVille::NumeroParLibelleEtDepartement(const QString& ALibelle, uint32_t ADepartement) const
{
  TypeVille clef;
  clef.Libelle = ALibelle;
  clef.NumeroDepartement = ADepartement;
  return TriLibelle->Chercher(clef);
}

std::vector<uint32_t> TXiVille::VillesDuDepartement(uint32_t ADepartement) const
{
  TypeVille clef;
  clef.NumeroDepartement = ADepartement;
  return TriDepartement->ListeNumerosCle(clef, 1);
}

QString TXiVille::LibelleDeLaVille(uint32_t AVille) const
{
  const TypeVille* v = EnregistrementType(AVille);
  return v ? v->Libelle : QString();
}

QString TXiVille::LibelleAvecCodeDepartement(uint32_t AVille) const
{
  const TypeVille* v = EnregistrementType(AVille);
  if (!v) return {};
  const QString code = FDepartements->CodeDuDepartement(v->NumeroDepartement);
  return code.isEmpty() ? v->Libelle : v->Libelle + QStringLiteral(" (") + code + u')';
}

QString TXiVille::CodeDepartementEtLibelle(uint32_t AVille) const
{
  const TypeVille* v = EnregistrementType(AVille);
  if (!v) return {};
  return utilitaireformatage::Trim(FDepartements->CodeDuDepartement(v->NumeroDepartement) + u' ' + v->Libelle);
}

uint32_t TXiVille::NumeroVilleParLibelle(const QString& ALibelle, bool ASansDepartement) const
{
  // the key without accents lands before every accented form of the name
  TypeVille clef;
  clef.Libelle = ConvertirEncodage(ALibelle, TEncoding::ASCII());
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriLibelle, &clef, 1);
  TypeVille trouvee;
  if (!LireParcoursIndex(parcours, &trouvee)) return 0;
  if (ComparerSansAccents(trouvee.Libelle, ALibelle) != 0) return 0;
  if (ASansDepartement && trouvee.NumeroDepartement != 0) return 0;
  const uint32_t candidat = parcours.Numero;
  TypeVille suivante;
  if (LireParcoursIndex(parcours, &suivante) && ComparerSansAccents(suivante.Libelle, ALibelle) == 0) return 0;
  return candidat;
}

} // namespace kol
