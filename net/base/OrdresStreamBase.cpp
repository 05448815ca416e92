#include "net/base/OrdresStreamBase.h"
#include "net/base/NetDatabaseFormatter.h"
#include "net/base/UtilisateurConnecte.h"
#include "core/object/ListeNetBases.h"
#include "core/object/OptionsLibrairies.h"
#include "core/serial/FSComplet.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/format/BinaryFormatter.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QBuffer>
#include <QFileDevice>
#include <memory>

namespace kol {

KOL_RS(OrdresStreamBase_RS_InterlocuteurIntrouvable_D, u"Interlocuteur %d introuvable");
KOL_RS(OrdresStreamBase_RS_BaseIntrouvable_D, u"Base %d introuvable");
KOL_RS(OrdresStreamBase_RS_FormatInconnu, u"Format de fichier inconnu");

namespace {

constexpr int32_t InterlocuteurBases = 1;

// One cached stream per process: the empty base the tests start from.
std::unique_ptr<QBuffer> GFluxEnCache;
TFabriqueNetBase GFabrique;

TNetBase* NetBaseNumero(int32_t numero)
{
  return dynamic_cast<TNetBase*>(TSingletonListeNetBases::GetListeNetBases()->NetBaseNumero(numero));
}

IPtr<IInterlocuteur> InterlocuteurNumero(int32_t numero)
{
  IPtr<IInterlocuteur> interlocuteur;
  auto gestionnaire = GestionnaireInterlocuteurs();
  if (!gestionnaire || !gestionnaire->Chercher(numero, interlocuteur) || !interlocuteur)
    throw Exception(Format(OrdresStreamBase_RS_InterlocuteurIntrouvable_D, {numero}));
  return interlocuteur;
}

QString RepertoireTemporaireApplication()
{
  QString nom;
  TypeVersion version;
  if (auto info = GetInformationApplication()) {
    info->GetNomApplication(nom);
    info->GetVersion(version);
  }
  return TApplicationVarnholt(nom, version).RepertoireTemporaire();
}

// Sets a state flag for the duration.
class TEtatTemporaire {
public:
  TEtatTemporaire(TNetBase* base, int32_t etat) : FBase(base), FEtat(etat), FAvant(base->Etat(etat))
  {
    if (!FAvant) FBase->ActiverEtat(FEtat);
  }
  ~TEtatTemporaire()
  {
    if (!FAvant) FBase->DesactiverEtat(FEtat);
  }
  TEtatTemporaire(const TEtatTemporaire&) = delete;
  TEtatTemporaire& operator=(const TEtatTemporaire&) = delete;

private:
  TNetBase* FBase;
  int32_t FEtat;
  bool FAvant;
};

} // namespace

void SetFabriqueNetBase(TFabriqueNetBase AFabrique)
{
  GFabrique = std::move(AFabrique);
}

TFabriqueNetBase GetFabriqueNetBase()
{
  return GFabrique;
}

void EcrireNetDonneesBase(TNetBase* ANetBase, const QStringList& ANoms, IBinaryFormatter* AFormatter)
{
  TNetFichier* parametres = ANetBase->FichierPrincipal();
  IPtr<IIdentificateurFichiers> identificateur = ANetBase->IdentificateurFichiers();
  IPtr<IListeNetFormatterClass> liste = identificateur ? identificateur->ListeFormatterClass() : nullptr;
  TypeClasseNetFormatter classe = liste && parametres ? liste->ClasseLecturePourFichier(parametres) : nullptr;
  if (!classe)
    throw EExceptionFormatFichierInconnu(NouvelleErreur(ChargerChaineRessource(OrdresStreamBase_RS_FormatInconnu)));
  try {
    Possede<TNetFormatter> lecteur(classe->CreerSurFichier(parametres));
    if (auto mono = Supports<INetFormatterMonoFichier>(static_cast<IFormatter*>(lecteur.get()))) {
      const std::unique_ptr<TSqueletteNetFichier> squelette = mono->ConstruireSquelette(nullptr);
      QStringList omis;
      for (const auto& e : squelette->FElementsSquelette)
        if (e->FGenre == TypeGenreElementSquelette::GES_NetDonnee && !ANoms.contains(e->FNom)) omis.append(e->FNom);
      // Made whole in memory first, so that a failure leaves nothing half written.
      auto memoire = FormatterMemoire();
      mono->EcrireDepuisSquelette(*squelette, memoire.get(), {}, omis);
      QBuffer* octets = static_cast<QBuffer*>(memoire->Flux());
      octets->seek(0);
      AFormatter->Write(octets);
      return;
    }
  } catch (const std::exception&) {}
  ANetBase->EcrireDansFormatter(AFormatter, false);
}

void EcrireStreamBase(TNetBase* ANetBase, const QStringList& ANoms, QIODevice* AFlux)
{
  try {
    Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, AFlux, false));
    f->Write(ANetBase->NomFichier());
    if (ANoms.isEmpty())
      ANetBase->EcrireDansFormatter(f.get(), false);
    else
      EcrireNetDonneesBase(ANetBase, ANoms, f.get());
  } catch (const std::exception&) {}
}

