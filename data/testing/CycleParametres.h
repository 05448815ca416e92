#pragma once
// The life of one change of a settings block, checked the same way for every setter: the notice before the change,
// one modification sent with its property number and value names, nothing sent when the value is set again, and the
// modification, replayed into another block that is applying received ones, giving the same state with no echo; and a
// received modification refused. Also the values sent, as texts, and the helpers the blocks' tests share.
#include "core/serial/Domaine.h"
#include "core/serial/Parametres.h"
#include "core/values/Calendrier.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresConfiguration.h"
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/parameters/ParametresPropriete.h"
#include "data/parameters/ParametresRessources.h"
#include "data/parameters/ParametresSite.h"
#include "data/parameters/ParametresTachesAuto.h"
#include "data/testing/ParametresEssai.h"
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace kol::data_test {

template <class B>
struct TCasModification {
  std::string Nom;
  std::function<void(B&)> Modifier;
  int32_t Numero;
  QStringList Noms; // of the values sent, in order
};

// a and b: two blocks in the same state; Etat(block) gives a value comparable with ==. Gives the modification sent,
// for checks of its values.
template <class B, class FEtat>
TPersistanceParametresEnregistree::TypeModification VerifierCycle(const TCasModification<B>& cas, B& a, B& b,
                                                                  FEtat Etat)
{
  SCOPED_TRACE(cas.Nom);
  TPersistanceParametresEnregistree envoi(&a);
  cas.Modifier(a);
  if (envoi.Modifications.size() != 1u) {
    ADD_FAILURE() << envoi.Modifications.size() << " modifications sent";
    return {};
  }
  EXPECT_GE(envoi.AvantModifications, 1);
  EXPECT_EQ(envoi.Modifications[0].Numero, cas.Numero);
  QStringList noms;
  for (const auto& v : envoi.Modifications[0].Valeurs) noms << v->GetNom();
  EXPECT_EQ(noms, cas.Noms);
  cas.Modifier(a);
  EXPECT_EQ(envoi.Modifications.size(), 1u) << "the same value set again is sent again";

  TPersistanceParametresEnregistree reception(&b);
  reception.Locale = true;
  EXPECT_FALSE(Etat(a) == Etat(b)) << "the change is not seen in the state";
  envoi.Rejouer(b);
  EXPECT_TRUE(reception.Modifications.empty());
  EXPECT_TRUE(Etat(a) == Etat(b));
  return envoi.Modifications[0];
}

// A received modification that the block refuses with EModificationParametresIncorrecte (and Message, when given),
// before anything is stored, announced or sent.
struct TCasRefus {
  std::string Nom;
  int32_t Numero;
  TDictionnaireParametres Valeurs;
  const char* Message = nullptr;
};

template <class B, class FEtat>
void VerifierRefus(const TCasRefus& cas, B& bloc, FEtat Etat)
{
  SCOPED_TRACE(cas.Nom);
  TPersistanceParametresEnregistree envoi(&bloc);
  const auto avant = Etat(bloc);
  try {
    bloc.AppliquerModification(cas.Numero, cas.Valeurs);
    ADD_FAILURE() << "accepted";
  } catch (const EModificationParametresIncorrecte& e) {
    if (cas.Message) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(cas.Message));
    }
  }
  EXPECT_TRUE(Etat(bloc) == avant);
  EXPECT_EQ(envoi.AvantModifications, 0);
  EXPECT_TRUE(envoi.Modifications.empty());
}

// "name|kind|value" for each value sent: kinds Booleen, Cardinal, Real, DateTime (days, as a number), String, Integer
// and Domaine (its weeks as a hexadecimal mask); the unnamed value has an empty name.
inline std::vector<std::string> TexteValeurs(const TPersistanceParametresEnregistree::TypeModification& m)
{
  std::vector<std::string> r;
  for (const auto& v : m.Valeurs) {
    QString texte;
    if (auto* b = dynamic_cast<TParametreBooleen*>(v.get()))
      texte = b->GetValeur() ? QStringLiteral("Booleen|True") : QStringLiteral("Booleen|False");
    else if (auto* c = dynamic_cast<TParametreCardinal*>(v.get()))
      texte = QStringLiteral("Cardinal|") + QString::number(c->GetValeur());
    else if (auto* x = dynamic_cast<TParametreReal*>(v.get()))
      texte = QStringLiteral("Real|") + QString::number(x->GetValeur(), 'g', 17);
    else if (auto* d = dynamic_cast<TParametreDateTime*>(v.get()))
      texte = QStringLiteral("DateTime|") + QString::number(d->GetValeur().Valeur, 'g', 17);
    else if (auto* t = dynamic_cast<TParametreString*>(v.get()))
      texte = QStringLiteral("String|") + t->GetValeur();
    else if (auto* i = dynamic_cast<TParametreInteger*>(v.get()))
      texte = QStringLiteral("Integer|") + QString::number(i->GetValeur());
    else if (auto* w = dynamic_cast<TParametreDomaine*>(v.get()))
      texte = QStringLiteral("Domaine|") + QString::number(w->GetValeur().Semaines(), 16);
    else
      texte = QStringLiteral("?|");
    r.push_back((v->GetNom() + u'|' + texte).toStdString());
  }
  return r;
}

