#pragma once
// XML documents over libxml2, with the DOM's habits the configuration files rely on: whitespace text nodes kept as
// written and never merged with their neighbours, nodes taken out of the tree still usable until their document goes,
// XPath selection from any node. Parsing never loads a DTD, never expands or fetches an external entity and never
// touches the network; a document that declares a DTD is refused.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace kol::platform {

class DocumentXml;

enum class GenreNoeudXml : uint8_t { Autre, Element, Attribut, Texte, CData, Commentaire, Instruction, Document };

// A node of a document; the document owns it. Empty handles answer empty values and ignore changes.
class NoeudXml {
public:
  NoeudXml() = default;
  explicit operator bool() const { return m_n != nullptr; }
  friend bool operator==(const NoeudXml& a, const NoeudXml& b) { return a.m_n == b.m_n; }

  GenreNoeudXml Genre() const;
  // The DOM's node name: the tag, the attribute's name, "#text", "#comment", "#document".
  QString Nom() const;
  // The DOM's node value: the text of a text, comment, attribute or instruction; empty for an element.
  QString Valeur() const;
  void DefinirValeur(const QString& valeur);
  // Every descendant text joined.
  QString Texte() const;

  // The document that owns the node.
  DocumentXml* Document() const;
  NoeudXml Parent() const;
  NoeudXml PremierEnfant() const;
  NoeudXml DernierEnfant() const;
  NoeudXml Precedent() const;
  NoeudXml Suivant() const;
  // Every child node, text nodes included.
  std::vector<NoeudXml> Enfants() const;

  bool LireAttribut(const QString& nom, QString& valeur) const;
  void EcrireAttribut(const QString& nom, const QString& valeur);
  void SupprimerAttribut(const QString& nom);

  // Links a node of the same document as the last child, or before `avant` (a child of this node; null: last).
  // A node still in the tree is moved. False when the node belongs to another document or would contain itself.
  bool Inserer(NoeudXml noeud, NoeudXml avant);
  bool Inserer(NoeudXml noeud) { return Inserer(noeud, NoeudXml()); }
  // Takes the node out of the tree; it stays valid until its document is freed.
  void Retirer();

  // XPath from this node; attributes selected come as attribute nodes. Empty on a bad expression.
  std::vector<NoeudXml> Selectionner(const QString& xpath) const;
  NoeudXml SelectionnerPremier(const QString& xpath) const;

  void* Brut() const { return m_n; }
  static NoeudXml DepuisBrut(void* n)
  {
    NoeudXml r;
    r.m_n = n;
    return r;
  }

private:
  void* m_n = nullptr;
};

class DocumentXml {
public:
  // Bytes read from a file at most; a larger file is refused.
  static constexpr qint64 TailleMaximale = 16 * 1024 * 1024;

  // An empty document (no element).
  DocumentXml();
  ~DocumentXml();
  DocumentXml(const DocumentXml&) = delete;
  DocumentXml& operator=(const DocumentXml&) = delete;

  // Replaces the content; on failure the document is left empty and the parser's message is in `erreur`.
  bool Charger(const QByteArray& texte, QString* erreur = nullptr);
  bool ChargerFichier(const QString& chemin, QString* erreur = nullptr);
  // UTF-8 with the declaration; line breaks of the whitespace between elements written as CR LF.
  QByteArray EnOctets();
  // Through a temporary file renamed over the old one; the file is private to its owner.
  bool EnregistrerFichier(const QString& chemin);

  NoeudXml NoeudDocument() const;
  // The document element; empty when none.
  NoeudXml Racine() const;
  // Makes the element the document element (the old one is taken out).
  void DefinirRacine(NoeudXml element);

  // New nodes, outside the tree until inserted.
  NoeudXml CreerElement(const QString& nom);
  NoeudXml CreerTexte(const QString& texte);
  NoeudXml CreerCommentaire(const QString& texte);
  // A copy of a node of any document (with its descendants when deep), outside the tree.
  NoeudXml Copier(NoeudXml source, bool profond = true);

  struct Impl;

private:
  std::unique_ptr<Impl> m_impl;
};

} // namespace kol::platform
