#include "data/base/NetBaseUtilisateurs.h"
#include "core/object/Format.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_GroupeUtilisateurs.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <QScopeGuard>
#include <QtEndian>

namespace kol {

KOL_RS(NetBaseUtilisateurs_RS_MauvaisNomProduit, u"Fichier profils avec mauvais nom de produit");
KOL_RS(NetBaseUtilisateurs_RS_Decalage, u"décalage");
KOL_RS(NetBaseUtilisateurs_RS_DecalageNombreArticles, u"décalage entre nombre d'articles");
KOL_RS(NetBaseUtilisateurs_RS_ArticleInexistant_S, u"Article inexistant %s");
KOL_RS(NetBaseUtilisateurs_RS_Ident_SD, u"%s - IDENT = %d");
KOL_RS(NetBaseUtilisateurs_RS_Numero_SD, u"%s - Numero = %d");
KOL_RS(NetBaseUtilisateurs_RS_ErreurConversionDeserialisation_S, u"Erreur conversion déserialisation %s");
KOL_RS(NetBaseUtilisateurs_RS_TableObsolete, u"Table obsolète et supprimée");

namespace {

constexpr int32_t cMarqueurBloc = 16909060;
const TypeVersion cVersionCourantesTables = TypeVersion::Creer({3, 0, 1});

QString NomClasseTable(const TNetXi* ATable)
{
  return ATable && ATable->Table() ? ATable->Table()->ClassName()
                                   : ChargerChaineRessource(NetBaseUtilisateurs_RS_TableObsolete);
}

void AjouterErreurReference(IPtr<IResultat>& AErreur, const QString& AEntete, const QString& AInterne)
{
  if (!AErreur) AErreur = NouvelleErreur(AEntete);
  AErreur->AjouterSousResultat(NouvelleErreur(AInterne).identite());
}

} // namespace

uint32_t ConvertirIdentEnNumero(const TXiClientServeur_* ATable, uint32_t AIdent, bool ARequis,
                                IPtr<IResultat>& AErreur, TNetXi* ATableLue)
{
  const uint32_t numero = AIdent != 0 && ATable ? ATable->NumeroParIdent(AIdent) : 0;
  if (numero != 0 || (AIdent == 0 && !ARequis)) return numero;
  const QString interne = Format(
      NetBaseUtilisateurs_RS_Ident_SD,
      {Format(NetBaseUtilisateurs_RS_ArticleInexistant_S, {ATable ? ATable->ClassName() : QString()}), int(AIdent)});
  AjouterErreurReference(
      AErreur, Format(NetBaseUtilisateurs_RS_ErreurConversionDeserialisation_S, {NomClasseTable(ATableLue)}), interne);
  return 0;
}

uint32_t ConvertirNumeroEnIdent(const TXiClientServeur_* ATable, uint32_t ANumero, bool ARequis,
                                IPtr<IResultat>& AErreur, TNetXi* ATableEcrite)
{
  const uint32_t ident = ANumero != 0 && ATable ? ATable->IdentParNumero(ANumero) : 0;
  if (ident != 0 || (ANumero == 0 && !ARequis)) return ident;
  const QString interne = Format(
      NetBaseUtilisateurs_RS_Numero_SD,
      {Format(NetBaseUtilisateurs_RS_ArticleInexistant_S, {ATable ? ATable->ClassName() : QString()}), int(ANumero)});
  AjouterErreurReference(AErreur, Format(NetXi_RS_ErreurConversionSerialisation_S, {NomClasseTable(ATableEcrite)}),
                         interne);
  return 0;
}

// ---- network tables ----

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(TObject* AProprietaire, const TypeVersion& AVersion,
                                               int32_t ANombreNumeros, const QString& ANom, TXiClientServeur_* ATable,
                                               TBaseXi* ABase)
    : TNetXiMonoFichier(AProprietaire, AVersion, ANombreNumeros, ANom, ATable, ABase),
      FBaseUtilisateurs(dynamic_cast<TBaseXiUtilisateurs*>(ABase))
{}

void TNetXiBaseUtilisateurs::EcrireEnteteBloc(IFormatter* AFormatter)
{
  AFormatter->Write(cMarqueurBloc);
  AFormatter->Write(int32_t(Table() ? Table()->NombreArticles() : 0));
}

void TNetXiBaseUtilisateurs::LireEnteteBloc(IFormatter* AFormatter)
{
  int32_t marqueur = 0, nombre = 0;
  AFormatter->Read(marqueur);
  if (marqueur != cMarqueurBloc) throw Exception(ChargerChaineRessource(NetBaseUtilisateurs_RS_Decalage));
  AFormatter->Read(nombre);
  if (nombre != int32_t(Table() ? Table()->NombreArticles() : 0))
    throw Exception(ChargerChaineRessource(NetBaseUtilisateurs_RS_DecalageNombreArticles));
}

namespace {

template <EnregistrementDecrit TRow, EnregistrementDecrit TNet>
using TNetXiUti = TNetXiBriType<TRow, TNet, TNetXiBaseUtilisateurs>;

template <class TNet>
void UtilisateurVersMemoire(const TNet& r, TypeUtilisateur& m)
{
  m.Ident = r.Ident;
  m.GenreUtilisateur = r.GenreUtilisateur <= uint32_t(TypeGenreUtilisateur::GU_Standard)
                           ? TypeGenreUtilisateur(r.GenreUtilisateur)
                           : TypeGenreUtilisateur::GU_Standard;
  m.NomUtilisateur = r.NomUtilisateur;
  LoginCrypteDepuisHexa(m.LoginUtilisateur, r.LoginUtilisateurHexa);
  MotDePasseCrypteDepuisHexa(m.MotDePasse, r.MotDePasseHexa);
  m.MDPModifiable = r.MDPModifiable;
  m.AdminPotentiel = r.AdminPotentiel;
  m.Email = r.Email;
  m.IdentifiantLDAP = r.IdentifiantLDAP;
  m.Synchronise = true;
  m.NumeroReriRuz = 0;
}

template <class TNet>
void GroupeVersMemoire(const TNet& r, TypeGroupeUtilisateurs& m)
{
  m.Ident = r.Ident;
  m.Nom = r.Nom;
  m.Autorisations = r.Autorisations <= uint32_t(TypeGenreAutorisation::GA_Consult)
                        ? TypeGenreAutorisation(r.Autorisations)
                        : TypeGenreAutorisation::GA_Consult;
  m.Droits = r.Droits;
  m.DeconnexionAuto = r.DeconnexionAuto;
  m.DelaiDeconnexion = r.DelaiDeconnexion;
  m.Synchronise = true;
  m.NumeroReriRuz = 0;
}

class TNetUtilisateur : public TNetXiUti<TypeUtilisateur, TypeNetUtilisateur> {
  KOL_SERIALISABLE(TNetUtilisateur, TNetXiBaseUtilisateurs)
  using TNetXiBriType::TNetXiBriType;

protected:
  void VersMemoire(const TypeNetUtilisateur& r, TypeUtilisateur& m, IPtr<IResultat>& e, TypeNetCommande) override
  {
    UtilisateurVersMemoire(r, m);
    m.NumeroReriRuz = ConvertirIdentEnNumero(BaseUtilisateurs()->XiReriRuz(), r.IdentReriRuz, false, e, this);
  }
  void VersReseau(const TypeUtilisateur& m, TypeNetUtilisateur& r, IPtr<IResultat>& e, uint32_t, uint8_t) override
  {
    r.Ident = m.Ident;
    r.GenreUtilisateur = uint32_t(m.GenreUtilisateur);
    r.NomUtilisateur = m.NomUtilisateur;
    r.LoginUtilisateurHexa = LoginCrypteEnHexa(m.LoginUtilisateur);
    r.MotDePasseHexa = MotDePasseCrypteEnHexa(m.MotDePasse);
    r.MDPModifiable = m.MDPModifiable;
    r.AdminPotentiel = m.AdminPotentiel;
    r.Email = m.Email;
    r.IdentifiantLDAP = m.IdentifiantLDAP;
    r.IdentReriRuz = ConvertirNumeroEnIdent(BaseUtilisateurs()->XiReriRuz(), m.NumeroReriRuz, false, e, this);
  }
};

// Older layouts are read, never written.
class TNetUtilisateurAvant_3_0_1 : public TNetXiUti<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_1> {
  KOL_SERIALISABLE(TNetUtilisateurAvant_3_0_1, TNetXiBaseUtilisateurs)
  using TNetXiBriType::TNetXiBriType;

protected:
  void VersMemoire(const TypeNetUtilisateurAvant_3_0_1& r, TypeUtilisateur& m, IPtr<IResultat>&,
                   TypeNetCommande) override
  {
    UtilisateurVersMemoire(r, m);
  }
  void VersReseau(const TypeUtilisateur&, TypeNetUtilisateurAvant_3_0_1&, IPtr<IResultat>&, uint32_t, uint8_t) override
  {}
};

class TNetGroupeUtilisateurs : public TNetXiUti<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
  KOL_SERIALISABLE(TNetGroupeUtilisateurs, TNetXiBaseUtilisateurs)
  using TNetXiBriType::TNetXiBriType;

protected:
  void VersMemoire(const TypeNetGroupeUtilisateurs& r, TypeGroupeUtilisateurs& m, IPtr<IResultat>& e,
                   TypeNetCommande) override
  {
    GroupeVersMemoire(r, m);
    m.NumeroReriRuz = ConvertirIdentEnNumero(BaseUtilisateurs()->XiReriRuz(), r.IdentReriRuz, false, e, this);
  }
  void VersReseau(const TypeGroupeUtilisateurs& m, TypeNetGroupeUtilisateurs& r, IPtr<IResultat>& e, uint32_t,
                  uint8_t) override
  {
    r.Ident = m.Ident;
    r.Nom = m.Nom;
    r.Autorisations = uint32_t(m.Autorisations);
    r.Droits = m.Droits;
    r.DeconnexionAuto = m.DeconnexionAuto;
    r.DelaiDeconnexion = m.DelaiDeconnexion;
    r.IdentReriRuz = ConvertirNumeroEnIdent(BaseUtilisateurs()->XiReriRuz(), m.NumeroReriRuz, false, e, this);
  }
};

class TNetGroupeUtilisateursAvant_3_0_1
    : public TNetXiUti<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_1> {
  KOL_SERIALISABLE(TNetGroupeUtilisateursAvant_3_0_1, TNetXiBaseUtilisateurs)
  using TNetXiBriType::TNetXiBriType;

protected:
  void VersMemoire(const TypeNetGroupeUtilisateursAvant_3_0_1& r, TypeGroupeUtilisateurs& m, IPtr<IResultat>&,
                   TypeNetCommande) override
  {
    GroupeVersMemoire(r, m);
  }
  void VersReseau(const TypeGroupeUtilisateurs&, TypeNetGroupeUtilisateursAvant_3_0_1&, IPtr<IResultat>&, uint32_t,
                  uint8_t) override
  {}
};

class TNetAffectationUtilisateur : public TNetXiUti<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
  KOL_SERIALISABLE(TNetAffectationUtilisateur, TNetXiBaseUtilisateurs)
  using TNetXiBriType::TNetXiBriType;

protected:
  void VersMemoire(const TypeNetAffectationUtilisateur& r, TypeAffectationUtilisateur& m, IPtr<IResultat>& e,
                   TypeNetCommande) override
  {
    const TBaseXiUtilisateurs& b = *BaseUtilisateurs();
    m.Ident = r.Ident;
    m.NumeroProfilServeur = ConvertirIdentEnNumero(b.XiProfilServeur(), r.IdentProfilServeur, true, e, this);
    m.NumeroUtilisateur = ConvertirIdentEnNumero(b.XiUtilisateur(), r.IdentUtilisateur, true, e, this);
    m.NumeroGroupeUtilisateurs =
        ConvertirIdentEnNumero(b.XiGroupeUtilisateurs(), r.IdentGroupeUtilisateurs, true, e, this);
    m.Synchronise = true;
  }
  void VersReseau(const TypeAffectationUtilisateur& m, TypeNetAffectationUtilisateur& r, IPtr<IResultat>& e, uint32_t,
                  uint8_t) override
  {
    const TBaseXiUtilisateurs& b = *BaseUtilisateurs();
    r.Ident = m.Ident;
    r.IdentProfilServeur = ConvertirNumeroEnIdent(b.XiProfilServeur(), m.NumeroProfilServeur, true, e, this);
    r.IdentUtilisateur = ConvertirNumeroEnIdent(b.XiUtilisateur(), m.NumeroUtilisateur, true, e, this);
    r.IdentGroupeUtilisateurs =
        ConvertirNumeroEnIdent(b.XiGroupeUtilisateurs(), m.NumeroGroupeUtilisateurs, true, e, this);
  }
};

