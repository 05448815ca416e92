#include "net/base/SerialisateurNumeroArticle.h"
#include "core/serial/Serialisable.h"
#include "core/object/Format.h"
#include "net/base/NetXi.h"
#include "net/base/SerialisateurArticle.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include <QIODevice>
#include <cstring>

namespace kol {

KOL_RS(SerialisateurNumeroArticle_RS_ParametreInconnu_S_S, u"Le paramètre %s de la méthode %s n'existe pas");

// ---- containers ----

TConteneurParametreCardinal::TConteneurParametreCardinal(const QString& ANom,
                                                         const IPtr<ISerialisateurParametre>& serialisateur)
    : TConteneurParametre(ANom, serialisateur)
{
  FAdresseValeur = &FValeur;
}

TConteneurNumeroEtGenreArticle::TConteneurNumeroEtGenreArticle(const QString& ANom,
                                                               const IPtr<ISerialisateurParametre>& serialisateur,
                                                               TConteneurParametre* AConteneurGenreArticle)
    : TConteneurParametreCardinal(ANom, serialisateur), FConteneurGenreArticle(AConteneurGenreArticle)
{}

uint8_t TConteneurNumeroEtGenreArticle::ValeurGenre() const
{
  if (!FConteneurGenreArticle || !FConteneurGenreArticle->FAdresseValeur) return 0;
  return *static_cast<const uint8_t*>(FConteneurGenreArticle->FAdresseValeur);
}

// ---- helpers ----

QString NomReseauTable(TXi* ATable)
{
  auto* cs = dynamic_cast<TXiClientServeur_*>(ATable);
  IPtr<IPersistanceXi> persistance = cs ? cs->GetPersistance() : IPtr<IPersistanceXi>();
  return persistance ? persistance->NomTable() : QString();
}

TNetXi* NetXiDuContexte(IFormatter* formatter, const QString& ANom)
{
  IPtr<IContexteSerialisation> contexte = formatter->GetContexte();
  if (!contexte) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  auto* netXi = dynamic_cast<TNetXi*>(contexte->ObjetParNom(ANom));
  if (!netXi) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  return netXi;
}

void DecrireElement(IFormatter* formatter, const QString& AElement, const QString& AValeur)
{
  formatter->OuvrirBlocEcriture(AElement);
  formatter->Write(AValeur);
  formatter->FermerBlocEcriture();
}

namespace {

uint32_t VersIdent(TXiClientServeur_* table, uint32_t numero)
{
  return table ? table->IdentParNumeroVerifie(numero) : numero;
}

uint32_t VersNumero(TXiClientServeur_* table, uint32_t ident)
{
  return table ? table->NumeroParIdentVerifie(ident) : ident;
}

TInfoMethodeServiceInvocable* MethodeExistante(TProxyGeneriqueServiceInvocable* AProxy, const QString& AMethode,
                                               const QString& AParametre)
{
  TInfoMethodeServiceInvocable* m = AProxy ? AProxy->MethodeParNom(AMethode) : nullptr;
  if (!m || !ParametreParChemin(m, AParametre))
    throw EListError(Format(SerialisateurNumeroArticle_RS_ParametreInconnu_S_S, {AParametre, AMethode}));
  return m;
}

} // namespace

// ---- cardinal ----

TConteneurParametre* TSerialisateurParametreCardinal::CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                                                     const QString& nom)
{
  auto* c = new TConteneurParametreCardinal(nom, IPtr<ISerialisateurParametre>(this));
  gestionnaire->Enregistrer(c);
  return c;
}

void TSerialisateurParametreCardinal::CopierValeur(const void* source, void* destination, bool)
{
  if (source != destination) std::memcpy(destination, source, sizeof(uint32_t));
}

void TSerialisateurParametreCardinal::InitialiserValeur(void* adresse)
{
  std::memset(adresse, 0, sizeof(uint32_t));
}

