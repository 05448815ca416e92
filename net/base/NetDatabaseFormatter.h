#pragma once
// The container of every base file: file header, base header, the "PARAM" section, one "DATA" block per data object,
// then "CMD" blocks appended up to the end. Each section carries its u32 length, checked on reading. The same reading
// builds the skeleton of a file.
#include "net/base/SqueletteNetFichier.h"
#include "net/format/NetFormatter.h"
#include <memory>

namespace kol {

KOL_RS_DECLARER(NetDatabaseFormatter_RS_ErreurChargement_S);
KOL_RS_DECLARER(NetDatabaseFormatter_RS_NombreTablesLues);
KOL_RS_DECLARER(NetDatabaseFormatter_RS_NetDonneeInconnue_S);
KOL_RS_DECLARER(NetDatabaseFormatter_RS_DifferenceTaille_S);
KOL_RS_DECLARER(NetDatabaseFormatter_RS_ErreurLireCommande_S);

class TNetBase;
class TNetFichier;

// A formatter of single-file bases: the whole base is one stream, so it can be cut into a skeleton and can write a
// subset of its data objects.
struct INetFormatterMonoFichier : virtual IInterface {
  KOL_IID("{D8AE344D-0C41-4DD1-A594-E9D5D837969B}");
  // Reads the whole stream from its start (its position is kept) and gives where each element lies.
  virtual std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) = 0;
  // Copies this stream into the target from its skeleton, element by element: the kinds given (all when none) less
  // the data objects named; the base header then announces the data objects copied. The position is kept.
  virtual void EcrireDepuisSquelette(const TSqueletteNetFichier& squelette, IFormatter* cible,
                                     const TypeGenresElementSquelette& genres, const QStringList& nomsOmis) = 0;

protected:
  ~INetFormatterMonoFichier() = default;
};

// Product formatters give their signature (hiding SignatureClasse and FormatReconnu) and their product kind.
class TNetDatabaseFormatter : public TNetFormatter, public virtual INetFormatterMonoFichier {
  KOL_CLASSE(TNetDatabaseFormatter, TNetFormatter)
  KOL_INTERFACES(TNetFormatter, INetFormatterMonoFichier)
  using TNetFormatter::TNetFormatter;

  static constexpr uint16_t SignatureClasse = 0;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == SignatureClasse; }
  virtual uint16_t Signature() { return SignatureClasse; }
  virtual TypeProduitVarnholt GenreProduitFormatter() = 0;
  virtual bool GereEnteteNetBase() { return true; }

  void LireEnteteFichier(IPtr<IResultat>& erreur) override;
  bool DonneeSuivante() override;
  // The object found is the owner file's own.
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& erreur) override;
  bool CommandeSuivante() override;
  void LireCommande(TCommandeModification*& commande, IPtr<IResultat>& erreur) override;
  void EcrireEnteteFichier(IPtr<IResultat>& erreur) override;
  void EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IResultat>& erreur) override;
  void EcrireCommande(TCommandeModification* commande, IPtr<IResultat>& erreur) override;
  // From the file header, whatever the stream's position (which is kept).
  int32_t LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit) override;

  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) override;
  void EcrireDepuisSquelette(const TSqueletteNetFichier& squelette, IFormatter* cible,
                             const TypeGenresElementSquelette& genres, const QStringList& nomsOmis) override;

  const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }
  const TypeEnteteNetBase& EnteteNetBase() const { return FEnteteNetBase; }

private:
  TNetFichier* FichierNet() const;
  TNetBase* NetBase() const;
  QString NomFichier() const;
  [[noreturn]] void LeverLecture(const TChaineRessource& rs, const QString& argument);
  // Exactly n bytes, else the failure `rs`.
  void LireExactement(void* octets, int64_t n, const TChaineRessource& rs, const QString& argument);
  bool EtiquetteSuivante(const QString& etiquette);
  // Writes a u32 length in front of what `corps` writes, even when it raises.
  template <class Corps>
  void EcrireAvecLongueur(Corps&& corps);

  TypeEnteteNetFichier FEnteteNetFichier;
  TypeEnteteNetBase FEnteteNetBase;
  int32_t FNombreDonneesLues = 0;
  TConstructeurSquelette* FConstructeur = nullptr;
};

} // namespace kol
