#include "data/tables/TableUTI_Utilisateur.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "net/client/SynchronisationUTI.h"

namespace kol {

template class TXiC<TypeUtilisateur, TXiClientServeur_>;
template class TXiClientServeur<TypeUtilisateur>;

namespace {
struct TEtatUtilisateurs {
  uint32_t Superviseur = 0;
  uint32_t Invite = 0;
  TypeEnsembleCardinal Proteges;
};
} // namespace

TXiUtilisateur::TXiUtilisateur(TXiReriRuz* AReriRuz) : FReriRuz(AReriRuz)
{
  TriLoginUtilisateur = DeclarerIndex(true, {"LoginUtilisateur"});
  TriNomUtilisateur = DeclarerIndex(true, {"NomUtilisateur"});
  TriGenreUtilisateur = DeclarerIndex(false, {"GenreUtilisateur"});
  TriNumeroReriRuz = DeclarerIndex(false, {"NumeroReriRuz"});
}

void TXiUtilisateur::DeclarerReferencements()
{
  DeclarerReference("NumeroReriRuz", FReriRuz, true);
}

void TXiUtilisateur::InitialiserEnregistrementType(TypeUtilisateur& AEnregistrement)
{
  AEnregistrement = TypeUtilisateur{};
  AEnregistrement.LoginUtilisateur = EcrireLoginCrypte({});
  AEnregistrement.MotDePasse = EcrireMotDePasseCrypte({});
  AEnregistrement.AdminPotentiel = true;
  AEnregistrement.Synchronise = true;
  AEnregistrement.GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
}

uint32_t TXiUtilisateur::NumeroParLogin(const TypeLoginCrypte& ALogin) const
{
  TypeUtilisateur clef;
  clef.LoginUtilisateur = ALogin;
  return TriLoginUtilisateur->Chercher(clef, 1);
}

uint32_t TXiUtilisateur::NumeroParNom(const QString& ANom) const
{
  TypeUtilisateur clef;
  clef.NomUtilisateur = ANom;
  return TriNomUtilisateur->Chercher(clef, 1);
}

void TXiUtilisateur::Vider()
{
  TXiClientServeur<TypeUtilisateur>::Vider();
  FNumeroSuperviseur = 0;
  FNumeroInvite = 0;
  FArticlesProteges = TypeEnsembleCardinal();
}

std::unique_ptr<TEtatXi> TXiUtilisateur::CreerEtat() const
{
  return uti::EtatEtendu(TXiClientServeur<TypeUtilisateur>::CreerEtat(),
                         TEtatUtilisateurs{FNumeroSuperviseur, FNumeroInvite, FArticlesProteges});
}

void TXiUtilisateur::CopierEtat(const TEtatXi& ASource)
{
  const TEtatUtilisateurs* propre = nullptr;
  TXiClientServeur<TypeUtilisateur>::CopierEtat(uti::PartieEngine(ASource, propre));
  if (!propre) return;
  FNumeroSuperviseur = propre->Superviseur;
  FNumeroInvite = propre->Invite;
  FArticlesProteges = propre->Proteges;
}

void TXiUtilisateur::MarquerNonSynchronises()
{
  uti::MarquerNonSynchronises(*this);
}

void TXiUtilisateur::SynchroniserDepuis(const TXiUtilisateur& ASource)
{
  uti::SynchroniserDepuis(
      *this, ASource,
      [&](TypeUtilisateur& r) {
        r.NumeroReriRuz = uti::TraduireReference(FReriRuz, ASource.FReriRuz, r.NumeroReriRuz);
        return true;
      },
      [](TypeUtilisateur& r) {
        r.NomUtilisateur = uti::TexteDeCote(r.Ident);
        r.LoginUtilisateur = EcrireLoginCrypte(uti::TexteDeCote(r.Ident));
      });
}

void TXiUtilisateur::SupprimerNonSynchronises()
{
  uti::SupprimerNonSynchronises(*this);
}

} // namespace kol
