#pragma once
// One article of a network table in wire form, and the modification command ("MA") that carries one article change:
// a received command keeps its article as bytes until its ident or record is asked for, then decodes it once
// against its table.
#include "net/base/NetXi.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/CommandeModification.h"
#include <memory>

namespace kol {

class TArticleNetXiSerialise : public TObjetSerialisable {
  KOL_SERIALISABLE(TArticleNetXiSerialise, TObjetSerialisable)
  // With a number (0: none), the container holds that article in wire layout and Ident is its ident; a conversion
  // error is raised.
  TArticleNetXiSerialise(TNetXi* ATable, uint32_t ANumero);
  // The record in the table's in-memory form, converted as a modification.
  TArticleNetXiSerialise(TNetXi* ATable, const void* AEnregistrement);
  ~TArticleNetXiSerialise() override;
  TArticleNetXiSerialise(const TArticleNetXiSerialise&) = delete;
  TArticleNetXiSerialise& operator=(const TArticleNetXiSerialise&) = delete;

  // Ident, size of the wire record, the wire record.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The size read is not used.
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TNetXi* Table = nullptr; // not owned
  std::unique_ptr<TGestionnaireConteneurs> Conteneurs;
  TConteneurParametre* Conteneur = nullptr; // kept by Conteneurs
  uint32_t Ident = 0;

private:
  void PrendreConteneur();
};

class TCommandeModificationArticle : public TCommandeModification {
  KOL_SERIALISABLE(TCommandeModificationArticle, TCommandeModification)
  explicit TCommandeModificationArticle(bool liberationAutomatique = false)
      : TCommandeModification(liberationAutomatique)
  {}
  // A command about to be written: its table, its kind and its article (owned from now on).
  TCommandeModificationArticle(TNetXi* ATable, TypeNetCommande AGenre, TArticleNetXiSerialise* AArticle);
  ~TCommandeModificationArticle() override;
  static IPtr<IMetaInfo> AliasCommande() { return MetaInfoAliasCommandeArticle(); }

  TypeNetCommande GetGenre() const { return Genre; }
  // Both decode the article first when it is still bytes.
  TConteneurParametre* GetConteneur();
  uint32_t GetIdent();

  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The older forms hold the article in place: it is decoded while reading.
  void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) override;

  TypeNetCommande Genre = TypeNetCommande::C;
  Possede<TBinaryFormatter> FluxArticle; // nil when none
  TypeClasseFormatSerialisation FormatArticle = nullptr;
  std::unique_ptr<TArticleNetXiSerialise> Article;

private:
  void DecoderArticle();
  TNetXi* TableCible();
  void EcrirePartPropre(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  void LirePartPropre(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  void LirePartPropreEnPlace(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
};

void InitialiserArticleNetXiSerialise();

} // namespace kol
