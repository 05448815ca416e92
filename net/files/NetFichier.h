#pragma once
// One file of a net base (base file, parameter file, backup, archive): the data objects stored in it, and the
// reading and writing of its whole content through a network-file formatter recognised from the stream.
#include "core/serial/Resultat.h"
#include "core/values/Version.h"
#include "net/format/NetDonnee.h"
#include "net/format/NetFichierObjet.h"
#include "net/format/NetFormatter.h"
#include <QStringList>
#include <vector>

namespace kol {

KOL_RS_DECLARER(NetFichier_RS_PasALireDansVersion_S_S);
KOL_RS_DECLARER(NetFichier_RS_ErreurLecture_S);
KOL_RS_DECLARER(NetFichier_RS_FormatInconnu);
KOL_RS_DECLARER(NetFichier_RS_ErreurLectureDonnees);
KOL_RS_DECLARER(NetFichier_RS_ErreurLectureCommande_S);
KOL_RS_DECLARER(NetFichier_RS_AucuneClasseEcriture);
KOL_RS_DECLARER(NetFichier_RS_ErreurEcritureDonnee_S);
KOL_RS_DECLARER(NetFichier_RS_ErreurSurEcriture_S);
KOL_RS_DECLARER(NetFichier_RS_ErreurEcritureCommandes_S);
KOL_RS_DECLARER(NetFichier_RS_FichierNExistePas_S);
KOL_RS_DECLARER(NetFichier_RS_ImpossibleOuvrir_S);
KOL_RS_DECLARER(NetFichier_RS_FichierOuvertInvalide);
KOL_RS_DECLARER(NetFichier_RS_ReouvertureImpossible);
KOL_RS_DECLARER(NetFichier_RS_ImpossibleCopier_S_S);
KOL_RS_DECLARER(NetFichier_RS_ErreurSurEcritureCause_S_S);
KOL_RS_DECLARER(NetFichier_RS_ErreurEcritureCommandesCause_S_S);
KOL_RS_DECLARER(NetFichier_RS_CommandeIncomplete_S_D_D);
KOL_RS_DECLARER(NetFichier_RS_OctetsCoupesNonConserves_S);

class TNetFichier;
class TMulticastEventsManager;

// What a file needs of the net base that owns it.
class INetBaseDuFichier {
public:
  virtual TypeVersion GetVersion() = 0;
  // The program's own version; commands are replayed only on a base of that version.
  virtual TypeVersion VersionProgramme() = 0;
  // A read from an aggregated stream is under way.
  virtual bool LectureFluxAgrege() = 0;
  // The current reading formatter is kept even during an aggregated read.
  virtual bool FormatterLectureToujoursCourant() = 0;
  virtual void SetFormatterLectureCourant(TNetFormatter* formatter) = 0;
  virtual void SetGenreProduit(TypeProduitVarnholt produit) = 0;
  virtual int32_t ModeOuverture() = 0;
  virtual int32_t NombreFichiers() = 0;
  virtual int32_t NombreTablesEnregistrees() = 0;
  virtual IPtr<IContexteSerialisation> ContexteSerialisation() = 0;
  virtual void FichierDetruit(TNetFichier* fichier) = 0;
  // Keeps the bytes that begin at `position` in the file and are about to be cut from its end, beside the file, and
  // gives where; raises when they cannot be kept.
  virtual QString ConserverOctetsCoupes(const QString& nomFichier, int64_t position, const QByteArray& octets) = 0;

protected:
  ~INetBaseDuFichier() = default;
};

// Receives the steps of a long read or write.
class IProgressionNetFichier {
public:
  virtual void Total(int32_t nombre) = 0;
  virtual void Avancer(int32_t pas) = 0;

protected:
  ~IProgressionNetFichier() = default;
};

class TNetFichier : public TObjetInterfacable, public virtual INetEnvoiPartiel, public virtual INetFichier {
  KOL_CLASSE(TNetFichier, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, INetEnvoiPartiel, INetFichier)
  TNetFichier(INetBaseDuFichier* netBase, TypeClasseFormatter classeFormatter, const QString& extension);
  // The owner is told first.
  ~TNetFichier() override;

  // Replaces the file name's extension too.
  void SetExtension(const QString& extension);
  QString GetExtension() override { return FExtension; }
  const QString& GetNomFichier() const { return FNomFichier; }
  // With `prendreExtension`, the name's own extension (when it has one) becomes the file's.
  virtual void SetNomFichier(const QString& nom, bool prendreExtension = false);
  bool Existe() const;
  // True when nothing is left.
  bool Supprimer();
  TFichierReseau* GetFichierReseau() override { return FFichierReseau.get(); }
  void SetFichierReseau(Possede<TFichierReseau> fichier) { FFichierReseau = std::move(fichier); }
  // Hands the open network-file object over to the caller, leaving the file closed.
  Possede<TFichierReseau> LacherFichierReseau() { return std::move(FFichierReseau); }
  INetBaseDuFichier* GetNetBase() const { return FNetBase; }
  int32_t NombreNetDonnees() const { return int32_t(FNetDonnees.size()); }
  TCustomNetDonnee* GetNetDonnee(int32_t i) const;
  // Mode 1: the file on disk is copied; mode 0: the open stream is. With `viderCible`, an existing target is made
  // empty first.
  void Copier(QString cible, int32_t mode, bool relatif, bool viderCible = false);
  // The whole file as one stream value.
  void EcrireDansFormatter(IBinaryFormatter* formatter);
  // The open stream, under the file name; false when the file is missing or closed.
  bool AjouterAZip(TCompresseurZip* zip);

