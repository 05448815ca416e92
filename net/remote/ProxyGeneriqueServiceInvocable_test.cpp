#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include "core/testing/Essais.h"
#include "core/serial/FSTraceInfoInvocation.h"
#include "net/testing/ServiceEssai.h"
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;

namespace {

// A proxy's form as a serialisable object.
QByteArray FormeDe(TObject* proxy)
{
  auto f = FormatterMemoire({}, nullptr);
  f->EcrireObjet(proxy, TFSComplet::Classe());
  return OctetsMemoire(*f);
}

IPtr<IInterface> Relire(const QByteArray& octets)
{
  auto f = FormatterMemoire(octets, nullptr);
  IPtr<IInterface> o;
  f->LireObjet(TFSComplet::Classe(), o, TProxyServiceInvocable::Classe());
  EXPECT_TRUE(f->Flux()->atEnd());
  return o;
}

// An invoker that hands the bytes to a called-side proxy in the same process, recording what travels.
class TInvocateurDirect : public TObjetInterfacable, public virtual IInvocateurService {
  KOL_CLASSE(TInvocateurDirect, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInvocateurService)
  explicit TInvocateurDirect(IProxyServiceInvocable* appele) : TObjetInterfacable(true), FAppele(appele) {}
  void Invoquer(const TGUID& service, int32_t methode, const QByteArray& parametres, uint32_t options,
                QByteArray& resultat) override
  {
    Service = service;
    Methode = methode;
    Options = options;
    Parametres = parametres;
    FAppele->Invoquer(methode, nullptr, resultat, parametres);
    Resultat = resultat;
  }
  uint32_t GetTypesClient() override { return 1; }
  uint32_t GetAutorisationsSpeciales() override { return 0; }
  void SetAutorisationsSpeciales(uint32_t) override {}
  void GetContexte(IPtr<IInterface>& c) override { c.reset(); }
  void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& g) override { g.reset(); }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes*) override {}

  TGUID Service;
  int32_t Methode = -1;
  uint32_t Options = 0;
  QByteArray Parametres, Resultat;

private:
  IPtr<IProxyServiceInvocable> FAppele;
};

