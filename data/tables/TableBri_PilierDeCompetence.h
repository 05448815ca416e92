#pragma once
// The competence pillars: the seven of the national common base, the "CSCT" one, each known by its fixed code, and
// the pillars a school creates.
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationPilier.h"
#include <vector>

namespace kol {

struct TypePilierDeCompetence {
  uint32_t Ident = 0;
  TypeOrigineCreationPilier OrigineCreation = TypeOrigineCreationPilier::OCPIL_Utilisateur;
  QString Code;
  QString Libelle;
  QString LibelleCourt;
  int32_t Ordre = 0; // display order
  bool SousItemAutorise = false;
  bool DepuisXML = false; // read from a framework file
};
KOL_DECRIRE_ENREGISTREMENT(TypePilierDeCompetence,
                           (Ident)(OrigineCreation)(Code)(Libelle)(LibelleCourt)(Ordre)(SousItemAutorise)(DepuisXML))
KOL_TABLE_BRI_EXTERNE(TypePilierDeCompetence)

class TXiPilierDeCompetence_Base : public TXiBri<TypePilierDeCompetence> {
  KOL_CLASSE(TXiPilierDeCompetence_Base, TXiClientServeur_)
  TXiPilierDeCompetence_Base();
  TIndexComparaison<TypePilierDeCompetence>* TriCode;
  TIndexComparaison<TypePilierDeCompetence>* TriCodeLibelle;
  TIndexComparaison<TypePilierDeCompetence>* TriOrdre;
};

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
  KOL_CLASSE(TXiPilierDeCompetence, TXiPilierDeCompetence_Base)
  // Every pillar may be changed: the predefined ones are known by their codes.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t) override { return true; }

  // With AViaAscii, the code's accent-free form finds the place, and the pillar there must carry the code ignoring
  // case, accents and the blanks at both ends; 0 when none.
  uint32_t NumeroPilierParCode(const QString& ACode, bool AViaAscii);
  uint32_t NumeroPilierLVEA2() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_LVE_A2); }
  uint32_t NumeroPilierLANGFRANC() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_LANGFRANC); }
  uint32_t NumeroPilierMATH() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_MATH); }
  uint32_t NumeroPilierINFCOM() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_INFCOM); }
  uint32_t NumeroPilierHUMAN() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_HUMAN); }
  uint32_t NumeroPilierCIVIQ() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_CIVIQ); }
  uint32_t NumeroPilierAUTOINI() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_AUTOINI); }
  uint32_t NumeroPilierCSCT() { return NumeroPredefini(TypeOrigineCreationPilier::OCPIL_CSCT); }
  // True for 0 when the base lacks that pillar.
  bool EstPilierLVEA2(uint32_t ANumero) { return ANumero == NumeroPilierLVEA2(); }
  bool EstPilierLANGFRANC(uint32_t ANumero) { return ANumero == NumeroPilierLANGFRANC(); }
  bool EstPilierMATH(uint32_t ANumero) { return ANumero == NumeroPilierMATH(); }
  bool EstPilierINFCOM(uint32_t ANumero) { return ANumero == NumeroPilierINFCOM(); }
  bool EstPilierHUMAN(uint32_t ANumero) { return ANumero == NumeroPilierHUMAN(); }
  bool EstPilierCIVIQ(uint32_t ANumero) { return ANumero == NumeroPilierCIVIQ(); }
  bool EstPilierAUTOINI(uint32_t ANumero) { return ANumero == NumeroPilierAUTOINI(); }
  bool EstPilierCSCT(uint32_t ANumero) { return ANumero == NumeroPilierCSCT(); }
  uint32_t NumeroParOrdre(int32_t AOrdre);
  // 0 for a number that is not live.
  int32_t OrdreDuPilier(uint32_t ANumero) const;
  // 0 when the table is empty.
  int32_t OrdreMax() const;
  bool EstPilierUtilisateur(uint32_t ANumero) const;
  bool EstPilierPredefini(uint32_t ANumero) const { return !EstPilierUtilisateur(ANumero); }
  // Raises EExceptionArticleInexistant for a number that is not live; the codes compare case-sensitively.
  bool EstCodeUtilisateur(uint32_t ANumero) const;
  static TypeOrigineCreationPilier OrigineDepuisCode(const QString& ACode);

  void PiliersOrdonnes(std::vector<uint32_t>& AListe) const { AListe = TriOrdre->ListeNumeros(); }
  void PiliersUtilisateur(std::vector<uint32_t>& AListe) const;
  void PiliersPredefinis(bool AAvecCSCT, std::vector<uint32_t>& AListe);
  int32_t NombrePiliersPredefinis(bool AAvecCSCT);
  void PiliersDuSocle(std::vector<uint32_t>& AListe);
  void PiliersB2i(std::vector<uint32_t>& AListe);

  // Empty for 0, a number that is not live, or a predefined pillar of another code.
  void CleCompetence(uint32_t ANumero, QString& ATexte);
  static void CleCompetencePerso(QString& ATexte) { ATexte = QStringLiteral("Competence"); }
  void CodeLettre(uint32_t ANumero, QString& ATexte);
  // The label offered for a new pillar: "Pilier" and the ident the next pillar will receive.
  void LibelleNouveauPilier(QString& ATexte) const;
  int32_t PourcentageValidationPilier(uint32_t ANumero);
  int32_t PourcentageValidationElement(uint32_t ANumero);

private:
  uint32_t NumeroPredefini(TypeOrigineCreationPilier AOrigine);
  // The predefined pillar's origin whose code the live pillar ANumero carries; OCPIL_Utilisateur otherwise.
  TypeOrigineCreationPilier OrigineDuCode(uint32_t ANumero);
};

} // namespace kol
