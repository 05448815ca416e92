#pragma once
// SGML, XML and HTML character entities: tables from character code to entity text and back, and the text
// operations over them.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include <QHash>
#include <QString>
#include <cstdint>

namespace kol {

class TEncoding;

KOL_RS_DECLARER(EntiteSgml_RS_EntiteNonTerminee_SD);
KOL_RS_DECLARER(EntiteSgml_RS_EntiteHorsBorne_SSD);
KOL_RS_DECLARER(EntiteSgml_RS_EntiteInconnue_S);

// "&quot;", "&amp;", "&lt;", "&gt;".
class TEntitesSgml : public TObject {
  KOL_CLASSE(TEntitesSgml, TObject)
  TEntitesSgml();

  // The entity text, or "&#" + decimal code + ";" when the character has none.
  QString EntiteDuCaractere(QChar caractere) const;
  // Raise EConvertError on an unterminated entity, a numeric one out of 0..65,535 or (names) an unknown name.
  QString RemplacerNomsEntitesParCodes(const QString& texte) const;
  QString RemplacerCodesEntitesParNoms(const QString& texte) const;

  int NombreEntites() const { return int(FDict.size()); }
  // The code of an entity text ("&amp;"), -1 when unknown.
  int32_t CodeDeLEntite(const QString& entite) const { return FRevDict.value(entite, -1); }

protected:
  void Enregistrer(uint32_t code, const QString& nom);

private:
  QHash<uint32_t, QString> FDict;
  QHash<QString, int32_t> FRevDict;
};

// Adds "&apos;".
class TEntitesXml : public TEntitesSgml {
  KOL_CLASSE(TEntitesXml, TEntitesSgml)
  TEntitesXml();
};

// The 252 character entities of HTML 4.01.
class TEntitesHtml : public TEntitesSgml {
  KOL_CLASSE(TEntitesHtml, TEntitesSgml)
  TEntitesHtml();
};

// The program's shared HTML table, made on first use.
const TEntitesHtml& EntitesHtml();

// "&" first, then "<", ">" and, when asked, the double quote.
QString EncoderEntitesXml(const QString& texte, bool guillemets);
// Entities decoded to characters; with garderAscii, those of codes below 128 stay as named entities when they
// have a name ("&lt;"), numeric otherwise.
QString DecoderEntites(const QString& texte, const TEntitesSgml& table, bool garderAscii);
// Characters the encoding cannot hold replaced by their HTML entity.
QString EncoderCaracteresHorsPageDeCode(const QString& texte, const TEncoding* encodage,
                                        const TEntitesHtml* table = nullptr);
// Every CR LF preceded by "<br>".
QString SautsDeLigneEnHtml(const QString& texte);

} // namespace kol
