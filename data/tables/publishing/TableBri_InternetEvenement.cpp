#include "data/tables/publishing/TableBri_InternetEvenement.h"
#include "data/tables/ListeParChamp.h"

namespace kol {

KOL_RS(TableBri_InternetEvenement_RS_ConseilDeClasse, u"Conseil de classe");

KOL_TABLE_BRI_INSTANCIEE(TypeInternetEvenement)

TXiInternetEvenement_Base::TXiInternetEvenement_Base(TXiClientServeur_*, TXiClientServeur_*, TXiClientServeur_*)
{
  TriDateDeDebut = DeclarerIndex(false, {"DateDeDebut"});
  TriGenreDateDeDebut = DeclarerIndex(false, {"Genre", "DateDeDebut"});
  TriSession = DeclarerIndex(false, {"IdentZRTSession"});
  TriAuteur = DeclarerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiInternetEvenement_Base::DeclarerReferencements()
{
  DeclarerReferenceParGenre<TypeGenreIndividu>(false, true, "GenreIndividu", "NumeroIndividu");
}

void TXiInternetEvenement::InitialiserEnregistrementType(TypeInternetEvenement& AEnregistrement)
{
  TXiInternetEvenement_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Genre = TypeGenreInternetEvenement::GIE_Autres;
  AEnregistrement.IdentZRTSession = 0;
}

std::vector<uint32_t> TXiInternetEvenement::EvenementsDeLAuteur(uint32_t ANumeroIndividu,
                                                                TypeGenreIndividu AGenreIndividu) const
{
  TypeInternetEvenement clef;
  clef.GenreIndividu = AGenreIndividu;
  clef.NumeroIndividu = ANumeroIndividu;
  return TriAuteur->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiInternetEvenement::EvenementsDuGenre(TypeGenreInternetEvenement AGenre) const
{
  return ListeNumerosChamp(TriGenreDateDeDebut, &TypeInternetEvenement::Genre, AGenre);
}

std::vector<uint32_t> TXiInternetEvenement::EvenementsDeLaSession(uint32_t AIdentZRTSession) const
{
  return ListeNumerosChamp(TriSession, &TypeInternetEvenement::IdentZRTSession, AIdentZRTSession);
}

bool TXiInternetEvenement::EstUnConseilDeClasse(uint32_t ANumero) const
{
  const TypeInternetEvenement* e = EnregistrementType(ANumero);
  return e && e->Genre == TypeGenreInternetEvenement::GIE_ConseilDeClasse;
}

bool TXiInternetEvenement::EstDeLAuteur(uint32_t ANumero, TypeGenreIndividu AGenreIndividu,
                                        uint32_t ANumeroIndividu) const
{
  const TypeInternetEvenement* e = EnregistrementType(ANumero);
  return e && e->GenreIndividu == AGenreIndividu && e->NumeroIndividu == ANumeroIndividu;
}

QString TXiInternetEvenement::TitreConseilDeClasse()
{
  return ChargerChaineRessource(TableBri_InternetEvenement_RS_ConseilDeClasse);
}

} // namespace kol
