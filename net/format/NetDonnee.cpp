#include "net/format/NetDonnee.h"
#include "core/serial/ExceptionsReseau.h"

namespace kol {

KOL_RS(NetDonnee_RS_ErreurSerialisation_S, u"Erreur de sérialisation NetDonnee %s");
KOL_RS(NetDonnee_RS_ErreurDeserialisation_S, u"Erreur de désérialisation NetDonnee %s");

void AffecterErreur(IInterface* detail, IPtr<IResultat>& global, const QString& message)
{
  if (!detail) return;
  if (!global) global = NouvelleErreur(message);
  global->AjouterSousResultat(detail);
}

void AffecterErreur(IInterface* detail, IPtr<IResultat>& global, const QString& motif,
                    std::initializer_list<TVarRec> args)
{
  if (!detail) return;
  if (!global) global = NouvelleErreur(Format(motif, args));
  global->AjouterSousResultat(detail);
}

void AffecterErreur(IInterface* detail, IPtr<IErreur>& global, const QString& message)
{
  if (!detail) return;
  if (!global) global = Supports<IErreur>(NouvelleErreur(message));
  global->AjouterSousResultat(detail);
}

void AffecterErreur(IInterface* detail, IPtr<IErreur>& global, const QString& motif,
                    std::initializer_list<TVarRec> args)
{
  if (!detail) return;
  if (!global) global = Supports<IErreur>(NouvelleErreur(Format(motif, args)));
  global->AjouterSousResultat(detail);
}

TCustomNetDonnee::TCustomNetDonnee(TObject* proprietaire, const QString& nom)
    : TObjetSerialisable(false), FNom(nom), FOnDelete(std::make_unique<TMulticastEvent<TOnDeleteCustomNetDonnee>>()),
      FProprietaire(proprietaire)
{
  if (auto* i = dynamic_cast<IInterface*>(proprietaire)) FInfosNetBase = Supports<IInfosNetBase>(i);
}

TCustomNetDonnee::~TCustomNetDonnee()
{
  (*FOnDelete)(this);
  FOnDelete.reset();
  FInfosNetBase.reset();
}

void TCustomNetDonnee::SetEnvoiPartiel(bool v)
{
  if (v == FEnvoiPartiel) return;
  FEnvoiPartiel = v;
  if (v)
    DebutEnvoiPartiel();
  else
    FinEnvoiPartiel();
}

void TCustomNetDonnee::AppliquerCommande(TObject*, IPtr<IResultat>& resultat)
{
  resultat.reset();
}

void TCustomNetDonnee::SetVersion(const TypeVersion& version, int32_t n)
{
  FVersion = TypeVersion::CopierTronque(version, n);
}

void TCustomNetDonnee::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  const QString motif = ChargerChaineRessource(NetDonnee_RS_ErreurSerialisation_S);
  IPtr<IResultat> global, erreur;
  auto etape = [&](auto&& faire) {
    erreur.reset();
    faire();
    AffecterErreur(erreur, global, motif, {FNom});
  };
  etape([&] { AvantEcriture(erreur); });
  etape([&] { EcrireEnteteDonnee(formatter, erreur); });
  etape([&] { EcrireDonnee(formatter, erreur); });
  etape([&] { ApresEcriture(erreur); });
  if (global) throw EExceptionSerializationNetDonnee(global);
}

void TCustomNetDonnee::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  const QString motif = ChargerChaineRessource(NetDonnee_RS_ErreurDeserialisation_S);
  IPtr<IResultat> global, erreur;
  auto etape = [&](auto&& faire) {
    erreur.reset();
    faire();
    AffecterErreur(erreur, global, motif, {FNom});
  };
  etape([&] { AvantLecture(erreur); });
  etape([&] { LireEnteteDonnee(formatter, erreur); });
  etape([&] { LireDonnee(formatter, erreur); });
  etape([&] { ApresLecture(erreur); });
  if (global) throw EExceptionDeserializationNetDonnee(global);
}

} // namespace kol