class TNetReriRuzUTI : public TNetXiUti<TypeReriRuz, TypeNetReriRuz> {
  KOL_SERIALISABLE(TNetReriRuzUTI, TNetXiBaseUtilisateurs)
  using TNetXiBriType::TNetXiBriType;

protected:
  // The synchronisation flag is the local table's own.
  void VersMemoire(const TypeNetReriRuz& r, TypeReriRuz& m, IPtr<IResultat>&, TypeNetCommande) override
  {
    m.Ident = r.Ident;
    m.Email = r.Email;
    m.MotDePasse = r.MotDePasse;
    m.Guid = r.Guid;
    m.Etat = r.Etat;
    m.Details = r.Details;
  }
  void VersReseau(const TypeReriRuz& m, TypeNetReriRuz& r, IPtr<IResultat>&, uint32_t, uint8_t) override
  {
    r.Ident = m.Ident;
    r.Email = m.Email;
    r.MotDePasse = m.MotDePasse;
    r.Guid = m.Guid;
    r.Etat = m.Etat;
    r.Details = m.Details;
  }
};

} // namespace

// The profiles carry their state in the block that follows the tables.
class TNetProfilServeur : public TNetXiUti<TypeProfilServeur, TypeNetProfilServeur> {
  KOL_SERIALISABLE(TNetProfilServeur, TNetXiBaseUtilisateurs)
  using TNetXiBriType::TNetXiBriType;

