#include "platform/registry/RegistreFichiers.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>
#include <map>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace kol {

TValeurRegistre TValeurRegistre::DeChaine(const QString& s)
{
  TValeurRegistre v;
  v.Type = TypeValeurRegistre::Chaine;
  v.Chaine = s;
  return v;
}
TValeurRegistre TValeurRegistre::DEntier(uint32_t e)
{
  TValeurRegistre v;
  v.Type = TypeValeurRegistre::Entier;
  v.Entier = e;
  return v;
}
TValeurRegistre TValeurRegistre::DeMulti(const QStringList& l)
{
  TValeurRegistre v;
  v.Type = TypeValeurRegistre::MultiChaine;
  v.Multi = l;
  return v;
}
TValeurRegistre TValeurRegistre::DeBinaire(const QByteArray& b)
{
  TValeurRegistre v;
  v.Type = TypeValeurRegistre::Binaire;
  v.Binaire = b;
  return v;
}
bool TValeurRegistre::operator==(const TValeurRegistre& o) const
{
  if (Type != o.Type) return false;
  switch (Type) {
  case TypeValeurRegistre::Chaine: return Chaine == o.Chaine;
  case TypeValeurRegistre::Entier: return Entier == o.Entier;
  case TypeValeurRegistre::MultiChaine: return Multi == o.Multi;
  case TypeValeurRegistre::Binaire: return Binaire == o.Binaire;
  }
  return false;
}

namespace {

// Names are compared through a per-character upper-case form, as the system's registry does.
QString Plier(const QString& s)
{
  QString r(s);
  for (QChar& c : r) c = c.toUpper();
  return r;
}

struct Cle {
  QString Chemin;
  std::vector<std::pair<QString, TValeurRegistre>> Valeurs;

  auto Chercher(const QString& nom)
  {
    const QString p = Plier(nom);
    for (auto it = Valeurs.begin(); it != Valeurs.end(); ++it)
      if (Plier(it->first) == p) return it;
    return Valeurs.end();
  }
};

struct Ruche {
  std::map<QString, Cle> Cles; // by folded path

