#include "data/parameters/ParametresArticlesSupprimes.h"
#include "core/xi/XiClientServeur.h"

namespace kol {

TArticlesSupprimes::TArticlesSupprimes() = default;
TArticlesSupprimes::~TArticlesSupprimes() = default;

QString TArticlesSupprimes::NomDonnees(const TXiClientServeur_& ATable)
{
  const IPtr<IPersistanceXi> persistance = const_cast<TXiClientServeur_&>(ATable).GetPersistance();
  return persistance ? persistance->NomTable() : ATable.ClassName();
}

void TArticlesSupprimes::AjouterArticleSupprime(const TXiClientServeur_* ATable, uint32_t ANumero)
{
  if (!ATable) return;
  auto& compagnon = FTables[NomDonnees(*ATable)];
  if (!compagnon) compagnon = TXiClientServeur_::CreerTableMemeClasse(ATable);
  if (const void* enregistrement = ATable->EnregistrementDe(ANumero))
    // the raw creation: the guarded one would give the copy a new ident, and the register is searched by the
    // article's own
    compagnon->Creer(enregistrement);
}

void TArticlesSupprimes::EnleverArticleSupprime(const QString& ANomDonnees, uint32_t AIdent)
{
  const auto t = FTables.find(ANomDonnees);
  if (t == FTables.end()) return;
  TXiClientServeur_& compagnon = *t->second;
  const uint32_t numero = compagnon.NumeroParIdent(AIdent);
  if (numero == 0) throw EExceptionArticleInexistant(&compagnon, AIdent);
  compagnon.Supprimer(numero);
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const TXiClientServeur_* ATable) const
{
  if (!ATable) return nullptr;
  const auto t = FTables.find(NomDonnees(*ATable));
  return t == FTables.end() ? nullptr : t->second.get();
}

void TArticlesSupprimes::Vider()
{
  FTables.clear();
}

} // namespace kol
