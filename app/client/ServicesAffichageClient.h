#pragma once
// The graphical client's display services as the start-up registers them: the skin manager on the client's skin file
// with its colour set, the context menus of lists and the client's print definition. Their drawing comes with the
// visual kit; until then they keep what they were given.
#include "core/object/Objet.h"
#include <QString>

namespace kol {

struct IGestionSkin : virtual IInterface {
  KOL_IID("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  virtual QString NomFichierSkin() = 0;
  virtual void SelectionnerJeuCouleurs(int32_t AJeu) = 0;
  virtual int32_t JeuCouleurs() = 0;

protected:
  ~IGestionSkin() = default;
};

struct IGestionMenuContextuelListe : virtual IInterface {
  KOL_IID("{6515AD32-5AD2-4972-BC75-8FDCC828C285}");

protected:
  ~IGestionMenuContextuelListe() = default;
};

struct IDefinitionImpression : virtual IInterface {
  KOL_IID("{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}");

protected:
  ~IDefinitionImpression() = default;
};

struct IDefinitionImpressionBri : virtual IDefinitionImpression {
  KOL_IID("{DFF03A1A-1F01-4352-9A42-4DE68DD5F975}");

protected:
  ~IDefinitionImpressionBri() = default;
};

class TGestionSkinClientGraphique : public TObjetInterfacable, public virtual IGestionSkin {
  KOL_CLASSE(TGestionSkinClientGraphique, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionSkin)
  explicit TGestionSkinClientGraphique(const QString& AFichierSkin) : TObjetInterfacable(true), FFichier(AFichierSkin)
  {}
  QString NomFichierSkin() override { return FFichier; }
  void SelectionnerJeuCouleurs(int32_t AJeu) override { FJeu = AJeu; }
  int32_t JeuCouleurs() override { return FJeu; }

private:
  QString FFichier;
  int32_t FJeu = 0;
};

class TGestionnaireMenuContextuelListe : public TObjetInterfacable, public virtual IGestionMenuContextuelListe {
  KOL_CLASSE(TGestionnaireMenuContextuelListe, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionMenuContextuelListe)
  TGestionnaireMenuContextuelListe() : TObjetInterfacable(true) {}
};

class TDefinitionImpressionClient : public TObjetInterfacable, public virtual IDefinitionImpressionBri {
  KOL_CLASSE(TDefinitionImpressionClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IDefinitionImpression, IDefinitionImpressionBri)
  TDefinitionImpressionClient() : TObjetInterfacable(true) {}
};

} // namespace kol
