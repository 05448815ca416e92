#include "data/tables/TableCP_FichierExterne.h"
#include "data/values/AssociationCardinalObjet.h"
#include "data/values/FluxSerialisable.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include "net/files/VHPath.h"
#include "net/platform/Hachage.h"
#include "platform/paths/Chemins.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeFichierExterne)

namespace {

// The whole file when it is a regular file of the expected size; raises code 4 on another size, 5 when it cannot be
// read. The size is compared before reading, so that a file grown on disk is never loaded whole.
QByteArray ChargerFichier(const QString& ACheminDisque, int64_t ATailleAttendue)
{
  const QFileInfo info(ACheminDisque);
  if (ACheminDisque.isEmpty() || !info.isFile()) LeverResultatFichierExterne(RFE_ErreurCopieFlux, ACheminDisque);
  if (info.size() != ATailleAttendue) LeverResultatFichierExterne(RFE_FichierDesynchronise, ACheminDisque);
  QFile fichier(ACheminDisque);
  if (!fichier.open(QIODevice::ReadOnly)) LeverResultatFichierExterne(RFE_ErreurCopieFlux, ACheminDisque);
  QByteArray octets = fichier.read(ATailleAttendue);
  if (octets.size() != ATailleAttendue || !fichier.atEnd())
    LeverResultatFichierExterne(RFE_FichierDesynchronise, ACheminDisque);
  return octets;
}

bool ContenuConforme(const QByteArray& AOctets, const TypeFichierExterne& AFichier)
{
  return AOctets.size() == AFichier.Taille &&
         MD5EnHexa(CalculerMD5Octets(AOctets)).compare(AFichier.Checksum, Qt::CaseInsensitive) == 0;
}

} // namespace

TXiFichierExterne_Base::TXiFichierExterne_Base()
{
  TriGenreChemin = DeclarerIndex(true, {"Genre", "CheminRelatif"});
}

TXiFichierExterne::TXiFichierExterne() = default;
TXiFichierExterne::~TXiFichierExterne() = default;

void TXiFichierExterne::Configuration(IPtr<IConfigurationFichierExterne>& AConfiguration)
{
  if (!FConfiguration && FInstanciateur) FInstanciateur->CreerConfiguration(FConfiguration);
  AConfiguration = FConfiguration;
}

void TXiFichierExterne::Configurer(IInterface* AParametre)
{
  FConfiguration = nullptr;
  IPtr<IConfigurationFichierExterne> configuration;
  Configuration(configuration);
  if (configuration) configuration->Initialiser(AParametre);
}

TAssociationCardinalObjet* TXiFichierExterne::GenresFichiersExternes()
{
  IPtr<IConfigurationFichierExterne> configuration;
  Configuration(configuration);
  return configuration ? configuration->Genres() : nullptr;
}

void TXiFichierExterne::RepertoireGeneral(QString& ARepertoire)
{
  ARepertoire.clear();
  IPtr<IConfigurationFichierExterne> configuration;
  Configuration(configuration);
  if (configuration) configuration->RepertoireGeneral(ARepertoire);
}

TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(uint32_t AGenre)
{
  IPtr<IConfigurationFichierExterne> configuration;
  Configuration(configuration);
  return configuration ? configuration->InfosGenre(AGenre) : nullptr;
}

QString TXiFichierExterne::RepertoireRacineDuGenre(uint32_t AGenre)
{
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->RepertoireRacine() : QString();
}

QString TXiFichierExterne::SousRepertoireDuGenre(uint32_t AGenre)
{
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->SousRepertoireGenre : QString();
}

QString TXiFichierExterne::RepertoireRacinePrincipalDuGenre(uint32_t AGenre)
{
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->RepertoireRacinePrincipal : QString();
}

QString TXiFichierExterne::SousRepertoireOriginauxDuGenre(uint32_t AGenre)
{
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->SousRepertoireOriginaux : QString();
}

QString TXiFichierExterne::RepertoireOriginauxDuGenre(uint32_t AGenre)
{
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? TPath::Make(infos->RepertoireRacinePrincipal, infos->SousRepertoireOriginaux, true) : QString();
}

bool TXiFichierExterne::CheminRelatifSur(const QString& ACheminRelatif)
{
  if (ACheminRelatif.isEmpty() || ACheminRelatif.contains(u':') || ACheminRelatif.contains(QChar(0))) return false;
  if (ACheminRelatif.startsWith(u'\\') || ACheminRelatif.startsWith(u'/')) return false;
  static const QRegularExpression separateurs(QStringLiteral("[\\\\/]"));
  for (const QString& partie : ACheminRelatif.split(separateurs))
    if (partie == u"..") return false;
  return true;
}

QString TXiFichierExterne::CheminComplet(uint32_t ANumero)
{
  const TypeFichierExterne* f = EnregistrementType(ANumero);
  if (!f || !CheminRelatifSur(f->CheminRelatif)) return QString();
  const QString racine = RepertoireRacineDuGenre(f->Genre);
  if (racine.isEmpty()) return QString();
  return TPath::Make(racine, f->CheminRelatif, true);
}