// A calling proxy wired straight to a called proxy over the fixture implementation.
struct TPaireDirecte {
  TPaireDirecte()
  {
    RecenserInterfaceDistante(IServiceEssai::DeclarationDistante());
    Impl = IPtr<IServiceEssai>(static_cast<IServiceEssai*>(Implementation));
    Appele = IPtr<IProxyServiceInvocable>(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
    Appele->SetImplementation(Impl.identite());
    Invocateur = Nouveau<TInvocateurDirect>(Appele.get());
    Appelant = IPtr<IProxyServiceInvocable>(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
    Appelant->SetInvocateur(Invocateur);
    Service = Supports<IServiceEssai>(Appelant);
  }
  TServiceEssai* Implementation = Nouveau<TServiceEssai>();
  IPtr<IServiceEssai> Impl;
  IPtr<IProxyServiceInvocable> Appele;
  TInvocateurDirect* Invocateur;
  IPtr<IProxyServiceInvocable> Appelant;
  IPtr<IServiceEssai> Service;
};

QByteArray Entier(int32_t v)
{
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray Chaine(const QString& s)
{
  return Entier(int32_t(s.toUtf8().size())) + s.toUtf8();
}

} // namespace

TEST(ProxyGenerique, DescriptionSelonLesReglesDAppel32Bits)
{
  Possede<TProxyAutoServiceInvocable> p(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
  p->SansLiberationAutomatique();
  struct Param {
    const char* nom;
    int mode;
    int offset;
  };
  struct Cas {
    const char* methode;
    int taillePile;
    bool avecResultat;
    int offsetInterface;
    std::vector<Param> parametres;
  };
  const Cas cas[] = {
      {"Ajouter", 12, true, 8, {{"Result", 2, 0}, {"A", 1, 12}, {"B", 1, 16}}},
      {"Echanger", 12, false, 8, {{"ATexte", 7, 12}, {"ALongueur", 6, 16}}},
      // A record of 12 bytes passed const goes by address.
      {"Fiche", 12, true, 8, {{"Result", 2, 0}, {"AFiche", 5, 12}, {"ACopie", 6, 16}}},
      // A string result goes through memory: an out parameter before the interface pointer.
      {"Decrire", 16, false, 12, {{"Result", 6, 8}, {"AObjet", 1, 16}, {"ACopie", 6, 20}}},
      {"Moyenne", 12, true, 8, {{"HResult", 2, 0}, {"AValeurs", 1, 12}, {"Result", 6, 16}}},
      // A const Double stays on the stack (8 bytes), a const Int64 goes by address.
      {"Mettre", 20, false, 8, {{"AReel", 1, 12}, {"AGrand", 5, 20}, {"ANoms", 7, 24}}},
      {"Compter", 4, true, 8, {{"Result", 2, 0}}},
      // Open arrays take two words (the elements' address and the high bound), even when const.
      {"Somme", 20, true, 8, {{"Result", 2, 0}, {"ANumeros", 1, 12}, {"ANoms", 1, 20}}},
  };
  EXPECT_EQ(p->NombreMethodes(), 13);
  EXPECT_EQ(p->NomService(), QStringLiteral("IServiceEssai"));
  EXPECT_EQ(p->GUIDService(), IServiceEssai::IID);
  const char* iinterface[] = {"QueryInterface", "_AddRef", "_Release"};
  const int tailles[] = {12, 4, 4};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p->Methode(i)->Nom, QString::fromLatin1(iinterface[i]));
    EXPECT_EQ(p->Methode(i)->TaillePile, tailles[i]);
    EXPECT_EQ(p->Methode(i)->NombreParametres(), 0);
  }
  for (const Cas& c : cas) {
    TInfoMethodeServiceInvocable* m = p->MethodeParNom(QString::fromLatin1(c.methode));
    ASSERT_NE(m, nullptr) << c.methode;
    EXPECT_EQ(m->TaillePile, c.taillePile) << c.methode;
    EXPECT_EQ(m->AvecResultat, c.avecResultat) << c.methode;
    EXPECT_EQ(m->OffsetInterface, c.offsetInterface) << c.methode;
    ASSERT_EQ(m->NombreParametres(), int(c.parametres.size())) << c.methode;
    for (size_t i = 0; i < c.parametres.size(); ++i) {
      EXPECT_EQ(m->Parametre(int(i))->Nom, QString::fromLatin1(c.parametres[i].nom)) << c.methode;
      EXPECT_EQ(m->Parametre(int(i))->Mode, c.parametres[i].mode) << c.methode << " " << c.parametres[i].nom;
      EXPECT_EQ(m->Parametre(int(i))->Offset, c.parametres[i].offset) << c.methode << " " << c.parametres[i].nom;
    }
  }
  EXPECT_EQ(p->MethodeParNom(QStringLiteral("ajouter")), p->Methode(3));
  EXPECT_EQ(p->MethodeParNom(QStringLiteral("Inconnue")), nullptr);
  auto* fiche = p->MethodeParNom(QStringLiteral("Fiche"));
  EXPECT_EQ(ParametreParChemin(fiche, QStringLiteral("AFiche.Notes"))->NomComplet, QStringLiteral("AFiche.Notes"));
  EXPECT_EQ(ParametreParChemin(fiche, QStringLiteral("AFiche.Absent")), nullptr);
}

TEST(ProxyGenerique, EntreesDansLOrdreSortiesALEnvers)
{
  TPaireDirecte paire;
  // Inputs only: nothing comes back.
  paire.Service->Notifier(7);
  EXPECT_EQ(paire.Invocateur->Methode, 10);
  EXPECT_EQ(paire.Invocateur->Parametres, Entier(7));
  EXPECT_TRUE(paire.Invocateur->Resultat.isEmpty());
  EXPECT_EQ(paire.Implementation->Journal.last(), QStringLiteral("Notifier 7"));

  EXPECT_EQ(paire.Service->Ajouter(2, 40), 42);
  EXPECT_EQ(paire.Invocateur->Service, IServiceEssai::IID);
  EXPECT_EQ(paire.Invocateur->Methode, 3);
  EXPECT_EQ(paire.Invocateur->Parametres, Entier(2) + Entier(40));
  EXPECT_EQ(paire.Invocateur->Resultat, Entier(42));

  // A var parameter is in both, at its place in each order: outputs from the last parameter to the first.
  QString texte = QStringLiteral("abc");
  int32_t longueur = 0;
  paire.Service->Echanger(texte, longueur);
  EXPECT_EQ(texte, QStringLiteral("ABC"));
  EXPECT_EQ(longueur, 3);
  EXPECT_EQ(paire.Invocateur->Parametres, Chaine(QStringLiteral("abc")));
  EXPECT_EQ(paire.Invocateur->Resultat, Entier(3) + Chaine(QStringLiteral("ABC")));
}

TEST(ProxyGenerique, TousLesGenresDeParametres)
{
  TPaireDirecte paire;
  TypeFiche fiche{5, QStringLiteral("Élève"), {12, 15}};
  TypeFiche copie;
  EXPECT_TRUE(paire.Service->Fiche(fiche, copie));
  EXPECT_EQ(copie.Numero, 6);
  EXPECT_EQ(copie.Nom, QStringLiteral("Élève"));
  EXPECT_EQ(copie.Notes, (std::vector<int32_t>{12, 15, 20}));
  EXPECT_FALSE(paire.Service->Fiche(TypeFiche{}, copie));

  TObjetEssai objet(QStringLiteral("bonjour"));
  TObjetEssai* recu = nullptr;
  EXPECT_EQ(paire.Service->Decrire(&objet, recu), QStringLiteral("bonjour"));
  ASSERT_NE(recu, nullptr);
  EXPECT_EQ(recu->Texte, QStringLiteral("bonjour!"));
  EXPECT_NE(recu, &objet);
  recu->Free();
  EXPECT_EQ(paire.Service->Decrire(nullptr, recu), QStringLiteral("nil"));
  EXPECT_EQ(recu, nullptr);

  EXPECT_DOUBLE_EQ(paire.Service->Moyenne({10, 11, 15}), 12.0);
  std::vector<QString> noms{QStringLiteral("x")};
  paire.Service->Mettre(2.5, int64_t(1) << 40, noms);
  EXPECT_EQ(noms, (std::vector<QString>{QStringLiteral("x"), QStringLiteral("2.5/1099511627776")}));
  EXPECT_EQ(paire.Service->Compter(), 0);
  const std::vector<uint32_t> numeros{1, 2, 30};
  const std::vector<QString> lesNoms{QStringLiteral("ab"), QStringLiteral("c")};
  EXPECT_EQ(paire.Service->Somme(numeros, lesNoms), 3033u);
  EXPECT_EQ(paire.Service->Somme({}, {}), 0u);
  // The high bound, then the elements.
  EXPECT_EQ(paire.Invocateur->Parametres, Entier(-1) + Entier(-1));

  EXPECT_EQ(MessageDe([&] { paire.Service->Echouer(QStringLiteral("refusé")); }), QStringLiteral("refusé"));
}

TEST(ProxyGenerique, InterfaceGenereeCompteeParLeProxy)
{
  auto* proxy = TProxyAutoServiceInvocable::Pour<IServiceEssai>();
  IPtr<IProxyServiceInvocable> p(proxy);
  EXPECT_EQ(proxy->CompteurReferences(), 1);
  {
    IPtr<IServiceEssai> s = Supports<IServiceEssai>(p);
    ASSERT_TRUE(s);
    EXPECT_EQ(proxy->CompteurReferences(), 2);
    // Queries on the generated interface are the proxy's.
    EXPECT_EQ(Supports<IProxyServiceInvocable>(s.identite()).get(), p.get());
  }
  EXPECT_EQ(proxy->CompteurReferences(), 1);
  // Another GUID given later does not reach the stub made for the declared one.
  p->SetGUIDService(GuidDe("{11111111-2222-3333-4444-555555555555}"));
  EXPECT_FALSE(Supports<IServiceEssai>(p));
}

TEST(ProxyGenerique, ConcentrateurNu)
{
  Possede<TConcentrateurDInterface> c(
      Nouveau<TConcentrateurDInterface>(IServiceEssai::IID, false, nullptr, 3, std::vector<uint16_t>{12, 4, 4, 8}));
  int32_t r = 0;
  void* v[1] = {&r};
  EXPECT_EQ(MessageDe([&] { c->Appeler(3, 16, v); }), QStringLiteral("L'indice de méthode 3 est invalide"));
  EXPECT_EQ(MessageDe([&] { c->Appeler(-1, 0, v); }), QStringLiteral("L'indice de méthode -1 est invalide"));
  c->Appeler(1, 12, v);
  EXPECT_EQ(r, 1);
  c->Appeler(2, 12, v);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(c->TailleAppel(3), 16);
}

TEST(ProxyGenerique, CoteAppeleRefuseLesNumerosHorsInterface)
{
  TPaireDirecte paire;
  QByteArray r;
  for (int32_t numero : {0, 1, 2, 13, -5, 1000})
    EXPECT_EQ(MessageDe([&] { paire.Appele->Invoquer(numero, nullptr, r, {}); }),
              QStringLiteral("L'indice de méthode %1 est invalide").arg(numero))
        << numero;
  // Bytes missing for an input: the formatter's read error, and the implementation is not reached.
  EXPECT_EQ(MessageDe([&] { paire.Appele->Invoquer(3, nullptr, r, Entier(1)); }),
            QStringLiteral("Erreur de lecture du flux"));
  EXPECT_TRUE(paire.Implementation->Journal.isEmpty());
  // An implementation that does not answer the service's interface.
  paire.Appele->SetImplementation(Nouveau<TObjetEssai>(true)->AsIInterface());
  EXPECT_EQ(MessageDe([&] { paire.Appele->Invoquer(10, nullptr, r, Entier(1)); }),
            QStringLiteral("Interface non supportée"));
}

TEST(ProxyGenerique, DescriptionRelueEtReecriteALIdentique)
{
  Possede<TProxyAutoServiceInvocable> p(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
  p->SansLiberationAutomatique();
  const QByteArray forme = FormeDe(p.get());
  IPtr<IInterface> relu = Relire(forme);
  ASSERT_TRUE(relu);
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      static_cast<IProxyServiceInvocable*>(Supports<IProxyServiceInvocable>(relu).get()));
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(FormeDe(proxy), forme);
  EXPECT_EQ(proxy->Liaison(), &IServiceEssai::DeclarationDistante());
  EXPECT_TRUE(Supports<IServiceEssai>(relu));
  // The form begins with the class name, the service GUID and name, then the method count.
  auto f = FormatterMemoire(forme, nullptr);
  QString classe, nom;
  TGUID guid;
  int32_t n = 0;
  f->Read(classe);
  f->Read(guid);
  f->Read(nom);
  f->Read(n);
  EXPECT_EQ(classe, QStringLiteral("TPROXYAUTOSERVICEINVOCABLE"));
  EXPECT_EQ(guid, IServiceEssai::IID);
  EXPECT_EQ(nom, QStringLiteral("IServiceEssai"));
  EXPECT_EQ(n, 13);
}

TEST(ProxyGenerique, DescriptionRecueRefuseeSiElleDiffere)
{
  Possede<TProxyAutoServiceInvocable> p(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
  p->SansLiberationAutomatique();
  struct Cas {
    const char* nom;
    std::function<void(TProxyGeneriqueServiceInvocable&)> modifier;
    const char* message;
  };
  const QString differente =
      QStringLiteral("La description reçue du service {CE33CC90-B3FC-4606-AA6E-FEB981830851} ne correspond pas à "
                     "l'interface compilée");
  const Cas cas[] = {
      {"nom de méthode", [](auto& x) { x.Methode(4)->Nom = QStringLiteral("Autre"); }, nullptr},
      {"mode", [](auto& x) { x.Methode(3)->Parametre(1)->Mode = 7; }, nullptr},
      {"nom de paramètre", [](auto& x) { x.Methode(3)->Parametre(2)->Nom = QStringLiteral("C"); }, nullptr},
      {"genre de sérialiseur",
       [](auto& x) {
         x.Methode(3)->Parametre(1)->Serialisateur =
             IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreString>(true));
       },
       nullptr},
      {"taille brute",
       [](auto& x) {
         x.Methode(3)->Parametre(1)->Serialisateur =
             IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(8));
       },
       nullptr},
      {"champ d'enregistrement",
       [](auto& x) { ParametreParChemin(x.Methode(5), QStringLiteral("AFiche.Nom"))->Nom = QStringLiteral("Prenom"); },
       nullptr},
      {"nombre de méthodes", [](auto& x) { x.SetNombreMethodes(5); }, nullptr},
      {"interface inconnue", [](auto& x) { x.SetGUIDService(GuidDe("{0BADC0DE-0000-0000-0000-000000000000}")); },
       "Aucune interface compilée ne correspond au service {0BADC0DE-0000-0000-0000-000000000000}"},
  };
  for (const Cas& c : cas) {
    Possede<TProxyAutoServiceInvocable> q(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
    q->SansLiberationAutomatique();
    c.modifier(*q);
    const QByteArray forme = FormeDe(q.get());
    EXPECT_EQ(MessageDe([&] { Relire(forme); }), c.message ? QString::fromUtf8(c.message) : differente) << c.nom;
  }
}

TEST(ProxyGenerique, TraceSansLesOperationsDIInterface)
{
  Possede<TProxyAutoServiceInvocable> p(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
  p->SansLiberationAutomatique();
  // A formatter that keeps the block names.
  struct TBlocs : TBinaryFormatter {
    TBlocs() : TBinaryFormatter(TEncodage::UTF8, true) {}
    int32_t OuvrirBlocEcriture(const QString& nom) override
    {
      Noms << nom;
      return 0;
    }
    int32_t FermerBlocEcriture() override { return 0; }
    QStringList Noms;
  };
  Possede<TBlocs> f(Nouveau<TBlocs>());
  p->TracerInfoInvocation(f.get(), TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(f->Noms.count(QStringLiteral("Methode")), 10);
  EXPECT_EQ(f->Noms.mid(0, 4), (QStringList{QStringLiteral("Classe"), QStringLiteral("Service"),
                                            QStringLiteral("NomService"), QStringLiteral("Methodes")}));
}

TEST(ProxyGenerique, SerialisateurRemplaceParLeCadre)
{
  TPaireDirecte paire;
  auto* appelant = dynamic_cast<TProxyGeneriqueServiceInvocable*>(paire.Appelant.get());
  auto* appele = dynamic_cast<TProxyGeneriqueServiceInvocable*>(paire.Appele.get());
  // Both sides give B a one-byte form.
  for (auto* p : {appelant, appele})
    EXPECT_TRUE(DefinirSerialisateur(p->MethodeParNom(QStringLiteral("Ajouter")), QStringLiteral("B"),
                                     IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(1, 4))));
  EXPECT_FALSE(DefinirSerialisateur(appelant->MethodeParNom(QStringLiteral("Ajouter")), QStringLiteral("Z"), {}));
  EXPECT_EQ(paire.Service->Ajouter(1, 2), 3);
  EXPECT_EQ(paire.Invocateur->Parametres, Entier(1) + QByteArray(1, '\2'));
}

TEST(ProxyGenerique, RelectureEnPlaceDUneAutreInterfaceRefusee)
{
  Possede<TProxyAutoServiceInvocable> essai(TProxyAutoServiceInvocable::Pour<IServiceEssai>());
  essai->SansLiberationAutomatique();
  Possede<TProxyAutoServiceInvocable> autre(TProxyAutoServiceInvocable::Pour<IServiceGestionProxies>());
  autre->SansLiberationAutomatique();
  auto f = FormatterMemoire(FormeDe(autre.get()), nullptr);
  QString classe;
  f->Read(classe);
  EXPECT_EQ(MessageDe([&] { TFSComplet::Classe()->Deserialiser(essai->AsIInterface(), f.get()); }),
            QStringLiteral("La description reçue du service {0EC02013-FAA4-4916-BCD2-556B43D6F34E} ne correspond pas à "
                           "l'interface compilée"));
  // The stub made for the first interface answers neither GUID any more.
  EXPECT_FALSE(Supports<IServiceEssai>(essai->AsIInterface()));
  EXPECT_FALSE(Supports<IServiceGestionProxies>(essai->AsIInterface()));
}

namespace essai_declaration {
KOL_INTERFACE_DISTANTE(IServiceTableauEnSortie, "{5B0E2D4C-8A71-4C3E-9F20-6D1B7A3E5C42}",
                       ((stdcall, void, Remplir, (var, TTableauOuvert<uint32_t>, ANumeros))))
} // namespace essai_declaration

TEST(ProxyGenerique, TableauOuvertEnSortieRefuse)
{
  // The elements read on the calling side would not outlive the call.
  EXPECT_THROW(essai_declaration::IServiceTableauEnSortie::DeclarationDistante(), EConvertError);
}