  void EcrireEnteteBloc(IFormatter* AFormatter) override
  {
    TNetXiBaseUtilisateurs::EcrireEnteteBloc(AFormatter);
    for (uint32_t n : Table()->ListeNumeros()) {
      const auto* p = static_cast<const TypeProfilServeur*>(Table()->EnregistrementDe(n));
      AFormatter->Write(p->Ident);
      AFormatter->Write(p->Charge);
      AFormatter->Write(p->EnService);
      AFormatter->Write(p->HeureActivation.Valeur);
    }
  }
  void LireEnteteBloc(IFormatter* AFormatter) override
  {
    TNetXiBaseUtilisateurs::LireEnteteBloc(AFormatter);
    auto* profils = static_cast<TXiProfilServeur*>(Table());
    const uint32_t nombre = profils->NombreArticles();
    for (uint32_t i = 0; i < nombre; ++i) {
      uint32_t ident = 0;
      bool charge = false, enService = false;
      double heure = 0;
      AFormatter->Read(ident);
      AFormatter->Read(charge);
      AFormatter->Read(enService);
      AFormatter->Read(heure);
      TypeProfilServeur p;
      const uint32_t n = profils->NumeroParIdent(ident);
      if (n == 0 || !profils->LireArticle(n, p)) continue;
      p.Charge = charge;
      p.EnService = enService;
      p.HeureActivation = TDateTime(heure);
      profils->ModifierArticle(n, p);
    }
  }

protected:
  void VersMemoire(const TypeNetProfilServeur& r, TypeProfilServeur& m, IPtr<IResultat>&, TypeNetCommande) override
  {
    m.Ident = r.Ident;
    m.Nom = r.Nom;
    m.PortTcpEcoute = r.PortTcpEcoute;
    m.BaseAssociee = r.BaseAssociee;
    m.PosteHote = r.PosteHote;
    // an IPv4 socket address: family, port, then the address
    m.AdresseHote.fill(0);
    qToLittleEndian(uint32_t(r.AdresseHote), m.AdresseHote.data() + 4);
    m.Iconifier = r.Iconifier;
    m.DemarrerEnService = r.DemarrerEnService;
    m.Synchronise = true;
  }
  void VersReseau(const TypeProfilServeur& m, TypeNetProfilServeur& r, IPtr<IResultat>&, uint32_t, uint8_t) override
  {
    r.Ident = m.Ident;
    r.Nom = m.Nom;
    r.PortTcpEcoute = m.PortTcpEcoute;
    r.BaseAssociee = m.BaseAssociee;
    r.PosteHote = m.PosteHote;
    r.AdresseHote = int32_t(qFromLittleEndian<uint32_t>(m.AdresseHote.data() + 4));
    r.Iconifier = m.Iconifier;
    r.DemarrerEnService = m.DemarrerEnService;
  }
};

