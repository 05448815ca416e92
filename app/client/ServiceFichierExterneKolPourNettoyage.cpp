#include "app/client/ServiceFichierExterneKolPourNettoyage.h"
#include "core/serial/ProxyServiceLocal.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/values/FluxSerialisable.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include "net/base/NetBaseInterfaces.h"
#include "net/files/NetResultat.h"
#include "net/platform/Hachage.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kol {

KOL_RS(ServiceFichierExterneKolPourNettoyage_RS_ModeExclusif,
       u"Ce service ne devrait pas être appelé en mode exclusif");

namespace {

[[noreturn]] void Refuser()
{
  throw Exception(ServiceFichierExterneKolPourNettoyage_RS_ModeExclusif);
}

// The whole content of a plain file, never through a link; empty and false when it cannot be read.
bool LireFichierDisque(const QString& AChemin, QByteArray& AOctets)
{
  const QFileInfo info(AChemin);
  if (info.isSymLink() || !info.isFile()) return false;
  QFile fichier(AChemin);
  if (!fichier.open(QIODevice::ReadOnly)) return false;
  AOctets = fichier.readAll();
  return fichier.error() == QFileDevice::NoError;
}

bool EcrireFichierDisque(const QString& AChemin, const QByteArray& AOctets)
{
  QFile fichier(AChemin);
  if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return fichier.write(AOctets) == AOctets.size() && fichier.flush();
}

} // namespace

TServiceFichierExterneKolPourNettoyage::TServiceFichierExterneKolPourNettoyage(TXiFichierExterne* AFichiers,
                                                                               IControleBase* AControle)
    : TObjetInterfacable(true), FFichiers(AFichiers), FControle(AControle)
{}

void TServiceFichierExterneKolPourNettoyage::RecenserInterfaces(TListeProxiesServicesInvocables& AListe)
{
  RecenserProxy(AListe, IServiceFichierExterne::IID, Nouveau<TProxyServiceLocal>(), AsIInterface(),
                TypesClientServiceLocal);
}

void TServiceFichierExterneKolPourNettoyage::CreerFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&)
{
  Refuser();
}
void TServiceFichierExterneKolPourNettoyage::CreerEnregistrement(const QString&, uint32_t, int64_t, const QString&,
                                                                 uint32_t&)
{
  Refuser();
}
void TServiceFichierExterneKolPourNettoyage::CreerEnregistrementFichier(const QString&, uint32_t, TFluxSerialisable*,
                                                                        uint32_t&)
{
  Refuser();
}
void TServiceFichierExterneKolPourNettoyage::ModifierNomFichier(uint32_t, const QString&)
{
  Refuser();
}
bool TServiceFichierExterneKolPourNettoyage::ModifierEnregistrement(uint32_t, TFluxSerialisable*)
{
  Refuser();
}
bool TServiceFichierExterneKolPourNettoyage::RenommerFichierPhysique(const QString&, const QString&, uint32_t)
{
  Refuser();
}
void TServiceFichierExterneKolPourNettoyage::GestionFichierPhysiqueAbsent(uint32_t)
{
  Refuser();
}
void TServiceFichierExterneKolPourNettoyage::SupprimerFichier(uint32_t, bool)
{
  Refuser();
}
bool TServiceFichierExterneKolPourNettoyage::SupprimerFichierPhysique(uint32_t)
{
  Refuser();
}
void TServiceFichierExterneKolPourNettoyage::GetStreamFichier(uint32_t, TFluxSerialisable*&)
{
  Refuser();
}

void TServiceFichierExterneKolPourNettoyage::AvantEcriture(const QString&, TFluxSerialisable*) {}

void TServiceFichierExterneKolPourNettoyage::LeverArticleInexistant()
{
  auto* resultat = Nouveau<TResultatBaseArticleInexistant>();
  const IPtr<IResultat> garde(resultat);
  resultat->SetXi(FFichiers);
  garde->Lever();
}

QString TServiceFichierExterneKolPourNettoyage::RepertoireTransaction() const
{
  QString racine;
  FFichiers->RepertoireGeneral(racine);
  const QString disque = platform::VersCheminDisque(racine);
  return disque.isEmpty() ? QString() : QDir(disque).filePath(QStringLiteral("_SysTransaction"));
}

