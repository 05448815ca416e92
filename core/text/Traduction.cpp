#include "core/text/Traduction.h"
#include "core/object/Exception.h"
#include "core/object/Singleton.h"
#include "core/text/ChangementDeLangue.h"
#include "core/text/Entites.h"
#include "core/text/FluxTexte.h"
#include "core/object/Format.h"
#include "platform/resources/ModulesRessources.h"
#include <algorithm>
#include <thread>
#include <vector>
#include <QScopeGuard>

// Bounds of the section that holds every message of the program (see KOL_RS).
extern "C" {
extern const kol::TChaineRessource* const __start_kol_chaines[] __attribute__((weak));
extern const kol::TChaineRessource* const __stop_kol_chaines[] __attribute__((weak));
}

namespace kol {

KOL_RS(Traduction_RS_ChaineRessourceDupliquee, u"Chaîne de ressource dupliquée ");
KOL_RS(Traduction_RS_InstallationIncorrecte,
       u"Installation incorrecte : impossible de charger le module de ressources.");
KOL_RS(Traduction_RS_EntierIncorrect_S, u"'%s' n'est pas une valeur entière correcte");
KOL_RS(ChangementDeLangue_RS_LocaleModuleDeRessources, u"1036");

const QString NomRessourceListeChaines = QStringLiteral("LISTECHAINESRESSOURCE");

namespace {

constexpr qint64 TailleMaxListe = 16 * 1024 * 1024;

std::mutex g_verrouFichierListe;
QString g_fichierListe;

QString FichierListe()
{
  std::lock_guard v(g_verrouFichierListe);
  return g_fichierListe;
}

const TEntitesXml& EntitesXml()
{
  static const TEntitesXml table;
  return table;
}

// Reads the text of NAME from the string-table block, searching forwards from the cursor.
QString LireValeurDansListe(const QString& liste, const QString& nom, qsizetype& curseur)
{
  const QString motif = QLatin1Char('\t') + nom + QStringLiteral(",\t\"");
  qsizetype i = liste.indexOf(motif, curseur);
  if (i < 0) return {};
  i += motif.size();
  QString r;
  const qsizetype n = liste.size();
  while (i < n) {
    const QChar c = liste[i];
    if (c == u'\\' && i + 1 < n) {
      const QChar s = liste[i + 1];
      r += s == u'r' ? QChar(u'\r') : s == u'n' ? QChar(u'\n') : s;
      i += 2;
      continue;
    }
    ++i;
    if (c == u'"') break;
    r += c;
  }
  curseur = i;
  return NormaliserSautsDeLigne(r, TypeSautDeLigne::CRLF);
}

QString EchapperPourListe(const QString& texte)
{
  QString r;
  r.reserve(texte.size());
  for (QChar c : texte) {
    if (c == u'\r')
      r += QStringLiteral("\\r");
    else if (c == u'\n')
      r += QStringLiteral("\\n");
    else if (c == u'"' || c == u'\\')
      r += QLatin1Char('\\') + c;
    else
      r += c;
  }
  return r;
}

} // namespace

// --- TTableTraductions ---

bool TTableTraductions::CreerTraduction(const QString& ACle, uint32_t AIdRessource, const QString& AValeur,
                                        HModuleRessources AModule)
{
  const QString cle = ACle.toLower();
  if (FDictParCle.count(cle)) return false;
  auto t = std::make_unique<TTraduction>();
  t->FCle = ACle;
  t->FIdRessource = AIdRessource;
  t->FModule = AModule;
  t->FValeur = AValeur;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[Cle(AIdRessource, AModule)] = t.get();
  FDictParCle.emplace(cle, std::move(t));
  return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* traduction, uint32_t idRessource, HModuleRessources module)
{
  if (traduction->FIdRessource != 0 || traduction->FModule != 0) {
    auto it = FDictParIdRessource.find(Cle(traduction->FIdRessource, traduction->FModule));
    if (it != FDictParIdRessource.end() && it->second == traduction) FDictParIdRessource.erase(it);
  }
  traduction->FIdRessource = idRessource;
  traduction->FModule = module;
  if (idRessource != 0 || module != 0) FDictParIdRessource[Cle(idRessource, module)] = traduction;
}

TTraduction* TTableTraductions::ChercherTraduction(const QString& cle) const
{
  auto it = FDictParCle.find(cle.toLower());
  return it == FDictParCle.end() ? nullptr : it->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(uint32_t idRessource, HModuleRessources module) const
{
  auto it = FDictParIdRessource.find(Cle(idRessource, module));
  return it == FDictParIdRessource.end() ? nullptr : it->second;
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* personnalisation)
{
  if (!personnalisation) return;
  for (auto& [cle, t] : FDictParCle) personnalisation->PersonnaliserTraduction(t->FValeur);
}

// --- "CHAINES" and the resource-string lists ---

void ChargerChainesOctets(TTableTraductions& table, const QByteArray& utf8)
{
  const QString texte = QString::fromUtf8(utf8);
  static const QString motifCle = QStringLiteral("cle=\"");
  static const QString finNom = QStringLiteral("\">");
  static const QString finTexte = QStringLiteral("</chaine>");
  qsizetype pos = 0;
  for (;;) {
    const qsizetype i = texte.indexOf(motifCle, pos);
    if (i < 0) break;
    const qsizetype debutNom = i + motifCle.size();
    const qsizetype fn = texte.indexOf(finNom, debutNom);
    if (fn < 0) break;
    const qsizetype debutTexte = fn + finNom.size();
    const qsizetype ft = texte.indexOf(finTexte, debutTexte);
    if (ft < 0) break;
    pos = ft + finTexte.size();
    QString nom, valeur;
    try {
      nom = DecoderEntites(texte.mid(debutNom, fn - debutNom), EntitesXml(), false);
      valeur = DecoderEntites(NormaliserSautsDeLigne(texte.mid(debutTexte, ft - debutTexte), TypeSautDeLigne::CRLF),
                              EntitesXml(), false);
    } catch (const EConvertError&) {
      continue; // a malformed entity drops that entry only
    }
    table.CreerTraduction(nom, 0, valeur, 0);
  }
}

void ChargerChaines(TTableTraductions& table, HModuleRessources module)
{
  QByteArray octets;
  if (!platform::LireDonneesModule(module, QStringLiteral("CHAINES"), octets)) return;
  ChargerChainesOctets(table, octets);
}

void LireListeChainesRessource(TTableTraductions& table, const QString& liste, HModuleRessources module)
{
  static const QString define = QStringLiteral("#define ");
  qsizetype curseur = 0;
  qsizetype pos = 0;
  const qsizetype n = liste.size();
  for (;;) {
    pos = liste.indexOf(define, pos);
    if (pos < 0) break;
    pos += define.size();
    qsizetype blanc = liste.indexOf(QLatin1Char(' '), pos);
    if (blanc < 0) blanc = n;
    const QString nom = liste.mid(pos, blanc - pos);
    qsizetype fin = std::min(blanc + 1, n);
    while (fin < n && liste[fin].isDigit() && liste[fin].unicode() < 128) ++fin;
    // The identifier ends the line: digits followed by anything but a blank are malformed.
    while (fin < n && !liste[fin].isSpace()) ++fin;
    const QString chiffres = liste.mid(std::min(blanc + 1, n), fin - std::min(blanc + 1, n));
    bool ok = false;
    const qulonglong id = chiffres.toULongLong(&ok);
    if (!ok || chiffres.size() > 10 || id > 0xFFFFFFFFull || !chiffres.front().isDigit())
      throw EConvertError(Format(Traduction_RS_EntierIncorrect_S, {chiffres}));
    pos = fin;
    if (TTraduction* t = table.ChercherTraduction(nom)) {
      if (t->IdRessource() != 0) throw Exception(ChargerChaineRessource(Traduction_RS_ChaineRessourceDupliquee) + nom);
      table.ModifierTraduction(t, uint32_t(id), module);
    } else {
      const QString valeur = LireValeurDansListe(liste, nom, curseur);
      if (!valeur.isEmpty()) table.CreerTraduction(nom, uint32_t(id), valeur, module);
    }
  }
}

void AnalyserListesChainesRessource(TTableTraductions& table, const QString& fichierListe)
{
  if (!fichierListe.isEmpty()) {
    TFichierTexte f(fichierListe);
    if (f.open(QIODevice::ReadOnly) && f.size() <= TailleMaxListe) {
      QString texte;
      f.LireContenu(texte, TEncoding::ANSI());
      LireListeChainesRessource(table, texte, platform::HModuleProgramme);
    }
  }
  for (platform::HModule m : platform::ListeModules()) {
    QByteArray octets;
    if (!platform::LireDonneesModule(m, NomRessourceListeChaines, octets) || octets.size() > TailleMaxListe) continue;
    TFluxMemoireTexte flux(&octets);
    flux.open(QIODevice::ReadOnly);
    QString texte;
    flux.LireContenu(texte, TEncoding::ANSI());
    LireListeChainesRessource(table, texte, m);
  }
}

QString GenererListeChainesRessource()
{
  std::vector<const TChaineRessource*> chaines;
  if (__start_kol_chaines && __stop_kol_chaines)
    for (const TChaineRessource* const* p = __start_kol_chaines; p < __stop_kol_chaines; ++p)
      if (*p) chaines.push_back(*p);
  std::sort(chaines.begin(), chaines.end(),
            [](const TChaineRessource* a, const TChaineRessource* b) { return std::strcmp(a->Nom, b->Nom) < 0; });
  QString r = QStringLiteral("/****************************************\r\n"
                             "  Chaînes de ressource du programme\r\n"
                             " ****************************************/\r\n\r\n");
  for (const TChaineRessource* c : chaines)
    r += QStringLiteral("#define ") + QLatin1String(c->Nom) + QLatin1Char(' ') + QString::number(c->Identifiant) +
         QStringLiteral("\r\n");
  r += QStringLiteral("\r\nSTRINGTABLE\r\nBEGIN\r\n");
  for (const TChaineRessource* c : chaines)
    r += QLatin1Char('\t') + QLatin1String(c->Nom) + QStringLiteral(",\t\"") +
         EchapperPourListe(QString::fromUtf16(c->Texte)) + QStringLiteral("\"\r\n");
  r += QStringLiteral("END\r\n");
  return r;
}

void DefinirFichierListeChainesRessource(const QString& fichier)
{
  std::lock_guard v(g_verrouFichierListe);
  g_fichierListe = fichier;
}

// --- TDictionnaireTraductions ---

TDictionnaireTraductions::TDictionnaireTraductions(const QString& fichierListe)
    : TObjetInterfacable(true), FTableCourante(std::make_unique<TTableTraductions>()), FFichierListe(fichierListe)
{
  FModuleCourant = platform::ModuleRessourcesDe(platform::HModuleProgramme);
  if (FModuleCourant == 0) FModuleCourant = platform::HModuleProgramme;
  ChargerChaines(*FTableCourante, FModuleCourant);
  AnalyserListesChainesRessource(*FTableCourante, FFichierListe);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

bool TDictionnaireTraductions::PreparerChangementDeLangue(HModuleRessources module)
{
  std::lock_guard v(FSectionCritique);
  auto table = std::make_unique<TTableTraductions>();
  ChargerChaines(*table, module);
  if (table->NombreArticles() == 0) return false;
  AnalyserListesChainesRessource(*table, FFichierListe);
  FTableEnAttente = std::move(table);
  FModuleEnAttente = module;
  return true;
}

void TDictionnaireTraductions::AppliquerChangementDeLangue(HModuleRessources)
{
  std::lock_guard v(FSectionCritique);
  if (!FTableEnAttente) return; // nothing prepared: the current texts stay
  FTableCourante = std::move(FTableEnAttente);
  FModuleCourant = FModuleEnAttente;
  FModuleEnAttente = 0;
}

QString TDictionnaireTraductions::TraductionParCle(const QString& cle)
{
  std::lock_guard v(FSectionCritique);
  const TTraduction* t = FTableCourante->ChercherTraduction(cle);
  return t ? t->Valeur() : QString();
}

QString TDictionnaireTraductions::TraductionParIdRessource(uint32_t id, HModuleRessources module)
{
  QString r;
  ChercherTraductionParIdRessource(id, module, r);
  return r;
}

bool TDictionnaireTraductions::ChercherTraductionParIdRessource(uint32_t id, HModuleRessources module, QString& texte)
{
  std::lock_guard v(FSectionCritique);
  const TTraduction* t = FTableCourante->ChercherTraduction(id, module);
  if (!t) return false;
  texte = t->Valeur();
  return true;
}

void TDictionnaireTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* personnalisation)
{
  std::lock_guard v(FSectionCritique);
  FTableCourante->PersonnaliserTraductions(personnalisation);
}

bool TDictionnaireTraductions::ModuleDeRessourcesValide()
{
  std::lock_guard v(FSectionCritique);
  if (FModuleCourant == platform::HModuleProgramme) return false;
  // The locale entry, by identifier in the program module and by name.
  const TTraduction* parId = FTableCourante->ChercherTraduction(
      ChangementDeLangue_RS_LocaleModuleDeRessources.Identifiant, platform::HModuleProgramme);
  const TTraduction* parNom =
      FTableCourante->ChercherTraduction(QLatin1String(ChangementDeLangue_RS_LocaleModuleDeRessources.Nom));
  return parId && !parId->Valeur().isEmpty() && parNom && !parNom->Valeur().isEmpty();
}

// --- Singleton and the message source ---

namespace {

struct EtatSingleton {
  std::mutex Verrou;
  IPtr<IDictionnaireTraductions> Dictionnaire;
  bool Finalise = false;
  bool EnCreation = false;
  bool Recense = false;
  std::thread::id Principal;
  bool PrincipalConnu = false;
};

EtatSingleton& Singleton()
{
  static EtatSingleton e;
  return e;
}

bool SourceDictionnaire(const TChaineRessource& rs, QString& texte)
{
  IPtr<IDictionnaireTraductions> d;
  try {
    d = TSingletonDictionnaireTraductions::GetDictionnaire();
  } catch (...) {
    return false; // no dictionary: the program's own text
  }
  // A message the dictionary lacks keeps its French text.
  return d && d->ChercherTraductionParIdRessource(rs.Identifiant, platform::HModuleProgramme, texte);
}

} // namespace

IPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire()
{
  EtatSingleton& e = Singleton();
  {
    std::lock_guard v(e.Verrou);
    if (e.Dictionnaire) return e.Dictionnaire;
    if (!e.PrincipalConnu || std::this_thread::get_id() != e.Principal || e.EnCreation) return {};
    e.EnCreation = true;
  }
  auto echec = qScopeGuard([&e] {
    std::lock_guard v(e.Verrou);
    e.EnCreation = false;
  });
  IPtr<IDictionnaireTraductions> d =
      NouvelleInterface<IDictionnaireTraductions, TDictionnaireTraductions>(FichierListe());
  echec.dismiss();
  bool enregistrer = false;
  {
    std::lock_guard v(e.Verrou);
    e.EnCreation = false;
    if (!e.Finalise) {
      e.Dictionnaire = d;
      enregistrer = true;
    }
  }
  if (enregistrer) {
    TChangementDeLangue::EnregistrerNotifiable(d.get());
    if (!e.Recense) {
      e.Recense = true;
      RecenserFinalisable(&TSingletonDictionnaireTraductions::Finaliser);
    }
  }
  return d;
}

void TSingletonDictionnaireTraductions::Finaliser()
{
  EtatSingleton& e = Singleton();
  IPtr<IDictionnaireTraductions> d;
  {
    std::lock_guard v(e.Verrou);
    d = std::move(e.Dictionnaire);
    e.Dictionnaire = nullptr;
    e.Finalise = true;
  }
  if (d) TChangementDeLangue::DesenregistrerNotifiable(d.get());
}

void TSingletonDictionnaireTraductions::Reinitialiser()
{
  Finaliser();
  std::lock_guard v(Singleton().Verrou);
  Singleton().Finalise = false;
}

void VerifierInstallationLangue()
{
  IPtr<IDictionnaireTraductions> d = TSingletonDictionnaireTraductions::GetDictionnaire();
  if (!d || !d->ModuleDeRessourcesValide()) throw Exception(Traduction_RS_InstallationIncorrecte);
}

void InitialiserTraduction()
{
  {
    EtatSingleton& e = Singleton();
    std::lock_guard v(e.Verrou);
    e.Principal = std::this_thread::get_id();
    e.PrincipalConnu = true;
  }
  // The program module carries the list of its messages.
  const QString liste = GenererListeChainesRessource();
  QByteArray octets;
  {
    TFluxMemoireTexte flux(&octets);
    flux.open(QIODevice::WriteOnly);
    flux.EcrireContenu(liste, TEncoding::UTF8());
  }
  platform::DefinirDonneesProgramme(NomRessourceListeChaines, octets);
  DefinirSourceTraductions(&SourceDictionnaire);
}

void FinaliserTraduction()
{
  DefinirSourceTraductions(nullptr);
}

} // namespace kol
