#include "core/object/Journaux.h"

namespace kol {

namespace PrioriteJournal {
QString Informations()
{
  return QStringLiteral("Informations");
}
QString Avertissement()
{
  return QStringLiteral("Avertissement");
}
QString Anomalie()
{
  return QStringLiteral("Anomalie");
}
QString SuccesSecurite()
{
  return QStringLiteral("SuccesSecurite");
}
QString EchecSecurite()
{
  return QStringLiteral("EchecSecurite");
}
} // namespace PrioriteJournal

TJournalEvenementsMemoire::TJournalEvenementsMemoire(bool filtrerParNiveau, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), FFiltrerParNiveau(filtrerParNiveau)
{}

void TJournalEvenementsMemoire::EcrireEvenement(const QString& categorie, const QString& priorite,
                                                const QString& information, const QString& detail, uint32_t niveau)
{
  if (FFiltrerParNiveau) {
    auto it = FCategories.find(categorie);
    if (it == FCategories.end() || it->second.NiveauActivation < niveau) return;
  }
  FEntrees.push_back({categorie, priorite, information, detail, niveau});
}

void TJournalEvenementsMemoire::DeclarerCategorie(const QString& ident, const QString& nom, const QString& description,
                                                  bool obligatoire, uint32_t niveauMax, uint32_t niveauActivation)
{
  FCategories[ident] = {nom, description, obligatoire, niveauActivation, niveauMax};
}

void TJournalEvenementsMemoire::SetNiveauActivation(const QString& ident, uint32_t niveau)
{
  auto it = FCategories.find(ident);
  if (it != FCategories.end()) it->second.NiveauActivation = niveau;
}

TJournaux::TJournaux(bool liberationAutomatique) : TObjetInterfacable(liberationAutomatique) {}

void TJournaux::OuvrirJournaux()
{
  if (!FJournaux[0]) FJournaux[0] = NouvelleInterface<IJournalEvenements, TJournalEvenementsMemoire>(true);
  if (!FJournaux[1]) FJournaux[1] = NouvelleInterface<IJournalEvenements, TJournalEvenementsMemoire>(false);
}

void TJournaux::EcrireEvenement(const QString& categorie, const QString& priorite, const QString& information,
                                const QString& detail, uint32_t niveau)
{
  for (int i = 0; i < 2; ++i)
    if (FJournaux[i] && FActifs[i]) FJournaux[i]->EcrireEvenement(categorie, priorite, information, detail, niveau);
}

void TJournaux::DeclarerCategorie(const QString& ident, const QString& nom, const QString& description,
                                  bool obligatoire, uint32_t niveauMax, uint32_t niveauActivation)
{
  for (auto& j : FJournaux)
    if (j) j->DeclarerCategorie(ident, nom, description, obligatoire, niveauMax, niveauActivation);
}

void TJournaux::SetNiveauActivation(const QString& ident, uint32_t niveau)
{
  for (auto& j : FJournaux)
    if (j) j->SetNiveauActivation(ident, niveau);
}

void TJournaux::SetJournalActif(TypeGenreJournalEvenement genre, bool actif)
{
  FActifs[int(genre) & 1] = actif;
}

void TJournaux::GetJournal(TypeGenreJournalEvenement genre, IPtr<IJournalEvenements>& journal)
{
  journal = FJournaux[int(genre) & 1];
}

void TJournaux::GetNomFichierJournal(TypeGenreJournalEvenement genre, QString& nom)
{
  nom.clear();
  if (auto fichier = Supports<IJournalEvenementsFichier>(FJournaux[int(genre) & 1])) fichier->GetNomFichier(nom);
}

QIODevice* TJournaux::GetFluxJournal(TypeGenreJournalEvenement genre)
{
  auto fichier = Supports<IJournalEvenementsFichier>(FJournaux[int(genre) & 1]);
  return fichier ? fichier->GetFlux() : nullptr;
}

void TJournaux::AfficherJournal(TypeGenreJournalEvenement genre)
{
  if (auto& j = FJournaux[int(genre) & 1]) j->AfficherJournal();
}

void TJournaux::DefinirJournal(TypeGenreJournalEvenement genre, IPtr<IJournalEvenements> journal)
{
  FJournaux[int(genre) & 1] = std::move(journal);
}

} // namespace kol
