#include "data/values/Type_CategorieMessage.h"
#include "data/values/OrdinalVerifie.h"

namespace kol {

KOL_RS(Type_CategorieMessage_RS_AbsenceEtRetard, u"Récap. abs/ret");
KOL_RS(Type_CategorieMessage_RS_Absences, u"Absences");
KOL_RS(Type_CategorieMessage_RS_Retards, u"Retards");
KOL_RS(Type_CategorieMessage_RS_PrefixePunitions, u"Punitions >");
KOL_RS(Type_CategorieMessage_RS_Devoir, u"Devoir");
KOL_RS(Type_CategorieMessage_RS_Retenue, u"Retenue");
KOL_RS(Type_CategorieMessage_RS_Exclusion, u"Exclusion");
KOL_RS(Type_CategorieMessage_RS_TIG, u"TIG");
KOL_RS(Type_CategorieMessage_RS_AutrePunition, u"Autre");
KOL_RS(Type_CategorieMessage_RS_Punition, u"Récapitulatif");
KOL_RS(Type_CategorieMessage_RS_Sanction, u"Sanction");
KOL_RS(Type_CategorieMessage_RS_Divers, u"Divers");
KOL_RS(Type_CategorieMessage_RS_AbsenceRepas, u"Abs. repas");
KOL_RS(Type_CategorieMessage_RS_AbsenceInternat, u"Abs. internat");
KOL_RS(Type_CategorieMessage_RS_Stage, u"Stage");
KOL_RS(Type_CategorieMessage_RS_Infirmerie, u"Santé");
KOL_RS(Type_CategorieMessage_RS_DemandePourRemplacement, u"Demande remplacement");
KOL_RS(Type_CategorieMessage_RS_Remplacement, u"Remplacement");
KOL_RS(Type_CategorieMessage_RS_Conseil, u"Conseil");
KOL_RS(Type_CategorieMessage_RS_SessionConseil, u"Session conseil");
KOL_RS(Type_CategorieMessage_RS_Rencontre, u"Rencontre");
KOL_RS(Type_CategorieMessage_RS_ResponsableSansEleve, u"Responsable seul");
KOL_RS(Type_CategorieMessage_RS_MaitreDeStageSansEleve, u"Maître de stage seul");
KOL_RS(Type_CategorieMessage_RS_MotDePasse, u"Mot de passe");

QString LibelleCategorieMessage(TypeCategorieMessage ACategorie)
{
  // by ordinal; the punishments' kinds come after the prefix
  static const TChaineRessource* const textes[] = {
      &Type_CategorieMessage_RS_AbsenceEtRetard,
      &Type_CategorieMessage_RS_Absences,
      &Type_CategorieMessage_RS_Retards,
      &Type_CategorieMessage_RS_Devoir,
      &Type_CategorieMessage_RS_Retenue,
      &Type_CategorieMessage_RS_Exclusion,
      &Type_CategorieMessage_RS_TIG,
      &Type_CategorieMessage_RS_AutrePunition,
      &Type_CategorieMessage_RS_Punition,
      &Type_CategorieMessage_RS_Sanction,
      &Type_CategorieMessage_RS_Divers,
      &Type_CategorieMessage_RS_AbsenceRepas,
      &Type_CategorieMessage_RS_AbsenceInternat,
      &Type_CategorieMessage_RS_Stage,
      &Type_CategorieMessage_RS_Infirmerie,
      &Type_CategorieMessage_RS_DemandePourRemplacement,
      &Type_CategorieMessage_RS_Remplacement,
      &Type_CategorieMessage_RS_Conseil,
      &Type_CategorieMessage_RS_SessionConseil,
      &Type_CategorieMessage_RS_Rencontre,
      &Type_CategorieMessage_RS_ResponsableSansEleve,
      &Type_CategorieMessage_RS_MaitreDeStageSansEleve,
      &Type_CategorieMessage_RS_MotDePasse,
  };
  static_assert(std::size(textes) == NombreValeurs<TypeCategorieMessage>);
  const auto i = size_t(ACategorie);
  if (i >= std::size(textes)) return QString();
  const QString texte = ChargerChaineRessource(*textes[i]);
  using enum TypeCategorieMessage;
  if (ACategorie >= CM_Devoir && ACategorie <= CM_Punition)
    return ChargerChaineRessource(Type_CategorieMessage_RS_PrefixePunitions) + u' ' + texte;
  return texte;
}

int32_t CategorieMessageVersOrdinal(TypeCategorieMessage ACategorie)
{
  return OrdinalVerifie(ACategorie);
}

} // namespace kol
