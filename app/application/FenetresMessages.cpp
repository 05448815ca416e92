#include "app/application/FenetresMessages.h"
#include "core/object/Assertions.h"
#include <QTextStream>

namespace kol {

namespace {

std::vector<TFenetreAffichee>& Fenetres()
{
  static std::vector<TFenetreAffichee> fenetres;
  return fenetres;
}

void Ecrire(const TFenetreAffichee& f)
{
  QTextStream err(stderr);
  if (!f.Titre.isEmpty()) err << f.Titre << '\n';
  err << f.Texte << '\n';
  err.flush();
  Fenetres().push_back(f);
}

} // namespace

const std::vector<TFenetreAffichee>& FenetresAffichees()
{
  return Fenetres();
}

void ViderFenetresAffichees()
{
  Fenetres().clear();
}

int32_t AfficherFenetreMessage(const QString& AMessage, const QString& ATitre, int32_t AIcone)
{
  TFenetreAffichee f;
  f.Icone = AIcone;
  f.Titre = ATitre;
  f.Texte = AMessage;
  Ecrire(f);
  return IDOK;
}

TFichePatience::TFichePatience(const QString& ALegende, const QString& ATitre) : FLegende(ALegende), FTitre(ATitre) {}

void TFichePatience::AttendreFermeture()
{
  TFenetreAffichee f;
  f.Genre = TypeFenetreAffichee::Patience;
  f.Legende = FLegende;
  f.Titre = FTitre;
  f.Texte = FTexte;
  f.Bouton = FBouton;
  Ecrire(f);
}

} // namespace kol