void PreparerFluxNomme(const QByteArray& AOctets, QIODevice* AFlux, const QString& ANom)
{
  if (auto* tampon = qobject_cast<QBuffer*>(AFlux)) {
    if (!tampon->isOpen()) tampon->open(QIODevice::ReadWrite);
    tampon->buffer().clear();
  } else if (auto* disque = qobject_cast<QFileDevice*>(AFlux)) {
    disque->resize(0);
  }
  AFlux->seek(0);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, AFlux, false));
  f->Write(ANom);
  f->Write(uint32_t(AOctets.size()));
  f->Write(AOctets.constData(), int32_t(AOctets.size()));
  f->Flux()->seek(0);
}

// ---- TOrdreCreerBaseVide ----

TOrdreCreerBaseVide* TOrdreCreerBaseVide::Creer(int32_t ANumeroBase, bool AGarderEnCache,
                                                const IPtr<IParametrageCreationBase>& AParametrage)
{
  auto* ordre = new TOrdreCreerBaseVide(InterlocuteurNumero(InterlocuteurBases).get());
  ordre->NumeroBase = ANumeroBase;
  ordre->GarderEnCache = AGarderEnCache;
  ordre->Parametrage = AParametrage;
  return ordre;
}

void TOrdreCreerBaseVide::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  if (GarderEnCache && GFluxEnCache) {
    TNetBase* base = NetBaseNumero(NumeroBase);
    GFluxEnCache->seek(0);
    Possede<TBinaryFormatterWithSize> f(
        Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, GFluxEnCache.get(), false));
    QString nom;
    f->Read(nom);
    const qint64 finNom = f->Flux()->pos();
    if (base && base->SetNomFichier(nom, false)) {
      IPtr<IResultat> erreur;
      base->LireDepuisFluxAgglomere(f.get(), nullptr, erreur);
      TNetFichier* parametres = base->FichierPrincipal();
      TFichierReseau* fichier = parametres ? parametres->GetFichierReseau() : nullptr;
      if (fichier && fichier->Formatter() && fichier->Formatter()->Flux()) {
        QIODevice* cible = fichier->Formatter()->Flux();
        if (auto* tampon = qobject_cast<QBuffer*>(cible))
          tampon->buffer().clear();
        else if (auto* disque = qobject_cast<QFileDevice*>(cible))
          disque->resize(0);
        cible->seek(0);
        cible->write(GFluxEnCache->data().mid(finNom + 4));
      }
      resultat = erreur;
      return;
    }
  }
  bool ecritureDirecte = false;
  TNetBase* ancienne = NetBaseNumero(NumeroBase);
  TNetBase* nouvelle = nullptr;
  if (ancienne) {
    ecritureDirecte = ancienne->EcritureDirecteEtDiffusionActives();
    ancienne->FermerBase();
    ancienne->TerminerTraitementReseau();
    TSingletonListeNetBases::GetListeNetBases()->FreeNetBase(NumeroBase);
  }
  if (GFabrique) nouvelle = GFabrique(NumeroBase);
  if (!nouvelle) throw Exception(Format(OrdresStreamBase_RS_BaseIntrouvable_D, {NumeroBase}));
  TSingletonListeNetBases::GetListeNetBases()->AssignerNetBase(NumeroBase, nouvelle);
  int32_t genre = 0;
  uint32_t ident = 0;
  if (auto utilisateur = GetExtensionDe<IGestionUtilisateurConnecte>()) {
    genre = utilisateur->GetGenreUtilisateur();
    ident = utilisateur->GetIdentUtilisateur();
  }
  IPtr<IResultat> erreur;
  nouvelle->CreerNouvelleBase(RepertoireTemporaireApplication() + QStringLiteral("BaseVideTests") +
                                  QStringLiteral(".kol"),
                              {}, erreur, nullptr, genre, ident, nullptr, {}, Parametrage);
  nouvelle->SetEcritureDirecteEtDiffusionActives(ecritureDirecte);
  if (GarderEnCache) {
    GFluxEnCache = std::make_unique<QBuffer>();
    GFluxEnCache->open(QIODevice::ReadWrite);
    EcrireStreamBase(nouvelle, {}, GFluxEnCache.get());
  }
  resultat = erreur;
}

