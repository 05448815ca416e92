#include "server/serveur/ScriptServeur.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace kol::serveur {

KOL_RS(ScriptServeur_RS_LigneIncorrecte_DS, u"Ligne %d du script du serveur non comprise : \"%s\"");
KOL_RS(ScriptServeur_RS_FichierIllisible_S, u"Impossible de lire le script du serveur \"%s\"");

namespace {

struct TNomMalfacon {
  const char* Nom;
  TypeMalfacon Genre;
  bool AvecValeur;
};

constexpr TNomMalfacon Noms[] = {
    {"retard", TypeMalfacon::Retard, true},
    {"fermer", TypeMalfacon::Fermer, false},
    {"autre-classe", TypeMalfacon::AutreClasse, false},
    {"version", TypeMalfacon::Version, true},
    {"format", TypeMalfacon::Format, true},
    {"longueur-excessive", TypeMalfacon::LongueurExcessive, false},
    {"zlib-casse", TypeMalfacon::ZlibCasse, false},
    {"cle-fausse", TypeMalfacon::CleFausse, false},
    {"clair", TypeMalfacon::Clair, false},
    {"authentification-indechiffrable", TypeMalfacon::AuthentificationIndechiffrable, false},
    {"identification-courte", TypeMalfacon::IdentificationCourte, true},
    {"taille-hors-bornes", TypeMalfacon::TailleHorsBornes, false},
    {"resultat-login", TypeMalfacon::ResultatLogin, true},
    {"flux-annonce", TypeMalfacon::FluxAnnonce, true},
    {"flux-court", TypeMalfacon::FluxCourt, true},
    {"flux-long", TypeMalfacon::FluxLong, true},
    {"flux-bloque", TypeMalfacon::FluxBloque, false},
    {"deconnexion", TypeMalfacon::Deconnexion, true},
    {"empreinte-corrompue", TypeMalfacon::EmpreinteCorrompue, false},
    {"base-utilisateurs-ancienne", TypeMalfacon::BaseUtilisateursAncienne, false},
    {"base-utilisateurs-format", TypeMalfacon::BaseUtilisateursFormat, true},
};

// Values stay small: a delay of a minute at most, a stream of 64 MiB, a piece of 64 KiB, a byte for the others.
uint32_t ValeurMaximale(TypeMalfacon genre)
{
  switch (genre) {
  case TypeMalfacon::Retard: return 60000;
  case TypeMalfacon::FluxAnnonce: return 64u << 20;
  case TypeMalfacon::FluxCourt:
  case TypeMalfacon::FluxLong: return 65536;
  case TypeMalfacon::IdentificationCourte: return 582;
  case TypeMalfacon::Deconnexion: return 9;
  case TypeMalfacon::BaseUtilisateursFormat: return 65535;
  default: return 255;
  }
}

} // namespace

TScriptServeur TScriptServeur::DepuisTexte(const QString& texte)
{
  TScriptServeur r;
  const QStringList lignes = texte.split(QLatin1Char('\n'));
  static const QRegularExpression blancs(QStringLiteral("\\s+"));
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    const QString ligne = lignes[i].trimmed();
    if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#'))) continue;
    auto erreur = [&] { return Exception(Format(ScriptServeur_RS_LigneIncorrecte_DS, {int32_t(i + 1), ligne})); };
    QStringList mots = ligne.split(blancs);
    const TNomMalfacon* nom = nullptr;
    for (const TNomMalfacon& n : Noms)
      if (mots[0] == QLatin1String(n.Nom)) nom = &n;
    if (!nom) throw erreur();
    TMalfacon m;
    m.Genre = nom->Genre;
    qsizetype k = 1;
    if (nom->AvecValeur) {
      bool ok = false;
      const uint32_t v = k < mots.size() ? mots[k].toUInt(&ok) : 0;
      if (!ok || v > ValeurMaximale(m.Genre)) throw erreur();
      m.Valeur = v;
      ++k;
    }
    if (k < mots.size()) {
      bool ok = false;
      if (mots[k] != QLatin1String("apres") || k + 2 != mots.size()) throw erreur();
      m.Apres = mots[k + 1].toUInt(&ok, 16);
      if (!ok) throw erreur();
      m.AvecApres = true;
      m.Arme = false;
      k += 2;
    }
    if (k != mots.size()) throw erreur();
    r.FMalfacons.push_back(m);
  }
  return r;
}

TScriptServeur TScriptServeur::DepuisFichier(const QString& chemin)
{
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw Exception(Format(ScriptServeur_RS_FichierIllisible_S, {chemin}));
  return DepuisTexte(QString::fromUtf8(f.readAll()));
}

void TScriptServeur::OrdreRecu(uint32_t aCode)
{
  for (TMalfacon& m : FMalfacons)
    if (!m.Arme && m.AvecApres && m.Apres == aCode) m.Arme = true;
}

std::optional<TMalfacon> TScriptServeur::Prendre(TypeMalfacon aGenre)
{
  for (auto it = FMalfacons.begin(); it != FMalfacons.end(); ++it) {
    if (!it->Arme || it->Genre != aGenre) continue;
    const TMalfacon m = *it;
    if (aGenre != TypeMalfacon::Retard) FMalfacons.erase(it);
    return m;
  }
  return std::nullopt;
}

} // namespace kol::serveur