// The whole state of the forecast, resource and configuration blocks, comparable with ==.
inline auto Etat(const TParametresPrevisionnel& p)
{
  return std::make_tuple(p.Preferences(), p.AffecterServicesSansDiscipline(), p.TenirCompteIndisposRepartition(),
                         p.TotalDGH().FValeur, p.TotalHS().FValeur, p.NombreElevesParClasseParDefaut(),
                         p.NombreElevesParGroupeParDefaut());
}
inline auto Etat(const TParametresRessources& p)
{
  return std::make_tuple(p.NommageParties(), p.NommageGroupes(), p.QuotiteProfesseurParDefaut().FValeur);
}

inline auto Etat(const TParametresConfiguration& p)
{
  return std::make_tuple(
      p.GestionParEleves(), p.AffichageRessourceEleve(), p.RangRessourceEleve(), p.AfficherSequences(),
      p.DisciplineProfesseurAffichee(), p.CommentaireBase(), p.FichierRacineHTML(), p.SemainesCloturees(),
      p.NomFichierDOS(), p.CompresserFichierDeNotes(), p.GestionFilieres(), p.SuspensionImport(), p.NumeroCourrier(),
      p.GestionEntrepriseActive(), p.GestionENTActive(), p.GestionAppelsNonFaits(), p.ActivationGestionDemiPension(),
      p.ParametresServiceParDefaut(), p.DeconnexionAutomatique(), p.TailleMaxDocJointEtablissement(),
      p.VerrouillerCDTVises(), p.SemainesCalendaires(), p.GestionB2I(), p.GestionECTS(), p.MiseAJourBrevet());
}

// The whole published state of the properties, sites and scheduled-tasks blocks, comparable with ==.
inline auto Etat(const TParametresPropriete& p)
{
  return std::make_tuple(p.IdentificateurBase(), p.NumeroProfesseurProprietaire(), p.NomBaseKolvane(),
                         p.DateDerniereModification(), p.DateDerniereMAJSMS(), p.DateCNIL(), p.DateReceptCNIL(),
                         p.CarteIdentiteBase(), p.InfosOrigineClientServeur());
}
inline auto Etat(const TParametresSite& p)
{
  std::vector<uint32_t> v{uint32_t(p.ActivationSites())};
  for (int32_t i = 1; i <= TParametresSite::NombrePauses; ++i)
    v.push_back(p.PauseActive(i)), v.push_back(p.PositionPause(i));
  for (int32_t g = 0; g < TParametresSite::NombreGenresRessource; ++g) v.push_back(p.MaximumTransitions(g));
  return v;
}
inline auto Etat(const TParametresTachesAuto& p)
{
  return std::make_tuple(p.ExportAutoKV(false), p.ExportAutoKV(true), p.SauvegardeZrt(false), p.SauvegardeZrt(true),
                         p.ArchivageZrt(false), p.ArchivageZrt(true), p.ArchivageKolvane(), p.SauvegardeKolvane(),
                         p.ExportSocleKV(false), p.ExportSocleKV(true), p.LectureAutoZrt(), p.InfoExportCasIdProduit());
}

inline TDateTime Date(int annee, int mois, int jour)
{
  return TMethodesCalendrier::EncoderDate(annee, mois, jour);
}

// A publisher of parameter changes that records the path of each notification.
class TPublisherEnregistre : public TPublisherParametresBase {
public:
  TPublisherEnregistre() { AbonnerATout(TypeCallbackNotification(this, &TPublisherEnregistre::Recevoir)); }
  bool NotificationsBloquees() override { return false; }
  void Recevoir(TPublisher*, const TypeCheminEvenement& chemin, void*) { Chemins << chemin.join(u'/'); }
  QStringList Chemins;
};

} // namespace kol::data_test
