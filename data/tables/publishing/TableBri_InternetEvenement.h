#pragma once
// The events of the web space's agenda: dated, possibly timed, coloured, addressed to audiences; class councils
// are events of their own kind, tied to the timetabling product's session by its ident.
#include "core/object/Ressources.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreEspace.h"
#include "data/values/Type_GenreIndividu.h"
#include <vector>

namespace kol {

KOL_RS_DECLARER(TableBri_InternetEvenement_RS_ConseilDeClasse);

KOL_ENUMERATION(TypeGenreInternetEvenement, uint8_t, (GIE_Autres)(GIE_ConseilDeClasse))

struct TypeInternetEvenement {
  uint32_t Ident = 0;
  QString Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  bool SansHoraire = false;
  int32_t Couleur = 0; // 0x00BBGGRR
  QString Commentaire;
  bool Publie = false;
  TypeGenreInternetEvenement Genre = TypeGenreInternetEvenement::GIE_Autres;
  uint32_t IdentZRTSession = 0; // 0 for none
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividu GenreIndividu = TypeGenreIndividu::tGI_Administratif; // the author
  uint32_t NumeroIndividu = 0;
  bool Verrouille = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeInternetEvenement,
    (Ident)(Titre)(DateDeDebut)(DateDeFin)(HeureDeDebut)(HeureDeFin)(SansHoraire)(Couleur)(Commentaire)(Publie)(Genre)(IdentZRTSession)(ListePublics)(GenreIndividu)(NumeroIndividu)(Verrouille))
KOL_TABLE_BRI_EXTERNE(TypeInternetEvenement)

class TXiInternetEvenement_Base : public TXiBri<TypeInternetEvenement> {
  KOL_CLASSE(TXiInternetEvenement_Base, TXiClientServeur_)
  // The author's tables come to the by-kind reference through the base's associations.
  TXiInternetEvenement_Base(TXiClientServeur_* AInspecteurs, TXiClientServeur_* AProfesseurs,
                            TXiClientServeur_* APersonnels);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetEvenement>* TriDateDeDebut;
  TIndexComparaison<TypeInternetEvenement>* TriGenreDateDeDebut;
  TIndexComparaison<TypeInternetEvenement>* TriSession;
  TIndexComparaison<TypeInternetEvenement>* TriAuteur;
};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
  KOL_CLASSE(TXiInternetEvenement, TXiInternetEvenement_Base)
  using TXiInternetEvenement_Base::TXiInternetEvenement_Base;
  void InitialiserEnregistrementType(TypeInternetEvenement& AEnregistrement) override;

  std::vector<uint32_t> EvenementsDeLAuteur(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
  // In start-date order.
  std::vector<uint32_t> EvenementsDuGenre(TypeGenreInternetEvenement AGenre) const;
  std::vector<uint32_t> ConseilsDeClasse() const
  {
    return EvenementsDuGenre(TypeGenreInternetEvenement::GIE_ConseilDeClasse);
  }
  std::vector<uint32_t> EvenementsDeLaSession(uint32_t AIdentZRTSession) const;
  bool EstUnConseilDeClasse(uint32_t ANumero) const;
  bool EstDeLAuteur(uint32_t ANumero, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) const;
  // Red 255, green 160, blue 172.
  static constexpr int32_t CouleurConseilDeClasse() { return 11313407; }
  static QString TitreConseilDeClasse();
};

} // namespace kol
