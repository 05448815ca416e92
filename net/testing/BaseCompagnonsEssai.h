#pragma once
// A small net base that keeps each user's parameters (a theme and a zoom), answers the save-as dialog from a list of
// names and records the calls the companion operations make; shared by the companion tests and the fuzz target of
// the user-parameter stream.
#include "net/testing/BaseEssai.h"
#include <deque>

namespace kol::compagnons_test {

using namespace kol::netbase_test;

class TNetBaseCompagnons : public TNetBaseEssai {
  KOL_CLASSE(TNetBaseCompagnons, TNetBaseEssai)
  using TNetBaseEssai::TNetBaseEssai;

  bool GereParametresUtilisateur(bool) override { return true; }
  void ParametresUtilisateurParDefaut(IPtr<IResultat>& AErreur) override
  {
    AErreur.reset();
    Theme = QStringLiteral("clair");
    Zoom = 100;
    ++Defauts;
  }
  void LireParametresUtilisateur(TNetFichier* AFichier, IProgressionNetBase*, IPtr<IResultat>& AErreur) override
  {
    AErreur.reset();
    IFormatter* f = AFichier->GetFichierReseau()->Formatter();
    QString theme;
    int32_t zoom = 0;
    f->Read(theme);
    f->Read(zoom);
    Theme = theme;
    Zoom = zoom;
    ++Lectures;
  }
  void EcrireParametresUtilisateur(TNetFichier* AFichier, IPtr<IResultat>& AErreur) override
  {
    AErreur.reset();
    IFormatter* f = AFichier->GetFichierReseau()->Formatter();
    f->Write(Theme);
    f->Write(Zoom);
  }
  void ApresParametresUtilisateur(IPtr<IResultat>& AErreur) override
  {
    AErreur.reset();
    ++Apres;
  }
  bool ChoisirFichierEnregistrerSous(const QString& APropose, QString& ANom, bool& ASupprimerHomonymes) override
  {
    Proposes.append(APropose);
    if (Choix.empty()) return false;
    ANom = Choix.front();
    Choix.pop_front();
    ASupprimerHomonymes = SupprimerChoisi;
    return true;
  }
  void MemoriserBaseRecente() override { ++Memorisations; }
  void ApresEnregistrerSous(const QString& AAncien, IProgressionNetBase*) override { Anciens.append(AAncien); }
  Possede<TNetBase> NouvelleBase(int32_t ANumero, TypeClasseSessionDeTravail ASession, TypeClasseNetFichier APremier,
                                 TMulticastEventsManager* AGestionnaire, const IPtr<IPersonnalisationNetBase>& APerso,
                                 TypeClasseFormatter AFormatter, uint32_t AEtats, TBaseXi* ABaseXi) override
  {
    return Possede<TNetBase>(
        Nouveau<TNetBaseCompagnons>(ANumero, ASession, APremier, AGestionnaire, APerso, AFormatter, AEtats, ABaseXi));
  }
  // A copy writes the settings of the base it copies.
  void InstancierDonnees() override
  {
    TNetBaseEssai::InstancierDonnees();
    auto* source = dynamic_cast<TNetBaseEssai*>(BaseSource());
    if (source && source->Parametres() && Parametres()) {
      Parametres()->Texte = source->Parametres()->Texte;
      Parametres()->Nombre = source->Parametres()->Nombre;
    }
  }

  void FixerFichiersAvantConversion(const QStringList& ANoms)
  {
    FFichiersAvantConversion = std::make_unique<QStringList>(ANoms);
  }

  QString Theme;
  int32_t Zoom = 0;
  int Defauts = 0, Lectures = 0, Apres = 0, Memorisations = 0;
  QStringList Proposes, Anciens;
  std::deque<QString> Choix;
  bool SupprimerChoisi = false;
};

} // namespace kol::compagnons_test
