#pragma once
// The ministry's teachers, as its staff files bring them, per establishment of the base.
#include "data/tables/TableBri.h"

namespace kol {

class TXiDisciplineGEP;
class TXiEtablissementBase;

KOL_ENUMERATION(TypeRessourceProfesseur, uint8_t, (RP_Epp)(RP_Local))

struct TypeProfesseurGEP {
  uint32_t Ident = 0;
  QString NumeroIndividu;
  uint32_t NumeroDiscipline = 0; // 0: none
  QString Nom;
  QString Prenom;
  QString Abreviation;
  uint32_t Sexe = 0; // as the ministry file codes it
  bool Traite = false;
  uint32_t NumeroEtablissementBase = 0; // never 0
  TypeRessourceProfesseur TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
  QString Fonction;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeProfesseurGEP,
    (Ident)(NumeroIndividu)(NumeroDiscipline)(Nom)(Prenom)(Abreviation)(Sexe)(Traite)(NumeroEtablissementBase)(TypeRessourceProf)(Fonction))
KOL_TABLE_BRI_EXTERNE(TypeProfesseurGEP)

class TXiProfesseurGEP_Base : public TXiBri<TypeProfesseurGEP> {
  KOL_CLASSE(TXiProfesseurGEP_Base, TXiClientServeur_)
  TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeProfesseurGEP>* TriNomPrenom;
  // One individual number per establishment.
  TIndexComparaison<TypeProfesseurGEP>* TriIndividu;
  TIndexComparaison<TypeProfesseurGEP>* TriDiscipline;

protected:
  TXiDisciplineGEP* FDisciplines;
  TXiEtablissementBase* FEtablissementsBase;
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
  KOL_CLASSE(TXiProfesseurGEP, TXiProfesseurGEP_Base)
  using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;
  // In the principal establishment, from the ministry's files, without discipline.
  void InitialiserEnregistrementType(TypeProfesseurGEP& AEnregistrement) override;
  // 0 when none.
  uint32_t NumeroParIndividu(uint32_t AEtablissementBase, const QString& ANumeroIndividu) const;
  std::vector<uint32_t> ProfesseursDeLaDiscipline(uint32_t ADiscipline) const;
};

} // namespace kol
