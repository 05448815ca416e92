#pragma once
// The network form of one client-server table: its articles written to a stream as tagged wire records and read
// back, the modification commands received for it, and the persistence through which every change made on the
// client passes so that new articles get their ident. Plus the stand-in persistence of a table that the base's
// version does not store, and the typed per-table serialiser over a row record and its wire record.
#include "core/values/EnsembleCardinal.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/xi/XiClientServeur.h"
#include "net/format/CustomNetTable.h"
#include "net/format/DispositionRecord.h"
#include "net/remote/NetSessionDeTravail.h"
#include <vector>

namespace kol {

class TBaseXi;

KOL_RS_DECLARER(NetXi_RS_CanaryNonVerifie_S);
KOL_RS_DECLARER(NetXi_RS_ArticleNonEcrit_S);
KOL_RS_DECLARER(NetXi_RS_ErreurConvertion_S);
KOL_RS_DECLARER(NetXi_RS_IdentNul_S);
KOL_RS_DECLARER(NetXi_RS_ErreurCreation_SS);
KOL_RS_DECLARER(NetXi_RS_ErreurChargement_S);
KOL_RS_DECLARER(NetXi_RS_ErreurEcritureDonnees_S);
KOL_RS_DECLARER(NetXi_RS_EcritureArticleInexistant);
KOL_RS_DECLARER(NetXi_RS_Exception);
KOL_RS_DECLARER(NetXi_RS_ArticleInexistant_SS);
KOL_RS_DECLARER(NetXi_RS_ErreurConversionDeserialisation_SS);
KOL_RS_DECLARER(NetXi_RS_ErreurConversionSerialisation_S);
KOL_RS_DECLARER(NetXi_RS_TraiterCommandeErreurCreation);
KOL_RS_DECLARER(NetXi_RS_TraiterCommandeErreurModification);
KOL_RS_DECLARER(NetXi_RS_TraiterCommandeErreurSuppression);

// Entry tags, as Cardinals: "ArTi" in stream order, a wire record follows; "AnEc", the article was not written.
constexpr uint32_t cMarqueurArticle = 0x69547241;
constexpr uint32_t cMarqueurArticleNonEcrit = 0x63456E41;

// State flags of the owner net base that the network tables read.
constexpr int cEtatNetBaseChargement = 0;
constexpr int cEtatNetBaseCopie = 9;
constexpr int cEtatNetBaseLectureFluxAgrege = 11;
constexpr int cEtatNetBaseImport = 12;

// A conversion error that asks the reader to drop the article silently.
struct IAbandonLectureArticle : virtual IInterface {
  KOL_IID("{3F0C6E52-8B1D-4A57-9E0B-6C2D17A4F5B1}");

protected:
  ~IAbandonLectureArticle() = default;
};

class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  KOL_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)
  KOL_INTERFACES(TErreur, IAbandonLectureArticle)
  using TErreur::TErreur;
};

// Told of each article created on reading, with the stream position of its entry's first byte.
struct IGestionCleEtrangereALaPosition : virtual IInterface {
  KOL_IID("{9B7E2D40-51C3-4E8A-B6F2-0A8D3C91E7D4}");
  virtual void ArticleALaPosition(TXiClientServeur_* ATable, uint32_t ANumero, int64_t APosition) = 0;

protected:
  ~IGestionCleEtrangereALaPosition() = default;
};

