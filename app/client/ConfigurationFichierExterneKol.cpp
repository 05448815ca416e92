#include "app/client/ConfigurationFichierExterneKol.h"
#include "data/values/AssociationCardinalObjet.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>

namespace kol {

KOL_RS(ConfigurationFichierExterne_RS_RapportsImport, u"Rapports import");

TConfigurationFichierExterneKol::TConfigurationFichierExterneKol(TBaseXiKol* ABase, uint32_t ANumeroBase)
    : TObjetInterfacable(true), FBase(ABase), FNumeroBase(ANumeroBase)
{
  Construire();
}

TConfigurationFichierExterneKol::~TConfigurationFichierExterneKol() = default;

TInfosGenreFichierExterne* TConfigurationFichierExterneKol::InfosGenre(uint32_t AGenre)
{
  return static_cast<TInfosGenreFichierExterne*>(FGenres->Objet(AGenre));
}

void TConfigurationFichierExterneKol::Initialiser(IInterface*)
{
  Construire();
}

QString TConfigurationFichierExterneKol::RepertoireRacine(const QString&)
{
  return platform::VersCheminDonnees(QCoreApplication::applicationDirPath());
}

QString TConfigurationFichierExterneKol::SousRepertoireDocJoint(uint32_t ANumero)
{
  return QStringLiteral("DocJoint\\") + QString::number(ANumero);
}

QString TConfigurationFichierExterneKol::SousRepertoireInternetCategorie(uint32_t ANumero)
{
  return QStringLiteral("InternetCategorie\\") + QString::number(ANumero);
}

QString TConfigurationFichierExterneKol::SousRepertoireDocJointEtablissement(uint32_t ANumero)
{
  return QStringLiteral("DocJointEtablissement\\") + QString::number(ANumero);
}

QString TConfigurationFichierExterneKol::SousRepertoireArchive(uint32_t ANumero)
{
  return QStringLiteral("Archive\\") + QString::number(ANumero);
}

QString TConfigurationFichierExterneKol::SousRepertoireCourrier()
{
  return QStringLiteral("Courrier\\");
}

void TConfigurationFichierExterneKol::Declarer(uint32_t AGenre, const QString& ARacine, const QString& ASousRepertoire,
                                               const QString& AOriginaux)
{
  auto* infos = new TInfosGenreFichierExterne();
  infos->Genre = AGenre;
  infos->RepertoireRacinePrincipal = ARacine;
  infos->SousRepertoireGenre = ASousRepertoire;
  infos->SousRepertoireOriginaux = AOriginaux;
  FGenres->Associer(AGenre, infos);
}

void TConfigurationFichierExterneKol::Construire()
{
  FGenres = std::make_unique<TAssociationCardinalObjet>(true, false);
  FRepertoireProgramme = platform::VersCheminDonnees(QCoreApplication::applicationDirPath());
  const QString courrier = RepertoireRacine(QString());
  Declarer(2, courrier, SousRepertoireCourrier(),
           courrier + (courrier.endsWith(u'\\') ? QString() : QStringLiteral("\\")) + QStringLiteral("Originaux\\"));
  Declarer(8, FRepertoireProgramme, ChargerChaineRessource(ConfigurationFichierExterne_RS_RapportsImport));
  const uint32_t numero = FNumeroBase;
  if (numero == 0) return;
  Declarer(3, RepertoireRacine(QStringLiteral("COURRIERARCHIVES")), SousRepertoireArchive(numero));
  Declarer(1, RepertoireRacine(QStringLiteral("DOCUMENTJOINT")), SousRepertoireDocJoint(numero));
  Declarer(6, RepertoireRacine(QStringLiteral("INTERNETCATEGORIE")), SousRepertoireInternetCategorie(numero));
  Declarer(7, RepertoireRacine(QStringLiteral("DOCJOINTETABLISSEMENT")), SousRepertoireDocJointEtablissement(numero));
}

void TInstanciateurConfigurationFichierExterneKol::CreerConfiguration(
    IPtr<IConfigurationFichierExterne>& AConfiguration)
{
  AConfiguration = NouvelleInterface<IConfigurationFichierExterne, TConfigurationFichierExterneKol>(Base());
}

} // namespace kol