// ---- net base ----

TNetBaseUtilisateurs::TNetBaseUtilisateurs(int32_t ANumeroBase, TMulticastEventsManager* AGestionnaireEvenements,
                                           const IPtr<IPersonnalisationNetBase>& APersonnalisation,
                                           TBaseXiUtilisateurs* ABase)
    : TNetBaseMonoFichier(ANumeroBase, nullptr, ClasseNetFichier<TNetFichierParametresUtilisateurs>(),
                          AGestionnaireEvenements, APersonnalisation, nullptr, 0, ABase),
      FBaseUtilisateurs(ABase)
{}

void TNetBaseUtilisateurs::DefinirVersionCourante(const QString& ANomProduit, uint8_t ADernier)
{
  FVersionCourante = TypeVersion::Creer({3, 0, 1, ADernier}, ANomProduit);
}

void TNetBaseUtilisateurs::SetBaseXi(TBaseXi* ABaseXi)
{
  auto* base = dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi);
  if (ABaseXi && !base) throw EInvalidCast(ABaseXi->ClassName());
  TNetBaseMonoFichier::SetBaseXi(ABaseXi);
  FBaseUtilisateurs = base;
}

void TNetBaseUtilisateurs::InstancierDonnees()
{
  TNetBaseMonoFichier::InstancierDonnees();
  const bool ancienne =
      TypeVersion::EstInferieure(TypeVersion::CopierTronque(GetVersion(), 3), cVersionCourantesTables);
  const auto utilisateurs = [&] {
    EnregistrerTable(ancienne ? ClasseNetXi<TNetUtilisateurAvant_3_0_1>() : ClasseNetXi<TNetUtilisateur>(),
                     TXiUtilisateur::Classe(), 0, {}, QStringLiteral("Utilisateur"));
  };
  const auto groupes = [&] {
    EnregistrerTable(ancienne ? ClasseNetXi<TNetGroupeUtilisateursAvant_3_0_1>()
                              : ClasseNetXi<TNetGroupeUtilisateurs>(),
                     TXiGroupeUtilisateurs::Classe(), 0, {}, QStringLiteral("GroupeUtilisateurs"));
  };
  EnregistrerTable(ClasseNetXi<TNetReriRuzUTI>(), TXiReriRuz::Classe(), 0, {}, QStringLiteral("ReriRuz"));
  FProfils = nullptr;
  if (FPartielle) {
    groupes();
    utilisateurs();
  } else {
    FProfils = static_cast<TNetXiBaseUtilisateurs*>(EnregistrerTable(
        ClasseNetXi<TNetProfilServeur>(), TXiProfilServeur::Classe(), 0, {}, QStringLiteral("ProfilServeur")));
    utilisateurs();
    groupes();
  }
  EnregistrerTable(ClasseNetXi<TNetAffectationUtilisateur>(), TXiAffectationUtilisateur::Classe(), 0, {},
                   QStringLiteral("AffectationUtilisateur"));
}