// What a network table reads of its owner net base.
struct IEtatsNetBase : virtual IInterface {
  KOL_IID("{C4A1E7B3-2F68-4D09-8E5A-71B3D6F0A29C}");
  // Bit n is state flag n.
  virtual uint32_t GetEtats() = 0;
  // Nil when the base tracks no work session.
  virtual IPtr<ISessionDeTravail> GetSessionDeTravail() = 0;

protected:
  ~IEtatsNetBase() = default;
};

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
  KOL_SERIALISABLE(TNetXi, TCustomNetTable)
  KOL_INTERFACES(TCustomNetTable, IPersistanceXi)
  // Unless the owner is a copy of a base, becomes the table's persistence (and lets it go on destruction).
  TNetXi(TObject* AProprietaire, const TypeVersion& AVersion, int32_t ANombreNumeros, const QString& ANom,
         TXiClientServeur_* ATable, TBaseXi* ABase);
  ~TNetXi() override;

  // ---- data object ----
  // Sets the count, then the inherited write sequence.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DebutEnvoiPartiel() override { FEnsembleEnvoiPartiel = TypeEnsembleCardinal(); }
  void FinEnvoiPartiel() override { FEnsembleEnvoiPartiel = TypeEnsembleCardinal(); }
  void LireDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override;
  void ApresLecture(IPtr<IResultat>& erreur) override;
  void EcrireDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override;
  void NomClasseDonnees(QString& nom) override;
  int32_t NombreArticles() override;

  // ---- further virtual operations ----
  virtual bool EstEnregistrementVide();
  virtual void ArticleRejeteALaLecture(void* /*AEnregistrement*/) {}
  virtual void AvantChangement(TypeNetCommande, uint32_t /*ANumero*/, const void* /*AEnregistrement*/) {}
  virtual void ApresChangement(TypeNetCommande, uint32_t /*ANumero*/) {}
  virtual void LireEnregistrementReseau(IFormatter* formatter, TConteneurParametre* conteneur);
  virtual void EcrireEnregistrementReseau(IFormatter* formatter, TConteneurParametre* conteneur);
  virtual void LireEnregistrementPropre(IFormatter*, void* /*AEnregistrement*/) {}
  virtual void EcrireEnregistrementPropre(IFormatter*, void* /*AEnregistrement*/) {}
  virtual void EnregistrerChangement(TypeNetCommande AGenre, uint32_t ANumero) = 0;
  virtual QString TexteArticleInexistant();
  virtual std::vector<uint32_t> NumerosArticles();

  // ---- persistence: the raising forms, then those that answer a result ----
  uint32_t CreerArticle(const void* AEnregistrement) override;
  void ModifierArticle(uint32_t ANumero, const void* AEnregistrement) override;
  void SupprimerArticle(uint32_t ANumero) override;
  QString NomTable() override { return Nom(); }
  // The stored record is copied back into AEnregistrement on success.
  IPtr<IResultat> CreerArticleResultat(void* AEnregistrement, uint32_t& ANumero);
  IPtr<IResultat> ModifierArticleResultat(uint32_t ANumero, void* AEnregistrement);
  IPtr<IResultat> SupprimerArticleResultat(uint32_t ANumero);

  // ---- entries ----
  void LireArticle(IFormatter* formatter, IGestionCleEtrangereALaPosition* AEcouteur, IPtr<IResultat>& erreur);
  void EcrireArticle(IFormatter* formatter, uint32_t ANumero, IPtr<IResultat>& erreur);
  void TraiterCommande(TConteneurParametre* AConteneur, TypeNetCommande AGenre, IPtr<IResultat>& erreur,
                       uint32_t AIdent);
  // 0 and nothing done for a number that is not live.
  void SerialiserArticle(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur, IPtr<IResultat>& erreur);
  // One wire record alone, with its conversion (kind C); the conversion error is raised.
  void LireEnregistrement(void* AEnregistrement, IFormatter* formatter);
  void EcrireEnregistrement(const void* AEnregistrement, IFormatter* formatter);

  // ---- partial set ----
  bool AjouterIdentEnvoiPartiel(uint32_t AIdent) { return FEnsembleEnvoiPartiel.Ajouter(AIdent); }
  bool ContientIdentEnvoiPartiel(uint32_t AIdent) const { return FEnsembleEnvoiPartiel.Contient(AIdent); }
  uint32_t GetIdentEnvoiPartiel(int32_t APosition) const { return FEnsembleEnvoiPartiel.GetElement(APosition); }
  int32_t NombreIdentsEnvoiPartiel() const { return FEnsembleEnvoiPartiel.Count(); }

  // For the per-table converters.
  void ErreurConversionDeserialisation(IPtr<IResultat>& AErreur, const QString& AMessage);
  void ErreurConversionSerialisation(IPtr<IResultat>& AErreur, const QString& AMessage);

  TXiClientServeur_* Table() const { return FTable; }
  TBaseXi* Base() const { return FBase; }
  const IPtr<ISessionDeTravail>& SessionDeTravail() const { return FSessionDeTravail; }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
  void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) { FConvertisseurs = AConvertisseurs; }
  IGestionCleEtrangereALaPosition* GestionCleEtrangere() const { return FGestionCleEtrangere.get(); }
  void SetGestionCleEtrangere(IGestionCleEtrangereALaPosition* AGestion)
  {
    FGestionCleEtrangere = IPtr<IGestionCleEtrangereALaPosition>(AGestion);
  }
  // Given by the header reader, before the entries.
  uint32_t Compte() const { return FCompte; }
  void SetCompte(uint32_t ACompte) { FCompte = ACompte; }

