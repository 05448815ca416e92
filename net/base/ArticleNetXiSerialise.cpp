#include "net/base/ArticleNetXiSerialise.h"
#include "core/serial/Serialisable.h"
#include <QBuffer>

namespace kol {

// ---- TArticleNetXiSerialise ----

void TArticleNetXiSerialise::PrendreConteneur()
{
  if (!Table) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  Conteneurs = std::make_unique<TGestionnaireConteneurs>();
  Conteneur = Table->SerialisateurEnregistrement()->CreerConteneur(Conteneurs.get(), Table->ClassName());
}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ATable, uint32_t ANumero) : Table(ATable)
{
  PrendreConteneur();
  if (ANumero == 0) return;
  IPtr<IResultat> erreur;
  Table->SerialiserArticle(ANumero, Ident, Conteneur, erreur);
  if (erreur) erreur->Lever();
}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ATable, const void* AEnregistrement) : Table(ATable)
{
  PrendreConteneur();
  if (Table->Table()) Ident = Table->Table()->IdentEnregistrement(AEnregistrement);
  IPtr<IResultat> erreur;
  Table->SerialisateurEnregistrement()->LibererValeur(Conteneur->FAdresseValeur, false);
  Table->ConvertirVersReseau(AEnregistrement, Conteneur->FAdresseValeur, erreur, 0, 0);
  if (erreur) erreur->Lever();
}

// The container and its value go with their manager.
TArticleNetXiSerialise::~TArticleNetXiSerialise() = default;

void TArticleNetXiSerialise::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Serialiser(formatter, format);
  formatter->Write(Ident);
  formatter->Write(Table->TailleEnregistrement());
  Table->EcrireEnregistrementReseau(formatter, Conteneur);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Deserialiser(formatter, format);
  int32_t taille = 0;
  formatter->Read(Ident);
  formatter->Read(taille);
  Table->LireEnregistrementReseau(formatter, Conteneur);
}

// ---- TCommandeModificationArticle ----

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ATable, TypeNetCommande AGenre,
                                                           TArticleNetXiSerialise* AArticle)
    : TCommandeModification(false), Genre(AGenre), Article(AArticle)
{
  SetCible(ATable);
}

TCommandeModificationArticle::~TCommandeModificationArticle() = default;

TNetXi* TCommandeModificationArticle::TableCible()
{
  auto* table = dynamic_cast<TNetXi*>(Cible());
  if (!table) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  return table;
}

void TCommandeModificationArticle::DecoderArticle()
{
  if (Article) return;
  Article = std::make_unique<TArticleNetXiSerialise>(TableCible(), uint32_t(0));
  if (FluxArticle) Article->Deserialiser(FluxArticle.get(), FormatArticle);
}

TConteneurParametre* TCommandeModificationArticle::GetConteneur()
{
  DecoderArticle();
  return Article->Conteneur;
}

uint32_t TCommandeModificationArticle::GetIdent()
{
  DecoderArticle();
  return Article->Ident;
}

namespace {
IBinaryFormatter* Binaire(IFormatter* AFormatter)
{
  auto* binaire = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!binaire) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
  return binaire;
}
} // namespace

void TCommandeModificationArticle::EcrirePartPropre(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
  AFormatter->Write(int32_t(Genre));
  DecoderArticle();
  Possede<TBinaryFormatter> temporaire(Nouveau<TBinaryFormatter>(AFormatter->GetEncodage(), true));
  Article->Serialiser(temporaire.get(), AFormat);
  Binaire(AFormatter)->Write(temporaire->Flux());
}

namespace {
TypeNetCommande GenreLu(int32_t AValeur)
{
  // A kind from outside bytes outside the three known ones is refused before it reaches the table.
  if (AValeur < 0 || AValeur > int32_t(TypeNetCommande::S)) throw EReadError(Serialisable_RS_TranstypageIncorrect);
  return TypeNetCommande(AValeur);
}
} // namespace

void TCommandeModificationArticle::LirePartPropre(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
  int32_t genre = 0;
  if (AFormatter->Read(genre) < 0) return;
  Genre = GenreLu(genre);
  FormatArticle = AFormat;
  Article.reset();
  FluxArticle.reset(Nouveau<TBinaryFormatter>(AFormatter->GetEncodage(), true));
  if (Binaire(AFormatter)->Read(FluxArticle->Flux()) < 0) throw EReadError(Serialisation_RS_ErreurLectureFlux);
  FluxArticle->Flux()->seek(0);
}

void TCommandeModificationArticle::LirePartPropreEnPlace(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
  int32_t genre = 0;
  if (AFormatter->Read(genre) < 0) return;
  Genre = GenreLu(genre);
  FormatArticle = AFormat;
  FluxArticle.reset();
  Article = std::make_unique<TArticleNetXiSerialise>(TableCible(), uint32_t(0));
  Article->Deserialiser(AFormatter, AFormat);
}

void TCommandeModificationArticle::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::SerialiserRequete(AFormatter, AFormat);
  EcrirePartPropre(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserRequete(AFormatter, AFormat);
  LirePartPropre(AFormatter, AFormat);
}

void TCommandeModificationArticle::SerialiserFichierCommandes(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::SerialiserFichierCommandes(AFormatter, AFormat);
  EcrirePartPropre(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserFichierCommandes(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserFichierCommandes(AFormatter, AFormat);
  LirePartPropre(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                                          TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserFichierCommandesPlusFormat(AFormatter, AFormat);
  LirePartPropreEnPlace(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserFichierCommandesAvantArticleNetXiSerialise(
    IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
  TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(AFormatter, AFormat);
  LirePartPropreEnPlace(AFormatter, AFormat);
}

void InitialiserArticleNetXiSerialise()
{
  TArticleNetXiSerialise::DeclarerMetaInfoClasse();
  TCommandeModificationArticle::DeclarerMetaInfoClasse();
}

} // namespace kol
