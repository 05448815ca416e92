#include "net/base/SqueletteNetFichier.h"
#include "core/object/OptionsLibrairies.h"
#include "net/platform/Hachage.h"
#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

namespace kol {

KOL_RS(SqueletteNetFichier_RS_ProblemeIntegriteFlux, u"Problème d'intégrité du flux reconstitué");
KOL_RS(SqueletteNetFichier_RS_ElementHorsFlux, u"TElementSquelette : élément hors du flux");

namespace {

constexpr uint32_t FormatEmpreintes = 1;
// Far above any digest; keeps a hostile size from turning a few bytes into a huge allocation.
constexpr int32_t TailleEmpreinteMax = 1024;
const QString NomParametres = QStringLiteral("PARAMETRES");
const QString NomCommandes = QStringLiteral("COMMANDES");

[[noreturn]] void LeverIntegrite()
{
  throw Exception(SqueletteNetFichier_RS_ProblemeIntegriteFlux);
}

// Puts a stream back where it was. Through its formatter when one reads it meanwhile: the formatter's moves reach the
// stream's own position only when asked for it.
class TPositionRestauree {
public:
  explicit TPositionRestauree(QIODevice* flux) : FFlux(flux), FPosition(flux->pos()) {}
  explicit TPositionRestauree(IFormatter* formatter)
      : FFlux(formatter->Flux()), FFormatter(formatter), FPosition(FFlux->pos())
  {}
  ~TPositionRestauree() { (FFormatter ? FFormatter->Flux() : FFlux)->seek(FPosition); }
  TPositionRestauree(const TPositionRestauree&) = delete;
  TPositionRestauree& operator=(const TPositionRestauree&) = delete;

private:
  QIODevice* FFlux;
  IFormatter* FFormatter = nullptr;
  qint64 FPosition;
};

// `n` bytes of a stream from `debut`, without copying when the stream is a memory buffer.
class TOctetsFlux {
public:
  TOctetsFlux(QIODevice* flux, int64_t debut, int64_t n)
  {
    if (debut < 0 || n < 0 || debut > flux->size() || n > flux->size() - debut)
      throw EReadError(ChargerChaineRessource(SqueletteNetFichier_RS_ElementHorsFlux));
    if (auto* tampon = qobject_cast<QBuffer*>(flux); tampon && tampon->buffer().size() == flux->size()) {
      FVue = QByteArrayView(tampon->buffer()).sliced(qsizetype(debut), qsizetype(n));
      return;
    }
    TPositionRestauree garde(flux);
    if (!flux->seek(debut)) throw EReadError(ChargerChaineRessource(SqueletteNetFichier_RS_ElementHorsFlux));
    FCopie = flux->read(n);
    if (FCopie.size() != n) throw EReadError(ChargerChaineRessource(SqueletteNetFichier_RS_ElementHorsFlux));
    FVue = FCopie;
  }
  QByteArrayView Vue() const { return FVue; }

private:
  QByteArray FCopie;
  QByteArrayView FVue;
};

void Verifier(int32_t r)
{
  if (r < 0) throw EReadError(QStringLiteral("lecture"));
}

// Appends n bytes read through the formatter.
void AjouterLus(IFormatter* f, QByteArray& resultat, int64_t n)
{
  if (n < 0 || n > INT32_MAX || resultat.size() + n > std::numeric_limits<uint32_t>::max()) LeverIntegrite();
  if (n == 0) return;
  const qsizetype avant = resultat.size();
  resultat.resize(avant + qsizetype(n));
  Verifier(f->Read(resultat.data() + avant, int32_t(n)));
}

// Appends bytes of the cached stream.
void CopierCache(IFormatter* source, int64_t debut, int64_t n, QByteArray& resultat)
{
  QIODevice* flux = source->Flux();
  if (debut < 0 || n < 0 || debut > flux->size() || n > flux->size() - debut) LeverIntegrite();
  if (!flux->seek(debut)) LeverIntegrite();
  AjouterLus(source, resultat, n);
}

void EcrireOctetsSource(IBinaryFormatter* sortie, IFormatter* source, int64_t debut, int64_t n)
{
  const TOctetsFlux octets(source->Flux(), debut, n);
  sortie->Write(uint32_t(n));
  sortie->Write(octets.Vue().data(), int32_t(n));
}

} // namespace

// ---- headers ----

void TypeEnteteNetFichier::EcrireOctets(uint8_t* destination) const
{
  qToLittleEndian<uint16_t>(Signature, destination);
  destination[2] = VersionFichier;
  destination[3] = SousVersionFichier;
  VersionBase.EcrireOctets(destination + 4);
}

void TypeEnteteNetFichier::LireOctets(const uint8_t* source)
{
  Signature = qFromLittleEndian<uint16_t>(source);
  VersionFichier = source[2];
  SousVersionFichier = source[3];
  VersionBase.LireOctets(source + 4);
}

QByteArray TypeEnteteNetFichier::EnOctets() const
{
  return chaine_courte::EnOctets(*this);
}

TypeEnteteNetFichier TypeEnteteNetFichier::DepuisOctets(QByteArrayView octets)
{
  return chaine_courte::DepuisOctets<TypeEnteteNetFichier>(octets);
}

static_assert(4 + decltype(TypeEnteteNetBase::IdentifiantBase)::TailleOctets == TypeEnteteNetBase::TailleOctets);

void TypeEnteteNetBase::EcrireOctets(uint8_t* destination) const
{
  qToLittleEndian<int32_t>(NombreNetDonnees, destination);
  IdentifiantBase.EcrireOctets(destination + 4);
}

void TypeEnteteNetBase::LireOctets(const uint8_t* source)
{
  NombreNetDonnees = qFromLittleEndian<int32_t>(source);
  IdentifiantBase.LireOctets(source + 4);
}

QByteArray TypeEnteteNetBase::EnOctets() const
{
  return chaine_courte::EnOctets(*this);
}

TypeEnteteNetBase TypeEnteteNetBase::DepuisOctets(QByteArrayView octets)
{
  return chaine_courte::DepuisOctets<TypeEnteteNetBase>(octets);
}

// ---- splitter ----

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(int32_t tailleBloc)
    : TObjetInterfacable(true), FTailleBloc(std::max<int32_t>(tailleBloc, 1))
{}

std::vector<TypeInfosDonneesBrute> TDecoupeurDonneesBrutesStandard::Decouper(TypeGenreElementSquelette,
                                                                             QByteArrayView octets)
{
  std::vector<TypeInfosDonneesBrute> blocs;
  const int64_t n = octets.size();
  blocs.reserve(std::size_t((n + FTailleBloc - 1) / FTailleBloc));
  for (int64_t debut = 0, i = 0; debut < n; debut += FTailleBloc, ++i) {
    const int64_t taille = std::min<int64_t>(FTailleBloc, n - debut);
    const TSHA256 d = CalculerSHA256(octets.data() + debut, std::size_t(taille));
    blocs.push_back(
        {int32_t(i), QByteArray(reinterpret_cast<const char*>(d.data()), qsizetype(d.size())), debut, taille});
  }
  return blocs;
}

// ---- skeleton ----

TElementSquelette::TElementSquelette(const QString& nom, IDecoupeurDonneesBrutes* decoupeur, QIODevice* flux,
                                     int64_t taille, int64_t debut, TypeGenreElementSquelette genre)
    : FDebut(debut), FTaille(taille), FNom(nom), FGenre(genre)
{
  if (decoupeur && flux) FInfosDonneesBrute = decoupeur->Decouper(genre, TOctetsFlux(flux, debut, taille).Vue());
}

TElementSquelette* TSqueletteNetFichier::GetElement(int32_t position) const
{
  return position >= 0 && std::size_t(position) < FElementsSquelette.size()
             ? FElementsSquelette[std::size_t(position)].get()
             : nullptr;
}

int32_t TSqueletteNetFichier::GetNombreElements(const TypeGenresElementSquelette& genres) const
{
  if (genres.EstVide()) return int32_t(FElementsSquelette.size());
  return int32_t(std::count_if(FElementsSquelette.begin(), FElementsSquelette.end(),
                               [&](const auto& e) { return genres.Contient(e->FGenre); }));
}

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* squelette, IDecoupeurDonneesBrutes* decoupeur)
    : FSquelette(squelette), FDecoupeurDonneesBrutes(decoupeur)
{
  FSquelette->FTailleEmpreinte = decoupeur ? decoupeur->TailleEmpreinte() : 0;
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& entete, bool gestionEnteteNetBase,
                                                const TypeEnteteNetBase& enteteNetBase)
{
  FSquelette->FEnteteNetFichier = entete;
  FSquelette->FGestionEnteteNetBase = gestionEnteteNetBase;
  FSquelette->FEnteteNetBase = enteteNetBase;
}