uint32_t TSerialisateurParametreCardinal::ValeurConteneur(TConteneurParametre* AConteneur)
{
  auto* c = dynamic_cast<TConteneurParametreCardinal*>(AConteneur);
  if (!c) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  return c->FValeur;
}

void TSerialisateurParametreCardinal::AffecterValeurConteneur(TConteneurParametre* AConteneur, uint32_t AValeur)
{
  auto* c = dynamic_cast<TConteneurParametreCardinal*>(AConteneur);
  if (!c) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  c->FValeur = AValeur;
}

// ---- article number ----

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* ATable)
    : TSerialisateurParametreCardinal(true), FTable(ATable)
{}

void TSerialisateurNumeroArticle::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  formatter->Write(VersIdent(FTable, ValeurConteneur(conteneur)));
}

void TSerialisateurNumeroArticle::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  uint32_t ident = 0;
  if (formatter->Read(ident) < 0) return;
  AffecterValeurConteneur(conteneur, VersNumero(FTable, ident));
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(NomReseauTable(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  QString nom;
  if (formatter->Read(nom) < 0) return;
  FTable = NetXiDuContexte(formatter, nom)->Table();
}

void TSerialisateurNumeroArticle::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametreCardinal::TracerInfoInvocation(formatter, format);
  DecrireElement(formatter, QStringLiteral("NomTable"), NomReseauTable(FTable));
}

// ---- article number with its genre ----

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(TInfoParametreServiceInvocable* AInfoGenre,
                                                                       int32_t AIndexGenre,
                                                                       std::vector<TXiClientServeur_*> ATables)
    : TSerialisateurParametreCardinal(true), FInfoGenre(AInfoGenre),
      FNomCompletGenre(AInfoGenre ? AInfoGenre->NomComplet : QString()), FTables(std::move(ATables)),
      FIndexGenre(AIndexGenre)
{
  if (int32_t(FTables.size()) > NombreMaximalTables) FTables.resize(std::size_t(NombreMaximalTables));
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint8_t AGenre) const
{
  return AGenre < FTables.size() ? FTables[AGenre] : nullptr;
}

void TSerialisateurNumeroEtGenreArticle::ResoudreLiens(TInfosParametresParNomComplet& dictionnaire)
{
  FInfoGenre = dictionnaire.Trouver(FNomCompletGenre);
}

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                                                        const QString& nom)
{
  TConteneurParametre* genre =
      FInfoGenre && FInfoGenre->Serialisateur ? gestionnaire->GetOrCreate(FInfoGenre) : nullptr;
  auto* c = new TConteneurNumeroEtGenreArticle(nom, IPtr<ISerialisateurParametre>(this), genre);
  gestionnaire->Enregistrer(c);
  return c;
}

void TSerialisateurNumeroEtGenreArticle::PreparerEnvoi(void* pile, int32_t, TConteneurParametre* conteneur)
{
  // The genre may come after the number in the call: its container is filled here, before the number is written.
  if (!pile || !FInfoGenre || !FInfoGenre->Serialisateur || !(FInfoGenre->Mode & ModeEntree) || FIndexGenre < 0) return;
  auto* c = dynamic_cast<TConteneurNumeroEtGenreArticle*>(conteneur);
  if (!c || !c->FConteneurGenreArticle) return;
  const void* genre = static_cast<void* const*>(pile)[FIndexGenre];
  if (genre) FInfoGenre->Serialisateur->CopierValeur(genre, c->FConteneurGenreArticle->FAdresseValeur, false);
}

void TSerialisateurNumeroEtGenreArticle::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  const uint32_t valeur = ValeurConteneur(conteneur);
  auto* c = dynamic_cast<TConteneurNumeroEtGenreArticle*>(conteneur);
  const uint8_t genre = c ? c->ValeurGenre() : 0;
  const uint32_t ecrite = VersIdent(TableDuGenre(genre), valeur);
  formatter->Write(genre);
  formatter->Write(ecrite);
}

