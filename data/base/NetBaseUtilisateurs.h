#pragma once
// The network form of the users base: one single file ".profils" holding its five tables in the sectioned base
// layout (format 341), each table's wire record with its older layout below 3.0.1, idents on the wire and article
// numbers in memory, and the server-profile state block that follows the tables in a users-base stream.
#include "core/object/Ressources.h"
#include "data/base/NetFormatterBaseUtilisateursAncienne.h"
#include "net/base/NetBase.h"
#include "net/base/NetBaseMonoFichier.h"
#include "net/base/NetDatabaseFormatter.h"
#include "net/base/NetXiTrans.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "data/values/Type_EtatReriRuz.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol {

class TBaseXiUtilisateurs;
class TXiProfilServeur;

KOL_RS_DECLARER(NetBaseUtilisateurs_RS_MauvaisNomProduit);
KOL_RS_DECLARER(NetBaseUtilisateurs_RS_Decalage);
KOL_RS_DECLARER(NetBaseUtilisateurs_RS_DecalageNombreArticles);
KOL_RS_DECLARER(NetBaseUtilisateurs_RS_ArticleInexistant_S);
KOL_RS_DECLARER(NetBaseUtilisateurs_RS_Ident_SD);
KOL_RS_DECLARER(NetBaseUtilisateurs_RS_Numero_SD);
KOL_RS_DECLARER(NetBaseUtilisateurs_RS_ErreurConversionDeserialisation_S);
KOL_RS_DECLARER(NetBaseUtilisateurs_RS_TableObsolete);

// ---- wire records ----

struct TypeNetUtilisateur {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  QString NomUtilisateur;
  QString LoginUtilisateurHexa;
  QString MotDePasseHexa;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  QString Email;
  QString IdentifiantLDAP;
  uint32_t IdentReriRuz = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeNetUtilisateur,
    (Ident)(GenreUtilisateur)(NomUtilisateur)(LoginUtilisateurHexa)(MotDePasseHexa)(MDPModifiable)(AdminPotentiel)(Email)(IdentifiantLDAP)(IdentReriRuz))

struct TypeNetUtilisateurAvant_3_0_1 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  QString NomUtilisateur;
  QString LoginUtilisateurHexa;
  QString MotDePasseHexa;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  QString Email;
  QString IdentifiantLDAP;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeNetUtilisateurAvant_3_0_1,
    (Ident)(GenreUtilisateur)(NomUtilisateur)(LoginUtilisateurHexa)(MotDePasseHexa)(MDPModifiable)(AdminPotentiel)(Email)(IdentifiantLDAP))

struct TypeNetGroupeUtilisateurs {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentReriRuz = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetGroupeUtilisateurs,
                           (Ident)(Nom)(Autorisations)(Droits)(DeconnexionAuto)(DelaiDeconnexion)(IdentReriRuz))

struct TypeNetGroupeUtilisateursAvant_3_0_1 {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetGroupeUtilisateursAvant_3_0_1,
                           (Ident)(Nom)(Autorisations)(Droits)(DeconnexionAuto)(DelaiDeconnexion))

struct TypeNetAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentProfilServeur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentGroupeUtilisateurs = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetAffectationUtilisateur,
                           (Ident)(IdentProfilServeur)(IdentUtilisateur)(IdentGroupeUtilisateurs))

struct TypeNetProfilServeur {
  uint32_t Ident = 0;
  QString Nom;
  QString PortTcpEcoute;
  QString BaseAssociee;
  QString PosteHote;
  int32_t AdresseHote = 0;
  bool Iconifier = false;
  bool DemarrerEnService = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeNetProfilServeur,
    (Ident)(Nom)(PortTcpEcoute)(BaseAssociee)(PosteHote)(AdresseHote)(Iconifier)(DemarrerEnService))

struct TypeNetReriRuz {
  uint32_t Ident = 0;
  QString Email;
  TypeMotDePasseCrypte MotDePasse;
  QString Guid;
  TypeEtatReriRuz Etat = TypeEtatReriRuz::ELE_DemandeCreation;
  QString Details;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetReriRuz, (Ident)(Email)(MotDePasse)(Guid)(Etat)(Details))

// ---- ident and number conversions, shared by the wire tables ----

// The article of that ident; 0 when none. An unresolved reference (a required one that is 0, or any that names no
// article) adds "Article inexistant <table> - IDENT = <ident>" under the error of the table being read.
uint32_t ConvertirIdentEnNumero(const TXiClientServeur_* ATable, uint32_t AIdent, bool ARequis,
                                IPtr<IResultat>& AErreur, TNetXi* ATableLue);
uint32_t ConvertirNumeroEnIdent(const TXiClientServeur_* ATable, uint32_t ANumero, bool ARequis,
                                IPtr<IResultat>& AErreur, TNetXi* ATableEcrite);

// ---- the network tables ----