void TServiceFichierExterneKolPourNettoyage::ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                                                             bool AFichierPhysiqueSeulement)
{
  const TypeFichierExterne* lu = FFichiers->EnregistrementType(ANumeroFichierExterne);
  if (!lu || !AStream) return LeverArticleInexistant();
  TypeFichierExterne fichier = *lu;
  AvantEcriture(fichier.CheminRelatif, AStream);

  Possede<TFluxSerialisable> sauvegarde;
  if (!AFichierPhysiqueSeulement && !(FControle && FControle->GetVerificationHorsTransaction())) {
    try {
      sauvegarde = FFichiers->LireFichier(ANumeroFichierExterne);
    } catch (const std::exception&) {
      // no copy: the rollback leaves this file as it is now
    }
  }

  // The relative path comes from the base: it is only ever written under its kind's root.
  const QString racine = platform::VersCheminDisque(FFichiers->RepertoireRacineDuGenre(fichier.Genre));
  const QString chemin = TXiFichierExterne::CheminRelatifSur(fichier.CheminRelatif) && !racine.isEmpty()
                             ? platform::CheminSousRacine(racine, fichier.CheminRelatif)
                             : QString();
  if (chemin.isEmpty()) LeverResultatFichierExterne(RFE_ErreurCreationRepertoires, fichier.CheminRelatif);
  const QString dossier = QFileInfo(chemin).absolutePath();
  if (!QDir().mkpath(dossier)) LeverResultatFichierExterne(RFE_ErreurCreationRepertoires, dossier);
  if (QFileInfo(chemin).isSymLink() || !EcrireFichierDisque(chemin, AStream->Contenu()))
    LeverResultatFichierExterne(RFE_ErreurCopieFlux, chemin);
  if (AFichierPhysiqueSeulement) return;

  AStream->SetPosition(0);
  fichier.Taille = AStream->Taille();
  fichier.Checksum = MD5EnHexa(CalculerMD5Octets(AStream->Contenu()));
  FFichiers->ModifierArticle(ANumeroFichierExterne, fichier);
  if (!sauvegarde) return;
  const QString transaction = RepertoireTransaction();
  if (transaction.isEmpty() || !QDir().mkpath(transaction)) return;
  const QString copie = QDir(transaction).filePath(QString::number(fichier.Ident));
  if (QFileInfo::exists(copie) || QFileInfo(copie).isSymLink()) return;
  // school data: for this user only
  if (EcrireFichierDisque(copie, sauvegarde->Contenu()))
    QFile::setPermissions(copie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TServiceFichierExterneKolPourNettoyage::SupprimerArticle(uint32_t ANumeroFichierExterne)
{
  if (!FFichiers->NumeroValide(ANumeroFichierExterne)) return LeverArticleInexistant();
  FFichiers->SupprimerArticle(ANumeroFichierExterne);
}

void TServiceFichierExterneKolPourNettoyage::SupprimerRollBackInformations()
{
  const QString transaction = RepertoireTransaction();
  if (transaction.isEmpty()) return;
  const QDir dossier(transaction);
  if (!dossier.exists()) return;
  // a link in the folder is removed, never followed
  for (const QFileInfo& f : dossier.entryInfoList(QDir::Files | QDir::System | QDir::Hidden))
    QFile::remove(f.filePath());
}

void TServiceFichierExterneKolPourNettoyage::RollBack()
{
  const QString transaction = RepertoireTransaction();
  if (transaction.isEmpty() || !QDir(transaction).exists()) return;
  for (const QFileInfo& f : QDir(transaction).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
    bool nombre = false;
    const uint32_t ident = f.fileName().toUInt(&nombre, 10);
    const uint32_t numero = nombre ? FFichiers->NumeroParIdent(ident) : 0u;
    QByteArray octets;
    if (numero == 0 || !LireFichierDisque(f.filePath(), octets)) continue;
    try {
      TFluxSerialisable flux;
      flux.Charger(octets);
      ModifierFichier(numero, &flux, true);
    } catch (const std::exception&) {
      // the next file is put back all the same
    }
  }
  SupprimerRollBackInformations();
}

} // namespace kol
