#include "data/tables/TableBri_Progression.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeProgression)

namespace {

// The first characters of the text, as many as the prefix has, equal to it in the user's locale, case counting.
bool CommencePar(const QString& APrefixe, const QString& ATexte)
{
  thread_local QCollator collateur = [] {
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
  }();
  return collateur.compare(QStringView(ATexte).left(APrefixe.size()), QStringView(APrefixe)) == 0;
}

} // namespace

TXiProgression_Base::TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux)
    : FMatieres(AMatieres), FNiveaux(ANiveaux)
{
  TriTitreNiveauMatiere = DeclarerIndex(false, {"Titre", "NumeroNiveau", "NumeroMatiere"});
  TriNiveauMatiere = DeclarerIndex(false, {"NumeroNiveau", "NumeroMatiere"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
}

void TXiProgression_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroNiveau", FNiveaux, false);
}

void TXiProgression_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FMatieres->MatiereVide()) DeclarerValeurInterdite("NumeroMatiere", vide);
}

std::vector<uint32_t> TXiProgression_Base::ProgressionsDeLaMatiere(uint32_t AMatiere)
{
  TypeProgression clef;
  clef.NumeroMatiere = AMatiere;
  return TriMatiere->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiProgression_Base::ProgressionsDuNiveau(uint32_t ANiveau)
{
  TypeProgression clef;
  clef.NumeroNiveau = ANiveau;
  return TriNiveauMatiere->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiProgression_Base::ProgressionsDuNiveauEtMatiere(uint32_t ANiveau, uint32_t AMatiere)
{
  TypeProgression clef;
  clef.NumeroNiveau = ANiveau;
  clef.NumeroMatiere = AMatiere;
  return TriNiveauMatiere->ListeNumerosCle(clef, 2);
}

uint32_t TXiProgression_Base::MatiereDeLaProgression(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroMatiere : 0;
}

uint32_t TXiProgression_Base::NiveauDeLaProgression(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroNiveau : 0;
}

void TXiProgression_Base::ProgressionsCommencantPar(uint32_t ANiveau, uint32_t AMatiere, const QString& APrefixe,
                                                    std::vector<uint32_t>& AEnsemble)
{
  AEnsemble.clear();
  for (uint32_t n : ProgressionsDuNiveauEtMatiere(ANiveau, AMatiere))
    if (CommencePar(APrefixe, EnregistrementType(n)->Titre)) AEnsemble.push_back(n);
  std::sort(AEnsemble.begin(), AEnsemble.end());
}

} // namespace kol
