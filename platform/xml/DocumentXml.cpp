#include "platform/xml/DocumentXml.h"
#include "platform/files/FichierPartage.h"
#include <QFile>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <mutex>
#include <unordered_set>

namespace kol::platform {

struct DocumentXml::Impl {
  DocumentXml* Proprietaire = nullptr;
  xmlDocPtr Doc = nullptr;
  // Nodes made or taken out of the tree; the free ones are freed with the document.
  std::unordered_set<xmlNodePtr> Orphelins;

  void Liberer()
  {
    // Decide while every node is alive: an orphan inserted somewhere since has a parent and goes with it.
    std::vector<xmlNodePtr> libres;
    for (xmlNodePtr n : Orphelins)
      if (!n->parent) libres.push_back(n);
    for (xmlNodePtr n : libres) xmlFreeNode(n);
    Orphelins.clear();
    if (Doc) xmlFreeDoc(Doc);
    Doc = nullptr;
  }
  void Nouveau(xmlDocPtr doc)
  {
    Liberer();
    Doc = doc;
    Doc->_private = this;
  }
  ~Impl() { Liberer(); }
};

namespace {

void SansMessage(void*, xmlErrorPtr) {}
void SansMessageGenerique(void*, const char*, ...) {}

// The parser's messages would go to stderr; its error state is per thread.
void PreparerLibxml()
{
  static std::once_flag une;
  std::call_once(une, [] { xmlInitParser(); });
  xmlSetStructuredErrorFunc(nullptr, &SansMessage);
  xmlSetGenericErrorFunc(nullptr, &SansMessageGenerique);
}

xmlNodePtr Brut_(const NoeudXml& n)
{
  return static_cast<xmlNodePtr>(n.Brut());
}
NoeudXml Poignee(xmlNodePtr n)
{
  return NoeudXml::DepuisBrut(n);
}

QString EnQString(const xmlChar* t)
{
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
}

// Owns a libxml2 string.
QString TexteLibere(xmlChar* t)
{
  QString r = EnQString(t);
  if (t) xmlFree(t);
  return r;
}

DocumentXml::Impl* ImplDe(xmlNodePtr n)
{
  return n && n->doc ? static_cast<DocumentXml::Impl*>(n->doc->_private) : nullptr;
}

void Orphelin(xmlNodePtr n)
{
  if (auto* impl = ImplDe(n)) impl->Orphelins.insert(n);
}

bool EstInserable(xmlNodePtr n)
{
  switch (n->type) {
  case XML_ELEMENT_NODE:
  case XML_TEXT_NODE:
  case XML_CDATA_SECTION_NODE:
  case XML_COMMENT_NODE:
  case XML_PI_NODE: return true;
  default: return false;
  }
}

bool EstBlanc(const xmlChar* t)
{
  for (; t && *t; ++t)
    if (*t != ' ' && *t != '\t' && *t != '\r' && *t != '\n') return false;
  return true;
}

// Whitespace between elements gets CR LF line breaks, whether it was written here or read from a file (the parser
// turns CR LF into LF).
void NormaliserBlancs(xmlNodePtr racine)
{
  std::vector<xmlNodePtr> pile{racine};
  while (!pile.empty()) {
    xmlNodePtr n = pile.back();
    pile.pop_back();
    for (xmlNodePtr c = n->children; c; c = c->next) {
      if (c->type == XML_ELEMENT_NODE) {
        pile.push_back(c);
      } else if (c->type == XML_TEXT_NODE && c->content && EstBlanc(c->content)) {
        QByteArray s;
        for (const xmlChar* p = c->content; *p; ++p) {
          if (*p == '\n' && (s.isEmpty() || s.back() != '\r')) s += '\r';
          s += char(*p);
        }
        if (s != reinterpret_cast<const char*>(c->content)) xmlNodeSetContent(c, BAD_CAST s.constData());
      }
    }
  }
}

} // namespace

GenreNoeudXml NoeudXml::Genre() const
{
  const xmlNodePtr n = Brut_(*this);
  if (!n) return GenreNoeudXml::Autre;
  switch (n->type) {
  case XML_ELEMENT_NODE: return GenreNoeudXml::Element;
  case XML_ATTRIBUTE_NODE: return GenreNoeudXml::Attribut;
  case XML_TEXT_NODE: return GenreNoeudXml::Texte;
  case XML_CDATA_SECTION_NODE: return GenreNoeudXml::CData;
  case XML_COMMENT_NODE: return GenreNoeudXml::Commentaire;
  case XML_PI_NODE: return GenreNoeudXml::Instruction;
  case XML_DOCUMENT_NODE: return GenreNoeudXml::Document;
  default: return GenreNoeudXml::Autre;
  }
}

QString NoeudXml::Nom() const
{
  switch (Genre()) {
  case GenreNoeudXml::Texte: return QStringLiteral("#text");
  case GenreNoeudXml::CData: return QStringLiteral("#cdata-section");
  case GenreNoeudXml::Commentaire: return QStringLiteral("#comment");
  case GenreNoeudXml::Document: return QStringLiteral("#document");
  case GenreNoeudXml::Autre: return {};
  default: return EnQString(Brut_(*this)->name);
  }
}

QString NoeudXml::Valeur() const
{
  const xmlNodePtr n = Brut_(*this);
  switch (Genre()) {
  case GenreNoeudXml::Texte:
  case GenreNoeudXml::CData:
  case GenreNoeudXml::Commentaire:
  case GenreNoeudXml::Instruction: return EnQString(n->content);
  case GenreNoeudXml::Attribut: return TexteLibere(xmlNodeGetContent(n));
  default: return {};
  }
}

void NoeudXml::DefinirValeur(const QString& valeur)
{
  const xmlNodePtr n = Brut_(*this);
  switch (Genre()) {
  case GenreNoeudXml::Attribut:
    if (n->parent) xmlSetProp(n->parent, n->name, BAD_CAST valeur.toUtf8().constData());
    break;
  case GenreNoeudXml::Texte:
  case GenreNoeudXml::CData:
  case GenreNoeudXml::Commentaire:
  case GenreNoeudXml::Instruction:
    // For these kinds the text is copied as it stands, no entity looked for.
    xmlNodeSetContent(n, BAD_CAST valeur.toUtf8().constData());
    break;
  default: break;
  }
}

QString NoeudXml::Texte() const
{
  const xmlNodePtr n = Brut_(*this);
  if (!n) return {};
  return TexteLibere(xmlNodeGetContent(n));
}

DocumentXml* NoeudXml::Document() const
{
  auto* impl = ImplDe(Brut_(*this));
  return impl ? impl->Proprietaire : nullptr;
}

NoeudXml NoeudXml::Parent() const
{
  return Brut_(*this) ? Poignee(Brut_(*this)->parent) : NoeudXml();
}
NoeudXml NoeudXml::PremierEnfant() const
{
  const xmlNodePtr n = Brut_(*this);
  return n && n->type != XML_ATTRIBUTE_NODE ? Poignee(n->children) : NoeudXml();
}
NoeudXml NoeudXml::DernierEnfant() const
{
  const xmlNodePtr n = Brut_(*this);
  return n && n->type != XML_ATTRIBUTE_NODE ? Poignee(n->last) : NoeudXml();
}
NoeudXml NoeudXml::Precedent() const
{
  return Brut_(*this) ? Poignee(Brut_(*this)->prev) : NoeudXml();
}
NoeudXml NoeudXml::Suivant() const
{
  return Brut_(*this) ? Poignee(Brut_(*this)->next) : NoeudXml();
}

std::vector<NoeudXml> NoeudXml::Enfants() const
{
  std::vector<NoeudXml> r;
  for (NoeudXml c = PremierEnfant(); c; c = c.Suivant()) r.push_back(c);
  return r;
}

bool NoeudXml::LireAttribut(const QString& nom, QString& valeur) const
{
  valeur.clear();
  if (Genre() != GenreNoeudXml::Element) return false;
  const QByteArray u = nom.toUtf8();
  if (!xmlHasProp(Brut_(*this), BAD_CAST u.constData())) return false;
  valeur = TexteLibere(xmlGetProp(Brut_(*this), BAD_CAST u.constData()));
  return true;
}

void NoeudXml::EcrireAttribut(const QString& nom, const QString& valeur)
{
  if (Genre() != GenreNoeudXml::Element) return;
  PreparerLibxml();
  xmlSetProp(Brut_(*this), BAD_CAST nom.toUtf8().constData(), BAD_CAST valeur.toUtf8().constData());
}

void NoeudXml::SupprimerAttribut(const QString& nom)
{
  if (Genre() != GenreNoeudXml::Element) return;
  xmlUnsetProp(Brut_(*this), BAD_CAST nom.toUtf8().constData());
}

bool NoeudXml::Inserer(NoeudXml noeud, NoeudXml avant)
{
  const xmlNodePtr parent = Brut_(*this), n = Brut_(noeud), ref = Brut_(avant);
  if (!parent || !n || n->doc != parent->doc || !EstInserable(n)) return false;
  if (parent->type != XML_ELEMENT_NODE && parent->type != XML_DOCUMENT_NODE) return false;
  if (ref && (ref->parent != parent || ref == n)) return false;
  for (xmlNodePtr p = parent; p; p = p->parent)
    if (p == n) return false;
  if (n->parent || n->prev || n->next) xmlUnlinkNode(n);
  // Linked by hand: libxml2's own insertions merge neighbouring text nodes, and the formatter's indentation lives in
  // separate ones.
  n->parent = parent;
  if (ref) {
    n->next = ref;
    n->prev = ref->prev;
    if (ref->prev)
      ref->prev->next = n;
    else
      parent->children = n;
    ref->prev = n;
  } else {
    n->next = nullptr;
    n->prev = parent->last;
    if (parent->last)
      parent->last->next = n;
    else
      parent->children = n;
    parent->last = n;
  }
  return true;
}

void NoeudXml::Retirer()
{
  const xmlNodePtr n = Brut_(*this);
  if (!n || n->type == XML_DOCUMENT_NODE) return;
  xmlUnlinkNode(n);
  Orphelin(n);
}

std::vector<NoeudXml> NoeudXml::Selectionner(const QString& xpath) const
{
  std::vector<NoeudXml> r;
  const xmlNodePtr n = Brut_(*this);
  if (!n || !n->doc) return r;
  PreparerLibxml();
  xmlXPathContextPtr ctx = xmlXPathNewContext(n->doc);
  if (!ctx) return r;
  ctx->node = n;
  xmlXPathObjectPtr res = xmlXPathEvalExpression(BAD_CAST xpath.toUtf8().constData(), ctx);
  if (res && res->type == XPATH_NODESET && res->nodesetval) {
    for (int i = 0; i < res->nodesetval->nodeNr; ++i) {
      xmlNodePtr t = res->nodesetval->nodeTab[i];
      // Namespace nodes of a result are copies owned by the result.
      if (t && t->type != XML_NAMESPACE_DECL) r.push_back(Poignee(t));
    }
  }
  if (res) xmlXPathFreeObject(res);
  xmlXPathFreeContext(ctx);
  return r;
}

NoeudXml NoeudXml::SelectionnerPremier(const QString& xpath) const
{
  const auto r = Selectionner(xpath);
  return r.empty() ? NoeudXml() : r.front();
}

DocumentXml::DocumentXml() : m_impl(std::make_unique<Impl>())
{
  m_impl->Proprietaire = this;
  PreparerLibxml();
  m_impl->Nouveau(xmlNewDoc(BAD_CAST "1.0"));
}

DocumentXml::~DocumentXml() = default;

bool DocumentXml::Charger(const QByteArray& texte, QString* erreur)
{
  PreparerLibxml();
  auto vide = [&](const QString& message) {
    m_impl->Nouveau(xmlNewDoc(BAD_CAST "1.0"));
    if (erreur) *erreur = message;
    return false;
  };
  if (texte.size() > TailleMaximale) return vide(QStringLiteral("document trop grand"));
  xmlResetLastError();
  // No entity substitution, no DTD loading, no network: what the file says is all that is read.
  xmlDocPtr doc = xmlReadMemory(texte.constData(), int(texte.size()), "document.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    const xmlError* e = xmlGetLastError();
    return vide(e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("document invalide"));
  }
  if (doc->intSubset || doc->extSubset) {
    xmlFreeDoc(doc);
    return vide(QStringLiteral("DTD refusée"));
  }
  m_impl->Nouveau(doc);
  if (erreur) erreur->clear();
  return true;
}

bool DocumentXml::ChargerFichier(const QString& chemin, QString* erreur)
{
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) {
    if (erreur) *erreur = f.errorString();
    m_impl->Nouveau(xmlNewDoc(BAD_CAST "1.0"));
    return false;
  }
  // Read one byte past the limit to tell a file of exactly the limit from a larger one.
  return Charger(f.read(TailleMaximale + 1), erreur);
}

