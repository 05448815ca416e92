#include "data/tables/schoollife/TableCP_LettreType.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableCP_Entete.h"
#include "data/tables/TableCP_FichierExterne.h"
#include <QFileInfo>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeLettreTypeCP)

TXiLettreTypeCP_Base::TXiLettreTypeCP_Base(TXiEnteteCP* AEntetes, TXiFichierExterne* AFichiersExternes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes)
{
  TriLibelle = DeclarerIndex(false, {"Libelle"});
  TriLibelleGenreDestinataire = DeclarerIndex(true, {"Libelle", "_GenreDestinataire"});
  TriCategorieLibelle = DeclarerIndex(false, {"_Categorie", "Libelle"});
  TriGenreDestinataireCategorieLibelle = DeclarerIndex(false, {"_GenreDestinataire", "_Categorie", "Libelle"});
  TriGenreDestinataireOrigineCreation = DeclarerIndex(false, {"_GenreDestinataire", "_OrigineCreation"});
  TriNumeroEntete = DeclarerIndex(false, {"NumeroEntete"});
  TriNumeroFichierExterne = DeclarerIndex(false, {"NumeroFichierExterne"});
  TriIdentLettreTypeSuivante = DeclarerIndex(false, {"IdentLettreTypeSuivante"});
}

void TXiLettreTypeCP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEntete", FEntetes, true);
  DeclarerReference("NumeroFichierExterne", FFichiersExternes, false);
  DeclarerReferenceParIdent("IdentLettreTypeSuivante", this, true);
}

void TXiLettreTypeCP::Vider()
{
  TXiLettreTypeCP_Base::Vider();
  FProteges.Vider();
}

std::vector<uint32_t> TXiLettreTypeCP::NumerosParEntete(uint32_t AEntete)
{
  TypeLettreTypeCP clef;
  clef.NumeroEntete = AEntete;
  return TriNumeroEntete->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiLettreTypeCP::NumerosParFichierExterne(uint32_t AFichier)
{
  TypeLettreTypeCP clef;
  clef.NumeroFichierExterne = AFichier;
  return TriNumeroFichierExterne->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiLettreTypeCP::NumerosParLibelle(const QString& ALibelle)
{
  TypeLettreTypeCP clef;
  clef.Libelle = ALibelle;
  return TriLibelle->ListeNumerosCle(clef, 1);
}

uint32_t TXiLettreTypeCP::NumeroParLibelle(const TypeLettreTypeCP& ALettre)
{
  const uint32_t n = TriLibelle->Chercher(ALettre, 1);
  const TypeLettreTypeCP* l = EnregistrementType(n);
  return l && MemesSansAccents(l->Libelle, ALettre.Libelle, TypeRognage::Rogner) ? n : 0;
}

std::vector<uint32_t> TXiLettreTypeCP::NumerosLettresPrecedentes(uint32_t AIdent) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (EnregistrementType(n)->IdentLettreTypeSuivante == AIdent) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiLettreTypeCP::NumerosParGenreEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie)
{
  TypeLettreTypeCP clef;
  clef._GenreDestinataire = AGenreDestinataire;
  clef._Categorie = ACategorie;
  return TriGenreDestinataireCategorieLibelle->ListeNumerosCle(clef, 2);
}

QString TXiLettreTypeCP::LibelleDeLaLettre(uint32_t ANumero) const
{
  const TypeLettreTypeCP* l = EnregistrementType(ANumero);
  return l ? l->Libelle : QString();
}

int32_t TXiLettreTypeCP::CategorieParNumero(uint32_t ANumero) const
{
  const TypeLettreTypeCP* l = EnregistrementType(ANumero);
  return l ? l->_Categorie : 0;
}

int32_t TXiLettreTypeCP::GenreDestinataireParNumero(uint32_t ANumero) const
{
  const TypeLettreTypeCP* l = EnregistrementType(ANumero);
  return l ? l->_GenreDestinataire : 0;
}

uint32_t TXiLettreTypeCP::EnteteParNumero(uint32_t ANumero) const
{
  const TypeLettreTypeCP* l = EnregistrementType(ANumero);
  return l ? l->NumeroEntete : 0;
}

bool TXiLettreTypeCP::FichierPresentDeLaLettre(uint32_t ANumero) const
{
  const TypeLettreTypeCP* l = EnregistrementType(ANumero);
  return l && l->FichierPresent;
}

bool TXiLettreTypeCP::FichierDeLaLettreExiste(uint32_t ANumero)
{
  const TypeLettreTypeCP* l = EnregistrementType(ANumero);
  return l && FFichiersExternes && FichierExiste(FFichiersExternes->NomDuFichier(l->NumeroFichierExterne));
}

bool TXiLettreTypeCP::FichierExiste(const QString& ANomFichier)
{
  if (!FFichiersExternes) return false;
  const QString racine = FFichiersExternes->RepertoireRacineDuGenre(cGenreDocuments);
  if (racine.isEmpty()) return false;
  const QString chemin = TXiFichierExterne::CheminDisqueSousRacine(racine, ANomFichier);
  return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

} // namespace kol
