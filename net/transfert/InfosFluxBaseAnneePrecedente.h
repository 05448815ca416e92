#pragma once
// Bases of previous years: the request for one, the server's answer, and what goes with one sent to the server.
#include "net/files/InfosTransfert.h"

namespace kol {

KOL_RS_DECLARER(InfosFluxBaseAnneePrecedente_RS_TransfertEnCours);

class TInfosProductionFluxBaseAnneePrecedente : public TInfosFlux {
  KOL_SERIALISABLE(TInfosProductionFluxBaseAnneePrecedente, TInfosFlux)
  explicit TInfosProductionFluxBaseAnneePrecedente(bool liberationAutomatique = false)
      : TInfosFlux(liberationAutomatique)
  {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void GetLibelleTransfert(QString& libelle) override;

  QString IdentifiantBase;
  // The first string of the copy kept on the workstation; empty when none.
  QString MarqueCopieLocale;
  uint8_t Option = 0;
};

class TInfosFluxBaseAnneePrecedenteProduit : public TInfosFlux {
  KOL_SERIALISABLE(TInfosFluxBaseAnneePrecedenteProduit, TInfosFlux)
  explicit TInfosFluxBaseAnneePrecedenteProduit(bool liberationAutomatique = false) : TInfosFlux(liberationAutomatique)
  {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  QString NomBase;
  QString LibelleAnnee;
  // The workstation's copy is used instead of the data.
  bool CopieLocaleAJour = false;
  // The new mark of the local copy.
  QString MarqueCopieLocale;
};

class TInfosExploitationFluxBaseAnneePrecedente : public TInfosFlux {
  KOL_SERIALISABLE(TInfosExploitationFluxBaseAnneePrecedente, TInfosFlux)
  explicit TInfosExploitationFluxBaseAnneePrecedente(bool liberationAutomatique = false)
      : TInfosFlux(liberationAutomatique)
  {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  QString Nom;
  QString Texte;
  // The four 32-bit values given with the base, two by two: the first of each pair in the low half.
  int64_t Valeur1 = 0;
  int64_t Valeur2 = 0;
};

} // namespace kol
