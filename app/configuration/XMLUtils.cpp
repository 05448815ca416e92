#include "app/configuration/XMLUtils.h"
#include "core/object/Exception.h"
#include <QStringList>
#include <algorithm>

namespace kol {

namespace {

using platform::GenreNoeudXml;

const QString SautDeLigne = QStringLiteral("\r\n");

bool EstTexte(NoeudXml n)
{
  return n && n.Genre() == GenreNoeudXml::Texte;
}
bool EstCommentaire(NoeudXml n)
{
  return n && n.Genre() == GenreNoeudXml::Commentaire;
}

QString Tabulations(int32_t n)
{
  return QString(std::max(n, 0), u'\t');
}

NoeudXml EnfantA(NoeudXml parent, int32_t position)
{
  if (position < 0) return {};
  NoeudXml c = parent.PremierEnfant();
  for (int32_t i = 0; c && i < position; ++i) c = c.Suivant();
  return c;
}

NoeudXml Creer(NoeudXml parent, const QString& balise)
{
  DocumentXml* d = parent.Document();
  return d ? d->CreerElement(balise) : NoeudXml();
}

} // namespace

void SelectionnerNoeuds(NoeudXml noeud, const QString& xpath, std::vector<NoeudXml>& noeuds)
{
  noeuds = noeud.Selectionner(xpath);
}

void SelectionnerNoeud(NoeudXml noeud, const QString& xpath, NoeudXml& resultat)
{
  resultat = noeud.SelectionnerPremier(xpath);
}

bool ExisteNoeud(NoeudXml noeud, const QString& xpath)
{
  return bool(noeud.SelectionnerPremier(xpath));
}

void LireValeurNoeud(NoeudXml noeud, const QString& xpath, QString& texte)
{
  texte = noeud.SelectionnerPremier(xpath).Valeur();
}

void LireTexte(NoeudXml noeud, QString& texte)
{
  LireValeurNoeud(noeud, QStringLiteral("text()"), texte);
}

void LireTexteDef(NoeudXml noeud, const QString& xpath, const QString& defaut, QString& texte)
{
  const NoeudXml n = noeud.SelectionnerPremier(xpath);
  texte = n ? n.Texte() : defaut;
}

int32_t LireEntier(NoeudXml noeud, const QString& xpath, int32_t defaut)
{
  const NoeudXml n = noeud.SelectionnerPremier(xpath);
  if (!n) return defaut;
  bool ok = false;
  const int32_t v = n.Texte().toInt(&ok, 10);
  return ok ? v : defaut;
}

void EcrireAttribut(NoeudXml noeud, const QString& nom, const std::optional<QString>& valeur)
{
  if (valeur)
    noeud.EcrireAttribut(nom, *valeur);
  else
    noeud.SupprimerAttribut(nom);
}

void AjouterNoeudTexte(NoeudXml parent, const QString& nom, const QString& texte, NoeudXml& noeud)
{
  noeud = Creer(parent, nom);
  if (!noeud) return;
  parent.Inserer(noeud);
  if (!texte.isEmpty()) noeud.Inserer(noeud.Document()->CreerTexte(texte));
}

void AjouterNoeudEntier(NoeudXml parent, const QString& nom, int32_t nombre, NoeudXml& noeud)
{
  AjouterNoeudTexte(parent, nom, QString::number(nombre), noeud);
}

int32_t TXMLFormateur::Indentation(NoeudXml noeud)
{
  int32_t n = 0;
  for (NoeudXml p = noeud.Parent(); p; p = p.Parent()) {
    ++n;
    if (p.Genre() == GenreNoeudXml::Document) break;
  }
  return n - 1;
}

void TXMLFormateur::AjouterElement(NoeudXml parent, NoeudXml noeud, NoeudXml avant, NoeudXml& resultat)
{
  resultat = {};
  DocumentXml* d = parent.Document();
  if (!d || !noeud) return;
  const int32_t profondeur = Indentation(parent);
  if (!parent.PremierEnfant()) {
    parent.Inserer(d->CreerTexte(SautDeLigne + Tabulations(profondeur + 1)));
  } else if (!avant && EstTexte(parent.DernierEnfant())) {
    NoeudXml t = parent.DernierEnfant();
    t.DefinirValeur(t.Valeur() + u'\t');
  }
  if (avant) {
    if (!parent.Inserer(noeud, avant)) return;
    parent.Inserer(d->CreerTexte(SautDeLigne + Tabulations(profondeur + 1)), avant);
  } else {
    if (!parent.Inserer(noeud)) return;
    parent.Inserer(d->CreerTexte(SautDeLigne + Tabulations(profondeur)));
  }
  resultat = noeud;
}

void TXMLFormateur::AjouterElement(NoeudXml parent, NoeudXml noeud, int32_t position, NoeudXml& resultat)
{
  AjouterElement(parent, noeud, EnfantA(parent, position), resultat);
}

void TXMLFormateur::AjouterElement(NoeudXml parent, const QString& balise, int32_t position, NoeudXml& resultat)
{
  AjouterElement(parent, Creer(parent, balise), position, resultat);
}

void TXMLFormateur::AjouterElement(NoeudXml parent, const QString& balise, NoeudXml avant, NoeudXml& resultat)
{
  AjouterElement(parent, Creer(parent, balise), avant, resultat);
}

void TXMLFormateur::AjouterElement(NoeudXml parent, const QString& balise, const QString& valeur, int32_t position,
                                   NoeudXml& resultat)
{
  AjouterElement(parent, balise, position, resultat);
  if (resultat) resultat.Inserer(resultat.Document()->CreerTexte(valeur));
}

void TXMLFormateur::AjouterCommentaire(NoeudXml parent, const QString& texte, NoeudXml avant, NoeudXml& resultat)
{
  resultat = {};
  DocumentXml* d = parent.Document();
  if (!d) return;
  QString t = texte == QLatin1String("*") ? QString(std::max(69 - 4 * Indentation(parent), 0), u'*') : texte;
  t.replace(QLatin1String("--"), QLatin1String("=="));
  // A comment may not end with "-" either: the file would not be read back.
  if (t.endsWith(u'-')) t.back() = u'=';
  AjouterElement(parent, d->CreerCommentaire(t), avant, resultat);
}

void TXMLFormateur::AjouterCommentaireTitre(NoeudXml parent, const QString& texte, NoeudXml avant)
{
  NoeudXml n;
  AjouterCommentaire(parent, QStringLiteral("*"), avant, n);
  if (!texte.isEmpty()) {
    const int32_t blancs = std::max(65 - 4 * Indentation(parent) - int32_t(texte.size()), 0);
    AjouterCommentaire(parent, QStringLiteral("  ") + texte + QStringLiteral("  ") + QString(blancs, u' '), avant, n);
  }
  AjouterCommentaire(parent, QStringLiteral("*"), avant, n);
}

void TXMLFormateur::AjouterXML(NoeudXml parent, const QString& xml)
{
  DocumentXml* d = parent.Document();
  if (!d) return;
  DocumentXml source;
  QString erreur;
  if (!source.Charger((QStringLiteral("<root>") + xml + QStringLiteral("</root>")).toUtf8(), &erreur))
    throw Exception(erreur);
  for (NoeudXml c : source.Racine().Enfants()) parent.Inserer(d->Copier(c));
}

void TXMLFormateur::SupprimerElement(NoeudXml noeud)
{
  // A comment that goes with the node goes the same way, and so on along a run of comments: walked in a loop, the
  // nodes taken out once the walk ends, the last reached first.
  std::vector<NoeudXml> aRetirer;
  for (NoeudXml n = noeud; n;) {
    NoeudXml parent = n.Parent();
    NoeudXml precedent = n.Precedent(), suivant = n.Suivant();
    aRetirer.push_back(n);
    if (precedent && !suivant && EstTexte(precedent)) {
      precedent.DefinirValeur(SautDeLigne + Tabulations(Indentation(parent)));
      break;
    }
    NoeudXml avant = precedent, apres = suivant;
    while (EstTexte(avant)) avant = avant.Precedent();
    while (EstTexte(apres)) apres = apres.Suivant();
    if (EstCommentaire(apres) && (EstCommentaire(avant) || !precedent)) {
      while (EstTexte(n.Suivant())) n.Suivant().Retirer();
      n = apres;
      continue;
    }
    if (EstCommentaire(avant) && !suivant) {
      while (EstTexte(n.Precedent())) n.Precedent().Retirer();
      n = avant;
      continue;
    }
    if (EstTexte(precedent) && EstTexte(suivant)) precedent.Retirer();
    break;
  }
  for (auto it = aRetirer.rbegin(); it != aRetirer.rend(); ++it) it->Retirer();
}

void TXMLFormateur::DeplacerElement(NoeudXml noeud, int32_t position)
{
  NoeudXml parent = noeud.Parent();
  DocumentXml* d = noeud.Document();
  if (!parent || !d) return;
  // The comment that belongs to the node goes with it.
  NoeudXml commentaire;
  auto attache = [&](NoeudXml voisin, NoeudXml apresTexte) {
    if (EstCommentaire(voisin)) {
      commentaire = voisin;
    } else if (EstTexte(voisin) && EstCommentaire(apresTexte)) {
      commentaire = apresTexte;
      voisin.Retirer();
    }
  };
  attache(noeud.Suivant(), noeud.Suivant().Suivant());
  if (!commentaire) attache(noeud.Precedent(), noeud.Precedent().Precedent());
  NoeudXml n;
  if (commentaire) AjouterElement(parent, commentaire, position, n);
  AjouterElement(parent, d->Copier(noeud), position, n);
  SupprimerElement(noeud);
}

bool TXMLFormateur::TrierNoeudsFils(NoeudXml parent, const QString& attribut)
{
  bool deplace = false;
  // Each pass puts one child nearer its place; a number of passes beyond the square of the children means the moves
  // go round in circles.
  const int64_t enfants = int64_t(parent.Enfants().size());
  for (int64_t passe = 0; passe <= enfants * enfants + 1; ++passe) {
    struct Entree {
      QString Valeur;
      int32_t Position;
    };
    std::vector<Entree> tries;
    bool cettePasse = false;
    int32_t position = 0;
    for (NoeudXml c = parent.PremierEnfant(); c; c = c.Suivant(), ++position) {
      if (c.Genre() != GenreNoeudXml::Element) continue;
      QString valeur;
      c.LireAttribut(attribut, valeur);
      const auto place = std::lower_bound(tries.begin(), tries.end(), valeur, [](const Entree& e, const QString& v) {
        return QString::compare(e.Valeur, v, Qt::CaseInsensitive) < 0;
      });
      if (place != tries.end() && QString::compare(place->Valeur, valeur, Qt::CaseInsensitive) == 0) continue;
      const auto insere = tries.insert(place, {valeur, position});
      if (insere + 1 != tries.end()) {
        DeplacerElement(c, (insere + 1)->Position);
        cettePasse = deplace = true;
        break;
      }
    }
    if (!cettePasse) break;
  }
  return deplace;
}

} // namespace kol
