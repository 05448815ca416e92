#pragma once
// The external-file service of a base being cleaned on the client: it only rewrites the files of existing articles,
// deletes articles, and keeps, for the time of a transaction, the content each rewritten file had before, so that a
// rollback puts it back. Everything else is refused.
#include "core/object/Objet.h"
#include <QString>
#include <cstdint>

namespace kol {

class TFluxSerialisable;
class TListeProxiesServicesInvocables;
class TXiFichierExterne;
struct IControleBase;

struct IServiceFichierExterne : virtual IInterface {
  KOL_IID("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
  virtual void CreerFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                            uint32_t& ANumeroCree) = 0;
  virtual void CreerEnregistrement(const QString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                   const QString& ACheckSum, uint32_t& ANumeroCree) = 0;
  virtual void CreerEnregistrementFichier(const QString& ANomFichierRelatif, uint32_t AGenre,
                                          TFluxSerialisable* AStream, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNomFichier(uint32_t ANumeroFichierExterne, const QString& ANomFichierRelatif) = 0;
  virtual void ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                               bool AFichierPhysiqueSeulement) = 0;
  virtual bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) = 0;
  virtual bool RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif,
                                       uint32_t AGenre) = 0;
  virtual void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) = 0;
  virtual void SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) = 0;
  virtual bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) = 0;
  virtual void SupprimerArticle(uint32_t ANumeroFichierExterne) = 0;
  virtual void SupprimerFichiersObsoletes() = 0;
  virtual void SupprimerRollBackInformations() = 0;
  virtual void RollBack() = 0;
  // The caller owns the stream.
  virtual void GetStreamFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) = 0;

protected:
  ~IServiceFichierExterne() = default;
};

class TServiceFichierExterneKolPourNettoyage : public TObjetInterfacable, public virtual IServiceFichierExterne {
  KOL_CLASSE(TServiceFichierExterneKolPourNettoyage, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceFichierExterne)
public:
  TServiceFichierExterneKolPourNettoyage(TXiFichierExterne* AFichiers, IControleBase* AControle);

  // Registered for callers inside the client only.
  void RecenserInterfaces(TListeProxiesServicesInvocables& AListe);

  // Raise "Ce service ne devrait pas être appelé en mode exclusif".
  void CreerFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override;
  void CreerEnregistrement(const QString&, uint32_t, int64_t, const QString&, uint32_t&) override;
  void CreerEnregistrementFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override;
  void ModifierNomFichier(uint32_t, const QString&) override;
  bool ModifierEnregistrement(uint32_t, TFluxSerialisable*) override;
  bool RenommerFichierPhysique(const QString&, const QString&, uint32_t) override;
  void GestionFichierPhysiqueAbsent(uint32_t) override;
  void SupprimerFichier(uint32_t, bool) override;
  bool SupprimerFichierPhysique(uint32_t) override;
  void GetStreamFichier(uint32_t, TFluxSerialisable*&) override;

  // The file of an existing article gets the stream's content, written under its kind's root only; unless only the
  // physical file is asked for, the article takes the stream's size and digest, and the content the file had before
  // is kept in the transaction folder under the article's ident (the first one of a transaction wins).
  void ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                       bool AFichierPhysiqueSeulement) override;
  // The article goes, its file stays.
  void SupprimerArticle(uint32_t ANumeroFichierExterne) override;
  void SupprimerFichiersObsoletes() override {}
  // Empties the transaction folder.
  void SupprimerRollBackInformations() override;
  // Each file kept in the transaction folder goes back to its article's file (failures skipped); then the folder is
  // emptied.
  void RollBack() override;

  // "_SysTransaction" under the external files' root, a disk path; empty without a root.
  QString RepertoireTransaction() const;

  // A hook for the file about to be written; nothing here.
  virtual void AvantEcriture(const QString& ACheminRelatif, TFluxSerialisable* AStream);

private:
  // Raises the table's result for a missing article.
  void LeverArticleInexistant();

  TXiFichierExterne* FFichiers;
  IControleBase* FControle;
};

} // namespace kol
