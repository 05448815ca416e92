#pragma once
// The single-file base: every data object lives in the file created with the base, which is also the channel of
// its modification commands.
#include "net/base/NetBaseTrans.h"

namespace kol {

class TNetBaseMonoFichier : public TNetBaseTrans {
  KOL_CLASSE(TNetBaseMonoFichier, TNetBaseTrans)
  TNetBaseMonoFichier(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                      TypeClasseNetFichier AClassePremierFichier,
                      TMulticastEventsManager* AGestionnaireEvenementsApplication,
                      const IPtr<IPersonnalisationNetBase>& APersonnalisation, TypeClasseFormatter AClasseFormatter,
                      uint32_t AEtats, TBaseXi* ABaseXi);

  QString ExtensionFichierPrincipal() const;
  // Into the first file.
  void EnregistrerNetDonnee(TCustomNetDonnee* ADonnee);
  // Into the first file; nil when the base's version is lower than the given one.
  TNetXi* EnregistrerTable(TypeClasseNetXi AClasseNetXi, TClasse AClasseTable, int32_t ANombreNumeros,
                           TTableauOuvert<uint8_t> ANumeros, const QString& ANom);
  // The product kind, then the other base's first-file extension.
  void CopierParametres(TNetBase* AAutre) override;
};

} // namespace kol