  Cle* Trouver(const QString& chemin)
  {
    auto it = Cles.find(Plier(chemin));
    return it == Cles.end() ? nullptr : &it->second;
  }
  Cle& Creer(const QString& chemin)
  {
    // The parents exist as keys of their own, so they can be opened and listed.
    const QStringList parties = chemin.split(u'\\');
    QString courant;
    Cle* c = nullptr;
    for (const QString& p : parties) {
      courant = courant.isEmpty() ? p : courant + u'\\' + p;
      auto [it, nouveau] = Cles.try_emplace(Plier(courant));
      if (nouveau) it->second.Chemin = courant;
      c = &it->second;
    }
    return *c;
  }
};

std::mutex g_verrou;
QString g_chemins[2];

QString CheminStandard(RucheRegistre ruche)
{
  const QString fichier = QStringLiteral("/Varnholt/Registre.json");
  if (ruche == RucheRegistre::Utilisateur) {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + fichier;
  }
  QString dossiers = qEnvironmentVariable("XDG_CONFIG_DIRS");
  if (dossiers.isEmpty()) dossiers = QStringLiteral("/etc/xdg");
  const QStringList liste = dossiers.split(u':', Qt::SkipEmptyParts);
  for (const QString& d : liste)
    if (QFileInfo::exists(d + fichier)) return d + fichier;
  return (liste.isEmpty() ? QStringLiteral("/etc/xdg") : liste.first()) + fichier;
}

QString Chemin(RucheRegistre ruche)
{
  const QString& c = g_chemins[int(ruche)];
  return c.isEmpty() ? CheminStandard(ruche) : c;
}

bool LireValeurJson(const QJsonObject& o, QString& nom, TValeurRegistre& v)
{
  const QJsonValue n = o.value(QLatin1String("Nom")), t = o.value(QLatin1String("Type")),
                   d = o.value(QLatin1String("Donnee"));
  if (!n.isString() || !t.isDouble()) return false;
  nom = n.toString();
  if (nom.size() > RegistreFichiers::LongueurMaxNom) return false;
  switch (t.toInt(-1)) {
  case int(TypeValeurRegistre::Chaine):
    if (!d.isString()) return false;
    v = TValeurRegistre::DeChaine(d.toString());
    return true;
  case int(TypeValeurRegistre::Entier): {
    const double x = d.toDouble(-1);
    if (!d.isDouble() || x < 0 || x > 4294967295.0 || x != double(uint32_t(x))) return false;
    v = TValeurRegistre::DEntier(uint32_t(x));
    return true;
  }
  case int(TypeValeurRegistre::MultiChaine): {
    if (!d.isArray()) return false;
    QStringList l;
    for (const QJsonValue& e : d.toArray()) {
      if (!e.isString()) return false;
      l << e.toString();
    }
    v = TValeurRegistre::DeMulti(l);
    return true;
  }
  case int(TypeValeurRegistre::Binaire): {
    if (!d.isString()) return false;
    auto r = QByteArray::fromBase64Encoding(d.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return false;
    v = TValeurRegistre::DeBinaire(*r);
    return true;
  }
  default: return false;
  }
}

QJsonObject EcrireValeurJson(const QString& nom, const TValeurRegistre& v)
{
  QJsonObject o;
  o.insert(QLatin1String("Nom"), nom);
  o.insert(QLatin1String("Type"), int(v.Type));
  switch (v.Type) {
  case TypeValeurRegistre::Chaine: o.insert(QLatin1String("Donnee"), v.Chaine); break;
  case TypeValeurRegistre::Entier: o.insert(QLatin1String("Donnee"), double(v.Entier)); break;
  case TypeValeurRegistre::MultiChaine: o.insert(QLatin1String("Donnee"), QJsonArray::fromStringList(v.Multi)); break;
  case TypeValeurRegistre::Binaire: o.insert(QLatin1String("Donnee"), QString::fromLatin1(v.Binaire.toBase64())); break;
  }
  return o;
}

// A missing file is an empty hive; a file too large or not in our form is an error, and is never overwritten.
int32_t Charger(const QString& chemin, Ruche& r)
{
  QFile f(chemin);
  if (!f.exists()) return CodeRegistre::Succes;
  if (!f.open(QIODevice::ReadOnly)) return CodeRegistre::AccesRefuse;
  if (f.size() > RegistreFichiers::TailleMaxRuche) return CodeRegistre::DonneesInvalides;
  const QByteArray octets = f.read(RegistreFichiers::TailleMaxRuche + 1);
  if (octets.size() > RegistreFichiers::TailleMaxRuche) return CodeRegistre::DonneesInvalides;
  if (octets.isEmpty()) return CodeRegistre::Succes;
  QJsonParseError err;
  const QJsonDocument doc = QJsonDocument::fromJson(octets, &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject()) return CodeRegistre::DonneesInvalides;
  const QJsonValue cles = doc.object().value(QLatin1String("Cles"));
  if (!cles.isArray()) return CodeRegistre::DonneesInvalides;
  for (const QJsonValue& c : cles.toArray()) {
    const QJsonObject oc = c.toObject();
    const QJsonValue ch = oc.value(QLatin1String("Chemin")), vals = oc.value(QLatin1String("Valeurs"));
    if (!ch.isString() || !vals.isArray()) return CodeRegistre::DonneesInvalides;
    const QString chemin = RegistreFichiers::NormaliserChemin(ch.toString());
    if (chemin.isEmpty()) return CodeRegistre::DonneesInvalides;
    Cle& cle = r.Creer(chemin);
    for (const QJsonValue& v : vals.toArray()) {
      QString nom;
      TValeurRegistre valeur;
      if (!v.isObject() || !LireValeurJson(v.toObject(), nom, valeur)) return CodeRegistre::DonneesInvalides;
      auto it = cle.Chercher(nom);
      if (it != cle.Valeurs.end())
        it->second = valeur;
      else
        cle.Valeurs.emplace_back(nom, valeur);
    }
  }
  return CodeRegistre::Succes;
}

bool Inscriptible(const QString& chemin)
{
  QFileInfo fi(chemin);
  if (fi.exists()) return ::access(QFile::encodeName(chemin).constData(), W_OK) == 0;
  QDir d = fi.absoluteDir();
  while (!d.exists())
    if (!d.cdUp()) return false;
  return ::access(QFile::encodeName(d.absolutePath()).constData(), W_OK) == 0;
}

// Reads the hive, lets 'modifier' change it, writes it back when it says so; all under the hive's lock file.
int32_t Modifier(RucheRegistre ruche, const std::function<int32_t(Ruche&, bool&)>& modifier)
{
  const QString chemin = Chemin(ruche);
  if (!Inscriptible(chemin)) return CodeRegistre::AccesRefuse;
  const QFileInfo fi(chemin);
  if (!QDir().mkpath(fi.absolutePath())) return CodeRegistre::AccesRefuse;
  if (ruche == RucheRegistre::Utilisateur)
    QFile::setPermissions(fi.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QLockFile verrou(chemin + QStringLiteral(".lock"));
  verrou.setStaleLockTime(30000);
  if (!verrou.tryLock(10000)) return CodeRegistre::AccesRefuse;
  Ruche r;
  if (int32_t e = Charger(chemin, r)) return e;
  bool change = false;
  if (int32_t e = modifier(r, change)) return e;
  if (!change) return CodeRegistre::Succes;
  QJsonArray cles;
  for (const auto& [plie, cle] : r.Cles) {
    QJsonArray vals;
    for (const auto& [nom, v] : cle.Valeurs) vals.append(EcrireValeurJson(nom, v));
    QJsonObject oc;
    oc.insert(QLatin1String("Chemin"), cle.Chemin);
    oc.insert(QLatin1String("Valeurs"), vals);
    cles.append(oc);
  }
  QJsonObject racine;
  racine.insert(QLatin1String("Registre"), 1);
  racine.insert(QLatin1String("Cles"), cles);
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) return CodeRegistre::ErreurEcriture;
  if (ruche == RucheRegistre::Utilisateur) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  const QByteArray octets = QJsonDocument(racine).toJson(QJsonDocument::Indented);
  if (f.write(octets) != octets.size() || !f.commit()) return CodeRegistre::ErreurEcriture;
  return CodeRegistre::Succes;
}

int32_t Consulter(RucheRegistre ruche, const QString& cle, const std::function<int32_t(Cle&)>& lire)
{
  const QString c = RegistreFichiers::NormaliserChemin(cle);
  if (c.isEmpty()) return CodeRegistre::Parametre;
  Ruche r;
  if (int32_t e = Charger(Chemin(ruche), r)) return e;
  Cle* k = r.Trouver(c);
  if (!k) return CodeRegistre::Introuvable;
  return lire(*k);
}

} // namespace

QString RegistreFichiers::NormaliserChemin(const QString& cle)
{
  return cle.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

QString RegistreFichiers::CheminRuche(RucheRegistre ruche)
{
  std::lock_guard l(g_verrou);
  return Chemin(ruche);
}

void RegistreFichiers::DefinirCheminRuche(RucheRegistre ruche, const QString& chemin)
{
  std::lock_guard l(g_verrou);
  g_chemins[int(ruche)] = chemin;
}

int32_t RegistreFichiers::OuvrirCle(RucheRegistre ruche, const QString& cle, bool accesComplet)
{
  std::lock_guard l(g_verrou);
  const int32_t e = Consulter(ruche, cle, [](Cle&) { return CodeRegistre::Succes; });
  if (e == CodeRegistre::Succes && accesComplet && !Inscriptible(Chemin(ruche))) return CodeRegistre::AccesRefuse;
  return e;
}

int32_t RegistreFichiers::CreerCle(RucheRegistre ruche, const QString& cle)
{
  std::lock_guard l(g_verrou);
  const QString c = NormaliserChemin(cle);
  if (c.isEmpty()) return CodeRegistre::Parametre;
  return Modifier(ruche, [&](Ruche& r, bool& change) {
    if (!r.Trouver(c)) {
      r.Creer(c);
      change = true;
    }
    return CodeRegistre::Succes;
  });
}

int32_t RegistreFichiers::LireValeur(RucheRegistre ruche, const QString& cle, const QString& nom,
                                     TValeurRegistre& valeur)
{
  std::lock_guard l(g_verrou);
  return Consulter(ruche, cle, [&](Cle& k) {
    auto it = k.Chercher(nom);
    if (it == k.Valeurs.end()) return CodeRegistre::Introuvable;
    valeur = it->second;
    return CodeRegistre::Succes;
  });
}

int32_t RegistreFichiers::EcrireValeur(RucheRegistre ruche, const QString& cle, const QString& nom,
                                       const TValeurRegistre& valeur)
{
  std::lock_guard l(g_verrou);
  const QString c = NormaliserChemin(cle);
  if (c.isEmpty() || nom.size() > LongueurMaxNom) return CodeRegistre::Parametre;
  return Modifier(ruche, [&](Ruche& r, bool& change) {
    Cle& k = r.Trouver(c) ? *r.Trouver(c) : r.Creer(c);
    auto it = k.Chercher(nom);
    if (it == k.Valeurs.end()) {
      k.Valeurs.emplace_back(nom, valeur);
      change = true;
    } else if (!(it->second == valeur)) {
      it->second = valeur;
      change = true;
    }
    return CodeRegistre::Succes;
  });
}

int32_t RegistreFichiers::SupprimerValeur(RucheRegistre ruche, const QString& cle, const QString& nom)
{
  std::lock_guard l(g_verrou);
  const QString c = NormaliserChemin(cle);
  if (c.isEmpty()) return CodeRegistre::Parametre;
  return Modifier(ruche, [&](Ruche& r, bool& change) {
    Cle* k = r.Trouver(c);
    if (!k) return CodeRegistre::Introuvable;
    auto it = k->Chercher(nom);
    if (it == k->Valeurs.end()) return CodeRegistre::Introuvable;
    k->Valeurs.erase(it);
    change = true;
    return CodeRegistre::Succes;
  });
}

int32_t RegistreFichiers::SupprimerCle(RucheRegistre ruche, const QString& cle)
{
  std::lock_guard l(g_verrou);
  const QString c = NormaliserChemin(cle);
  if (c.isEmpty()) return CodeRegistre::Parametre;
  return Modifier(ruche, [&](Ruche& r, bool& change) {
    const QString p = Plier(c);
    if (r.Cles.erase(p) == 0) return CodeRegistre::Introuvable;
    const QString prefixe = p + u'\\';
    for (auto it = r.Cles.lower_bound(prefixe); it != r.Cles.end() && it->first.startsWith(prefixe);)
      it = r.Cles.erase(it);
    change = true;
    return CodeRegistre::Succes;
  });
}

int32_t RegistreFichiers::NomsValeurs(RucheRegistre ruche, const QString& cle, QStringList& noms)
{
  std::lock_guard l(g_verrou);
  noms.clear();
  return Consulter(ruche, cle, [&](Cle& k) {
    for (const auto& v : k.Valeurs) noms << v.first;
    return CodeRegistre::Succes;
  });
}

int32_t RegistreFichiers::SousCles(RucheRegistre ruche, const QString& cle, QStringList& noms)
{
  std::lock_guard l(g_verrou);
  noms.clear();
  const QString c = NormaliserChemin(cle);
  if (c.isEmpty()) return CodeRegistre::Parametre;
  Ruche r;
  if (int32_t e = Charger(Chemin(ruche), r)) return e;
  if (!r.Trouver(c)) return CodeRegistre::Introuvable;
  const QString prefixe = Plier(c) + u'\\';
  for (auto it = r.Cles.lower_bound(prefixe); it != r.Cles.end() && it->first.startsWith(prefixe); ++it) {
    const QString reste = it->second.Chemin.mid(c.size() + 1);
    if (!reste.contains(u'\\')) noms << reste;
  }
  return CodeRegistre::Succes;
}

} // namespace kol
