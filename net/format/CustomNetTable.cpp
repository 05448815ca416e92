#include "net/format/CustomNetTable.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "net/format/NetFormatter.h"

namespace kol {

TCustomNetTable::TCustomNetTable(TObject* proprietaire, const TypeVersion& version, int32_t nombreNumeros,
                                 const QString& nom)
    : TCustomNetDonnee(proprietaire, nom), FGestionnaire(new TGestionnaireConteneurs)
{
  SetVersion(version, nombreNumeros);
}

TCustomNetTable::~TCustomNetTable()
{
  if (FConteneurEnregistrement && FSerialisateurEnregistrement)
    FSerialisateurEnregistrement->LibererConteneur(FConteneurEnregistrement, false);
  FConteneurEnregistrement = nullptr;
  FGestionnaire.reset();
}

void TCustomNetTable::Options(TypeOptionsNetTable& options)
{
  options = {0, 1, 1, 0};
}

void TCustomNetTable::ApresLectureArticle(const void*, uint32_t, IPtr<IResultat>& erreur, void*)
{
  erreur.reset();
}

void TCustomNetTable::Preparer()
{
  if (FPrepare) return;
  Options(FOptions);
  IPtr<ISerialisateurParametre> serialisateur;
  CreerSerialisateurEnregistrement(FOptions, serialisateur);
  // A wire record type that cannot be described gives no serialiser.
  if (!serialisateur) throw EConvertError(Format(SerialisationParametres_RS_TypeNonDecrit_S, {ClassName()}));
  // CreerConteneur registers the container in the manager, which frees it.
  FConteneurEnregistrement = serialisateur->CreerConteneur(FGestionnaire.get(), ClassName());
  FSerialisateurEnregistrement = serialisateur;
  FPrepare = true;
}

const TypeOptionsNetTable& TCustomNetTable::OptionsTable()
{
  Preparer();
  return FOptions;
}

ISerialisateurParametre* TCustomNetTable::SerialisateurEnregistrement()
{
  Preparer();
  return FSerialisateurEnregistrement.get();
}

TConteneurParametre* TCustomNetTable::ConteneurEnregistrement()
{
  Preparer();
  return FConteneurEnregistrement;
}

void TCustomNetTable::ConvertirVersConteneur(const void* enregistrementMemoire, IPtr<IResultat>& erreur,
                                             uint32_t numeroArticle, uint8_t article)
{
  Preparer();
  FSerialisateurEnregistrement->LibererValeur(FConteneurEnregistrement->FAdresseValeur, false);
  ConvertirVersReseau(enregistrementMemoire, FConteneurEnregistrement->FAdresseValeur, erreur, numeroArticle, article);
}

void TCustomNetTable::ConvertirDepuisConteneur(void* enregistrementMemoire, IPtr<IResultat>& erreur,
                                               TypeNetCommande genre)
{
  Preparer();
  ConvertirVersMemoire(FConteneurEnregistrement->FAdresseValeur, enregistrementMemoire, erreur, genre);
}

int32_t TCustomNetTable::TailleEnregistrement()
{
  return SerialisateurEnregistrement()->TailleValeur();
}

// ---- converters ----

void TTranslateurCardinal::AjouterTranslation(uint32_t ancienneValeur, uint32_t nouvelleValeur)
{
  if (FTranslations.contains(ancienneValeur)) throw EListError(Extensions_RS_DoublonsNonAutorises);
  FTranslations.insert(ancienneValeur, nouvelleValeur);
}

uint32_t TTranslateurCardinal::Translater(uint32_t ancienneValeur)
{
  if (ancienneValeur == 0) return 0;
  return FTranslations.value(ancienneValeur, 0);
}

namespace {
template <class I>
IPtr<I> InterfaceDe(TObject* objet)
{
  return Supports<I>(dynamic_cast<IInterface*>(objet));
}
} // namespace

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() = default;

void TDictionnaireConvertisseurs::AjouterTranslateur(const QString& ANom, TObject* ATranslateur)
{
  Possede<TObject> convertisseur(ATranslateur);
  // Owned here: a query for its interfaces must not free it.
  if (auto* o = dynamic_cast<TObjetInterfacable*>(ATranslateur)) o->SansLiberationAutomatique();
  if (FConvertisseurs.count(ANom)) throw EListError(Extensions_RS_DoublonsNonAutorises);
  const bool postLecture = bool(InterfaceDe<IConvertisseurPostLecture>(ATranslateur));
  FConvertisseurs.emplace(ANom, std::move(convertisseur));
  if (postLecture) FListeConvertisseursPostLecture.Ajouter(ANom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const QString& ANom)
{
  AjouterTranslateur(ANom, Nouveau<TTranslateurCardinal>());
}

TObject* TDictionnaireConvertisseurs::Get(const QString& ANom) const
{
  auto it = FConvertisseurs.find(ANom);
  return it == FConvertisseurs.end() ? nullptr : it->second.get();
}

TObject* TDictionnaireConvertisseurs::Trouver(const QString& ANom) const
{
  TObject* o = Get(ANom);
  if (!o) throw EListError(NetFormatter_RS_ElementIntrouvable);
  return o;
}

void TDictionnaireConvertisseurs::AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur,
                                                     uint32_t ANouvelleValeur)
{
  if (auto t = InterfaceDe<ITranslateurCardinal>(Trouver(ANom)))
    t->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const QString& ANom, uint32_t AAncienneValeur)
{
  auto t = InterfaceDe<ITranslateurCardinal>(Trouver(ANom));
  return t ? t->Translater(AAncienneValeur) : 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture()
{
  // A copy: a step may change the dictionary.
  const TypeListeString noms = FListeConvertisseursPostLecture;
  for (const QString& nom : noms) {
    auto c = InterfaceDe<IConvertisseurPostLecture>(Get(nom));
    if (!c) continue;
    try {
      c->TraiterApresLecture();
    } catch (...) {}
  }
}

} // namespace kol