void TConstructeurSquelette::GererParametresBase(IFormatter* formatter, int64_t taille, int64_t tailleEntete,
                                                 int64_t debut)
{
  QIODevice* flux = formatter->Flux();
  FSquelette->AjouterElement(new TElementSquelette(NomParametres, FDecoupeurDonneesBrutes.get(), flux,
                                                   taille + tailleEntete, debut,
                                                   TypeGenreElementSquelette::GES_ParametresBase));
  flux->seek(flux->pos() + taille);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* formatter, const QString& nomDonnee, int64_t tailleDonnee,
                                            int64_t tailleEntete, int64_t positionEntete)
{
  QIODevice* flux = formatter->Flux();
  const int64_t fin = positionEntete + tailleEntete + tailleDonnee;
  FSquelette->AjouterElement(new TElementSquelette(nomDonnee, FDecoupeurDonneesBrutes.get(), flux,
                                                   fin - FPositionSignature, FPositionSignature,
                                                   TypeGenreElementSquelette::GES_NetDonnee));
  flux->seek(fin);
}

void TConstructeurSquelette::GererCommande(IFormatter* formatter, int64_t tailleCommande, int64_t tailleEntete,
                                           int64_t positionEntete)
{
  QIODevice* flux = formatter->Flux();
  const int64_t fin = positionEntete + tailleEntete + tailleCommande;
  if (!FElementCommandes) {
    FElementCommandes = new TElementSquelette(NomCommandes, nullptr, nullptr, fin - FPositionSignature,
                                              FPositionSignature, TypeGenreElementSquelette::GES_Commandes);
    FSquelette->AjouterElement(FElementCommandes);
  } else {
    FElementCommandes->FTaille += fin - FPositionSignature;
  }
  flux->seek(fin);
}

