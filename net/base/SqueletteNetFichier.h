#pragma once
// Skeleton of a base stream: where each part lies (parameters, data objects, appended commands), each part cut into
// fingerprinted blocks, so that a peer holding an older copy receives only the blocks that changed and rebuilds the
// whole stream from its copy.
#include "core/serial/Description.h"
#include "core/object/Objet.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/ChaineCourte.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <memory>
#include <vector>

namespace kol {

KOL_RS_DECLARER(SqueletteNetFichier_RS_ProblemeIntegriteFlux);
KOL_RS_DECLARER(SqueletteNetFichier_RS_ElementHorsFlux);

KOL_ENUMERATION(TypeGenreElementSquelette, uint8_t,
                (GES_EnteteNetFichier)(GES_EnteteNetBase)(GES_ParametresBase)(GES_NetDonnee)(GES_Commandes))
using TypeGenresElementSquelette = TEnsemble<TypeGenreElementSquelette>;

KOL_ENUMERATION(TypeStatutFluxElementSquelette, uint8_t,
                (SFES_CompletClient)(SFES_PartielClient)(SFES_CompletServeur)(SFES_FiltrerServeur))

// The first 276 bytes of every base file.
struct TypeEnteteNetFichier {
  static constexpr int32_t TailleOctets = 276;
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
  TypeNetVersion VersionBase;

  void EcrireOctets(uint8_t* destination) const;
  void LireOctets(const uint8_t* source);
  QByteArray EnOctets() const;
  // Raises EReadError when fewer than 276 bytes are given.
  static TypeEnteteNetFichier DepuisOctets(QByteArrayView octets);
};

// The 44 bytes after the file header: the announced count of data objects and the base identifier, a 40-byte short
// string (its length, then up to 39 characters).
struct TypeEnteteNetBase {
  static constexpr int32_t TailleOctets = 44;
  int32_t NombreNetDonnees = 0;
  TChaineCourteAnsi<39> IdentifiantBase;

  void EcrireOctets(uint8_t* destination) const;
  void LireOctets(const uint8_t* source);
  QByteArray EnOctets() const;
  static TypeEnteteNetBase DepuisOctets(QByteArrayView octets);
};

struct TypeInfosDonneesBrute {
  int32_t Ordre = 0;
  QByteArray Empreinte;
  int64_t Debut = 0; // inside its element
  int64_t Taille = 0;
};

// The fingerprints of one element, as a peer sent them.
struct TypeEmpreinteElementSquelette {
  QString Nom;
  TypeGenreElementSquelette Genre = TypeGenreElementSquelette::GES_EnteteNetFichier;
  std::vector<QByteArray> Empreintes;
};

struct IDecoupeurDonneesBrutes : virtual IInterface {
  KOL_IID("{D1077BD7-CCC9-474E-8C26-A4F87A7C70B7}");
  virtual int32_t TailleEmpreinte() = 0;
  virtual std::vector<TypeInfosDonneesBrute> Decouper(TypeGenreElementSquelette genre, QByteArrayView octets) = 0;

protected:
  ~IDecoupeurDonneesBrutes() = default;
};

// Fixed-size blocks, each fingerprinted by its SHA-256 digest; the last block takes the remainder.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
  KOL_CLASSE(TDecoupeurDonneesBrutesStandard, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IDecoupeurDonneesBrutes)
  explicit TDecoupeurDonneesBrutesStandard(int32_t tailleBloc);
  int32_t TailleEmpreinte() override { return 32; }
  std::vector<TypeInfosDonneesBrute> Decouper(TypeGenreElementSquelette genre, QByteArrayView octets) override;

private:
  int32_t FTailleBloc;
};

class TElementSquelette {
public:
  // With a splitter, the element's bytes are read from the stream at `debut` (its position is put back) and cut.
  TElementSquelette(const QString& nom, IDecoupeurDonneesBrutes* decoupeur, QIODevice* flux, int64_t taille,
                    int64_t debut, TypeGenreElementSquelette genre);
  int32_t GetNombreEmpreintes() const { return int32_t(FInfosDonneesBrute.size()); }
  int64_t Fin() const { return FDebut + FTaille; }

  int64_t FDebut = 0;
  int64_t FTaille = 0;
  QString FNom;
  TypeGenreElementSquelette FGenre;
  std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;
};

class TSqueletteNetFichier {
public:
  TSqueletteNetFichier() = default;
  // Takes ownership.
  void AjouterElement(TElementSquelette* element) { FElementsSquelette.emplace_back(element); }
  TElementSquelette* GetElement(int32_t position) const;
  // Elements whose genre is in the set; an empty set counts them all.
  int32_t GetNombreElements(const TypeGenresElementSquelette& genres = {}) const;

  TypeEnteteNetFichier FEnteteNetFichier;
  bool FGestionEnteteNetBase = false;
  TypeEnteteNetBase FEnteteNetBase;
  std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
  int32_t FTailleEmpreinte = 0;
};

// Fills a skeleton while a base-file reader goes through a stream; the reader sets FPositionSignature to the offset
// of each block's tag before calling.
class TConstructeurSquelette {
public:
  TConstructeurSquelette(TSqueletteNetFichier* squelette, IDecoupeurDonneesBrutes* decoupeur);
  void GererEnteteFichier(const TypeEnteteNetFichier& entete, bool gestionEnteteNetBase,
                          const TypeEnteteNetBase& enteteNetBase);
  void GererParametresBase(IFormatter* formatter, int64_t taille, int64_t tailleEntete, int64_t debut);
  void GererNetDonnee(IFormatter* formatter, const QString& nomDonnee, int64_t tailleDonnee, int64_t tailleEntete,
                      int64_t positionEntete);
  void GererCommande(IFormatter* formatter, int64_t tailleCommande, int64_t tailleEntete, int64_t positionEntete);

  TSqueletteNetFichier* FSquelette;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
  int64_t FPositionSignature = 0;
  TElementSquelette* FElementCommandes = nullptr;
};

class TUtilitairesSqueletteNetFichier {
public:
  static void SerialiserEmpreintes(const TSqueletteNetFichier& squelette, QByteArray& octets);
  // Anything but a well-formed format 1 gives an empty array.
  static void DeserialiserEmpreintes(IFormatter* formatter, int32_t& tailleEmpreinte,
                                     std::vector<TypeEmpreinteElementSquelette>& empreintes);
  // False, with nothing written, when the peer's fingerprints do not have the skeleton's shape.
  static bool FabriquerFluxMinimal(IBinaryFormatter* sortie, IFormatter* source, const QByteArray& octetsEnTete,
                                   const QStringList& nomsOmis,
                                   const std::vector<TypeEmpreinteElementSquelette>& empreintesClient,
                                   const TSqueletteNetFichier& squelette);
  // Raises "Problème d'intégrité du flux reconstitué" on any fault of the minimal stream or of the result.
  static void ReconstituerFluxComplet(const QByteArray& fluxMinimal, IFormatter* source, QByteArray& resultat,
                                      const TSqueletteNetFichier& squelette);
};

} // namespace kol
