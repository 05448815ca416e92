#include "net/base/NetXi.h"
#include "core/object/Format.h"
#include "core/xi/BaseXi.h"
#include "core/xi/Courant.h"
#include "core/xi/Index.h"
#include "net/files/NetResultat.h"
#include <QIODevice>
#include <QScopeGuard>
#include <utility>

namespace kol {

KOL_RS(NetXi_RS_CanaryNonVerifie_S, u"%s - Canary article non vérifié (décalage ?)");
KOL_RS(NetXi_RS_ArticleNonEcrit_S, u"%s - Article non écrit");
KOL_RS(NetXi_RS_ErreurConvertion_S, u"LireArticle %s : Erreur de convertion");
KOL_RS(NetXi_RS_IdentNul_S, u"LireArticle %s : Ident = 0");
KOL_RS(NetXi_RS_ErreurCreation_SS, u"LireArticle %s : Erreur de création - %s");
KOL_RS(NetXi_RS_ErreurChargement_S, u"LireDonnee %s : Erreur chargement");
KOL_RS(NetXi_RS_ErreurEcritureDonnees_S, u"Erreur écriture données de la table %s");
KOL_RS(NetXi_RS_EcritureArticleInexistant, u"Demande écriture article inexistant");
KOL_RS(NetXi_RS_Exception, u"Exception = ");

KOL_RS(NetXi_RS_ArticleInexistant_SS, u"Article inexistant %s (%s)");
KOL_RS(NetXi_RS_ErreurConversionDeserialisation_SS, u"Erreur conversion déserialisation %s (%s)");
KOL_RS(NetXi_RS_ErreurConversionSerialisation_S, u"Erreur conversion sérialisation %s");
KOL_RS(NetXi_RS_TraiterCommandeErreurCreation, u"Impossible de créer un article (%s) - Erreur = %d");
// The missing blank is the peers' text: they may log it as it stands.
KOL_RS(NetXi_RS_TraiterCommandeErreurModification, u"Impossible de modifier unarticle (%s) - Erreur = %d");
KOL_RS(NetXi_RS_TraiterCommandeErreurSuppression, u"Impossible de supprimer un article (%s) - Erreur = %d");

namespace {

QString Texte(const TChaineRessource& rs, std::initializer_list<TVarRec> args)
{
  return Format(rs, args);
}

// The first error becomes the result; later ones join it.
void Ajouter(IPtr<IResultat>& erreur, const IPtr<IResultat>& autre)
{
  if (!autre) return;
  if (erreur)
    erreur->AjouterSousResultat(autre.identite());
  else
    erreur = autre;
}

[[noreturn]] void LeverLecture(const QString& texte)
{
  throw EExceptionLectureFichier(NouvelleErreur(texte));
}
[[noreturn]] void LeverEcriture(const QString& texte)
{
  throw EExceptionEcritureFichier(NouvelleErreur(texte));
}

QString TexteHook(const THookXi* hook)
{
  if (!hook) return {};
  if (const auto* index = dynamic_cast<const TIndexXi*>(hook)) return index->ToString();
  return hook->ClassName();
}

QString MessageException(const std::exception& e)
{
  if (const auto* k = dynamic_cast<const Exception*>(&e)) return k->Message();
  return QString::fromUtf8(e.what());
}

// A zero-filled record of the table, given back on every path.
class TTampon {
public:
  explicit TTampon(TXi* table) : FTable(table), FBuffer(table ? table->AllouerEnregistrement(true) : nullptr) {}
  // With `garde`, the record kept there when there is one, given back there at the end.
  TTampon(TXi* table, void** garde) : FTable(table), FGarde(garde)
  {
    FBuffer = garde && *garde ? std::exchange(*garde, nullptr) : table ? table->AllouerEnregistrement(true) : nullptr;
  }
  ~TTampon()
  {
    if (!FBuffer) return;
    if (FGarde && !*FGarde)
      *FGarde = FBuffer;
    else
      FTable->LibererEnregistrement(FBuffer);
  }
  TTampon(const TTampon&) = delete;
  TTampon& operator=(const TTampon&) = delete;
  void* get() const { return FBuffer; }

private:
  TXi* FTable;
  void** FGarde = nullptr;
  void* FBuffer;
};

} // namespace

// ---- construction ----

TNetXi::TNetXi(TObject* AProprietaire, const TypeVersion& AVersion, int32_t ANombreNumeros, const QString& ANom,
               TXiClientServeur_* ATable, TBaseXi* ABase)
    : TCustomNetTable(AProprietaire, AVersion, ANombreNumeros, ANom), FTable(ATable), FBase(ABase)
{
  if (auto* i = dynamic_cast<IInterface*>(AProprietaire)) FEtats = Supports<IEtatsNetBase>(i);
  if (FEtats) FSessionDeTravail = FEtats->GetSessionDeTravail();
  if (FTable && !EtatProprietaire(cEtatNetBaseCopie)) {
    FTable->SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)));
    FPersistanceInstallee = true;
  }
}

