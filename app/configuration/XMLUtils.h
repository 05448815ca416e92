#pragma once
// XML helpers over the platform's documents: XPath reads with defaults, attributes, appended elements, and the
// formatter that inserts, comments, moves, sorts and removes elements while keeping a file indented with tabs.
#include "core/object/Singleton.h"
#include "platform/xml/DocumentXml.h"
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kol {

using platform::DocumentXml;
using platform::NoeudXml;

void SelectionnerNoeuds(NoeudXml noeud, const QString& xpath, std::vector<NoeudXml>& noeuds);
void SelectionnerNoeud(NoeudXml noeud, const QString& xpath, NoeudXml& resultat);
bool ExisteNoeud(NoeudXml noeud, const QString& xpath);
// The node value of the selected node; empty when none.
void LireValeurNoeud(NoeudXml noeud, const QString& xpath, QString& texte);
// The value of the node's "text()" child.
void LireTexte(NoeudXml noeud, QString& texte);
void LireTexteDef(NoeudXml noeud, const QString& xpath, const QString& defaut, QString& texte);
// The default when nothing is selected or its text is not a decimal integer.
int32_t LireEntier(NoeudXml noeud, const QString& xpath, int32_t defaut);
// No value (the Null of the original) removes the attribute.
void EcrireAttribut(NoeudXml noeud, const QString& nom, const std::optional<QString>& valeur);
void AjouterNoeudTexte(NoeudXml parent, const QString& nom, const QString& texte, NoeudXml& noeud);
void AjouterNoeudEntier(NoeudXml parent, const QString& nom, int32_t nombre, NoeudXml& noeud);

class TXMLFormateur : public TClasseNonInstanciable {
public:
  TXMLFormateur() = delete;
  // Ancestors up to the document node, less one: the document element has 0.
  static int32_t Indentation(NoeudXml noeud);
  static void AjouterElement(NoeudXml parent, NoeudXml noeud, NoeudXml avant, NoeudXml& resultat);
  // Position -1, or beyond the last child: at the end; otherwise before that child (text nodes counted).
  static void AjouterElement(NoeudXml parent, NoeudXml noeud, int32_t position, NoeudXml& resultat);
  static void AjouterElement(NoeudXml parent, const QString& balise, int32_t position, NoeudXml& resultat);
  static void AjouterElement(NoeudXml parent, const QString& balise, NoeudXml avant, NoeudXml& resultat);
  static void AjouterElement(NoeudXml parent, const QString& balise, const QString& valeur, int32_t position,
                             NoeudXml& resultat);
  // "*" is a line of asterisks; "--" cannot stand in a comment and becomes "==".
  static void AjouterCommentaire(NoeudXml parent, const QString& texte, NoeudXml avant, NoeudXml& resultat);
  static void AjouterCommentaireTitre(NoeudXml parent, const QString& texte, NoeudXml avant);
  // Raises Exception with the parser's message when the text is not XML.
  static void AjouterXML(NoeudXml parent, const QString& xml);
  static void SupprimerElement(NoeudXml noeud);
  static void DeplacerElement(NoeudXml noeud, int32_t position);
  // True when a child moved.
  static bool TrierNoeudsFils(NoeudXml parent, const QString& attribut);
};

} // namespace kol
