#include "data/tables/TableUTI_GroupeUtilisateurs.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "net/client/SynchronisationUTI.h"

namespace kol {

template class TXiC<TypeGroupeUtilisateurs, TXiClientServeur_>;
template class TXiClientServeur<TypeGroupeUtilisateurs>;

namespace {
struct TEtatGroupes {
  uint32_t Administration = 0;
  TypeEnsembleCardinal Proteges;
};
} // namespace

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(TXiReriRuz* AReriRuz) : FReriRuz(AReriRuz)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriAutorisations = DeclarerIndex(false, {"Autorisations"});
  TriNumeroReriRuz = DeclarerIndex(false, {"NumeroReriRuz"});
}

void TXiGroupeUtilisateurs::DeclarerReferencements()
{
  DeclarerReference("NumeroReriRuz", FReriRuz, true);
}

void TXiGroupeUtilisateurs::InitialiserEnregistrementType(TypeGroupeUtilisateurs& AEnregistrement)
{
  AEnregistrement = TypeGroupeUtilisateurs{};
  AEnregistrement.Autorisations = TypeGenreAutorisation::GA_Modif;
  AEnregistrement.DelaiDeconnexion = 900;
  AEnregistrement.Synchronise = true;
}

bool TXiGroupeUtilisateurs::EstGroupeAdministrateur(uint32_t ANumero) const
{
  TypeGroupeUtilisateurs g;
  LireArticleExistant(ANumero, g);
  return g.Autorisations == TypeGenreAutorisation::GA_Admin;
}

uint32_t TXiGroupeUtilisateurs::NumeroParNom(const QString& ANom) const
{
  TypeGroupeUtilisateurs clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef, 1);
}

void TXiGroupeUtilisateurs::Vider()
{
  TXiClientServeur<TypeGroupeUtilisateurs>::Vider();
  FNumeroGroupeAdministration = 0;
  FArticlesProteges = TypeEnsembleCardinal();
}

std::unique_ptr<TEtatXi> TXiGroupeUtilisateurs::CreerEtat() const
{
  return uti::EtatEtendu(TXiClientServeur<TypeGroupeUtilisateurs>::CreerEtat(),
                         TEtatGroupes{FNumeroGroupeAdministration, FArticlesProteges});
}

void TXiGroupeUtilisateurs::CopierEtat(const TEtatXi& ASource)
{
  const TEtatGroupes* propre = nullptr;
  TXiClientServeur<TypeGroupeUtilisateurs>::CopierEtat(uti::PartieEngine(ASource, propre));
  if (!propre) return;
  FNumeroGroupeAdministration = propre->Administration;
  FArticlesProteges = propre->Proteges;
}

void TXiGroupeUtilisateurs::MarquerNonSynchronises()
{
  uti::MarquerNonSynchronises(*this);
}

void TXiGroupeUtilisateurs::SynchroniserDepuis(const TXiGroupeUtilisateurs& ASource)
{
  uti::SynchroniserDepuis(
      *this, ASource,
      [&](TypeGroupeUtilisateurs& r) {
        r.NumeroReriRuz = uti::TraduireReference(FReriRuz, ASource.FReriRuz, r.NumeroReriRuz);
        return true;
      },
      [](TypeGroupeUtilisateurs& r) { r.Nom = uti::TexteDeCote(r.Ident); });
}

void TXiGroupeUtilisateurs::SupprimerNonSynchronises()
{
  uti::SupprimerNonSynchronises(*this);
}

} // namespace kol
