#pragma once
// The small interfaces, flags and events around a net base, for code that needs them without the whole net base.
#include "core/object/Evenements.h"
#include "net/files/NetFichier.h"
#include "net/format/NetFormatter.h"
#include <QStringList>
#include <vector>

namespace kol {

class TNetBase;

// State flags of a net base beyond those the network tables name (NetXi.h).
constexpr int cEtatNetBaseCreation = 2;
constexpr int cEtatNetBaseConversionDue = 3;
constexpr int cEtatNetBaseEnvoiPartiel = 8;
constexpr int cEtatNetBaseEnregistrerSous = 10;
constexpr int cEtatNetBaseSansIdentifiantCopie = 13;
constexpr int cEtatNetBaseEcriture = 14;
constexpr int cEtatNetBaseChargee = 15;
constexpr int cEtatNetBaseDeplacement = 16;
constexpr int cEtatNetBaseGarderSession = 17;

enum class TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun = 0,
  GOF_LectureSeule = 1,
  GOF_LectureEcriture = 2,
  GOF_LectureEcritureExclusive = 3,
  GOF_LectureSeuleExclusive = 4
};
using TypeModesOuverture = std::vector<TypeModeOuvertureFichier>;

enum class TypeEvenementNetBase : uint8_t {
  evt_NomBaseChange = 0,
  evt_ChargementBaseChange = 1,
  evt_FinLectureDonnees = 2,
  evt_FinLectureBase = 3,
  evt_FinLectureParametresUtilisateurs = 4,
  evt_DestructionBase = 5
};
KOL_EVENEMENT(TEvenementNetBase, void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement))

// The progress of a long read or write of the base.
class IProgressionNetBase : public IProgressionNetFichier {
public:
  virtual void SetTitre(const QString& titre) = 0;
  virtual void SetPosition(int32_t position) = 0;
  virtual void Terminer() = 0;

protected:
  ~IProgressionNetBase() = default;
};

// Identifies the files and streams of the product's bases.
struct IIdentificateurFichiers : virtual IInterface {
  KOL_IID("{B3E5A9D2-6C41-4F8E-9A17-2D0C5E8B7F36}");
  // 1 identified, 0 nothing to say, -1 invalid, -2 in use by another process, -3 missing.
  virtual int32_t IdentifierFichier(const QString& nomFichier, TypeClasseNetFormatter& classe,
                                    TypeProduitVarnholt& produit, TypeVersion& version) = 0;
  // The same over an open stream, whose position is kept.
  virtual int32_t IdentifierFlux(IFormatter* formatter, const QString& extension, TypeClasseNetFormatter& classe,
                                 TypeProduitVarnholt& produit, TypeVersion& version) = 0;
  virtual IPtr<IListeNetFormatterClass> ListeFormatterClass() = 0;
  // The product kind of the bases this program makes.
  virtual TypeProduitVarnholt GenreProduit() = 0;

protected:
  ~IIdentificateurFichiers() = default;
};

// The customisation given to a net base at its creation.
struct IPersonnalisationNetBase : virtual IInterface {
  KOL_IID("{E71C4B08-93A2-4D5F-8B6E-0F2A7C9D1E45}");
  virtual void TablesCreees(TNetBase* ANetBase) = 0;
  virtual void BaseLueDepuisFlux(TNetBase* ANetBase) = 0;
  virtual void BaseLiberee(TNetBase* ANetBase) = 0;
  virtual void AvantFermeture(TNetBase* ANetBase) = 0;
  virtual void GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& AIdentificateur) = 0;
  virtual bool NouvelIdentifiantPourCopie() = 0;

protected:
  ~IPersonnalisationNetBase() = default;
};

// Receives the outcome of opening the files with each mode.
struct IGestionnaireResultatVerrouillage : virtual IInterface {
  KOL_IID("{5D8A2E61-0B7C-4F39-A4D2-96E13C7B58F0}");
  // `suivant` is GOF_Aucun when no mode is left.
  virtual void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, const QStringList& AEchecs,
                              TypeModeOuvertureFichier ASuivant) = 0;
  virtual void OuvertureReussie(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) = 0;