class TNetXiBaseUtilisateurs : public TNetXiMonoFichier {
  KOL_SERIALISABLE(TNetXiBaseUtilisateurs, TNetXiMonoFichier)
  TNetXiBaseUtilisateurs(TObject* AProprietaire, const TypeVersion& AVersion, int32_t ANombreNumeros,
                         const QString& ANom, TXiClientServeur_* ATable, TBaseXi* ABase);
  // Marker 16909060, then the number of live articles.
  virtual void EcrireEnteteBloc(IFormatter* AFormatter);
  // Raises "décalage" on another marker, "décalage entre nombre d'articles" on another count.
  virtual void LireEnteteBloc(IFormatter* AFormatter);
  TBaseXiUtilisateurs* BaseUtilisateurs() const { return FBaseUtilisateurs; }

private:
  TBaseXiUtilisateurs* FBaseUtilisateurs = nullptr;
};

// The state of each server profile: loaded, in service, since when.
class TNetProfilServeur;

// ---- the net base ----

class TNetBaseUtilisateurs : public TNetBaseMonoFichier {
  KOL_CLASSE(TNetBaseUtilisateurs, TNetBaseMonoFichier)
  TNetBaseUtilisateurs(int32_t ANumeroBase, TMulticastEventsManager* AGestionnaireEvenements,
                       const IPtr<IPersonnalisationNetBase>& APersonnalisation, TBaseXiUtilisateurs* ABase);

  // 3.0.1 and the given last element, under the product's name.
  void DefinirVersionCourante(const QString& ANomProduit, uint8_t ADernier);
  // Only the tables of users and rights, in the order a partial stream gives them: "ReriRuz",
  // "GroupeUtilisateurs", "Utilisateur", "AffectationUtilisateur". Set before the version.
  void SetPartielle(bool APartielle) { FPartielle = APartielle; }
  TypeVersion VersionProgramme() override { return FVersionCourante; }
  void SetBaseXi(TBaseXi* ABaseXi) override;
  void InstancierDonnees() override;
  void MemoriserBaseRecente() override {}

  void EcrireEtatsProfilsServeurs(IFormatter* AFormatter);
  void LireEtatsProfilsServeurs(IFormatter* AFormatter);

  TBaseXiUtilisateurs* BaseUtilisateurs() const { return FBaseUtilisateurs; }
  const TypeVersion& VersionCourante() const { return FVersionCourante; }

private:
  TBaseXiUtilisateurs* FBaseUtilisateurs = nullptr;
  TypeVersion FVersionCourante;
  TNetXiBaseUtilisateurs* FProfils = nullptr;
  bool FPartielle = false;
};

// The parameter file of the users base.
class TNetFichierParametresUtilisateurs : public TNetFichierParametres {
  KOL_CLASSE(TNetFichierParametresUtilisateurs, TNetFichierParametres)
  TNetFichierParametresUtilisateurs(INetBaseDuFichier* ABase, TypeClasseFormatter AFormatter, const QString&)
      : TNetFichierParametres(ABase, AFormatter, QStringLiteral(".profils"))
  {}
};

// The current layout: the sectioned base layout under format 341; a file of another product is refused.
class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
  KOL_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static constexpr uint16_t SignatureClasse = cVersionFormatBaseUtilisateurs;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == SignatureClasse; }
  uint16_t Signature() override { return SignatureClasse; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_BASEUTILISATEUR; }
  TypeProduitVarnholt GenreProduitFormatter() override { return GenreProduit(); }
  void LireEnteteFichier(IPtr<IResultat>& erreur) override;
};

class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
protected:
  void Remplir() override;
};

// Builds the users net base over a users base: the formatter list, the product's current version.
class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
  KOL_CLASSE(TInstanciateurBaseUTI, TCustomInstanciateurBase)
  explicit TInstanciateurBaseUTI(bool liberationAutomatique = true);
  void GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& AIdentificateur) override;
  // The net base of a users base, with the product's name "KOLVANE" and version 3.0.1.1.
  Possede<TNetBaseUtilisateurs> CreerNetBase(TBaseXiUtilisateurs* ABase, bool APartielle = false);

private:
  IPtr<IIdentificateurFichiers> FIdentificateur;
};

// A users-base stream of the current layout: the whole base, then the server-profile state block; a partial one
// holds the tables of users and rights only, without the block. Raises on failure.
void EcrireFluxBaseUtilisateurs(TBaseXiUtilisateurs& ABase, QIODevice* AFlux, bool APartiel = false);
void EcrireFluxBaseUtilisateurs(TNetBaseUtilisateurs& ANetBase, QIODevice* AFlux);
// Reads such a stream from its position into the base, whose articles it replaces; raises on failure (the base is
// then left as the reading left it: read into a temporary base).
// A file, or a partial stream, holds no state block.
void LireFluxBaseUtilisateurs(TBaseXiUtilisateurs& ABase, QIODevice* AFlux, bool AAvecEtats = true,
                              bool APartiel = false);

// The users-base file of the current layout (the stream without its size and state block).
QByteArray FichierBaseUtilisateurs(TBaseXiUtilisateurs& ABase);
QByteArray FichierBaseUtilisateurs(TNetBaseUtilisateurs& ANetBase);
// Whether the bytes begin a stream of the current layout: the stream's size, then format 341.
bool EstFluxBaseUtilisateursCourant(QByteArrayView AOctets);
// Either layout, as a stream or as a file, told apart by its first bytes. A stream that fails leaves the base
// empty.
void LireBaseUtilisateurs(QByteArrayView AOctets, TBaseXiUtilisateurs& ABase, bool APartiel = false);

} // namespace kol
