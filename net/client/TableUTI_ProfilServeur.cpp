#include "net/client/TableUTI_ProfilServeur.h"
#include "net/client/SynchronisationUTI.h"

namespace kol {

TXiProfilServeur::TXiProfilServeur()
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriPortTcpEcoute = DeclarerIndex(true, {"PortTcpEcoute"});
  TriEnServiceCharge = DeclarerIndex(false, {"EnService", "Charge"});
}

void TXiProfilServeur::InitialiserEnregistrementType(TypeProfilServeur& AEnregistrement)
{
  AEnregistrement = TypeProfilServeur{};
  AEnregistrement.Synchronise = true;
}

const TypeProfilServeur* TXiProfilServeur::ProfilParIdent(uint32_t AIdent) const
{
  const uint32_t numero = AIdent == 0 ? 0 : NumeroParIdent(AIdent);
  return numero == 0 ? nullptr : static_cast<const TypeProfilServeur*>(EnregistrementDe(numero));
}

uint32_t TXiProfilServeur::NumeroParNom(const QString& ANom) const
{
  TypeProfilServeur clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef, 1);
}

void TXiProfilServeur::Vider()
{
  TXiClientServeur<TypeProfilServeur>::Vider();
  FNumeroProfilInitial = 0;
}

std::unique_ptr<TEtatXi> TXiProfilServeur::CreerEtat() const
{
  return uti::EtatEtendu(TXiClientServeur<TypeProfilServeur>::CreerEtat(), FNumeroProfilInitial);
}

void TXiProfilServeur::CopierEtat(const TEtatXi& ASource)
{
  const uint32_t* initial = nullptr;
  TXiClientServeur<TypeProfilServeur>::CopierEtat(uti::PartieEngine(ASource, initial));
  if (initial && FModeMonoProfil) FNumeroProfilInitial = *initial;
}

void TXiProfilServeur::MarquerNonSynchronises()
{
  uti::MarquerNonSynchronises(*this);
}

void TXiProfilServeur::SynchroniserDepuis(const TXiProfilServeur& ASource)
{
  uti::SynchroniserDepuis(*this, ASource);
}

void TXiProfilServeur::SupprimerNonSynchronises()
{
  uti::SupprimerNonSynchronises(*this);
}

} // namespace kol
