#include "data/tables/TableBri_DocumentJoint.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableCP_FichierExterne.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDocumentJoint)

TXiDocumentJoint_Base::TXiDocumentJoint_Base(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs)
    : FFichiersExternes(AFichiersExternes), FProfesseurs(AProfesseurs)
{
  TriProfesseurLibelle = DeclarerIndex(true, {"NumeroProfesseur", "LienExterne.LibellePublie"});
  TriFichierExterne = DeclarerIndex(false, {"LienExterne.NumeroFichierExterne"});
}

void TXiDocumentJoint_Base::DeclarerReferencements()
{
  DeclarerReference("LienExterne.NumeroFichierExterne", FFichiersExternes, true);
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
}

void TXiDocumentJoint::DocumentsDuProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& ANumeros)
{
  TypeDocumentJoint clef;
  clef.NumeroProfesseur = AProfesseur;
  ANumeros = TriProfesseurLibelle->ListeNumerosCle(clef, 1);
}

void TXiDocumentJoint::LienDuDocument(uint32_t ANumero, TypeLienExterne& ALien) const
{
  const TypeDocumentJoint* d = EnregistrementType(ANumero);
  ALien = d ? d->LienExterne : TypeLienExterne{};
}

bool TXiDocumentJoint::DocumentEstFichier(uint32_t ANumero) const
{
  const TypeDocumentJoint* d = EnregistrementType(ANumero);
  return d && EstLienFichier(d->LienExterne);
}

bool TXiDocumentJoint::DocumentEstURL(uint32_t ANumero) const
{
  const TypeDocumentJoint* d = EnregistrementType(ANumero);
  return d && EstLienURL(d->LienExterne);
}

void TXiDocumentJoint::DossierDuProfesseur(uint32_t AProfesseur, QString& ADossier) const
{
  const TypeProfesseur* p = FProfesseurs ? FProfesseurs->EnregistrementType(AProfesseur) : nullptr;
  if (!p) throw EExceptionArticleInexistant(FProfesseurs, AProfesseur);
  ADossier = QString::number(p->Ident) + u'\\';
}

} // namespace kol