QByteArray DocumentXml::EnOctets()
{
  PreparerLibxml();
  NormaliserBlancs(reinterpret_cast<xmlNodePtr>(m_impl->Doc));
  xmlChar* memoire = nullptr;
  int taille = 0;
  xmlDocDumpMemoryEnc(m_impl->Doc, &memoire, &taille, "UTF-8");
  QByteArray r(reinterpret_cast<const char*>(memoire), taille);
  if (memoire) xmlFree(memoire);
  // libxml2 writes a carriage return of text as a character reference; between elements it is a line break.
  r.replace("&#13;\n", "\r\n");
  return r;
}

bool DocumentXml::EnregistrerFichier(const QString& chemin)
{
  return RemplacerFichier(chemin, EnOctets(), 0600);
}

NoeudXml DocumentXml::NoeudDocument() const
{
  return Poignee(reinterpret_cast<xmlNodePtr>(m_impl->Doc));
}

NoeudXml DocumentXml::Racine() const
{
  return Poignee(xmlDocGetRootElement(m_impl->Doc));
}

void DocumentXml::DefinirRacine(NoeudXml element)
{
  const xmlNodePtr e = Brut_(element);
  if (!e || e->type != XML_ELEMENT_NODE || e->doc != m_impl->Doc) return;
  if (e->parent || e->prev || e->next) xmlUnlinkNode(e);
  if (xmlNodePtr ancien = xmlDocSetRootElement(m_impl->Doc, e)) m_impl->Orphelins.insert(ancien);
}