  virtual void Creer(int32_t modeOuverture, IPtr<IResultat>& erreur);
  void Ouvrir(int32_t modeOuverture, bool reessayer, IPtr<IResultat>& erreur);
  void Fermer() { FFichierReseau.reset(); }
  // When the open object is missing or no longer valid: reopened with the base's mode when allowed, else raises.
  void Reouvrir(bool permis);
  void ViderTampons();
  // As one stream value in a formatter of the file's class: the value's size word and its 4-byte length.
  int64_t Taille();
  int32_t TailleEntete();
  void Lire(QStringList* noms, IProgressionNetFichier* progression, IPtr<IResultat>& erreur);
  void Ecrire(IBinaryFormatter* destination, IProgressionNetFichier* progression, IPtr<IResultat>& erreur,
              bool reessayer = true);

  void AjouterNetDonnee(TCustomNetDonnee* donnee);
  void RetirerNetDonnee(TCustomNetDonnee* donnee);
  // Appended at the end of the open file and flushed to disk, all or nothing: a failed append leaves the file as it
  // was. An incomplete last command found by the last read is cut off first, once the owner has kept its bytes.
  virtual void EcrireCommandes(const std::vector<TCommandeModification*>& commandes, IPtr<IResultat>& erreur);
  bool GetEcrit() const { return FEcrit; }
  // Where the incomplete last command found by the last read begins; -1 when there was none.
  int64_t DebutCommandeIncomplete() const { return FDebutCommandeIncomplete; }

  // INetEnvoiPartiel
  void DebutEnvoiPartiel() override;
  void FinEnvoiPartiel() override;
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool v) override;

  void SetListeFormatterClass(const IPtr<IListeNetFormatterClass>& liste) { FListe = liste; }
  void SetVersion(const TypeVersion& version) { FVersion = version; }
  const TypeVersion& Version() const { return FVersion; }
  // Whether the file can be read by the base's version.
  bool LisibleDansVersion();

protected:
  virtual void LireEntete(IPtr<IResultat>& erreur);
  virtual void LireNetDonnees(QStringList* noms, IProgressionNetFichier* progression, IPtr<IResultat>& erreur);
  virtual void LireCommandes(IPtr<IResultat>& erreur);
  virtual void EcrireEntete(TNetFormatter* formatter, IPtr<IResultat>& erreur);
  virtual void EcrireNetDonnees(TNetFormatter* formatter, IProgressionNetFichier* progression, IPtr<IResultat>& erreur);
  bool EstParametres();

private:
  void EcrireUneFois(IBinaryFormatter* destination, IProgressionNetFichier* progression, IPtr<IResultat>& erreur);
  void RemplacerContenu(const QByteArray& contenu);
  void AjouterEnFin(const QByteArray& octets, const QString& message);
  // Cuts the open stream back to `taille` bytes; false when the system refuses.
  bool Couper(int64_t taille);
  // The bytes from `debut` to the end go to the owner's keeping before they are cut; raises when they cannot.
  void ConserverAvantCoupe(int64_t debut);
  // A command that cannot be read whole ends the commands: it is the tail of an append cut short.
  void SignalerCommandeIncomplete(int64_t debut, IPtr<IResultat>& erreur, const QString& entete);
  Possede<TNetFormatter> NouveauFormatter(TypeClasseNetFormatter classe);
  Possede<TNetFormatter> NouveauFormatterSur(TypeClasseNetFormatter classe, IFormatter* base);

  bool FEnvoiPartiel = false;
  QString FExtension;
  TypeClasseFormatter FClasseFormatter = nullptr;
  QString FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees; // not owned
  Possede<TNetFormatter> FFormatterLecture;
  Possede<TNetFormatter> FFormatterEcriture;
  IPtr<IListeNetFormatterClass> FListe;
  TypeVersion FVersion;
  bool FEcrit = false;
  INetBaseDuFichier* FNetBase = nullptr;
  Possede<TFichierReseau> FFichierReseau;
  int32_t FModeOuverture = 2;
  int64_t FDebutCommandeIncomplete = -1;
};

// The base parameter file: the parameter sections are the product's own.
class TNetFichierParametres : public TNetFichier, public virtual INetFichierParametres {
  KOL_CLASSE(TNetFichierParametres, TNetFichier)
  KOL_INTERFACES(TNetFichier, INetFichierParametres)
  using TNetFichier::TNetFichier;
  // The net base's events manager, given by the base to the files it makes.
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements; }
  void SetGestionnaireEvenements(TMulticastEventsManager* gestionnaire) { FGestionnaireEvenements = gestionnaire; }
  void LireSectionParametres(IFormatter*, IPtr<IResultat>& erreur) override { erreur.reset(); }
  void EcrireSectionParametres(IFormatter*, IPtr<IResultat>& erreur) override { erreur.reset(); }

private:
  TMulticastEventsManager* FGestionnaireEvenements = nullptr;
};

class TInfosFichierEnregistrerSous : public TObject {
public:
  void InitChoixImpose(const QString& nomFichierControle, bool suppressionFichiersResiduels);
  void InitChoixUtilisateur(const QString& initialDir);
  bool ChoixUtilisateur() const { return FChoixUtilisateur; }
  const QString& InitialDir() const { return FInitialDir; }
  const QString& NomFichierControle() const { return FNomFichierControle; }
  bool SuppressionFichiersResiduels() const { return FSuppressionFichiersResiduels; }

private:
  bool FChoixUtilisateur = false;
  QString FInitialDir;
  QString FNomFichierControle;
  bool FSuppressionFichiersResiduels = false;
};

} // namespace kol