void TNetBaseUtilisateurs::EcrireEtatsProfilsServeurs(IFormatter* AFormatter)
{
  if (FProfils) FProfils->EcrireEnteteBloc(AFormatter);
}

void TNetBaseUtilisateurs::LireEtatsProfilsServeurs(IFormatter* AFormatter)
{
  if (FProfils) FProfils->LireEnteteBloc(AFormatter);
}

// ---- formatters ----

void TNetFormatterBaseUtilisateurs::LireEnteteFichier(IPtr<IResultat>& erreur)
{
  TNetDatabaseFormatter::LireEnteteFichier(erreur);
  auto* base = dynamic_cast<TNetBaseUtilisateurs*>(GetContexte() ? GetContexte()->ObjetParNom(QStringLiteral("NetBase"))
                                                                 : nullptr);
  const QString produit = EnteteNetFichier().VersionBase.NomApplication.VersChaine();
  if (base && produit.compare(base->VersionCourante().NomApplication, Qt::CaseInsensitive) != 0)
    throw EExceptionLectureStream(NouvelleErreur(ChargerChaineRessource(NetBaseUtilisateurs_RS_MauvaisNomProduit)));
}

void TListeNetFormatterClassBaseUtilisateurs::Remplir()
{
  FClasseEcriture = ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FClassesLecture = {ClasseNetFormatter<TNetFormatterBaseUtilisateurs>()};
}

