#pragma once
// The media through which the school communicates with families about a pupil (telephone, letter, fax, e-mail,
// interview, SMS, and those users add), each in one direction: sent by the school or received by it. The predefined
// ones are kept from changes.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationMedia.h"

namespace kol {

struct TypeMedia {
  uint32_t Ident = 0;
  TypeOrigineCreationMedia OrigineCreation = TypeOrigineCreationMedia::OCM_Utilisateur;
  uint32_t Ordre = 0;
  QString Code;
  QString Libelle;
  bool Envoi = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMedia, (Ident)(OrigineCreation)(Ordre)(Code)(Libelle)(Envoi))
KOL_TABLE_BRI_EXTERNE(TypeMedia)

class TXiMedia_Base : public TXiBri<TypeMedia> {
  KOL_CLASSE(TXiMedia_Base, TXiClientServeur_)
  TXiMedia_Base();
  // Which articles the predefined-media index holds: those of a predefined origin, once per direction.
  virtual bool FiltreOrigineCreation(const TypeMedia& AMedia) const = 0;

  TIndexComparaison<TypeMedia>* TriLibelleEnvoi;
  TIndexComparaison<TypeMedia>* TriOrdreLibelle;
  TIndexComparaison<TypeMedia>* TriEnvoiOrdreLibelle;
  TIndexComparaison<TypeMedia>* TriOrigineCreationEnvoi;
};

class TXiMedia : public TXiMedia_Base {
  KOL_CLASSE(TXiMedia, TXiMedia_Base)
  bool FiltreOrigineCreation(const TypeMedia& AMedia) const override;
  // Only a live user medium may be changed or deleted.
  bool ArticleModifiable(uint32_t ANumero) override { return EstMediaUtilisateur(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstMediaUtilisateur(ANumero); }

  // 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle, bool AEnvoi);
  // 0 for the user's origin and when none.
  uint32_t NumeroPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi);
  uint32_t MediaLettreEnvoyee() { return NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_Lettre, true); }
  uint32_t MediaSMSEnvoye() { return NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_SMS, true); }
  uint32_t MediaMailEnvoye() { return NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_Mail, true); }
  // False or empty when the number is not live.
  bool EstEnvoi(uint32_t ANumero) const;
  QString LibelleDuMedia(uint32_t ANumero) const;
  // The key of a predefined medium's nature ("NatureTelephone", with "Reception" for a received one); empty for a
  // user medium and a number that is not live.
  QString CleNature(uint32_t ANumero) const;
  // The predefined origin whose name the text is, ignoring case; the user's origin when none.
  static TypeOrigineCreationMedia OrigineDuLibelle(const QString& ATexte);

  static bool EstMediaTelephone(const TypeMedia& AMedia);
  static bool EstMediaLettre(const TypeMedia& AMedia);
  static bool EstMediaFax(const TypeMedia& AMedia);
  static bool EstMediaMail(const TypeMedia& AMedia);
  static bool EstMediaEntretien(const TypeMedia& AMedia);
  static bool EstMediaSMS(const TypeMedia& AMedia);

private:
  bool EstMediaUtilisateur(uint32_t ANumero) const;
};

// Makes the predefined media that a base lacks, each sent and received.
class TGestionnaireArticlesInitiauxMedia : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMedia, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMedia(TXiMedia* ATable) : FTable(ATable) {}
  // ASansCreation: the media come from the server.
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiMedia* FTable;
};

} // namespace kol
