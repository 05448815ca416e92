#pragma once
// The services of a base that run on the client's copy of it, whatever the kind of base: establishments, disciplines,
// pedagogical inspectors, towns, course cancellations and the course API. Each registers itself, as soon as it is
// made, in the proxy list it is made for, behind a proxy that refuses remote calls; callers ask the list for the
// interface. Every change first asks the table whether the article may be changed: the built-in and reserved
// articles are refused with the result of a default article.
#include "core/object/Objet.h"
#include <QString>
#include <cstdint>

namespace kol {

class TBaseXi;
class TBaseXiBri;
class TNetBase;
class TListeProxiesServicesInvocables;
class TXi;
class TXiClientServeur_;
struct TypeDomaine;

struct IServiceEtablissement : virtual IInterface {
  KOL_IID("{2C25FF07-E67B-4C56-B771-2F43F28226A6}");
  virtual void ModifierNom(uint32_t ANumeroEtablissement, const QString& ANom) = 0;
  virtual void Supprimer(uint32_t ANumeroEtablissement) = 0;

protected:
  ~IServiceEtablissement() = default;
};

struct IServiceDiscipline : virtual IInterface {
  KOL_IID("{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}");
  virtual void ModifierLibelle(uint32_t ANumeroDiscipline, const QString& ALibelle) = 0;
  virtual void Supprimer(uint32_t ANumeroDiscipline) = 0;

protected:
  ~IServiceDiscipline() = default;
};

struct IServiceInspecteurPedagogique : virtual IInterface {
  KOL_IID("{73D19CB4-A67B-4991-850F-D4416ACB46E9}");
  virtual void ModifierNom(uint32_t ANumeroInspecteur, const QString& ANom) = 0;
  virtual void Supprimer(uint32_t ANumeroInspecteur) = 0;

protected:
  ~IServiceInspecteurPedagogique() = default;
};

struct IServiceVille : virtual IInterface {
  KOL_IID("{EBB30121-CDF0-490C-B863-C402429402F1}");
  virtual void ModifierLibelle(uint32_t ANumeroVille, const QString& ALibelle) = 0;
  virtual void Supprimer(uint32_t ANumeroVille) = 0;

protected:
  ~IServiceVille() = default;
};

struct IServiceAnnulationCours : virtual IInterface {
  KOL_IID("{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}");
  // Nothing for an empty domain (weeks 1 to 52).
  virtual void AjouterPourLeCours(uint32_t ANumeroCours, uint8_t AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                                  const TypeDomaine& ADomaineAnnulation) = 0;
  // The temporary cause (3), without a cause article.
  virtual void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) = 0;

protected:
  ~IServiceAnnulationCours() = default;
};

struct IServiceCours : virtual IInterface {
  KOL_IID("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}");
  virtual void Supprimer(uint32_t ANumeroCours) = 0;

protected:
  ~IServiceCours() = default;
};

// What the local services share: the school base and its net base, the checks before a change.
class TServiceLocalKol : public TObjetInterfacable {
  KOL_CLASSE(TServiceLocalKol, TObjetInterfacable)
public:
  TServiceLocalKol(TBaseXiBri* ABaseXi, TNetBase* ANetBase);
  TBaseXiBri* BaseXi() const { return FBaseXi; }
  TNetBase* NetBase() const { return FNetBase; }

  // A live article that the table lets go; otherwise EExceptionArticleInexistant, or the default article's result.
  static void VerifierArticleSupprimable(TXi* ATable, uint32_t ANumero);
  static void VerifierArticleModifiable(TXi* ATable, uint32_t ANumero);

  // Each interface of the service, in that list.
  virtual void RecenserInterfaces(TListeProxiesServicesInvocables& AListe) = 0;

protected:
  // Registered for callers inside the client only.
  void Recenser(TListeProxiesServicesInvocables& AListe, const TGUID& AService);
  // Checked, then deleted by the table.
  void SupprimerArticle(TXiClientServeur_* ATable, uint32_t ANumero);

private:
  TBaseXiBri* FBaseXi;
  TNetBase* FNetBase;
};

// The five services and the course API of a base, registered in that list; nothing for a base without school tables.
void CreerServicesLocauxKol(TListeProxiesServicesInvocables& AListe, TBaseXi* ABaseXi, TNetBase* ANetBase);

} // namespace kol