// ---- fingerprints ----

void TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(const TSqueletteNetFichier& squelette, QByteArray& octets)
{
  auto f = FormatterMemoire();
  const TypeGenresElementSquelette listes{TypeGenreElementSquelette::GES_ParametresBase,
                                          TypeGenreElementSquelette::GES_NetDonnee};
  f->Write(FormatEmpreintes);
  f->Write(uint32_t(squelette.FTailleEmpreinte));
  f->Write(uint32_t(squelette.GetNombreElements(listes)));
  for (const auto& e : squelette.FElementsSquelette) {
    if (!listes.Contient(e->FGenre)) continue;
    f->Write(e->FNom);
    f->Write(uint8_t(e->FGenre));
    f->Write(uint32_t(e->FInfosDonneesBrute.size()));
    for (const auto& b : e->FInfosDonneesBrute) {
      QByteArray empreinte = b.Empreinte.left(squelette.FTailleEmpreinte);
      empreinte.resize(squelette.FTailleEmpreinte, '\0');
      f->Write(empreinte.constData(), int32_t(empreinte.size()));
    }
  }
  octets = OctetsMemoire(*f);
}

void TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(IFormatter* formatter, int32_t& tailleEmpreinte,
                                                             std::vector<TypeEmpreinteElementSquelette>& empreintes)
{
  empreintes.clear();
  tailleEmpreinte = 0;
  // Asked of the formatter each time: its moves reach the stream's own position only then.
  const auto restants = [formatter] { return formatter->Flux()->bytesAvailable(); };
  std::vector<TypeEmpreinteElementSquelette> lues;
  uint32_t format = 0, taille = 0, nombre = 0;
  try {
    Verifier(formatter->Read(format));
    if (format != FormatEmpreintes) return;
    Verifier(formatter->Read(taille));
    Verifier(formatter->Read(nombre));
    if (taille > uint32_t(TailleEmpreinteMax)) return;
    // Each element takes at least a name length, a genre and a block count.
    if (nombre > uint64_t(restants()) / 9) return;
    lues.reserve(nombre);
    for (uint32_t i = 0; i < nombre; ++i) {
      TypeEmpreinteElementSquelette e;
      uint8_t genre = 0;
      uint32_t blocs = 0;
      Verifier(formatter->Read(e.Nom));
      Verifier(formatter->Read(genre));
      if (genre >= uint8_t(NombreValeurs<TypeGenreElementSquelette>)) return;
      e.Genre = TypeGenreElementSquelette(genre);
      Verifier(formatter->Read(blocs));
      if (taille == 0 ? blocs != 0 : uint64_t(blocs) * taille > uint64_t(restants())) return;
      e.Empreintes.resize(blocs);
      for (auto& empreinte : e.Empreintes) {
        empreinte.resize(qsizetype(taille));
        Verifier(formatter->Read(empreinte.data(), int32_t(taille)));
      }
      lues.push_back(std::move(e));
    }
  } catch (const Exception&) {
    return;
  }
  tailleEmpreinte = int32_t(taille);
  empreintes = std::move(lues);
}

