#pragma once
// The teachers' attached documents: links, each to a web address or to an external file, shown under a name that
// is unique for the teacher who owns the document.
#include "data/tables/TableBri.h"
#include "data/values/Type_NatureLienExterne.h"
#include <vector>

namespace kol {

class TXiFichierExterne;
class TXiProfesseur;

struct TypeDocumentJoint {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
  uint32_t NumeroProfesseur = 0; // never 0
};
KOL_DECRIRE_ENREGISTREMENT(TypeDocumentJoint, (Ident)(LienExterne)(NumeroProfesseur))
KOL_TABLE_BRI_EXTERNE(TypeDocumentJoint)

class TXiDocumentJoint_Base : public TXiBri<TypeDocumentJoint> {
  KOL_CLASSE(TXiDocumentJoint_Base, TXiClientServeur_)
  TXiDocumentJoint_Base(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeDocumentJoint>* TriProfesseurLibelle;
  TIndexComparaison<TypeDocumentJoint>* TriFichierExterne;

protected:
  TXiFichierExterne* FFichiersExternes;
  TXiProfesseur* FProfesseurs;
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
  KOL_CLASSE(TXiDocumentJoint, TXiDocumentJoint_Base)
  using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

  // By shown name.
  void DocumentsDuProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& ANumeros);
  // An all-empty web link when ANumero is not live.
  void LienDuDocument(uint32_t ANumero, TypeLienExterne& ALien) const;
  bool DocumentEstFichier(uint32_t ANumero) const;
  bool DocumentEstURL(uint32_t ANumero) const;
  // The folder of the teacher's files among the external files: its ident and "\"; raises
  // EExceptionArticleInexistant when the teacher is not live.
  void DossierDuProfesseur(uint32_t AProfesseur, QString& ADossier) const;
};

} // namespace kol
