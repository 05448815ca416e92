#pragma once
// The network tables of a single-file base: changes made on the client are published to the in-memory base's
// subscribers and produce no command (commands come from the server and are applied at once); a single-file table
// writes its last ident and its entry count before its entries.
#include "net/base/NetXi.h"

namespace kol {

KOL_RS_DECLARER(NetXiMonoFichier_RS_ErreurLectureEntete_S);
KOL_RS_DECLARER(NetXiMonoFichier_RS_ErreurEcritureEntete_S);

class TNetXiTrans : public TNetXi {
  KOL_SERIALISABLE(TNetXiTrans, TNetXi)
  using TNetXi::TNetXi;

  // An "MA" command; any exception becomes the error result.
  void AppliquerCommande(TObject* commande, IPtr<IResultat>& resultat) override;
  void AvantChangement(TypeNetCommande AGenre, uint32_t ANumero, const void* AEnregistrement) override;
  void ApresChangement(TypeNetCommande AGenre, uint32_t ANumero) override;
  void EnregistrerChangement(TypeNetCommande, uint32_t) override {}
};

class TNetXiMonoFichier : public TNetXiTrans {
  KOL_SERIALISABLE(TNetXiMonoFichier, TNetXiTrans)
  using TNetXiTrans::TNetXiTrans;

  // One raw 8-byte value: last ident, entry count; a failure raises.
  void LireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override;
  void EcrireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur) override;
};

} // namespace kol
