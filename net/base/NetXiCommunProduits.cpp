#include "net/base/NetXiCommunProduits.h"
#include "core/object/Format.h"
#include "core/xi/BaseXi.h"
#include "net/base/NetBase.h"
#include "net/base/NetDatabaseFormatter.h"
#include "net/base/NetXiMultiFichierFormatter.h"
#include <QIODevice>
#include <cstring>

namespace kol {

KOL_RS(NetXiCommunProduits_RS_ErreurLectureEnteteDonnee_S, u"Erreur lecture entête de la donnée %s");

void TNetXiCommunProduits::Options(TypeOptionsNetTable& options)
{
  TNetXiMonoFichier::Options(options);
  if (auto* base = dynamic_cast<TNetBase*>(Proprietaire()))
    OptionsProduit(base->GenreProduit(), base->GetVersion(), options);
}

void TNetXiCommunProduits::OptionsProduit(TypeProduitVarnholt AProduit, const TypeVersion& AVersion,
                                          TypeOptionsNetTable& options)
{
  const TypeVersion v3 = TypeVersion::CopierTronque(AVersion, 3);
  const auto depuis = [&](TTableauOuvert<uint8_t> numeros) { return v3 >= TypeVersion::Creer(numeros); };
  const auto avant = [&](uint8_t majeure) { return AVersion < TypeVersion::Creer({majeure}); };
  const auto fixer = [&](bool marqueurs, bool parType, bool ffVide) {
    options[AvecMarqueurs] = marqueurs;
    options[SerialisationParType] = parType;
    options[EnregistrementFFVide] = ffVide;
  };
  switch (AProduit) {
  case TypeProduitVarnholt::PVH_BRIVEL: fixer(true, true, false); break;
  case TypeProduitVarnholt::PVH_ZRT: fixer(depuis({16, 0, 0}), depuis({15, 0, 0}), avant(16)); break;
  case TypeProduitVarnholt::PVH_KOLVANE: fixer(depuis({11, 0, 0}), depuis({11, 0, 0}), avant(12)); break;
  case TypeProduitVarnholt::PVH_VX: fixer(depuis({8, 0, 2}), depuis({8, 0, 0}), avant(8)); break;
  default: break;
  }
}

TNetXiBri::TNetXiBri(TObject* AProprietaire, const TypeVersion& AVersion, int32_t ANombreNumeros, const QString& ANom,
                     TXiClientServeur_* ATable, TBaseXi* ABase)
    : TNetXiCommunProduits(AProprietaire, AVersion, ANombreNumeros, ANom, ATable, ABase)
{
  // the school base's class lives in the data layer, above this one: it is known by its name
  if (!ABase) return;
  for (TClasse c = ABase->ClassType(); c; c = c->Parent)
    if (std::strcmp(c->Nom, "TBaseXiBri") == 0) {
      FBaseXiBri = ABase;
      return;
    }
}

void TNetXiBri::LireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur)
{
  erreur.reset();
  if (Supports<INetFormatterMonoFichier>(formatter)) {
    TNetXiCommunProduits::LireEnteteDonnee(formatter, erreur);
    return;
  }
  if (auto marvik = Supports<IFormatterMarvikAncien>(formatter)) {
    SetCompte(marvik->NombreArticlesDonnee(Nom()));
    return;
  }
  // One file per table, made of fixed-size record slots; the first slot (after the counter) holds no article.
  QIODevice* flux = formatter->Flux();
  const int64_t taille = TailleEnregistrement();
  int64_t debut = taille;
  if (Supports<INetXiMultiFichierAvecEnteteEtCompteur>(formatter)) {
    uint32_t dernierIdent = 0;
    bool lu = false;
    try {
      lu = formatter->Read(dernierIdent) >= 0;
    } catch (const std::exception&) {
      lu = false;
    }
    if (!lu)
      throw EExceptionLectureStream(
          NouvelleErreur(Format(NetXiCommunProduits_RS_ErreurLectureEnteteDonnee_S, {Nom()})));
    if (Table()) Table()->FixerCompteurIdent(dernierIdent);
    // Asked of the formatter again: its moves reach the stream's own position only then.
    flux = formatter->Flux();
    debut = flux ? flux->pos() + taille : taille;
  }
  SetCompte(0);
  if (!flux || taille <= 0) return;
  const int64_t fin = flux->size();
  // A file shorter than its first slot holds nothing.
  if (debut >= fin) {
    flux->seek(fin);
    return;
  }
  if (!flux->seek(debut)) return;
  SetCompte(uint32_t(std::min<int64_t>((fin - debut) / taille, UINT32_MAX)));
}

} // namespace kol
