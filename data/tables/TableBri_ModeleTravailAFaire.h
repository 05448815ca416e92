#pragma once
// The homework templates: ready-made homework texts, a teacher's own or common to all (teacher 0), five of them
// predefined by their label.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreTravailAFaire.h"
#include <vector>

namespace kol {

class TXiProfesseur;

KOL_ENUMERATION(
    TypeOrigineCreationModeleTravailAFaire, uint8_t,
    (OCMTAF_Utilisateur)(OCMTAF_Pre_LeconDuJour)(OCMTAF_Pre_Revision)(OCMTAF_Pre_Chapitre)(OCMTAF_Pre_Exercices)(OCMTAF_Pre_Redaction))

struct TypeModeleTravailAFaire {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation = TypeOrigineCreationModeleTravailAFaire::OCMTAF_Utilisateur;
  uint32_t NumeroProfesseur = 0; // 0: common to all teachers
  QString Libelle;
  TypeGenreTravailAFaire GenreTAF = TypeGenreTravailAFaire::G0_Tous;
};
KOL_DECRIRE_ENREGISTREMENT(TypeModeleTravailAFaire, (Ident)(OrigineCreation)(NumeroProfesseur)(Libelle)(GenreTAF))
KOL_TABLE_BRI_EXTERNE(TypeModeleTravailAFaire)

class TXiModeleTravailAFaire_Base : public TXiBri<TypeModeleTravailAFaire> {
  KOL_CLASSE(TXiModeleTravailAFaire_Base, TXiClientServeur_)
  explicit TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeModeleTravailAFaire>* TriProfesseurLibelle;

private:
  TXiProfesseur* FProfesseurs;
};

class TXiModeleTravailAFaire : public TXiModeleTravailAFaire_Base {
  KOL_CLASSE(TXiModeleTravailAFaire, TXiModeleTravailAFaire_Base)
  using TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base;

  // Only a live template of the user's.
  bool ArticleModifiable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }

  // Exact teacher and label; 0 when none.
  uint32_t ModeleDuProfesseur(uint32_t AProfesseur, const QString& ALibelle);
  // By label.
  void ModelesDuProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& ANumeros);
  // The predefined label equal to ALibelle ignoring case (not trimmed) gives its origin; any other, the user's.
  static TypeOrigineCreationModeleTravailAFaire OrigineDuLibelle(const QString& ALibelle);
  // The label that makes a template of that origin predefined; empty for the user's.
  static QString LibelleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine);

private:
  bool EstModeleUtilisateur(uint32_t ANumero) const;
};

// The five predefined templates, common to all teachers: a common template that carries a predefined label (ignoring
// case) is recognised as that one, the missing ones are made; on a new base only, never on one read from the server.
class TGestionnaireArticlesInitiauxModeleTravailAFaire : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxModeleTravailAFaire, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxModeleTravailAFaire(TXiModeleTravailAFaire* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiModeleTravailAFaire* FTable;
};

} // namespace kol
