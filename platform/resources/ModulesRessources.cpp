#include "platform/resources/ModulesRessources.h"
#include <QFile>
#include <map>
#include <memory>
#include <mutex>

namespace kol::platform {

namespace {

constexpr char Signature[8] = {'K', 'O', 'L', 'R', 'S', 'R', 'C', '1'};

void EcrireU32(QByteArray& o, uint32_t v)
{
  for (int i = 0; i < 4; ++i) o.append(char((v >> (8 * i)) & 0xFF));
}

class Lecteur {
public:
  explicit Lecteur(const QByteArray& o) : FOctets(o) {}
  bool U8(uint8_t& v)
  {
    if (Reste() < 1) return false;
    v = uint8_t(FOctets[FPos++]);
    return true;
  }
  bool U32(uint32_t& v)
  {
    if (Reste() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(FOctets[FPos + i])) << (8 * i);
    FPos += 4;
    return true;
  }
  bool Octets(QByteArray& v)
  {
    uint32_t n = 0;
    if (!U32(n) || n > uint64_t(Reste())) return false;
    v = FOctets.mid(FPos, qsizetype(n));
    FPos += qsizetype(n);
    return true;
  }
  qsizetype Reste() const { return FOctets.size() - FPos; }
  qsizetype FPos = 0;

private:
  const QByteArray& FOctets;
};

struct TModuleCharge {
  QString Fichier;
  TContenuModuleRessources Contenu;
  HModule Ressources = 0;
};

struct Etat {
  std::mutex Verrou;
  std::map<HModule, std::shared_ptr<TModuleCharge>> Modules;
  HModule Suivant = 0x10000;
  Etat() { Modules[HModuleProgramme] = std::make_shared<TModuleCharge>(); }
};

Etat& LEtat()
{
  static Etat e;
  return e;
}

std::shared_ptr<TModuleCharge> Trouver(Etat& e, HModule m)
{
  auto it = e.Modules.find(m);
  return it == e.Modules.end() ? nullptr : it->second;
}

} // namespace

QByteArray EcrireConteneurRessources(const TContenuModuleRessources& contenu)
{
  QByteArray o(Signature, sizeof Signature);
  EcrireU32(o, uint32_t(contenu.Donnees.size() + contenu.Chaines.size()));
  for (auto it = contenu.Donnees.cbegin(); it != contenu.Donnees.cend(); ++it) {
    o.append(char(1));
    const QByteArray nom = it.key().toUtf8();
    EcrireU32(o, uint32_t(nom.size()));
    o.append(nom);
    EcrireU32(o, uint32_t(it.value().size()));
    o.append(it.value());
  }
  for (auto it = contenu.Chaines.cbegin(); it != contenu.Chaines.cend(); ++it) {
    o.append(char(2));
    EcrireU32(o, it.key());
    const QByteArray texte = it.value().toUtf8();
    EcrireU32(o, uint32_t(texte.size()));
    o.append(texte);
  }
  return o;
}

bool LireConteneurRessources(const QByteArray& octets, TContenuModuleRessources& contenu)
{
  contenu = {};
  if (octets.size() < qsizetype(sizeof Signature) || !octets.startsWith(QByteArray(Signature, sizeof Signature)))
    return false;
  Lecteur l(octets);
  l.FPos = sizeof Signature;
  uint32_t n = 0;
  // Each entry takes at least 9 bytes.
  if (!l.U32(n) || uint64_t(n) * 9 > uint64_t(l.Reste())) return false;
  for (uint32_t i = 0; i < n; ++i) {
    uint8_t genre = 0;
    if (!l.U8(genre)) return false;
    if (genre == 1) {
      QByteArray nom, donnees;
      if (!l.Octets(nom) || !l.Octets(donnees)) return false;
      contenu.Donnees.insert(QString::fromUtf8(nom).toUpper(), donnees);
    } else if (genre == 2) {
      uint32_t id = 0;
      QByteArray texte;
      if (!l.U32(id) || !l.Octets(texte)) return false;
      contenu.Chaines.insert(id, QString::fromUtf8(texte));
    } else {
      return false;
    }
  }
  return l.Reste() == 0;
}

HModule ChargerModuleDonnees(const QString& fichier)
{
  QFile f(fichier);
  if (!f.open(QIODevice::ReadOnly) || f.size() > TailleMaxModuleRessources) return 0;
  const QByteArray octets = f.read(TailleMaxModuleRessources + 1);
  auto m = std::make_shared<TModuleCharge>();
  m->Fichier = fichier;
  if (octets.size() > TailleMaxModuleRessources || !LireConteneurRessources(octets, m->Contenu)) return 0;
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  const HModule h = e.Suivant++;
  e.Modules[h] = std::move(m);
  return h;
}

void LibererModule(HModule module)
{
  if (module == HModuleProgramme) return;
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  e.Modules.erase(module);
}

bool ModuleCharge(HModule module)
{
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  return Trouver(e, module) != nullptr;
}

QString NomFichierModule(HModule module)
{
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  const auto m = Trouver(e, module);
  return m ? m->Fichier : QString();
}

bool LireDonneesModule(HModule module, const QString& nom, QByteArray& donnees)
{
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  const auto m = Trouver(e, module);
  if (!m) return false;
  auto it = m->Contenu.Donnees.constFind(nom.toUpper());
  if (it == m->Contenu.Donnees.cend()) return false;
  donnees = it.value();
  return true;
}

bool LireChaineModule(HModule module, uint32_t identifiant, QString& texte)
{
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  const auto m = Trouver(e, module);
  if (!m) return false;
  auto it = m->Contenu.Chaines.constFind(identifiant);
  if (it == m->Contenu.Chaines.cend()) return false;
  texte = it.value();
  return true;
}

void DefinirDonneesProgramme(const QString& nom, const QByteArray& donnees)
{
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  e.Modules[HModuleProgramme]->Contenu.Donnees.insert(nom.toUpper(), donnees);
}

std::vector<HModule> ListeModules()
{
  return {HModuleProgramme};
}

HModule ModuleRessourcesDe(HModule module)
{
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  const auto m = Trouver(e, module);
  return m ? m->Ressources : 0;
}

void DefinirModuleRessources(HModule module, HModule ressources)
{
  Etat& e = LEtat();
  std::lock_guard verrou(e.Verrou);
  if (const auto m = Trouver(e, module)) m->Ressources = ressources;
}

} // namespace kol::platform
