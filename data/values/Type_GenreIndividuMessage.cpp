#include "data/values/Type_GenreIndividuMessage.h"
#include "core/xi/XiClientServeur.h"
#include "data/values/OrdinalVerifie.h"

namespace kol {

KOL_RS(Type_GenreIndividuMessage_RS_Professeur, u"Professeur");
KOL_RS(Type_GenreIndividuMessage_RS_Responsable, u"Responsable");
KOL_RS(Type_GenreIndividuMessage_RS_Eleve, u"Elève");
KOL_RS(Type_GenreIndividuMessage_RS_Personnel, u"Personnel");
KOL_RS(Type_GenreIndividuMessage_RS_MaitreDeStage, u"Maître de stage");
KOL_RS(Type_GenreIndividuMessage_RS_IPR, u"Inspecteur");
KOL_RS(Type_GenreIndividuMessage_RS_RespEntreprise, u"Responsable d'entreprise");

QString LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre)
{
  static const TChaineRessource* const textes[] = {
      &Type_GenreIndividuMessage_RS_Professeur,   &Type_GenreIndividuMessage_RS_Responsable,
      &Type_GenreIndividuMessage_RS_Eleve,        &Type_GenreIndividuMessage_RS_Personnel,
      &Type_GenreIndividuMessage_RS_MaitreDeStage, &Type_GenreIndividuMessage_RS_IPR,
      &Type_GenreIndividuMessage_RS_RespEntreprise,
  };
  static_assert(std::size(textes) == NombreValeurs<TypeGenreIndividuMessage>);
  const auto i = size_t(AGenre);
  return i < std::size(textes) ? ChargerChaineRessource(*textes[i]) : QString();
}

int32_t CodeGenreIndividuMessage(TypeGenreIndividuMessage AGenre)
{
  const auto i = int32_t(AGenre);
  return i < NombreValeurs<TypeGenreIndividuMessage> ? 100 + i : 0;
}

int32_t GenreIndividuMessageVersOrdinal(TypeGenreIndividuMessage AGenre)
{
  return OrdinalVerifie(AGenre);
}

void DeclarerReferenceParGenreIndividuMessage(TXiClientServeur_& ATable, const QString& ANomChamp,
                                              const QString& ANomChampGenre, bool ANullAutorise)
{
  ATable.DeclarerReferenceParGenre(InfoTypeDe<TypeGenreIndividuMessage>(), false, ANullAutorise, ANomChampGenre,
                                   ANomChamp);
}

} // namespace kol