QString TXiFichierExterne::CheminDisqueConfine(uint32_t ANumero)
{
  const TypeFichierExterne* f = EnregistrementType(ANumero);
  if (!f) return QString();
  return CheminDisqueSousRacine(RepertoireRacineDuGenre(f->Genre), f->CheminRelatif);
}

QString TXiFichierExterne::CheminDisqueSousRacine(const QString& ARacine, const QString& ACheminRelatif)
{
  if (!CheminRelatifSur(ACheminRelatif)) return QString();
  const QString racine = platform::VersCheminDisque(ARacine);
  if (racine.isEmpty()) return QString();
  const QString chemin = platform::CheminSousRacine(racine, ACheminRelatif);
  if (chemin.isEmpty()) return QString();
  // a link on the way may lead anywhere: the resolved file must still lie under the resolved root
  const QString racineReelle = QFileInfo(racine).canonicalFilePath();
  const QString cheminReel = QFileInfo(chemin).canonicalFilePath();
  if (cheminReel.isEmpty()) return chemin; // nothing there yet
  if (racineReelle.isEmpty() || !cheminReel.startsWith(racineReelle + u'/')) return QString();
  return cheminReel;
}

QString TXiFichierExterne::CheminDansRacine(uint32_t ANumero, bool AAvecRepertoireGenre)
{
  const TypeFichierExterne* f = EnregistrementType(ANumero);
  if (!f) return QString();
  if (!AAvecRepertoireGenre) return f->CheminRelatif;
  return TPath::Make(SousRepertoireDuGenre(f->Genre), f->CheminRelatif);
}

QString TXiFichierExterne::NomDuFichier(uint32_t ANumero) const
{
  const TypeFichierExterne* f = EnregistrementType(ANumero);
  if (!f) return QString();
  // "/" separates too on this disk, and "." or ".." name no file: a caller may join the name to a folder
  const QString& chemin = f->CheminRelatif;
  const qsizetype separateur =
      std::max({chemin.lastIndexOf(u'\\'), chemin.lastIndexOf(u':'), chemin.lastIndexOf(u'/')});
  const QString nom = chemin.mid(separateur + 1);
  return nom == u"." || nom == u".." ? QString() : nom;
}

QString TXiFichierExterne::CheminRelatifDepuisRacine(const QString& AChemin, const QString& ARacine)
{
  const qsizetype longueur = ARacine.endsWith(u'\\') ? ARacine.size() : ARacine.size() + 1;
  return AChemin.mid(longueur);
}

bool TXiFichierExterne::CheminUtilise(uint32_t AGenre, const QString& ACheminRelatif)
{
  TypeFichierExterne clef;
  clef.Genre = AGenre;
  clef.CheminRelatif = ACheminRelatif;
  return TriGenreChemin->Chercher(clef, 2) != 0;
}

void TXiFichierExterne::FichiersDuGenre(uint32_t AGenre, std::vector<uint32_t>& ANumeros)
{
  TypeFichierExterne clef;
  clef.Genre = AGenre;
  ANumeros = TriGenreChemin->ListeNumerosCle(clef, 1);
}

Possede<TFluxSerialisable> TXiFichierExterne::LireFichier(uint32_t ANumero)
{
  const TypeFichierExterne* f = EnregistrementType(ANumero);
  if (!f) LeverResultatFichierExterne(RFE_ArticleInexistant);
  const TypeFichierExterne fichier = *f;
  try {
    const QByteArray octets = ChargerFichier(CheminDisqueConfine(ANumero), fichier.Taille);
    if (!ContenuConforme(octets, fichier)) LeverResultatFichierExterne(RFE_FichierDesynchronise);
    Possede<TFluxSerialisable> flux(new TFluxSerialisable());
    flux->Charger(octets);
    return flux;
  } catch (const EResultat&) {
    throw;
  } catch (const std::exception& e) {
    LeverResultatFichierExterne(RFE_ErreurIndeterminee, QString::fromUtf8(e.what()));
  }
}

bool TXiFichierExterne::VerifierFichier(uint32_t ANumero, bool& AEnSynchro)
{
  const QString chemin = CheminDisqueConfine(ANumero);
  AEnSynchro = !chemin.isEmpty() && QFileInfo(chemin).isFile();
  if (!AEnSynchro) return true;
  TypeFichierExterne fichier;
  LireArticleExistant(ANumero, fichier);
  try {
    AEnSynchro = ContenuConforme(ChargerFichier(chemin, fichier.Taille), fichier);
  } catch (EResultat& e) {
    AEnSynchro = false;
    // another size is a plain mismatch, not a failure
    auto resultat = Supports<IResultatFichierExterne>(e.GetResultat());
    return resultat && resultat->CodeResultat() == RFE_FichierDesynchronise;
  } catch (const std::exception&) {
    AEnSynchro = false;
    return false;
  }
  return true;
}

} // namespace kol