TNetXi::~TNetXi()
{
  if (FPersistanceInstallee && FTable && FTable->GetPersistance().get() == static_cast<IPersistanceXi*>(this))
    FTable->SetPersistance(IPtr<IPersistanceXi>());
}

bool TNetXi::EtatProprietaire(int AEtat)
{
  return FEtats && (FEtats->GetEtats() >> AEtat & 1u) != 0;
}

uint32_t TNetXi::IdentDe(const void* AEnregistrement) const
{
  return FTable ? FTable->IdentEnregistrement(AEnregistrement) : 0;
}

// ---- data object ----

void TNetXi::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  if (GetEnvoiPartiel())
    FCompte = uint32_t(FEnsembleEnvoiPartiel.Count());
  else
    FCompte = uint32_t(NombreArticles());
  TCustomNetTable::Serialiser(formatter, format);
}

void TNetXi::NomClasseDonnees(QString& nom)
{
  if (FTable)
    nom = FTable->ClassName();
  else
    nom.clear();
}

int32_t TNetXi::NombreArticles()
{
  return FTable ? int32_t(FTable->NombreArticles()) : 0;
}

bool TNetXi::EstEnregistrementVide()
{
  if (OptionsTable()[EnregistrementFFVide] == 0) return false;
  return FEnregistrementVide;
}

QString TNetXi::TexteArticleInexistant()
{
  QString classe;
  NomClasseDonnees(classe);
  return Texte(NetXi_RS_ArticleInexistant_SS, {Nom(), classe});
}

std::vector<uint32_t> TNetXi::NumerosArticles()
{
  return FTable ? FTable->ListeNumeros() : std::vector<uint32_t>{};
}

void TNetXi::ErreurConversionDeserialisation(IPtr<IResultat>& AErreur, const QString& AMessage)
{
  QString classe;
  NomClasseDonnees(classe);
  AffecterErreur(NouvelleErreur(AMessage), AErreur, ChargerChaineRessource(NetXi_RS_ErreurConversionDeserialisation_SS),
                 {Nom(), classe});
}

void TNetXi::ErreurConversionSerialisation(IPtr<IResultat>& AErreur, const QString& AMessage)
{
  AffecterErreur(NouvelleErreur(AMessage), AErreur, ChargerChaineRessource(NetXi_RS_ErreurConversionSerialisation_S),
                 {Nom()});
}

// ---- wire records ----