void TOrdreCreerBaseVide::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::SerialiserRequete(formatter, format);
  formatter->Write(NumeroBase);
  formatter->Write(GarderEnCache);
  formatter->EcrireObjet(static_cast<IInterface*>(Parametrage.get()), TFSComplet::Classe());
}

void TOrdreCreerBaseVide::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::DeserialiserRequete(formatter, format);
  formatter->Read(NumeroBase);
  formatter->Read(GarderEnCache);
  // Only a serialisable object may be made from what the peer names, and it must be creation settings.
  IPtr<IInterface> lu;
  formatter->LireObjet(TFSComplet::Classe(), lu, TObjetSerialisable::Classe());
  Parametrage = Supports<IParametrageCreationBase>(lu.get());
  if (lu && !Parametrage) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
}

// ---- TOrdreGetStreamBase ----

TOrdreGetStreamBase* TOrdreGetStreamBase::Creer(int32_t ANumeroBase, uint32_t AMode)
{
  auto* ordre = new TOrdreGetStreamBase(InterlocuteurNumero(InterlocuteurBases).get());
  ordre->NumeroBase = ANumeroBase;
  ordre->Mode = AMode;
  return ordre;
}

void TOrdreGetStreamBase::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  Flux.clear();
  bool& trace = OptionsLibrairies().netbase.affichageTrace;
  const bool traceAvant = trace;
  try {
    TNetBase* base = NetBaseNumero(NumeroBase);
    if (!base) return;
    QBuffer memoire;
    memoire.open(QIODevice::ReadWrite);
    trace = false;
    {
      Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &memoire, false));
      f->Write(base->NomFichier());
      if (Mode == 0) {
        base->EcrireDansFormatter(f.get(), false);
      } else {
        TEtatTemporaire etat(base, cEtatNetBaseSansIdentifiantCopie);
        IPtr<IResultat> erreur;
        base->Ecrire(f.get(), nullptr, erreur, nullptr);
      }
    }
    trace = traceAvant;
    Flux = memoire.data();
    if (auto signalement = Supports<ISignalementChargementBase>(
            TSingletonDictionnaireExtensions::GetExtension(ISignalementChargementBase::IID)))
      signalement->SignalerChargementBase(IdentConnexionEmetteur(), 1, base->NomFichier());
  } catch (const std::exception&) {
    trace = traceAvant;
  }
}

void TOrdreGetStreamBase::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::SerialiserRequete(formatter, format);
  formatter->Write(NumeroBase);
  formatter->Write(Mode);
}

void TOrdreGetStreamBase::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::DeserialiserRequete(formatter, format);
  formatter->Read(NumeroBase);
  formatter->Read(Mode);
}

void TOrdreGetStreamBase::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::SerialiserReponse(formatter, format);
  QBuffer tampon(&Flux);
  tampon.open(QIODevice::ReadOnly);
  auto binaire = Supports<IBinaryFormatter>(formatter);
  if (!binaire) throw EWriteError(ChargerChaineRessource(Serialisation_RS_ErreurEcritureFlux));
  binaire->Write(&tampon);
}

void TOrdreGetStreamBase::DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TRequeteReseau::DeserialiserReponse(formatter, format);
  QBuffer tampon;
  tampon.open(QIODevice::ReadWrite);
  auto binaire = Supports<IBinaryFormatter>(formatter);
  if (!binaire) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  binaire->Read(&tampon);
  Flux = tampon.data();
}

void InitialiserOrdresStreamBase()
{
  TVerrouMetaInfo verrou;
  TOrdreCreerBaseVide::DeclarerMetaInfoClasse();
  TOrdreGetStreamBase::DeclarerMetaInfoClasse();
}

void FinaliserOrdresStreamBase()
{
  GFluxEnCache.reset();
  GFabrique = nullptr;
}

} // namespace kol
