#include "app/application/InformationApplicationKV.h"
#include "core/object/Extensions.h"

namespace kol {

IPtr<IInformationApplicationKV> GetInformationApplicationKV()
{
  return GetExtensionDe<IInformationApplicationKV>();
}

TypeVersion TInformationApplicationKV::VersionProgramme()
{
  return TypeVersion::Creer({21, 0, 0, 15}, QStringLiteral("KOLVANE"));
}

TInformationApplicationKV::TInformationApplicationKV(const QString& ANomProduit, const QString& AComposant,
                                                     const QString& ANomApplication, TypeInfoBaseTypeApplication AGenre,
                                                     bool liberationAutomatique)
    : TInformationApplication(QStringLiteral("KOLVANE"), VersionProgramme(), QStringLiteral("FR"),
                              liberationAutomatique)
{
  FNomProduit = ANomProduit;
  FComposant = AComposant;
  FNomApplication = ANomApplication;
  FGenreApplication = AGenre;
  FLibelleAnnee = QStringLiteral("2011");
  FLibelleProduitAnnee = FNomProduit + u' ' + FLibelleAnnee;
  FProduit = TypeProduitVarnholt::PVH_KOLVANE;
}

void TInformationApplicationKV::LibelleVersion(const TypeVersion& AVersion, int32_t ANombre, const QString&,
                                               QString& ATexte)
{
  LibelleProduit(AVersion, false, ANombre, false, ATexte);
}

void TInformationApplicationKV::LibelleProduit(const TypeVersion& AVersion, bool AFormeClient, int32_t ANombre,
                                               bool AAvecVS, QString& ATexte)
{
  const TypeVersion v = TypeVersion::CopierTronque(AVersion, std::max(ANombre, 1));
  if (!v.Numeros.empty() && v.Numeros.front() < 9) {
    ATexte = QStringLiteral("KOLVANE ") + v.EnChaine();
    return;
  }
  ATexte = AFormeClient ? QStringLiteral(" Client KOLVANE") : QStringLiteral("KOLVANE");
  if (AAvecVS) ATexte += QStringLiteral(" VS ");
  if (ANombre >= 1) {
    QString annee;
    LibelleAnnee(AVersion, annee);
    ATexte += u' ' + annee;
  }
  if (ANombre > 1) ATexte += QStringLiteral(" - ") + v.EnChaine(QStringLiteral("."), 1);
}

void TInformationApplicationKV::LibelleProduitCourant(int32_t ANombre, bool AAvecVS, bool AFormeClient, QString& ATexte)
{
  LibelleProduit(VersionProgramme(), AFormeClient, ANombre, AAvecVS, ATexte);
}

void TInformationApplicationKV::LibelleAnnee(const TypeVersion& AVersion, QString& ATexte)
{
  const int premier = AVersion.Numeros.empty() ? 0 : AVersion.Numeros.front();
  ATexte = premier == 21 ? QStringLiteral("2011") : QString::number(premier + 1998);
}

} // namespace kol