namespace {

// A users-base file is later than this program when its version goes beyond the users base's own, not the
// program's.
class TIdentificateurFichiersUTI : public TObjetInterfacable, public virtual IIdentificateurFichiers {
  KOL_CLASSE(TIdentificateurFichiersUTI, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IIdentificateurFichiers)
  TIdentificateurFichiersUTI()
      : TObjetInterfacable(true),
        FListe(NouvelleInterface<IListeNetFormatterClass, TListeNetFormatterClassBaseUtilisateurs>())
  {}
  int32_t IdentifierFichier(const QString& nomFichier, TypeClasseNetFormatter& classe, TypeProduitVarnholt& produit,
                            TypeVersion& version) override
  {
    return Code(FListe->LireVersion(nomFichier, classe, produit, version), version);
  }
  int32_t IdentifierFlux(IFormatter* formatter, const QString& extension, TypeClasseNetFormatter& classe,
                         TypeProduitVarnholt& produit, TypeVersion& version) override
  {
    return Code(FListe->LireVersionFlux(formatter, extension, produit, version, classe), version);
  }
  IPtr<IListeNetFormatterClass> ListeFormatterClass() override { return FListe; }
  TypeProduitVarnholt GenreProduit() override { return TypeProduitVarnholt::PVH_BASEUTILISATEUR; }

private:
  static int32_t Code(int32_t lu, const TypeVersion& version)
  {
    if (lu != 1) return lu < 0 ? lu : -1;
    return TypeVersion::EstInferieure(cVersionCourantesTables, TypeVersion::CopierTronque(version, 3)) ? 1 : 0;
  }
  IPtr<IListeNetFormatterClass> FListe;
};

} // namespace

TInstanciateurBaseUTI::TInstanciateurBaseUTI(bool liberationAutomatique)
    : TCustomInstanciateurBase(nullptr, liberationAutomatique)
{
  FIdentificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiersUTI>();
}

void TInstanciateurBaseUTI::GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& AIdentificateur)
{
  AIdentificateur = FIdentificateur;
}

Possede<TNetBaseUtilisateurs> TInstanciateurBaseUTI::CreerNetBase(TBaseXiUtilisateurs* ABase, bool APartielle)
{
  Possede<TNetBaseUtilisateurs> net(Nouveau<TNetBaseUtilisateurs>(
      0, nullptr, IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(this)), ABase));
  net->SetPartielle(APartielle);
  net->DefinirVersionCourante(QStringLiteral("KOLVANE"), 1);
  net->SetVersion(net->VersionCourante(), true);
  return net;
}

