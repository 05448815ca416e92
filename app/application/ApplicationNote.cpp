#include "app/application/ApplicationNote.h"
#include "app/application/FenetresMessages.h"
#include "app/application/GestionCacheImages.h"
#include "app/configuration/JournalEvenements.h"
#include "app/configuration/ParametresApplicatif.h"
#include "core/object/ListeNetBases.h"
#include "core/object/Extensions.h"
#include "core/object/Journaux.h"

namespace kol {

// ---- TApplicationNote ----

IPtr<IJournauxEvenements> TApplicationNote::CreerJournaux()
{
  return NouvelleInterface<IJournauxEvenements, JournalEvenements::TJournaux>(RepertoireDonneesUtilisateur() +
                                                                              QStringLiteral("JournalEvenements"));
}

void TApplicationNote::InitialiserServices()
{
  TApplicationCommuneVarnholt::InitialiserServices();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, CreerJournaux().identite());
}

void TApplicationNote::InitialiserIHM()
{
  TApplicationCommuneVarnholt::InitialiserIHM();
  const IPtr<IJournauxEvenements> journaux = GetExtensionDe<IJournauxEvenements>();
  if (!journaux) return;
  journaux->OuvrirJournaux();
  const struct {
    const char16_t* Ident;
    const char16_t* Nom;
  } categories[] = {
      {u"Sauvegarde", u"Sauvegarde"}, {u"Archivage", u"Archivage"},  {u"Base", u"Base de données"},
      {u"Analyse", u"Analyse"},       {u"AntiVirus", u"Anti-virus"}, {u"Sécurité", u"Sécurité"},
  };
  for (const auto& c : categories)
    journaux->DeclarerCategorie(QString::fromUtf16(c.Ident), QString::fromUtf16(c.Nom), QString(), true, 1, 1);
}

void TApplicationNote::Finaliser()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  TApplicationCommuneVarnholt::Finaliser();
}

// ---- TApplicationNoteBase ----

IPtr<IMajGlobalesTablesXi> TApplicationNoteBase::CreerMajGlobalesTablesXi()
{
  return {};
}

void TApplicationNoteBase::InitialiserConfiguration()
{
  const auto recuperateur = NouvelleInterface<IRecuperateurConfiguration, TRecuperateurConfiguration>();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IPersistanceParametresApplicatif::IID,
      NouvelleInterface<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(QString(), recuperateur)
          .identite());
}

void TApplicationNoteBase::FinaliserConfiguration()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
}

void TApplicationNoteBase::InitialiserServices()
{
  TApplicationNote::InitialiserServices();
  ListeNetBases()->SetMajGlobalesTablesXi(CreerMajGlobalesTablesXi());
  InitialiserConfiguration();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IMonsieurFiche::IID, NouvelleInterface<IMonsieurFiche, TMonsieurFiche>(true).identite());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionCacheImages::IID, NouvelleInterface<IGestionCacheImages, TGestionCacheImages>(true).identite());
}

void TApplicationNoteBase::InitialiserIHM()
{
  TApplicationNote::InitialiserIHM();
  DeclarerImages();
}

void TApplicationNoteBase::Finaliser()
{
  ListeNetBases()->SetMajGlobalesTablesXi({});
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  FinaliserConfiguration();
  TApplicationNote::Finaliser();
}

} // namespace kol
