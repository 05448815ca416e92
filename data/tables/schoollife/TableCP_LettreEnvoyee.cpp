#include "data/tables/schoollife/TableCP_LettreEnvoyee.h"
#include "data/tables/TableCP_Entete.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/tables/schoollife/TableCP_LettreType.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeLettreEnvoyeeCP)

TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base(TXiEnteteCP* AEntetes, TXiFichierExterne* AFichiersExternes,
                                                 TXiLettreTypeCP* ALettresTypes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes), FLettresTypes(ALettresTypes)
{
  TriNumeroLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriGenreDestinataireDateEnvoi = DeclarerIndex(false, {"_GenreDestinataire", "DateEnvoi"});
  TriGenreDestinataireNumeroDestinataire = DeclarerIndex(false, {"_GenreDestinataire", "NumeroDestinataire"});
  TriProduitEnvoyeurDateEnvoi = DeclarerIndex(false, {"ProduitEnvoyeur", "DateEnvoi"});
  TriNumeroDestinataireGenreDestinataire = DeclarerIndex(false, {"NumeroDestinataire", "_GenreDestinataire"});
  TriNumeroCibleGenreCible = DeclarerIndex(false, {"NumeroCible", "_GenreCible"});
  TriNumeroEntete = DeclarerIndex(false, {"NumeroEntete"});
  TriNumeroFichierExterne = DeclarerIndex(false, {"NumeroFichierExterne"});
}

void TXiLettreEnvoyeeCP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEntete", FEntetes, true);
  DeclarerReference("NumeroFichierExterne", FFichiersExternes, true);
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::LettresDeLEntete(uint32_t AEntete)
{
  TypeLettreEnvoyeeCP clef;
  clef.NumeroEntete = AEntete;
  return TriNumeroEntete->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::LettresDeLaLettreType(uint32_t ALettreType)
{
  TypeLettreEnvoyeeCP clef;
  clef.NumeroLettreType = ALettreType;
  return TriNumeroLettreType->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::LettresDuGenreEntreDates(int32_t AGenre, TDateTime APremiere,
                                                                        TDateTime ADerniere)
{
  std::vector<uint32_t> r;
  TypeLettreEnvoyeeCP clef;
  clef._GenreDestinataire = AGenre;
  clef.DateEnvoi = APremiere;
  // from the kind's first letter sent on the first date, while the kind and the dates last
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriGenreDestinataireDateEnvoi, &clef, 2);
  while (AvancerParcoursIndex(parcours)) {
    const TypeLettreEnvoyeeCP& l = Contenu(parcours.Article);
    if (l._GenreDestinataire != AGenre || l.DateEnvoi > ADerniere) break;
    if (l.DateEnvoi >= APremiere) r.push_back(parcours.Numero);
  }
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::LettresDuDestinataire(uint32_t ADestinataire, int32_t AGenre)
{
  TypeLettreEnvoyeeCP clef;
  clef.NumeroDestinataire = ADestinataire;
  clef._GenreDestinataire = AGenre;
  return TriNumeroDestinataireGenreDestinataire->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::LettresDeLaCible(uint32_t ACible, int32_t AGenre)
{
  TypeLettreEnvoyeeCP clef;
  clef.NumeroCible = ACible;
  clef._GenreCible = AGenre;
  return TriNumeroCibleGenreCible->ListeNumerosCle(clef, 2);
}

uint32_t TXiLettreEnvoyeeCP_Base::NumeroLettreTypeDe(uint32_t ANumero) const
{
  const TypeLettreEnvoyeeCP* l = EnregistrementType(ANumero);
  return l ? l->NumeroLettreType : 0;
}

uint32_t TXiLettreEnvoyeeCP_Base::NumeroEnteteDe(uint32_t ANumero) const
{
  const TypeLettreEnvoyeeCP* l = EnregistrementType(ANumero);
  return l ? l->NumeroEntete : 0;
}

QString TXiLettreEnvoyeeCP_Base::LibelleLettreTypeDe(uint32_t ANumero) const
{
  const TypeLettreEnvoyeeCP* l = EnregistrementType(ANumero);
  return l ? l->LibelleLettreType : QString();
}

int32_t TXiLettreEnvoyeeCP_Base::CategorieDe(uint32_t ANumero) const
{
  const TypeLettreEnvoyeeCP* l = EnregistrementType(ANumero);
  return l ? l->_Categorie : 0;
}

int32_t TXiLettreEnvoyeeCP_Base::GenreDestinataireDe(uint32_t ANumero) const
{
  const TypeLettreEnvoyeeCP* l = EnregistrementType(ANumero);
  return l ? l->_GenreDestinataire : 0;
}

QString TXiLettreEnvoyeeCP_Base::NomFichierLettre(const QString& ANom)
{
  return TXiFichierExterne::CheminRelatifSur(ANom) ? ANom : QString();
}

} // namespace kol
