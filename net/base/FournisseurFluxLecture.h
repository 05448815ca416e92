#pragma once
// The reading-stream providers of a net base's whole read: from its locked files or from an aggregated stream.
#include "net/base/NetBaseInterfaces.h"
#include "net/format/BinaryFormatter.h"

namespace kol {

class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture {
  KOL_CLASSE(TFournisseurFluxLecture, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IFournisseurFluxLecture)
  explicit TFournisseurFluxLecture(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  ~TFournisseurFluxLecture() override;
  virtual void RemplirFlux(QIODevice* ACible, TNetFichier* AFichier) = 0;
  void Preparer(const std::vector<TNetFichier*>& AFichiers) override;
  void Restaurer(const std::vector<TNetFichier*>& AFichiers) override;

private:
  std::vector<Possede<TFichierReseau>> FSauves;
};

// From the files that are open.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
  KOL_CLASSE(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)
  using TFournisseurFluxLecture::TFournisseurFluxLecture;
  void RemplirFlux(QIODevice* ACible, TNetFichier* AFichier) override;
};

// From an aggregated stream: one stream value per file, in file order.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
  KOL_CLASSE(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture)
  explicit TFournisseurFluxLectureFluxAgglomere(const IPtr<IBinaryFormatter>& ASource,
                                                bool liberationAutomatique = true)
      : TFournisseurFluxLecture(liberationAutomatique), FSource(ASource)
  {}
  void RemplirFlux(QIODevice* ACible, TNetFichier* AFichier) override;

private:
  IPtr<IBinaryFormatter> FSource;
};

} // namespace kol