// ---- streams ----

void EcrireFluxBaseUtilisateurs(TNetBaseUtilisateurs& ANetBase, QIODevice* AFlux)
{
  Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, AFlux, false));
  IPtr<IResultat> erreur;
  ANetBase.Ecrire(f.get(), nullptr, erreur, nullptr);
  if (erreur && erreur->EstErreur()) erreur->Lever();
  ANetBase.EcrireEtatsProfilsServeurs(f.get());
}

void EcrireFluxBaseUtilisateurs(TBaseXiUtilisateurs& ABase, QIODevice* AFlux, bool APartiel)
{
  IPtr<TInstanciateurBaseUTI> instanciateur(Nouveau<TInstanciateurBaseUTI>());
  Possede<TNetBaseUtilisateurs> net = instanciateur->CreerNetBase(&ABase, APartiel);
  EcrireFluxBaseUtilisateurs(*net, AFlux);
}

void LireFluxBaseUtilisateurs(TBaseXiUtilisateurs& ABase, QIODevice* AFlux, bool AAvecEtats, bool APartiel)
{
  IPtr<TInstanciateurBaseUTI> instanciateur(Nouveau<TInstanciateurBaseUTI>());
  Possede<TNetBaseUtilisateurs> net = instanciateur->CreerNetBase(&ABase, APartiel);
  Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, AFlux, false));
  IPtr<IResultat> erreur;
  net->LireDepuisFluxAgglomere(f.get(), nullptr, erreur);
  if (erreur && erreur->EstErreur()) erreur->Lever();
  if (AAvecEtats) net->LireEtatsProfilsServeurs(f.get());
}

namespace {
QByteArray SansTailleNiEtats(const QByteArray& o)
{
  return o.size() >= 4 ? o.mid(4, qFromLittleEndian<uint32_t>(o.constData())) : QByteArray();
}
} // namespace

QByteArray FichierBaseUtilisateurs(TBaseXiUtilisateurs& ABase)
{
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireFluxBaseUtilisateurs(ABase, &flux);
  return SansTailleNiEtats(flux.data());
}

QByteArray FichierBaseUtilisateurs(TNetBaseUtilisateurs& ANetBase)
{
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireFluxBaseUtilisateurs(ANetBase, &flux);
  return SansTailleNiEtats(flux.data());
}

bool EstFluxBaseUtilisateursCourant(QByteArrayView AOctets)
{
  // the older layout begins with its first section's version, a small number; this one with the file's size
  return AOctets.size() >= 6 &&
         qFromLittleEndian<uint32_t>(AOctets.data()) >= uint32_t(TypeEnteteNetFichier::TailleOctets) &&
         qFromLittleEndian<uint16_t>(AOctets.data() + 4) == cVersionFormatBaseUtilisateurs;
}

void LireBaseUtilisateurs(QByteArrayView AOctets, TBaseXiUtilisateurs& ABase, bool APartiel)
{
  QByteArray octets;
  const bool fichier =
      AOctets.size() >= 2 && qFromLittleEndian<uint16_t>(AOctets.data()) == cVersionFormatBaseUtilisateurs;
  if (fichier) {
    // a file: the stream is its size, then its bytes
    octets.resize(4);
    qToLittleEndian(uint32_t(AOctets.size()), octets.data());
    octets.append(AOctets);
  } else if (EstFluxBaseUtilisateursCourant(AOctets)) {
    octets = AOctets.toByteArray();
  } else {
    TNetFormatterBaseUtilisateursAncienne::LireBase(AOctets, ABase);
    return;
  }
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto vider = qScopeGuard([&] { ABase.Vider(); });
  LireFluxBaseUtilisateurs(ABase, &flux, !fichier && !APartiel, APartiel);
  vider.dismiss();
}

} // namespace kol
