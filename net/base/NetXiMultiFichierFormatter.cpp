#include "net/base/NetXiMultiFichierFormatter.h"
#include "core/serial/FSComplet.h"
#include "core/object/Format.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/base/NetBase.h"
#include "net/base/NetDatabaseFormatter.h"
#include "net/files/NetFichier.h"
#include "net/format/ChaineCourte.h"
#include <QIODevice>

namespace kol {

KOL_RS(NetXiMultiFichierFormatter_RS_IdentifiantBaseDifferent_S, u"IdentifiantBase différent dans le fichier %s");

namespace {
// A string of 40 bytes: its length, then 39 characters.
using TypeIdentifiantMultiFichier = TChaineCourteAnsi<39>;
static_assert(cPositionIdentifiantMultiFichier + TypeIdentifiantMultiFichier::TailleOctets ==
              cTailleEnteteMultiFichier);
} // namespace

TNetFichier* TNetXiMultiFichierFormatter::FichierNet() const
{
  return dynamic_cast<TNetFichier*>(Fichier());
}

TNetBase* TNetXiMultiFichierFormatter::NetBase() const
{
  TNetFichier* f = FichierNet();
  return f ? dynamic_cast<TNetBase*>(f->GetNetBase()) : nullptr;
}

QString TNetXiMultiFichierFormatter::NomFichier() const
{
  TNetFichier* f = FichierNet();
  return f ? f->GetNomFichier() : QString();
}

void TNetXiMultiFichierFormatter::LireEnteteFichier(IPtr<IResultat>& erreur)
{
  erreur.reset();
  FNombreDonnees = 0;
}

bool TNetXiMultiFichierFormatter::DonneeSuivante()
{
  return FNombreDonnees++ == 0;
}

void TNetXiMultiFichierFormatter::LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& erreur)
{
  donnee = nullptr;
  erreur.reset();
  TNetFichier* fichier = FichierNet();
  if (!fichier || fichier->NombreNetDonnees() == 0) return;
  donnee = fichier->GetNetDonnee(0);
  try {
    donnee->Deserialiser(this, TFSComplet::Classe());
  } catch (EExceptionDeserializationNetDonnee& e) {
    erreur = e.GetResultat();
  }
}

bool TNetXiMultiFichierSansEnteteFormatter::FormatReconnu(uint16_t motFormat, const QString&, IFormatter* formatter)
{
  QIODevice* flux = formatter ? formatter->Flux() : nullptr;
  if (motFormat != 0xFFFF || !flux) return false;
  const qint64 position = flux->pos();
  char octets[4] = {};
  const bool lu = flux->seek(0) && flux->read(octets, 4) == 4;
  flux->seek(position);
  return lu && std::all_of(std::begin(octets), std::end(octets), [](char c) { return uint8_t(c) == 0xFF; });
}

void TNetXiMultiFichierAvecEnteteFormatter::LireEnteteFichier(IPtr<IResultat>& erreur)
{
  TNetXiMultiFichierFormatter::LireEnteteFichier(erreur);
  const QString nom = NomFichier();
  uint8_t entete[cTailleEnteteMultiFichier];
  if (OctetsRestants() < cTailleEnteteMultiFichier || Read(static_cast<void*>(entete), cTailleEnteteMultiFichier) < 0)
    throw EExceptionLectureStream(NouvelleErreur(Format(NetDatabaseFormatter_RS_ErreurChargement_S, {nom})));
  TNetBase* base = NetBase();
  if (!base) return;
  TypeIdentifiantMultiFichier identifiant;
  identifiant.LireOctets(entete + cPositionIdentifiantMultiFichier);
  // A length beyond the string's capacity names no base.
  bool identique = false;
  try {
    identique = identifiant.VersChaine() == base->IdentifiantBase();
  } catch (const Exception&) {
    identique = false;
  }
  if (!identique) erreur = NouvelleErreur(Format(NetXiMultiFichierFormatter_RS_IdentifiantBaseDifferent_S, {nom}));
}

} // namespace kol