bool TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
    IBinaryFormatter* sortie, IFormatter* source, const QByteArray& octetsEnTete, const QStringList& nomsOmis,
    const std::vector<TypeEmpreinteElementSquelette>& empreintesClient, const TSqueletteNetFichier& squelette)
{
  const auto& elements = squelette.FElementsSquelette;
  const auto omis = [&](const TElementSquelette& e) {
    return e.FGenre == TypeGenreElementSquelette::GES_NetDonnee && nomsOmis.contains(e.FNom);
  };
  // The shape is checked whole first, so that a refusal leaves the output untouched.
  const TElementSquelette* commandes = nullptr;
  std::size_t k = 0;
  for (const auto& e : elements) {
    if (e->FGenre == TypeGenreElementSquelette::GES_Commandes) {
      commandes = e.get();
      continue;
    }
    if (k >= empreintesClient.size()) return false;
    const auto& client = empreintesClient[k++];
    if (!omis(*e) && (client.Nom != e->FNom || client.Genre != e->FGenre)) return false;
  }
  if (k != empreintesClient.size()) return false;

  QIODevice* flux = source->Flux();
  const int64_t tailleFlux = flux->size();
  int64_t debutCommandes = commandes ? commandes->FDebut : -1;
  if (!commandes && !elements.empty() && tailleFlux > elements.back()->Fin()) debutCommandes = elements.back()->Fin();

  sortie->Write(uint32_t(octetsEnTete.size()));
  sortie->Write(octetsEnTete.constData(), int32_t(octetsEnTete.size()));
  sortie->Write(uint32_t(elements.size() + (debutCommandes >= 0 && !commandes ? 1 : 0)));
  int64_t annonce = tailleFlux;
  k = 0;
  std::vector<std::size_t> changes;
  for (const auto& e : elements) {
    if (e->FGenre == TypeGenreElementSquelette::GES_Commandes) continue;
    const auto& client = empreintesClient[k++];
    if (omis(*e)) {
      sortie->Write(e->FNom);
      sortie->Write(uint8_t(TypeStatutFluxElementSquelette::SFES_FiltrerServeur));
      annonce -= e->FTaille;
      continue;
    }
    const auto& blocs = e->FInfosDonneesBrute;
    changes.clear();
    for (std::size_t i = 0; i < blocs.size(); ++i)
      if (i >= client.Empreintes.size() || client.Empreintes[i] != blocs[i].Empreinte) changes.push_back(i);
    const auto statut = changes.empty()                  ? TypeStatutFluxElementSquelette::SFES_CompletClient
                        : changes.size() == blocs.size() ? TypeStatutFluxElementSquelette::SFES_CompletServeur
                                                         : TypeStatutFluxElementSquelette::SFES_PartielClient;
    sortie->Write(e->FNom);
    sortie->Write(uint8_t(statut));
    if (statut == TypeStatutFluxElementSquelette::SFES_PartielClient) {
      sortie->Write(uint32_t(blocs.size()));
      sortie->Write(uint32_t(changes.size()));
      for (std::size_t i : changes) {
        sortie->Write(uint32_t(i));
        EcrireOctetsSource(sortie, source, e->FDebut + blocs[i].Debut, blocs[i].Taille);
      }
    } else if (statut == TypeStatutFluxElementSquelette::SFES_CompletServeur) {
      EcrireOctetsSource(sortie, source, e->FDebut, e->FTaille);
    }
  }
  if (debutCommandes >= 0) {
    sortie->Write(NomCommandes);
    sortie->Write(uint8_t(TypeStatutFluxElementSquelette::SFES_CompletServeur));
    EcrireOctetsSource(sortie, source, debutCommandes, tailleFlux - debutCommandes);
  }
  sortie->Write(uint32_t(uint64_t(annonce) & 0xFFFFFFFFu));
  const bool avecEmpreinte = nomsOmis.isEmpty() && OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet;
  sortie->Write(avecEmpreinte);
  if (avecEmpreinte) {
    const TOctetsFlux tout(flux, 0, tailleFlux);
    const TMD5 md5 = CalculerMD5(tout.Vue().data(), std::size_t(tout.Vue().size()));
    sortie->Write(md5.data(), int32_t(md5.size()));
  }
  return true;
}

void TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(const QByteArray& fluxMinimal, IFormatter* source,
                                                              QByteArray& resultat,
                                                              const TSqueletteNetFichier& squelette)
{
  // Kept allocated: a caller rebuilding again reuses the memory.
  resultat.resize(0);
  QByteArray octets(fluxMinimal);
  QBuffer tampon(&octets);
  tampon.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon, false));
  TPositionRestauree garde(source);
  // Mostly the cached stream again: one allocation.
  resultat.reserve(qsizetype(std::min<int64_t>(source->Flux()->size() + fluxMinimal.size(), INT32_MAX)));
  // Sizes read from the minimal stream never exceed what it still holds.
  const auto lireTaille = [&] {
    uint32_t n = 0;
    Verifier(f->Read(n));
    if (n > uint64_t(f->Flux()->bytesAvailable())) LeverIntegrite();
    return n;
  };
  try {
    AjouterLus(f.get(), resultat, lireTaille());
    uint32_t entrees = 0;
    Verifier(f->Read(entrees));
    for (uint32_t k = 0; k < entrees; ++k) {
      QString nom;
      uint8_t statut = 0;
      Verifier(f->Read(nom));
      Verifier(f->Read(statut));
      const TElementSquelette* e = squelette.GetElement(int32_t(std::min<uint32_t>(k, INT32_MAX)));
      switch (TypeStatutFluxElementSquelette(statut)) {
      case TypeStatutFluxElementSquelette::SFES_CompletClient:
        if (!e) LeverIntegrite();
        CopierCache(source, e->FDebut, e->FTaille, resultat);
        break;
      case TypeStatutFluxElementSquelette::SFES_PartielClient: {
        if (!e) LeverIntegrite();
        const auto& blocs = e->FInfosDonneesBrute;
        uint32_t total = 0, nombre = 0;
        Verifier(f->Read(total));
        Verifier(f->Read(nombre));
        if (nombre > total || total > blocs.size() + nombre) LeverIntegrite();
        // Cached blocks are contiguous: a run of them is one copy.
        const auto copierBlocs = [&](uint32_t de, uint32_t jusqua) {
          if (de >= jusqua) return;
          if (jusqua > blocs.size()) LeverIntegrite();
          const int64_t debut = blocs[de].Debut;
          CopierCache(source, e->FDebut + debut, blocs[jusqua - 1].Debut + blocs[jusqua - 1].Taille - debut, resultat);
        };
        uint32_t suivant = 0;
        for (uint32_t j = 0; j < nombre; ++j) {
          uint32_t position = 0;
          Verifier(f->Read(position));
          if (position < suivant || position >= total) LeverIntegrite();
          copierBlocs(suivant, position);
          AjouterLus(f.get(), resultat, lireTaille());
          suivant = position + 1;
        }
        copierBlocs(suivant, total);
        break;
      }
      case TypeStatutFluxElementSquelette::SFES_CompletServeur: AjouterLus(f.get(), resultat, lireTaille()); break;
      case TypeStatutFluxElementSquelette::SFES_FiltrerServeur: break;
      default: LeverIntegrite();
      }
    }
    uint32_t annonce = 0;
    Verifier(f->Read(annonce));
    if (uint64_t(resultat.size()) > std::numeric_limits<uint32_t>::max() || uint32_t(resultat.size()) != annonce)
      LeverIntegrite();
    bool avecEmpreinte = false;
    Verifier(f->Read(avecEmpreinte));
    if (avecEmpreinte) {
      TMD5 attendu{};
      Verifier(f->Read(attendu.data(), int32_t(attendu.size())));
      if (!MD5Egaux(attendu, CalculerMD5(resultat.constData(), std::size_t(resultat.size())))) LeverIntegrite();
    }
  } catch (const Exception&) {
    resultat.clear();
    LeverIntegrite();
  }
}

} // namespace kol
