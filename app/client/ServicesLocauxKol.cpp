#include "app/client/ServicesLocauxKol.h"
#include "core/serial/Domaine.h"
#include "core/serial/ProxyServiceLocal.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "data/tables/TableBri_Ville.h"
#include "net/files/NetResultat.h"

namespace kol {

KOL_RS(ServiceAnnulationCours_RS_AnnulationsNonEnregistrees,
       u"Les annulations de cours ne peuvent pas encore être enregistrées sur ce poste");

namespace {

// The stored record with one field changed, written back through the table's checks.
template <class T, class V>
void ModifierChamp(TXiClientServeur<T>* ATable, uint32_t ANumero, V T::*AChamp, const V& AValeur)
{
  TServiceLocalKol::VerifierArticleModifiable(ATable, ANumero);
  T enregistrement = *ATable->EnregistrementType(ANumero);
  enregistrement.*AChamp = AValeur;
  ATable->ModifierArticle(ANumero, enregistrement);
}

} // namespace

// ---- what the services share ----

TServiceLocalKol::TServiceLocalKol(TBaseXiBri* ABaseXi, TNetBase* ANetBase)
    : TObjetInterfacable(true), FBaseXi(ABaseXi), FNetBase(ANetBase)
{}

void TServiceLocalKol::Recenser(TListeProxiesServicesInvocables& AListe, const TGUID& AService)
{
  RecenserProxy(AListe, AService, Nouveau<TProxyServiceLocal>(), AsIInterface(), TypesClientServiceLocal);
}

namespace {

void Verifier(TXi* ATable, uint32_t ANumero, bool (TXi::*APermis)(uint32_t))
{
  if (!ATable->NumeroValide(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
  if ((ATable->*APermis)(ANumero)) return;
  auto* resultat = Nouveau<TResultatBaseArticleParDefaut>();
  IPtr<IResultat> garde(resultat);
  resultat->SetXi(ATable);
  resultat->Lever();
}

} // namespace

void TServiceLocalKol::VerifierArticleSupprimable(TXi* ATable, uint32_t ANumero)
{
  Verifier(ATable, ANumero, &TXi::ArticleSupprimable);
}

void TServiceLocalKol::VerifierArticleModifiable(TXi* ATable, uint32_t ANumero)
{
  Verifier(ATable, ANumero, &TXi::ArticleModifiable);
}

void TServiceLocalKol::SupprimerArticle(TXiClientServeur_* ATable, uint32_t ANumero)
{
  VerifierArticleSupprimable(ATable, ANumero);
  ATable->SupprimerArticle(ANumero);
}

// ---- the services ----

class TServiceEtablissement : public TServiceLocalKol, public virtual IServiceEtablissement {
  KOL_CLASSE(TServiceEtablissement, TServiceLocalKol)
  KOL_INTERFACES(TServiceLocalKol, IServiceEtablissement)
public:
  using TServiceLocalKol::TServiceLocalKol;
  void RecenserInterfaces(TListeProxiesServicesInvocables& AListe) override
  {
    Recenser(AListe, IServiceEtablissement::IID);
  }
  void ModifierNom(uint32_t ANumeroEtablissement, const QString& ANom) override
  {
    ModifierChamp(BaseXi()->XiEtablissement, ANumeroEtablissement, &TypeEtablissement::Nom, ANom);
  }
  void Supprimer(uint32_t ANumeroEtablissement) override
  {
    SupprimerArticle(BaseXi()->XiEtablissement, ANumeroEtablissement);
  }
};

class TServiceDiscipline : public TServiceLocalKol, public virtual IServiceDiscipline {
  KOL_CLASSE(TServiceDiscipline, TServiceLocalKol)
  KOL_INTERFACES(TServiceLocalKol, IServiceDiscipline)
public:
  using TServiceLocalKol::TServiceLocalKol;
  void RecenserInterfaces(TListeProxiesServicesInvocables& AListe) override
  {
    Recenser(AListe, IServiceDiscipline::IID);
  }
  void ModifierLibelle(uint32_t ANumeroDiscipline, const QString& ALibelle) override
  {
    ModifierChamp(BaseXi()->XiDiscipline, ANumeroDiscipline, &TypeDiscipline::Libelle, ALibelle);
  }
  void Supprimer(uint32_t ANumeroDiscipline) override { SupprimerArticle(BaseXi()->XiDiscipline, ANumeroDiscipline); }
};

class TServiceInspecteurPedagogique : public TServiceLocalKol, public virtual IServiceInspecteurPedagogique {
  KOL_CLASSE(TServiceInspecteurPedagogique, TServiceLocalKol)
  KOL_INTERFACES(TServiceLocalKol, IServiceInspecteurPedagogique)
public:
  using TServiceLocalKol::TServiceLocalKol;
  void RecenserInterfaces(TListeProxiesServicesInvocables& AListe) override
  {
    Recenser(AListe, IServiceInspecteurPedagogique::IID);
  }
  void ModifierNom(uint32_t ANumeroInspecteur, const QString& ANom) override
  {
    ModifierChamp(BaseXi()->XiInspecteurPedagogique, ANumeroInspecteur, &TypeInspecteurPedagogique::Nom, ANom);
  }
  void Supprimer(uint32_t ANumeroInspecteur) override
  {
    SupprimerArticle(BaseXi()->XiInspecteurPedagogique, ANumeroInspecteur);
  }
};

class TServiceVille : public TServiceLocalKol, public virtual IServiceVille {
  KOL_CLASSE(TServiceVille, TServiceLocalKol)
  KOL_INTERFACES(TServiceLocalKol, IServiceVille)
public:
  using TServiceLocalKol::TServiceLocalKol;
  void RecenserInterfaces(TListeProxiesServicesInvocables& AListe) override { Recenser(AListe, IServiceVille::IID); }
  void ModifierLibelle(uint32_t ANumeroVille, const QString& ALibelle) override
  {
    ModifierChamp(BaseXi()->XiVille, ANumeroVille, &TypeVille::Libelle, ALibelle);
  }
  void Supprimer(uint32_t ANumeroVille) override { SupprimerArticle(BaseXi()->XiVille, ANumeroVille); }
};

// The cancellations have no table on the client yet: a cancellation that would have to be kept is refused rather
// than dropped, once the course has been checked.
class TServiceAnnulationCours : public TServiceLocalKol, public virtual IServiceAnnulationCours {
  KOL_CLASSE(TServiceAnnulationCours, TServiceLocalKol)
  KOL_INTERFACES(TServiceLocalKol, IServiceAnnulationCours)
public:
  using TServiceLocalKol::TServiceLocalKol;
  void RecenserInterfaces(TListeProxiesServicesInvocables& AListe) override
  {
    Recenser(AListe, IServiceAnnulationCours::IID);
  }
  void AjouterPourLeCours(uint32_t ANumeroCours, uint8_t, uint32_t, const TypeDomaine& ADomaineAnnulation) override
  {
    if (ADomaineAnnulation.EstVide()) return;
    VerifierArticleModifiable(BaseXi()->XiCours, ANumeroCours);
    throw Exception(ServiceAnnulationCours_RS_AnnulationsNonEnregistrees);
  }
  void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) override
  {
    constexpr uint8_t cacTemporaire = 3;
    AjouterPourLeCours(ANumeroCours, cacTemporaire, 0, ADomaineAnnulation);
  }
};

// The course API of the client's screens and rules.
class TAPICoursNormal : public TServiceLocalKol, public virtual IServiceCours {
  KOL_CLASSE(TAPICoursNormal, TServiceLocalKol)
  KOL_INTERFACES(TServiceLocalKol, IServiceCours)
public:
  // AIdentConnexion: the connection as the server sees it, 0 in the product's own list.
  TAPICoursNormal(int32_t AIdentConnexion, TBaseXiBri* ABaseXi, TNetBase* ANetBase)
      : TServiceLocalKol(ABaseXi, ANetBase), FIdentConnexion(AIdentConnexion)
  {}
  void RecenserInterfaces(TListeProxiesServicesInvocables& AListe) override { Recenser(AListe, IServiceCours::IID); }
  void Supprimer(uint32_t ANumeroCours) override { SupprimerArticle(BaseXi()->XiCours, ANumeroCours); }
  int32_t IdentConnexion() const { return FIdentConnexion; }

private:
  int32_t FIdentConnexion;
};

void CreerServicesLocauxKol(TListeProxiesServicesInvocables& AListe, TBaseXi* ABaseXi, TNetBase* ANetBase)
{
  auto* base = dynamic_cast<TBaseXiBri*>(ABaseXi);
  if (!base || !base->XiCours || !base->XiEtablissement || !base->XiDiscipline || !base->XiInspecteurPedagogique ||
      !base->XiVille)
    return;
  // Registered once made; the list holds each from there on.
  const auto recenser = [&](TServiceLocalKol* AService) {
    const IPtr<IInterface> garde(AService->AsIInterface());
    AService->RecenserInterfaces(AListe);
  };
  recenser(Nouveau<TAPICoursNormal>(0, base, ANetBase));
  recenser(Nouveau<TServiceAnnulationCours>(base, ANetBase));
  recenser(Nouveau<TServiceEtablissement>(base, ANetBase));
  recenser(Nouveau<TServiceDiscipline>(base, ANetBase));
  recenser(Nouveau<TServiceInspecteurPedagogique>(base, ANetBase));
  recenser(Nouveau<TServiceVille>(base, ANetBase));
}

} // namespace kol
