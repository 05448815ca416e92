#pragma once
// The pupils' medical files; the base deletes those no pupil refers to after loading.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeDossierMedical {
  uint32_t Ident = 0;
  QString NomMedecin;
  QString TelephoneMedecin;
  bool HospitatlisationAutorise = false; // the stored name, as it is spelt
  QString Commentaire;
  QString CommentaireParent;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeDossierMedical, (Ident)(NomMedecin)(TelephoneMedecin)(HospitatlisationAutorise)(Commentaire)(CommentaireParent))
KOL_TABLE_BRI_EXTERNE(TypeDossierMedical)

class TXiDossierMedical_Base : public TXiBri<TypeDossierMedical> {
  KOL_CLASSE(TXiDossierMedical_Base, TXiClientServeur_)
};

class TXiDossierMedical : public TXiDossierMedical_Base {
  KOL_CLASSE(TXiDossierMedical, TXiDossierMedical_Base)
};

} // namespace kol