protected:
  ~IGestionnaireResultatVerrouillage() = default;
};

// Asked whether a base whose commands could not be replayed on a conversion is to be read again.
struct IGestionnaireConversion : virtual IInterface {
  KOL_IID("{A04F7C39-6E12-4B8D-9F5A-3C28D1E06B7A}");
  virtual bool ReessayerApresConversion(const QString& ANomFichier, TypeProduitVarnholt AProduit,
                                        IProgressionNetBase* AProgression, const TypeVersion& AVersion) = 0;

protected:
  ~IGestionnaireConversion() = default;
};

struct IObservateurEcritureDirecte : virtual IInterface {
  KOL_IID("{6F2B9D47-1A83-4E5C-B0D6-8E47A3C2F915}");
  virtual void EcritureDirecteActive(TNetBase* ANetBase) = 0;

protected:
  ~IObservateurEcritureDirecte() = default;
};

struct IControleBase : virtual IInterface {
  KOL_IID("{8B1E3F5A-7C29-4D06-9E4B-2A6D0F8C3B71}");
  virtual bool GetVerificationHorsTransaction() = 0;
  virtual void SetVerificationHorsTransaction(bool AValeur) = 0;
  virtual bool EcritureDirecteEtDiffusionActives() = 0;
  virtual void SetEcritureDirecteEtDiffusionActives(bool AValeur) = 0;

protected:
  ~IControleBase() = default;
};

// Told by the net base of its state flags; a registered data object may implement it.
struct INotificationEtatNetBase : virtual IInterface {
  KOL_IID("{C2D94A18-5E7F-4B3A-8061-D9F4E2B7A5C3}");
  virtual void AvantActivationEtat(int32_t AEtat) = 0;
  virtual void ApresDesactivationEtat(int32_t AEtat) = 0;

protected:
  ~INotificationEtatNetBase() = default;
};

// A registered data object that prepares itself for a new empty base.
struct IInitialisationBaseVide : virtual IInterface {
  KOL_IID("{4B7F0D25-A9C3-4E81-96D2-3E8A5C1F07B9}");
  virtual void InitialiserBaseVide() = 0;

protected:
  ~IInitialisationBaseVide() = default;
};

// Gives each file of the base the stream it is read from.
struct IFournisseurFluxLecture : virtual IInterface {
  KOL_IID("{0E6C3B92-D47A-4F18-A5E9-71B2C8D04F6E}");
  virtual void Preparer(const std::vector<TNetFichier*>& AFichiers) = 0;
  virtual void Restaurer(const std::vector<TNetFichier*>& AFichiers) = 0;

protected:
  ~IFournisseurFluxLecture() = default;
};

// Where EnregistrerSous writes. Choice mode 0 takes NomCible and SupprimerHomonymes as they are; 1 asks the user, and
// asks again when the chosen files cannot be opened; any other value asks once.
struct TypeCibleEnregistrerSous {
  int32_t ModeChoix = 0;
  QString NomPropose;
  QString NomCible;
  bool SupprimerHomonymes = false;
};

// Called with the base being initialised, between the creation of its tables and their first articles.
using TRappelInitialisationBase = TMethode<void(TNetBase* ANetBase)>;

// The settings of a base to create, a serialisable object as the empty-base request carries it; the product's base
// reads them while it is being created.
struct IParametrageCreationBase : virtual IInterface {
  KOL_IID("{2F009B00-1012-493F-9179-F51BCA373E75}");

protected:
  ~IParametrageCreationBase() = default;
};

// The accessor of the file-manager instanciator service; nil when none is registered.
struct IInstanciateurGestionnaireFichier : virtual IInterface {
  KOL_IID("{3A7E1C94-2B5D-4F60-8E9A-C14D7B2F0E83}");

protected:
  ~IInstanciateurGestionnaireFichier() = default;
};
IPtr<IInstanciateurGestionnaireFichier> GetInstanciateurGestionnaireFichier();

} // namespace kol
