#pragma once
// An in-process channel for the tests: an order is serialised in request form on its interlocutor's context, read
// back as a new order by the "server" interlocutor, processed there, and its answer (or an exception-carrying order)
// travels back serialised and is read into the waiting order, as the client-server object does.
#include "core/serial/FSModeReponse.h"
#include "core/serial/FSModeRequete.h"
#include "net/format/BinaryFormatter.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QBuffer>
#include <functional>
#include <ostream>
#include <vector>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}

namespace kol::essai {

inline IPtr<IInterface> ContexteDe(IInterlocuteur* i)
{
  IPtr<IInterface> c;
  if (i) i->GetContexte(c);
  return c;
}

class TCanalEssai : public TObjetInterfacable, public virtual ICommuniquantReseau {
  KOL_CLASSE(TCanalEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
  explicit TCanalEssai(IInterlocuteur* serveur = nullptr) : TObjetInterfacable(true), FServeur(serveur) {}

  struct TEnvoi {
    bool Synchrone;
    uint8_t Transport;
    TypeInfosEchange Infos;
    uint32_t Autorisations;
    QString Classe;
    QByteArray Requete;
  };

  void EnvoyerOrdreReseauSynchrone(uint8_t transport, const TypeInfosEchange& infos, IPtr<IResultat>& resultat,
                                   uint32_t autorisations, TOrdreReseau* ordre) override
  {
    resultat.reset();
    const QByteArray requete = Noter(true, transport, infos, autorisations, ordre);
    if (AvantReponse) AvantReponse();
    if (!FServeur) return;
    const QByteArray reponse = Traiter(requete);
    DerniereReponse = reponse;
    auto f = FormatterMemoire(reponse, ContexteDe(ordre->Interlocuteur()).get());
    IPtr<IMetaInfo> mi;
    f->LireMetaInfo(mi);
    const QString attendu = ordre->GetMetaInfoClasse()->GetNom();
    if (mi && QString::compare(mi->GetNom(), attendu, Qt::CaseInsensitive) == 0) {
      TFSModeReponse::Classe()->Deserialiser(ordre->AsIInterface(), f.get());
      resultat = ordre->GetResultatTraiter();
      return;
    }
    f->Flux()->seek(0);
    Possede<TObject> autre(f->LireObjet(TFSModeReponse::Classe(), TOrdreReseau::Classe()));
    if (auto* o = dynamic_cast<TOrdreReseau*>(autre.get())) {
      IPtr<IResultat> r;
      o->TraiterLocalement(r);
    }
  }
  void EnvoyerOrdreReseauAsynchrone(uint8_t transport, const TypeInfosEchange& infos, IPtr<IResultat>& resultat,
                                    uint32_t autorisations, TOrdreReseau* ordre) override
  {
    resultat.reset();
    const QByteArray requete = Noter(false, transport, infos, autorisations, ordre);
    if (FServeur) Traiter(requete);
  }
  bool UdpActif() override { return Udp; }
  bool TcpActif() override { return Tcp; }
  bool ModeExclusifEnCours() override { return Exclusif; }

  bool Udp = false;
  bool Tcp = true;
  bool Exclusif = false;
  std::vector<TEnvoi> Envois;
  QByteArray DerniereReponse;
  std::function<void()> AvantReponse; // what happens while the caller waits

private:
  QByteArray Noter(bool synchrone, uint8_t transport, const TypeInfosEchange& infos, uint32_t autorisations,
                   TOrdreReseau* ordre)
  {
    auto f = FormatterMemoire({}, ContexteDe(ordre->Interlocuteur()).get());
    f->EcrireObjet(static_cast<TObject*>(ordre), TFSModeRequete::Classe());
    Envois.push_back({synchrone, transport, infos, autorisations, ordre->ClassName(), OctetsMemoire(*f)});
    return Envois.back().Requete;
  }

  // The server's side: the order made from its class name, processed, answered.
  QByteArray Traiter(const QByteArray& requete)
  {
    const IPtr<IInterface> contexte = ContexteDe(FServeur.get());
    auto f = FormatterMemoire(requete, contexte.get());
    Possede<TObject> recu(f->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe()));
    auto* ordre = dynamic_cast<TOrdreReseau*>(recu.get());
    if (!ordre) return {};
    ordre->SetInterlocuteur(FServeur.get());
    auto reponse = FormatterMemoire({}, contexte.get());
    try {
      IPtr<IResultat> r;
      ordre->TraiterLocalement(r);
      if (!ordre->AttendReponse()) return {};
      reponse->EcrireObjet(static_cast<TObject*>(ordre), TFSModeReponse::Classe());
    } catch (const std::exception& e) {
      TOrdreDeclencherException exception(e, FServeur.get());
      auto r = FormatterMemoire({}, contexte.get());
      r->EcrireObjet(static_cast<TObject*>(&exception), TFSModeReponse::Classe());
      return OctetsMemoire(*r);
    }
    return OctetsMemoire(*reponse);
  }

  IPtr<IInterlocuteur> FServeur;
};

} // namespace kol::essai
