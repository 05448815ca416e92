#pragma once
// The application's parameters kept in an XML file beside the program ("ROOT" with its "VERSION", one element per
// group), and a copy per version in the configuration folder from which a newer version takes back the parameters of
// the previous one.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include "platform/xml/DocumentXml.h"
#include <QString>
#include <cstdint>
#include <memory>

namespace kol {

KOL_RS_DECLARER(ParametresApplicatif_RS_ErreurLectureFichierXML);
KOL_RS_DECLARER(ParametresApplicatif_RS_RootInvalide);

using platform::DocumentXml;
using platform::NoeudXml;

struct IRecuperateurConfiguration : virtual IInterface {
  KOL_IID("{4B0C8E21-6F3A-4D5B-9E27-1A8C3F6D2B90}");
  virtual void Sauver(DocumentXml& document) = 0;
  // Null when no copy of an earlier version can be read.
  virtual void Charger(std::unique_ptr<DocumentXml>& document) = 0;

protected:
  ~IRecuperateurConfiguration() = default;
};

struct IPersistanceParametresApplicatif : virtual IInterface {
  KOL_IID("{9E5A2F47-3C81-4B6D-A0F2-7D14C5B8E363}");
  virtual QString NomFichier() = 0;
  virtual void Charger() = 0;
  virtual void Reinitialiser(bool avecRecuperation) = 0;
  virtual bool Sauver() = 0;
  virtual void Racine(NoeudXml& noeud) = 0;
  virtual void RacineRecuperee(NoeudXml& noeud) = 0;
  virtual bool LireGroupe(const QString& balise, NoeudXml& noeud, bool& versionPrecedente, int32_t& version) = 0;
  virtual void EcrireGroupe(const QString& balise, int32_t version, bool remplacer, NoeudXml& noeud) = 0;

protected:
  ~IPersistanceParametresApplicatif() = default;
};

// Nil before the set-up has registered it.
IPtr<IPersistanceParametresApplicatif> GetPersistanceParametresApplicatif();

class TRecuperateurConfiguration : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
  KOL_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IRecuperateurConfiguration)
  explicit TRecuperateurConfiguration(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}

  // With its trailing separator: the data folder + "Varnholt/" + product + "/" + component + "/".
  virtual void RepertoireConfigurations(QString& chemin);
  // "<major>-<minor on two positions>.mxcfg" in that folder: "21- 0.mxcfg".
  virtual void NomFichierEcriture(QString& nom);
  // The newest copy of a version strictly before the running one.
  virtual bool FichierARecuperer(QString& nom);
  void Sauver(DocumentXml& document) override;
  void Charger(std::unique_ptr<DocumentXml>& document) override;
};

class TPersistanceParametresApplicatif : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  KOL_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)
  // An empty name is the program's path with the extension ".xcfg".
  TPersistanceParametresApplicatif(const QString& nomFichier, IPtr<IRecuperateurConfiguration> recuperateur,
                                   bool liberationAutomatique = true);

  QString NomFichier() override;
  void Charger() override;
  void Reinitialiser(bool avecRecuperation) override;
  bool Sauver() override;
  void Racine(NoeudXml& noeud) override;
  void RacineRecuperee(NoeudXml& noeud) override;
  bool LireGroupe(const QString& balise, NoeudXml& noeud, bool& versionPrecedente, int32_t& version) override;
  void EcrireGroupe(const QString& balise, int32_t version, bool remplacer, NoeudXml& noeud) override;

private:
  IPtr<IRecuperateurConfiguration> FRecuperateur;
  std::unique_ptr<DocumentXml> FDocument;
  std::unique_ptr<DocumentXml> FDocumentPrecedent;
  QString FNomFichier;
};

// Loads a configuration file: False, with the reason, when it cannot be read or its root is not "ROOT".
bool ChargerDocumentConfiguration(const QString& chemin, DocumentXml& document, QString& erreur);

} // namespace kol
