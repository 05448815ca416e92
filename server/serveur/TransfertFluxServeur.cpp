#include "server/serveur/TransfertFluxServeur.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "net/format/BinaryFormatter.h"
#include "net/transfert/CompressionFlux.h"
#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include <algorithm>
#include <cstring>

namespace kol::serveur {

KOL_RS(TransfertFluxServeur_RS_FluxInconnu_S, u"Aucun flux ne répond à la demande %s");
KOL_RS(TransfertFluxServeur_RS_TransfertInconnu_D, u"Transfert de flux %d inconnu");
KOL_RS(TransfertFluxServeur_RS_TailleRefusee_D, u"Taille de flux refusée : %d octets");
KOL_RS(TransfertFluxServeur_RS_HorsFlux_DDD, u"Morceau hors du flux : %d octets en position %d d'un flux de %d octets");
KOL_RS(TransfertFluxServeur_RS_FluxIncomplet_DD, u"Flux incomplet : %d octets reçus sur %d annoncés");

struct TGestionnaireTransfertFluxServeur::TTransfert {
  int32_t Connexion = 0;
  bool Lecture = true;
  Possede<TInfosFlux> Infos;
  QByteArray Octets;
  int64_t Taille = 0;
  int64_t Recus = 0;
};

namespace {

// Bytes of a fixed pattern, for the script's streams and pieces.
QByteArray Motif(qsizetype aTaille, qsizetype aDepart = 0)
{
  QByteArray r(aTaille, Qt::Uninitialized);
  for (qsizetype i = 0; i < aTaille; ++i) r[i] = char(uint8_t((aDepart + i) * 13 + 7));
  return r;
}

// The request outlives the command that carried it.
Possede<TInfosFlux> Copie(TInfosFlux* aInfos)
{
  auto f = FormatterMemoire();
  f->EcrireObjet(static_cast<TObject*>(aInfos), TFSComplet::Classe());
  auto g = FormatterMemoire(OctetsMemoire(*f));
  return Possede<TInfosFlux>(static_cast<TInfosFlux*>(g->LireObjet(TFSComplet::Classe(), TInfosFlux::Classe())));
}

QString CleParametres(const TInfosFluxParametresUtilisateur& aInfos)
{
  return QStringLiteral("%1/%2/%3/%4/%5")
      .arg(aInfos.GenreUtilisateur)
      .arg(aInfos.IdentUtilisateur)
      .arg(aInfos.IdentUtilisateurEtendu)
      .arg(int(aInfos.GenreBaseDemandee))
      .arg(aInfos.IdentifiantBase);
}

} // namespace

TGestionnaireTransfertFluxServeur::TGestionnaireTransfertFluxServeur(TScriptServeur& aScript)
    : TObjetInterfacable(true), FScript(aScript)
{
  DeclarerProducteur(TInfosFluxParametresUtilisateur::Classe(), [this](const TInfosFlux& d, int32_t, QByteArray& octets,
                                                                       Possede<TInfosFlux>&) {
    auto it = FParametresUtilisateurs.find(CleParametres(static_cast<const TInfosFluxParametresUtilisateur&>(d)));
    if (it != FParametresUtilisateurs.end()) octets = it->second;
  });
  DeclarerConsommateur(
      TInfosFluxParametresUtilisateur::Classe(), [this](const TInfosFlux& i, int32_t, const QByteArray& octets) {
        FParametresUtilisateurs[CleParametres(static_cast<const TInfosFluxParametresUtilisateur&>(i))] = octets;
      });
}

TGestionnaireTransfertFluxServeur::~TGestionnaireTransfertFluxServeur() = default;

void TGestionnaireTransfertFluxServeur::DeclarerProducteur(TClasse aClasse, TProducteurFlux aProducteur)
{
  FProducteurs[aClasse->NomClasse()] = std::move(aProducteur);
}

void TGestionnaireTransfertFluxServeur::DeclarerConsommateur(TClasse aClasse, TConsommateurFlux aConsommateur)
{
  FConsommateurs[aClasse->NomClasse()] = std::move(aConsommateur);
}

void TGestionnaireTransfertFluxServeur::ConnexionFermee(int32_t aIdentConnexion)
{
  std::erase_if(FTransferts, [&](const auto& t) { return t.second->Connexion == aIdentConnexion; });
}

TGestionnaireTransfertFluxServeur::TTransfert& TGestionnaireTransfertFluxServeur::Trouver(int32_t aIdentTransfert,
                                                                                          int32_t aIdentConnexion)
{
  auto it = FTransferts.find(aIdentTransfert);
  // Another connection's transfer is as unknown as a transfer that never was.
  if (it == FTransferts.end() || it->second->Connexion != aIdentConnexion)
    throw Exception(Format(TransfertFluxServeur_RS_TransfertInconnu_D, {aIdentTransfert}));
  return *it->second;
}

void TGestionnaireTransfertFluxServeur::PreparerLecture(TInfosFlux* aInfos, int32_t aIdentConnexion,
                                                        TypeInfosTransfert& aTransfert, Possede<TInfosFlux>& aReponse)
{
  const QString nom = aInfos ? aInfos->ClassName() : QStringLiteral("NIL");
  auto t = std::make_unique<TTransfert>();
  t->Connexion = aIdentConnexion;
  if (auto m = FScript.Prendre(TypeMalfacon::FluxAnnonce)) {
    t->Octets = Motif(qsizetype(m->Valeur));
  } else {
    auto it = FProducteurs.find(nom);
    if (!aInfos || it == FProducteurs.end()) throw Exception(Format(TransfertFluxServeur_RS_FluxInconnu_S, {nom}));
    it->second(*aInfos, aIdentConnexion, t->Octets, aReponse);
    if (!aInfos->FluxBrut()) t->Octets = CompresserFlux(t->Octets);
  }
  t->Taille = t->Octets.size();
  if (t->Taille > TailleMaxFluxTransfere) throw Exception(Format(TransfertFluxServeur_RS_TailleRefusee_D, {t->Taille}));
  aTransfert = {FSuivant++, t->Taille};
  FTransferts[aTransfert.IdentTransfert] = std::move(t);
}

void TGestionnaireTransfertFluxServeur::CopierFlux(int32_t aIdentTransfert, int32_t aIdentConnexion, int32_t aPosition,
                                                   int32_t aNombre, QByteArray& aOctets)
{
  TTransfert& t = Trouver(aIdentTransfert, aIdentConnexion);
  if (!t.Lecture || aPosition < 0 || aNombre < 0 || aPosition > t.Taille)
    throw Exception(Format(TransfertFluxServeur_RS_HorsFlux_DDD, {aNombre, aPosition, t.Taille}));
  const qsizetype n = qsizetype(std::min<int64_t>({aNombre, TailleMorceauFlux, t.Taille - aPosition}));
  aOctets = t.Octets.mid(aPosition, n);
  if (auto m = FScript.Prendre(TypeMalfacon::FluxCourt)) aOctets.chop(qsizetype(m->Valeur));
  if (auto m = FScript.Prendre(TypeMalfacon::FluxLong)) aOctets += Motif(qsizetype(m->Valeur), aPosition + n);
}

void TGestionnaireTransfertFluxServeur::PreparerEcriture(TInfosFlux* aInfos, int64_t aTaille, int32_t aIdentConnexion,
                                                         int32_t& aIdentTransfert)
{
  const QString nom = aInfos ? aInfos->ClassName() : QStringLiteral("NIL");
  if (!aInfos || !FConsommateurs.count(nom)) throw Exception(Format(TransfertFluxServeur_RS_FluxInconnu_S, {nom}));
  if (aTaille < 0 || aTaille > TailleMaxRecue)
    throw Exception(Format(TransfertFluxServeur_RS_TailleRefusee_D, {aTaille}));
  auto t = std::make_unique<TTransfert>();
  t->Connexion = aIdentConnexion;
  t->Lecture = false;
  t->Infos = Copie(aInfos);
  t->Taille = aTaille;
  aIdentTransfert = FSuivant++;
  FTransferts[aIdentTransfert] = std::move(t);
}

void TGestionnaireTransfertFluxServeur::StockerFlux(int32_t aIdentTransfert, int32_t aIdentConnexion, int32_t aPosition,
                                                    const QByteArray& aOctets)
{
  TTransfert& t = Trouver(aIdentTransfert, aIdentConnexion);
  const int64_t fin = int64_t(aPosition) + aOctets.size();
  if (t.Lecture || aPosition < 0 || aPosition > t.Recus || fin > t.Taille)
    throw Exception(Format(TransfertFluxServeur_RS_HorsFlux_DDD, {int64_t(aOctets.size()), aPosition, t.Taille}));
  // Received bytes only: memory follows what came, never what was announced.
  const qsizetype recouvre = qsizetype(std::min<int64_t>(aOctets.size(), t.Recus - aPosition));
  std::memcpy(t.Octets.data() + aPosition, aOctets.constData(), size_t(recouvre));
  t.Octets.append(aOctets.constData() + recouvre, aOctets.size() - recouvre);
  t.Recus = std::max(t.Recus, fin);
}

void TGestionnaireTransfertFluxServeur::TerminerTransfert(int32_t aIdentTransfert, int32_t aIdentConnexion,
                                                          bool aSucces)
{
  Trouver(aIdentTransfert, aIdentConnexion);
  auto noeud = FTransferts.extract(aIdentTransfert);
  TTransfert& t = *noeud.mapped();
  if (t.Lecture || !aSucces) return;
  if (t.Recus != t.Taille) throw Exception(Format(TransfertFluxServeur_RS_FluxIncomplet_DD, {t.Recus, t.Taille}));
  const QByteArray octets = t.Infos->FluxBrut() ? t.Octets : DecompresserFlux(t.Octets);
  FConsommateurs[t.Infos->ClassName()](*t.Infos, aIdentConnexion, octets);
}

} // namespace kol::serveur