protected:
  bool EtatProprietaire(int AEtat);

private:
  uint32_t IdentDe(const void* AEnregistrement) const;
  void ConvertirArticleLu(void* ABuffer, IPtr<IResultat>& AErreurArticle, bool& AAbandon);

  TypeEnsembleCardinal FEnsembleEnvoiPartiel;
  uint32_t FCompte = 0;
  TXiClientServeur_* FTable = nullptr;
  TBaseXi* FBase = nullptr;
  IPtr<ISessionDeTravail> FSessionDeTravail;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
  IPtr<IGestionCleEtrangereALaPosition> FGestionCleEtrangere;
  IPtr<IEtatsNetBase> FEtats;
  bool FPersistanceInstallee = false;
  // Every byte of the last wire record read was 0xFF.
  bool FEnregistrementVide = false;
  // The scratch record of the articles of one LireDonnee.
  bool FLectureEnCours = false;
  void* FTamponLecture = nullptr;
};

// The persistence of a table that the base's version does not store: idents and changes, nothing written.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi {
  KOL_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IPersistanceXi)
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable) : TObjetInterfacable(false), FTable(ATable) {}
  uint32_t CreerArticle(const void* AEnregistrement) override;
  void ModifierArticle(uint32_t ANumero, const void* AEnregistrement) override;
  void SupprimerArticle(uint32_t ANumero) override;
  QString NomTable() override;

private:
  TXiClientServeur_* FTable;
};

// The per-table serialiser over a row record TRow and its wire record TNet: byte 2 of the options chooses the typed
// serialiser of TNet or raw bytes of its stored size; the table gives the two typed conversions.
template <EnregistrementDecrit TRow, EnregistrementDecrit TNet, class TBase = TNetXi>
class TNetXiBriType : public TBase {
public:
  using TBase::TBase;

  void CreerSerialisateurEnregistrement(const TypeOptionsNetTable& options,
                                        IPtr<ISerialisateurParametre>& serialisateur) override
  {
    serialisateur = CreerSerialisateurParType(InfoTypeDe<TNet>(), TailleReseau(), options.data());
  }
  void ConvertirVersMemoire(const void* reseau, void* memoire, IPtr<IResultat>& erreur, TypeNetCommande genre) override
  {
    erreur.reset();
    VersMemoire(*static_cast<const TNet*>(reseau), *static_cast<TRow*>(memoire), erreur, genre);
  }
  void ConvertirVersReseau(const void* memoire, void* reseau, IPtr<IResultat>& erreur, uint32_t numeroArticle,
                           uint8_t article) override
  {
    erreur.reset();
    TNet& r = *static_cast<TNet*>(reseau);
    r = TNet{}; // finalised first: nothing of an earlier record is left
    VersReseau(*static_cast<const TRow*>(memoire), r, erreur, numeroArticle, article);
  }

  // The stored size of the wire record, laid out as the peers lay it out.
  static int32_t TailleReseau()
  {
    static const int32_t taille = LireInfoEnregistrement(InfoTypeDe<TNet>()).TailleTotale;
    return taille;
  }

protected:
  virtual void VersMemoire(const TNet& AReseau, TRow& AMemoire, IPtr<IResultat>& AErreur, TypeNetCommande AGenre) = 0;
  virtual void VersReseau(const TRow& AMemoire, TNet& AReseau, IPtr<IResultat>& AErreur, uint32_t ANumero,
                          uint8_t AArticle) = 0;
};

void InitialiserNetXi();

} // namespace kol
