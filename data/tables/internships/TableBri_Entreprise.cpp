#include "data/tables/internships/TableBri_Entreprise.h"
#include "core/text/Utilitaires.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_CompagnieAssurance.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/internships/TableBri_DomaineProfessionnel.h"
#include "data/tables/internships/TableBri_FonctionEntreprise.h"
#include "data/tables/internships/TableBri_SiegeSocial.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEntreprise)

TXiEntreprise_Base::TXiEntreprise_Base(TXiCivilite* ACivilites, TXiSiegeSocial* ASieges,
                                       TXiFonctionEntreprise* AFonctions, TXiDomaineProfessionnel* ADomaines,
                                       TXiCoordonnees* ACoordonnees, TXiCompagnieAssurance* ACompagnies)
    : FCivilites(ACivilites), FSieges(ASieges), FFonctions(AFonctions), FDomaines(ADomaines),
      FCoordonnees(ACoordonnees), FCompagnies(ACompagnies)
{
  TriRaisonSociale = DeclarerIndex(false, {"RaisonSociale"});
  TriExtrait = DeclarerIndex(false, {"!EstExtrait"});
  TriSiegeSocial = DeclarerIndex(false, {"NumeroSiegeSocial"});
  TriCivilite = DeclarerIndex(false, {"NumeroCiviliteResponsable"});
  TriCompagnieAssurance = DeclarerIndex(false, {"NumeroCompagnieAssurance"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
  TriDomaine = DeclarerIndex(false, {"NumeroDomaineProfessionnel"});
  TriFonction = DeclarerIndex(false, {"NumeroFonctionResponsable"});
}

void TXiEntreprise_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCiviliteResponsable", FCivilites, true);
  DeclarerReference("NumeroCompagnieAssurance", FCompagnies, true);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference("NumeroDomaineProfessionnel", FDomaines, true);
  DeclarerReference("NumeroFonctionResponsable", FFonctions, true);
  DeclarerReference("NumeroSiegeSocial", FSieges, true);
}

void TXiEntreprise_Base::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const
{
  const TypeEntreprise* e = EnregistrementType(ANumero);
  if (!e || e->NumeroCoordonnees == 0 || !FCoordonnees->LireArticle(e->NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

void TXiEntreprise::InitialiserEnregistrementType(TypeEntreprise& AEnregistrement)
{
  TXiEntreprise_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.EstExtrait = true;
}

uint32_t TXiEntreprise::SiegeSocialDeLEntreprise(uint32_t ANumero) const
{
  const TypeEntreprise* e = EnregistrementType(ANumero);
  return e ? e->NumeroSiegeSocial : 0;
}

bool TXiEntreprise::EstExtraite(uint32_t ANumero) const
{
  const TypeEntreprise* e = EnregistrementType(ANumero);
  return e && e->EstExtrait;
}

uint32_t TXiEntreprise::NumeroParRaisonSociale(const QString& ATexte, bool AReplier) const
{
  TypeEntreprise clef;
  if (!AReplier) {
    clef.RaisonSociale = ATexte;
    return TriRaisonSociale->Chercher(&clef, 1);
  }
  clef.RaisonSociale = ReplierAscii(ATexte);
  const uint32_t numero = TriRaisonSociale->NumeroALaPlace(&clef, 1);
  const TypeEntreprise* e = EnregistrementType(numero);
  return e && MemesSansAccents(e->RaisonSociale, ATexte, TypeRognage::Rogner) ? numero : 0;
}

uint32_t TXiEntreprise::PremiereExtraiteAPartirDe(const QString& ATexte) const
{
  TypeEntreprise clef;
  clef.RaisonSociale = ATexte;
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriRaisonSociale, &clef, 1);
  while (AvancerParcoursIndex(parcours))
    if (EstExtraite(parcours.Numero)) return parcours.Numero;
  return 0;
}

namespace {

template <class F>
std::vector<uint32_t> ListeEntreprisesDuChamp(TIndexComparaison<TypeEntreprise>* AIndex, F AAffecter)
{
  TypeEntreprise clef;
  AAffecter(clef);
  return AIndex->ListeNumerosCle(&clef, 1);
}

} // namespace

std::vector<uint32_t> TXiEntreprise::EntreprisesDeLaCivilite(uint32_t ACivilite) const
{
  return ListeEntreprisesDuChamp(TriCivilite, [&](TypeEntreprise& c) { c.NumeroCiviliteResponsable = ACivilite; });
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDeLaCompagnieAssurance(uint32_t ACompagnie) const
{
  return ListeEntreprisesDuChamp(TriCompagnieAssurance, [&](TypeEntreprise& c) { c.NumeroCompagnieAssurance = ACompagnie; });
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDuDomaine(uint32_t ADomaine) const
{
  return ListeEntreprisesDuChamp(TriDomaine, [&](TypeEntreprise& c) { c.NumeroDomaineProfessionnel = ADomaine; });
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDuSiegeSocial(uint32_t ASiege) const
{
  return ListeEntreprisesDuChamp(TriSiegeSocial, [&](TypeEntreprise& c) { c.NumeroSiegeSocial = ASiege; });
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDuDomaineParRaisonSociale(uint32_t ADomaine) const
{
  std::vector<uint32_t> r;
  TypeParcoursIndex parcours;
  InitialiserParcoursIndex(parcours, TriRaisonSociale);
  while (AvancerParcoursIndex(parcours)) {
    const TypeEntreprise* e = EnregistrementType(parcours.Numero);
    if (e && e->NumeroDomaineProfessionnel == ADomaine) r.push_back(parcours.Numero);
  }
  return r;
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDesDomaines(std::span<const uint32_t> ADomaines) const
{
  std::vector<uint32_t> r;
  TypeEnsembleCardinal vues;
  for (uint32_t d : ADomaines)
    for (uint32_t n : EntreprisesDuDomaine(d))
      if (!vues.Contient(n)) {
        vues.Ajouter(n);
        r.push_back(n);
      }
  return r;
}

uint32_t TXiEntreprise::NombreDExtraites() const
{
  TypeEntreprise clef;
  clef.EstExtrait = true;
  return TriExtrait->NombreArticlesCle(&clef, 1);
}

void TXiEntreprise::AffecterEstExtrait(uint32_t ANumero, bool AValeur)
{
  TypeEntreprise e;
  if (!LireArticle(ANumero, e)) return;
  e.EstExtrait = AValeur;
  Modifier(ANumero, e);
}

void TXiEntreprise::ExtraireToutes()
{
  TypeEntreprise clef;
  clef.EstExtrait = false;
  for (uint32_t n : TriExtrait->ListeNumerosCle(&clef, 1)) AffecterEstExtrait(n, true);
}

void TXiEntreprise::AffecterExtraction(std::span<const uint32_t> ANumeros, bool AExclusif)
{
  TypeEnsembleCardinal ensemble;
  for (uint32_t n : ANumeros) ensemble.Ajouter(n);
  for (uint32_t n : ListeNumeros()) {
    const TypeEntreprise* e = EnregistrementType(n);
    if (!e) continue;
    const bool dedans = ensemble.Contient(n);
    if (AExclusif ? e->EstExtrait != dedans : e->EstExtrait && dedans) AffecterEstExtrait(n, !e->EstExtrait);
  }
}

} // namespace kol