NoeudXml DocumentXml::CreerElement(const QString& nom)
{
  xmlNodePtr n = xmlNewDocNode(m_impl->Doc, nullptr, BAD_CAST nom.toUtf8().constData(), nullptr);
  if (n) m_impl->Orphelins.insert(n);
  return Poignee(n);
}

NoeudXml DocumentXml::CreerTexte(const QString& texte)
{
  const QByteArray u = texte.toUtf8();
  xmlNodePtr n = xmlNewDocTextLen(m_impl->Doc, BAD_CAST u.constData(), int(u.size()));
  if (n) m_impl->Orphelins.insert(n);
  return Poignee(n);
}

NoeudXml DocumentXml::CreerCommentaire(const QString& texte)
{
  xmlNodePtr n = xmlNewDocComment(m_impl->Doc, BAD_CAST texte.toUtf8().constData());
  if (n) m_impl->Orphelins.insert(n);
  return Poignee(n);
}

NoeudXml DocumentXml::Copier(NoeudXml source, bool profond)
{
  const xmlNodePtr s = Brut_(source);
  if (!s || !EstInserable(s)) return {};
  xmlNodePtr n = xmlDocCopyNode(s, m_impl->Doc, profond ? 1 : 2);
  if (n) m_impl->Orphelins.insert(n);
  return Poignee(n);
}

} // namespace kol::platform