void TSerialisateurNumeroEtGenreArticle::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  uint8_t genre = 0;
  uint32_t valeur = 0;
  if (formatter->Read(genre) < 0 || formatter->Read(valeur) < 0) return;
  AffecterValeurConteneur(conteneur, VersNumero(TableDuGenre(genre), valeur));
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(FNomCompletGenre);
  formatter->Write(int32_t(FTables.size()));
  for (TXiClientServeur_* t : FTables) formatter->Write(NomReseauTable(t));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  FInfoGenre = nullptr;
  FIndexGenre = -1;
  FTables.clear();
  if (formatter->Read(FNomCompletGenre) < 0) return;
  int32_t n = 0;
  if (formatter->Read(n) < 0) return;
  // Each name takes at least its 4-byte length.
  bool ok = n >= 0 && n <= NombreMaximalTables;
  if (ok)
    if (QIODevice* flux = formatter->Flux(); flux && !flux->isSequential())
      ok = int64_t(n) * 4 <= flux->bytesAvailable();
  if (!ok) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  std::vector<TXiClientServeur_*> tables;
  tables.reserve(std::size_t(n));
  for (int32_t i = 0; i < n; ++i) {
    QString nom;
    if (formatter->Read(nom) < 0) return;
    tables.push_back(nom.isEmpty() ? nullptr : NetXiDuContexte(formatter, nom)->Table());
  }
  FTables = std::move(tables);
}

void TSerialisateurNumeroEtGenreArticle::TracerInfoInvocation(IFormatter* formatter,
                                                              TypeClasseFormatSerialisation format)
{
  TSerialisateurParametreCardinal::TracerInfoInvocation(formatter, format);
  DecrireElement(formatter, QStringLiteral("InfoParametreGenre"), FInfoGenre ? FInfoGenre->Nom : FNomCompletGenre);
  formatter->OuvrirBlocEcriture(QStringLiteral("Tables"));
  for (TXiClientServeur_* t : FTables)
    DecrireElement(formatter, QStringLiteral("Table"), t ? NomReseauTable(t) : QStringLiteral("NIL"));
  formatter->FermerBlocEcriture();
}

// ---- binding ----

void LierParametreNumeroArticle(TProxyGeneriqueServiceInvocable* AProxy, const QString& AMethode,
                                const QString& AParametre, TXiClientServeur_* ATable)
{
  TInfoMethodeServiceInvocable* m = MethodeExistante(AProxy, AMethode, AParametre);
  DefinirSerialisateur(m, AParametre, IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurNumeroArticle>(ATable)));
}

void LierParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* AProxy, const QString& AMethode,
                                       const QString& AParametre, const std::vector<TXiClientServeur_*>& ATables,
                                       const QString& AParametreGenre)
{
  TInfoMethodeServiceInvocable* m = MethodeExistante(AProxy, AMethode, AParametre);
  MethodeExistante(AProxy, AMethode, AParametreGenre);
  TInfoParametreServiceInvocable* genre = ParametreParChemin(m, AParametreGenre);
  int32_t index = -1;
  for (int32_t i = 0; i < m->NombreParametres(); ++i)
    if (m->Parametre(i) == genre) index = i;
  DefinirSerialisateur(
      m, AParametre, IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurNumeroEtGenreArticle>(genre, index, ATables)));
}

void LierParametreArticle(TProxyGeneriqueServiceInvocable* AProxy, const QString& AMethode, const QString& AParametre,
                          TXi* ATable, TNetXi* ANetXi)
{
  TInfoMethodeServiceInvocable* m = MethodeExistante(AProxy, AMethode, AParametre);
  auto* s = Nouveau<TSerialisateurArticle>(ATable, ANetXi);
  DefinirSerialisateur(m, AParametre, IPtr<ISerialisateurParametre>(s));
}

void InitialiserSerialisateurNumeroArticle()
{
  TSerialisateurParametreCardinal::DeclarerMetaInfoClasse();
  TSerialisateurNumeroArticle::DeclarerMetaInfoClasse();
  TSerialisateurNumeroEtGenreArticle::DeclarerMetaInfoClasse();
}

} // namespace kol
