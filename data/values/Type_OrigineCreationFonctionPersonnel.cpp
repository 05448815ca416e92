#include "data/values/Type_OrigineCreationFonctionPersonnel.h"

namespace kol {

KOL_RS(Type_OrigineCreationFonctionPersonnel_RS_Utilisateur, u"Utilisateur");
KOL_RS(Type_OrigineCreationFonctionPersonnel_RS_Professeur, u"Professeur");
KOL_RS(Type_OrigineCreationFonctionPersonnel_RS_AssistanteSociale, u"Assistante sociale");
KOL_RS(Type_OrigineCreationFonctionPersonnel_RS_Proviseur, u"Proviseur");
KOL_RS(Type_OrigineCreationFonctionPersonnel_RS_Surveillant, u"Surveillant");
KOL_RS(Type_OrigineCreationFonctionPersonnel_RS_CPE, u"CPE");

namespace {

struct TypeOrigineFonctionPersonnel {
  const TChaineRessource* Libelle;
  TypeGenreFonctionPersonnel Genre;
};

const TypeOrigineFonctionPersonnel cOriginesFonctionPersonnel[NombreValeurs<TypeOrigineCreationFonctionPersonnel>] = {
    {&Type_OrigineCreationFonctionPersonnel_RS_Utilisateur, TypeGenreFonctionPersonnel::FP_Autre},
    {&Type_OrigineCreationFonctionPersonnel_RS_Professeur, TypeGenreFonctionPersonnel::FP_Autre},
    {&Type_OrigineCreationFonctionPersonnel_RS_AssistanteSociale, TypeGenreFonctionPersonnel::FP_Administratif},
    {&Type_OrigineCreationFonctionPersonnel_RS_Proviseur, TypeGenreFonctionPersonnel::FP_Direction},
    {&Type_OrigineCreationFonctionPersonnel_RS_Surveillant, TypeGenreFonctionPersonnel::FP_Encadrement},
    {&Type_OrigineCreationFonctionPersonnel_RS_CPE, TypeGenreFonctionPersonnel::FP_VieScolaire},
};

} // namespace

QString LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine)
{
  const auto i = size_t(AOrigine);
  return i < std::size(cOriginesFonctionPersonnel) ? ChargerChaineRessource(*cOriginesFonctionPersonnel[i].Libelle)
                                                   : QString();
}

TypeGenreFonctionPersonnel GenreDeOrigineFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine)
{
  const auto i = size_t(AOrigine);
  return i < std::size(cOriginesFonctionPersonnel) ? cOriginesFonctionPersonnel[i].Genre
                                                   : TypeGenreFonctionPersonnel::FP_Autre;
}

} // namespace kol
