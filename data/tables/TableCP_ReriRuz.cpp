#include "data/tables/TableCP_ReriRuz.h"
#include <QScopeGuard>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeReriRuz)

TXiReriRuz_Base::TXiReriRuz_Base()
{
  TriEtat = DeclarerIndex(false, {"Etat"});
}

void TXiReriRuz::InitialiserEnregistrementType(TypeReriRuz& AEnregistrement)
{
  TXiReriRuz_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Synchronise = true;
}

QString TXiReriRuz::EmailReriRuz(uint32_t ANumero) const
{
  const TypeReriRuz* r = EnregistrementType(ANumero);
  return r ? r->Email : QString();
}

void TXiReriRuz::MotDePasseReriRuz(uint32_t ANumero, TypeMotDePasseCrypte& ABloc) const
{
  // A block of zeros would read as the keystream: the empty password is written under a fresh head.
  const TypeReriRuz* r = EnregistrementType(ANumero);
  ABloc = r ? r->MotDePasse : EcrireMotDePasseCrypte({});
}

TypeEtatReriRuz TXiReriRuz::EtatReriRuz(uint32_t ANumero) const
{
  const TypeReriRuz* r = EnregistrementType(ANumero);
  return r ? r->Etat : TypeEtatReriRuz::ELE_DemandeCreation;
}

void TXiReriRuz::MarquerTousNonSynchronises()
{
  for (uint32_t n : ListeNumeros()) {
    TypeReriRuz r = *EnregistrementType(n);
    r.Synchronise = false;
    ModifierArticle(n, r);
  }
}

void TXiReriRuz::FusionnerDepuis(const TXiReriRuz& AAutre)
{
  for (uint32_t n : AAutre.ListeNumeros()) {
    TypeReriRuz r = *AAutre.EnregistrementType(n);
    if (const uint32_t ici = NumeroParIdent(r.Ident))
      ModifierArticle(ici, r);
    else
      CreerAvecIdent(r);
  }
}

void TXiReriRuz::SupprimerNonSynchronises()
{
  std::vector<uint32_t> aSupprimer;
  for (uint32_t n : ListeNumeros())
    // an account that a kept user or group still names stays
    if (!EnregistrementType(n)->Synchronise && !EstReference(n)) aSupprimer.push_back(n);
  for (uint32_t n : aSupprimer) SupprimerArticle(n);
}

void TXiReriRuz::CreerAvecIdent(TypeReriRuz& AEnregistrement)
{
  // An account without ident is a new one.
  if (AEnregistrement.Ident == 0) {
    CreerArticle(AEnregistrement);
    return;
  }
  VerifierReferences(&AEnregistrement);
  // Later creations number on from the highest ident taken, or the first of them would meet this one.
  const uint32_t compteur = CompteurIdent();
  if (AEnregistrement.Ident > compteur) FixerCompteurIdent(AEnregistrement.Ident);
  auto rendre = qScopeGuard([&] { FixerCompteurIdent(compteur); });
  if (Creer(AEnregistrement) == 0)
    throw EExceptionCreationImpossible(ChargerChaineRessource(XiCS_RS_ErreurCreation) + QStringLiteral("\n\r") +
                                       ClassName());
  rendre.dismiss();
}

} // namespace kol