void TNetXi::LireEnregistrementReseau(IFormatter* formatter, TConteneurParametre* conteneur)
{
  FEnregistrementVide = false;
  // Only a stream that can be read again tells what the peer stored; the memory form of a typed record cannot.
  QIODevice* flux = OptionsTable()[EnregistrementFFVide] != 0 ? formatter->Flux() : nullptr;
  const bool verifierFF = flux && !flux->isSequential();
  const qint64 debut = verifierFF ? flux->pos() : 0;
  try {
    if (OptionsTable()[LectureEcriturePropre] != 0) {
      SerialisateurEnregistrement()->LibererValeur(conteneur->FAdresseValeur, false);
      LireEnregistrementPropre(formatter, conteneur->FAdresseValeur);
    } else {
      SerialisateurEnregistrement()->LireValeur(conteneur, formatter, false);
    }
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (const std::exception& e) {
    LeverLecture(MessageException(e));
  }
  if (!verifierFF) return;
  // Asked of the formatter again: its moves over a memory stream reach the stream's own position only then.
  flux = formatter->Flux();
  const qint64 fin = flux->pos();
  if (fin <= debut || !flux->seek(debut)) return;
  const QByteArray octets = flux->read(fin - debut);
  flux->seek(fin);
  FEnregistrementVide = octets.size() == fin - debut &&
                        std::all_of(octets.begin(), octets.end(), [](char c) { return uint8_t(c) == 0xFF; });
}

void TNetXi::EcrireEnregistrementReseau(IFormatter* formatter, TConteneurParametre* conteneur)
{
  try {
    if (OptionsTable()[LectureEcriturePropre] != 0)
      EcrireEnregistrementPropre(formatter, conteneur->FAdresseValeur);
    else
      SerialisateurEnregistrement()->EcrireValeur(conteneur, formatter, false);
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const std::exception& e) {
    LeverEcriture(MessageException(e));
  }
}

// ---- reading ----

void TNetXi::ConvertirArticleLu(void* ABuffer, IPtr<IResultat>& AErreurArticle, bool& AAbandon)
{
  AAbandon = false;
  IPtr<IResultat> conversion;
  FTable->InitialiserEnregistrement(ABuffer);
  try {
    ConvertirDepuisConteneur(ABuffer, conversion, TypeNetCommande::C);
  } catch (const EExceptionDeserialisationArticle& e) {
    conversion = NouvelleErreur(e.Message());
  }
  if (!conversion) return;
  if (Supports<IAbandonLectureArticle>(conversion)) {
    AAbandon = true;
    return;
  }
  AffecterErreur(conversion, AErreurArticle, ChargerChaineRessource(NetXi_RS_ErreurConvertion_S), {Nom()});
}

void TNetXi::LireArticle(IFormatter* formatter, IGestionCleEtrangereALaPosition* AEcouteur, IPtr<IResultat>& erreur)
{
  erreur.reset();
  // Within a whole read, one record serves every article: each is initialised before it is converted.
  TTampon tampon(FTable, FLectureEnCours ? &FTamponLecture : nullptr);
  const qint64 position = AEcouteur ? formatter->PositionFlux() : 0;
  if (OptionsTable()[AvecMarqueurs] != 0) {
    uint32_t marqueur = 0;
    bool lu = false;
    try {
      lu = formatter->Read(marqueur) >= 0;
    } catch (const std::exception&) {
      lu = false;
    }
    if (!lu || (marqueur != cMarqueurArticle && marqueur != cMarqueurArticleNonEcrit))
      LeverLecture(Texte(NetXi_RS_CanaryNonVerifie_S, {Nom()}));
    if (marqueur == cMarqueurArticleNonEcrit) {
      erreur = NouvelleErreur(Texte(NetXi_RS_ArticleNonEcrit_S, {Nom()}));
      return;
    }
  }
  LireEnregistrementReseau(formatter, ConteneurEnregistrement());
  // Without a table the record is still read, so that the next entry starts where it should; nothing is made.
  if (EstEnregistrementVide() || !FTable) return;

  void* buffer = tampon.get();
  bool abandon = false;
  ConvertirArticleLu(buffer, erreur, abandon);
  if (abandon) return;

  const uint32_t ident = IdentDe(buffer);
  if (ident == 0) {
    AffecterErreur(NouvelleErreur(Texte(NetXi_RS_IdentNul_S, {Nom()})), erreur,
                   ChargerChaineRessource(NetXi_RS_ErreurConvertion_S), {Nom()});
    ArticleRejeteALaLecture(buffer);
    return;
  }
  if (ident > FTable->CompteurIdent()) FTable->FixerCompteurIdent(ident);

  const uint32_t numero = FTable->Creer(buffer);
  if (numero == 0) {
    IPtr<IResultat> creation =
        NouvelleErreur(Texte(NetXi_RS_ErreurCreation_SS, {Nom(), TexteHook(FTable->HookRefus())}));
    Ajouter(erreur, creation);
    ArticleRejeteALaLecture(buffer);
    return;
  }
  if (AEcouteur) AEcouteur->ArticleALaPosition(FTable, numero, position);
  IPtr<IResultat> apres;
  ApresLectureArticle(ConteneurEnregistrement()->FAdresseValeur, numero, apres, buffer);
  Ajouter(erreur, apres);
}

void TNetXi::LireDonnee(IFormatter* formatter, IPtr<IResultat>& erreur)
{
  erreur.reset();
  const QString motif = ChargerChaineRessource(NetXi_RS_ErreurChargement_S);
  QIODevice* flux = formatter->Flux();
  // room ahead for what the stream can hold (each entry takes a byte at least): the count comes from outside
  if (FTable && flux && !flux->isSequential())
    FTable->PrevoirArticles(uint32_t(std::min<qint64>(FCompte, std::max<qint64>(flux->bytesAvailable(), 0))));
  // Positions asked of the formatter, which may keep a memory stream's own to itself.
  const bool aleatoire = flux && !flux->isSequential();
  FLectureEnCours = true;
  const auto rendre = qScopeGuard([this] {
    FLectureEnCours = false;
    if (FTamponLecture && FTable) FTable->LibererEnregistrement(FTamponLecture);
    FTamponLecture = nullptr;
  });
  // where an entry ends, the next one starts
  qint64 position = aleatoire ? formatter->PositionFlux() : 0;
  for (uint32_t i = 0; i < FCompte; ++i) {
    // A count larger than what the stream holds stops at its end rather than reading nothing in a loop.
    if (flux && (aleatoire ? formatter->OctetsRestants() <= 0 : formatter->Flux()->atEnd()))
      LeverLecture(Texte(NetXi_RS_CanaryNonVerifie_S, {Nom()}));
    const qint64 debut = position;
    IPtr<IResultat> article;
    LireArticle(formatter, FGestionCleEtrangere.get(), article);
    // An entry that takes no byte would let any count run on.
    if (aleatoire) {
      position = formatter->PositionFlux();
      if (position == debut) LeverLecture(Texte(NetXi_RS_CanaryNonVerifie_S, {Nom()}));
    }
    // The name is copied only for an error: a copy per article costs as much as reading a field.
    if (article) AffecterErreur(article, erreur, motif, {Nom()});
  }
  // the entries of hashed keys wait to be placed: sorted once here rather than at the first read
  if (FTable) FTable->PlacerIndexes();
}

void TNetXi::ApresLecture(IPtr<IResultat>& erreur)
{
  erreur.reset();
  if (!FTable || !FBase) return;
  FBase->GererArticlesInitiaux(FTable->ClassType(), EtatProprietaire(cEtatNetBaseLectureFluxAgrege) &&
                                                        !EtatProprietaire(cEtatNetBaseImport));
}

// ---- writing ----

void TNetXi::EcrireArticle(IFormatter* formatter, uint32_t ANumero, IPtr<IResultat>& erreur)
{
  erreur.reset();
  if (!FTable || !FTable->NumeroValide(ANumero)) {
    erreur = NouvelleErreur(ChargerChaineRessource(NetXi_RS_EcritureArticleInexistant));
    return;
  }
  try {
    ConvertirVersConteneur(FTable->EnregistrementDe(ANumero), erreur, ANumero, 1);
  } catch (const EExceptionSerialisationArticle& e) {
    erreur = NouvelleErreur(e.Message());
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(ChargerChaineRessource(NetXi_RS_Exception) + MessageException(e));
  }
  const bool echec = bool(erreur);
  bool ecrit = false;
  try {
    ecrit = formatter->Write(echec ? cMarqueurArticleNonEcrit : cMarqueurArticle) >= 0;
  } catch (const std::exception& e) {
    LeverEcriture(MessageException(e));
  }
  if (!ecrit) LeverEcriture(Texte(NetXi_RS_ErreurEcritureDonnees_S, {Nom()}));
  if (!echec) EcrireEnregistrementReseau(formatter, ConteneurEnregistrement());
}

void TNetXi::EcrireDonnee(IFormatter* formatter, IPtr<IResultat>& erreur)
{
  erreur.reset();
  if (!formatter || !FTable) return;
  const QString motif = ChargerChaineRessource(NetXi_RS_ErreurEcritureDonnees_S);
  uint32_t ecrits = 0;
  auto ecrire = [&](uint32_t numero) {
    IPtr<IResultat> article;
    EcrireArticle(formatter, numero, article);
    ++ecrits;
    AffecterErreur(article, erreur, motif, {Nom()});
  };
  if (GetEnvoiPartiel()) {
    for (int32_t i = 0; i < FEnsembleEnvoiPartiel.Count(); ++i)
      if (const uint32_t numero = FTable->NumeroParIdent(FEnsembleEnvoiPartiel[i])) ecrire(numero);
  } else {
    for (uint32_t numero : FTable->ListeNumerosParIdent()) ecrire(numero);
  }
  if (ecrits != FCompte) LeverEcriture(Texte(NetXi_RS_ErreurEcritureDonnees_S, {Nom()}));
}

// ---- commands and single records ----

void TNetXi::TraiterCommande(TConteneurParametre* AConteneur, TypeNetCommande AGenre, IPtr<IResultat>& erreur,
                             uint32_t AIdent)
{
  erreur.reset();
  if (!FTable) return;
  uint32_t numero = 0;
  if (AGenre != TypeNetCommande::C) {
    numero = FTable->NumeroParIdent(AIdent);
    if (numero == 0) return;
  }
  const bool chargement = EtatProprietaire(cEtatNetBaseChargement);
  if (!chargement) {
    try {
      AvantCommande(AGenre, numero);
    } catch (...) {}
  }
  TTampon tampon(FTable);
  void* buffer = tampon.get();
  if (AGenre == TypeNetCommande::C)
    FTable->InitialiserEnregistrement(buffer);
  else
    FTable->LireEnregistrement(numero, buffer);
  const void* reseau = AConteneur ? AConteneur->FAdresseValeur : ConteneurEnregistrement()->FAdresseValeur;
  if (AGenre != TypeNetCommande::S) ConvertirVersMemoire(reseau, buffer, erreur, AGenre);
  if (!chargement) {
    try {
      AvantChangement(AGenre, numero, buffer);
    } catch (...) {}
  }
  auto echec = [&](const TChaineRessource& rs) {
    Ajouter(erreur, NouvelleErreur(Texte(rs, {Nom(), -TGestionCourant_::StatutDernierAcces()})));
  };
  auto leverIdent = [&] {
    const uint32_t ident = IdentDe(buffer);
    if (ident > FTable->CompteurIdent()) FTable->FixerCompteurIdent(ident);
  };
  IPtr<IResultat> apres;
  switch (AGenre) {
  case TypeNetCommande::C:
    numero = FTable->Creer(buffer);
    if (numero != 0) {
      leverIdent();
      if (chargement)
        ApresLectureArticle(reseau, numero, apres, buffer);
      else
        ApresChangement(AGenre, numero);
    } else {
      ArticleRejeteALaLecture(buffer);
      echec(NetXi_RS_TraiterCommandeErreurCreation);
    }
    break;
  case TypeNetCommande::M:
    leverIdent();
    if (FTable->Modifier(numero, buffer)) {
      if (chargement)
        ApresLectureArticle(reseau, numero, apres, buffer);
      else
        ApresChangement(AGenre, numero);
    } else {
      echec(NetXi_RS_TraiterCommandeErreurModification);
    }
    break;
  case TypeNetCommande::S:
    if (chargement) ArticleRejeteALaLecture(buffer);
    if (FTable->Supprimer(numero)) {
      if (!chargement) ApresChangement(AGenre, numero);
    } else {
      echec(NetXi_RS_TraiterCommandeErreurSuppression);
    }
    break;
  }
  Ajouter(erreur, apres);
  if (!chargement && !erreur) ApresCommande(AGenre, numero);
}

void TNetXi::SerialiserArticle(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur,
                               IPtr<IResultat>& erreur)
{
  erreur.reset();
  AIdent = 0;
  if (!FTable || !FTable->NumeroValide(ANumero)) return;
  const void* enregistrement = FTable->EnregistrementDe(ANumero);
  AIdent = IdentDe(enregistrement);
  SerialisateurEnregistrement()->LibererValeur(AConteneur->FAdresseValeur, false);
  ConvertirVersReseau(enregistrement, AConteneur->FAdresseValeur, erreur, ANumero, 1);
}

void TNetXi::LireEnregistrement(void* AEnregistrement, IFormatter* formatter)
{
  LireEnregistrementReseau(formatter, ConteneurEnregistrement());
  IPtr<IResultat> erreur;
  if (FTable) FTable->InitialiserEnregistrement(AEnregistrement);
  ConvertirDepuisConteneur(AEnregistrement, erreur, TypeNetCommande::C);
  if (erreur) erreur->Lever();
}

void TNetXi::EcrireEnregistrement(const void* AEnregistrement, IFormatter* formatter)
{
  IPtr<IResultat> erreur;
  ConvertirVersConteneur(AEnregistrement, erreur, 0, 0);
  if (erreur) erreur->Lever();
  EcrireEnregistrementReseau(formatter, ConteneurEnregistrement());
}

// ---- persistence ----

namespace {
template <class R>
IPtr<IResultat> ResultatTable(TNetXi* netXi, TXi* table, bool avecHook)
{
  auto* r = Nouveau<R>();
  IPtr<IResultat> resultat(static_cast<IResultat*>(r));
  r->SetNetXi(netXi);
  r->SetXi(table);
  if constexpr (std::is_base_of_v<TResultatBaseInfosIndex, R>)
    if (avecHook) r->SetInfosIndex(TexteHook(table->HookRefus()));
  return resultat;
}
} // namespace

IPtr<IResultat> TNetXi::CreerArticleResultat(void* AEnregistrement, uint32_t& ANumero)
{
  ANumero = 0;
  if (!FTable) return ResultatTable<TResultatBaseCreationImpossible>(this, nullptr, false);
  const uint32_t ident = FTable->CompteurIdent() + 1;
  FTable->FixerIdentEnregistrement(AEnregistrement, ident);
  AvantChangement(TypeNetCommande::C, 0, AEnregistrement);
  ANumero = FTable->Creer(AEnregistrement);
  if (ANumero == 0)
    return ResultatTable<TResultatBaseCreationImpossible>(this, FTable, FTable->Statut() == cStatutXiCreationRefusee);
  FTable->FixerCompteurIdent(ident);
  EnregistrerChangement(TypeNetCommande::C, ANumero);
  if (FSessionDeTravail) FSessionDeTravail->Demarrer();
  ApresChangement(TypeNetCommande::C, ANumero);
  FTable->LireEnregistrement(ANumero, AEnregistrement);
  return {};
}

IPtr<IResultat> TNetXi::ModifierArticleResultat(uint32_t ANumero, void* AEnregistrement)
{
  if (!FTable) return ResultatTable<TResultatBaseModificationImpossible>(this, nullptr, false);
  AvantChangement(TypeNetCommande::M, ANumero, AEnregistrement);
  if (!FTable->Modifier(ANumero, AEnregistrement))
    return ResultatTable<TResultatBaseModificationImpossible>(this, FTable,
                                                              FTable->Statut() == cStatutXiModificationRefusee);
  EnregistrerChangement(TypeNetCommande::M, ANumero);
  if (FSessionDeTravail) FSessionDeTravail->Demarrer();
  ApresChangement(TypeNetCommande::M, ANumero);
  FTable->LireEnregistrement(ANumero, AEnregistrement);
  return {};
}

IPtr<IResultat> TNetXi::SupprimerArticleResultat(uint32_t ANumero)
{
  if (!FTable) return ResultatTable<TResultatBaseSuppressionImpossible>(this, nullptr, false);
  bool supprime = false;
  auto suite = [&] {
    EnregistrerChangement(TypeNetCommande::S, ANumero);
    supprime = FTable->Supprimer(ANumero);
    if (!supprime) return;
    if (FSessionDeTravail) FSessionDeTravail->Demarrer();
    ApresChangement(TypeNetCommande::S, ANumero);
  };
  try {
    AvantChangement(TypeNetCommande::S, ANumero, FTable->EnregistrementDe(ANumero));
  } catch (...) {
    suite();
    throw;
  }
  suite();
  if (!supprime) return ResultatTable<TResultatBaseSuppressionImpossible>(this, FTable, false);
  return {};
}

uint32_t TNetXi::CreerArticle(const void* AEnregistrement)
{
  // The caller's record is read only: the ident goes into a copy.
  TTampon copie(FTable);
  if (FTable) FTable->Description().Copier(AEnregistrement, copie.get());
  uint32_t numero = 0;
  if (IPtr<IResultat> r = CreerArticleResultat(copie.get(), numero)) r->Lever();
  return numero;
}

void TNetXi::ModifierArticle(uint32_t ANumero, const void* AEnregistrement)
{
  TTampon copie(FTable);
  if (FTable) FTable->Description().Copier(AEnregistrement, copie.get());
  if (IPtr<IResultat> r = ModifierArticleResultat(ANumero, copie.get())) r->Lever();
}

void TNetXi::SupprimerArticle(uint32_t ANumero)
{
  if (IPtr<IResultat> r = SupprimerArticleResultat(ANumero)) r->Lever();
}

// ---- stand-in persistence ----

uint32_t TPersistanceBidonPourIdentsAuto::CreerArticle(const void* AEnregistrement)
{
  TTampon copie(FTable);
  FTable->Description().Copier(AEnregistrement, copie.get());
  FTable->FixerIdentEnregistrement(copie.get(), FTable->NouvelIdent());
  const uint32_t numero = FTable->Creer(copie.get());
  if (numero == 0) {
    FTable->FixerCompteurIdent(FTable->CompteurIdent() - 1);
    throw EExceptionCreationImpossible(ChargerChaineRessource(XiCS_RS_ErreurCreation) + QStringLiteral("\n\r") +
                                       FTable->ClassName());
  }
  return numero;
}

void TPersistanceBidonPourIdentsAuto::ModifierArticle(uint32_t ANumero, const void* AEnregistrement)
{
  if (!FTable->Modifier(ANumero, AEnregistrement)) throw EExceptionModificationImpossible(XiCS_RS_ErreurModification);
}

void TPersistanceBidonPourIdentsAuto::SupprimerArticle(uint32_t ANumero)
{
  if (!FTable->Supprimer(ANumero)) throw EExceptionArticleInexistant(FTable, ANumero);
}

QString TPersistanceBidonPourIdentsAuto::NomTable()
{
  return FTable->ClassName() + QStringLiteral("_tmp");
}

void InitialiserNetXi()
{
  TErreurAbandonLectureArticle::DeclarerMetaInfoClasse();
}

} // namespace kol
