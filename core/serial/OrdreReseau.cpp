#include "core/serial/OrdreReseau.h"
#include "core/object/Sources.h"
#include "core/serial/Parametres.h"
#include "core/object/Format.h"
#include <QIODevice>
#include <array>
#include <vector>

namespace kol {

KOL_RS(OrdreReseau_RS_MecanismeObsolete, u"Ce mécanisme de traitement des ordres réseau est obsolète");
KOL_RS(OrdreReseau_RS_ComportementNonImplemente_S,
       u"Le comportement client serveur %s n'est pas implémenté par la classe");
KOL_RS(OrdreReseau_RS_PasUnOrdreReseau_S, u"L'objet de classe %s n'est pas un TOrdreReseau");

namespace {

// The result travels as an object named by the peer: only results are made from that name.
void LireParametreResultat(TParametreInterface* parametre, IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::LireEntete(formatter);
  QString nom;
  bool proprietaire = false;
  int32_t complement = 0;
  if (formatter->Read(nom) < 0 || formatter->Read(proprietaire) < 0 || formatter->Read(complement) < 0) return;
  parametre->SetNom(nom);
  parametre->SetProprietaire(proprietaire);
  parametre->SetValeurComplementaire(complement);
  IPtr<IInterface> valeur;
  formatter->LireObjet(format, valeur, TResultat::Classe());
  parametre->SetValeur(valeur);
}

bool FormeComplete(TypeClasseFormatSerialisation format)
{
  return format == TFSModeRequete::Classe() || format == TFSModeReponse::Classe() || format == TFSComplet::Classe();
}

} // namespace

// TComportementCS

IPtr<IResultat> TComportementCS::ErreurComportement(bool ordreOffreLeComportement) const
{
  if (ordreOffreLeComportement) return NouvelleErreur(ChargerChaineRessource(OrdreReseau_RS_MecanismeObsolete));
  return NouvelleErreur(Format(OrdreReseau_RS_ComportementNonImplemente_S, {QString::fromLatin1(NomClasse())}));
}

// TOrdreReseau

TOrdreReseau::TOrdreReseau(bool liberationAutomatique) : TSerializable(liberationAutomatique) {}

TOrdreReseau::TOrdreReseau(IInterlocuteur* interlocuteur) : TOrdreReseau(false)
{
  FInterlocuteur = IPtr<IInterlocuteur>(interlocuteur);
}

TOrdreReseau::~TOrdreReseau() = default;

const TProprietesPubliees& TOrdreReseau::ProprietesPubliees()
{
  static const TProprietesPubliees proprietes{
      ProprieteInterface(0, QStringLiteral("ResultatTraiter"), QStringLiteral("IResultat"))};
  return proprietes;
}

void TOrdreReseau::DeclarerInstanciateurOrdre(TClasse classe, IInterfaceExtensible* metaInfo)
{
  metaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurOrdreReseau>(classe)->AsIInterface());
}

bool TOrdreReseau::EstParametreRequete(int position, TypeClasseFormatSerialisation&)
{
  return position != 0;
}
bool TOrdreReseau::EstParametreReponse(int position, TypeClasseFormatSerialisation&)
{
  return position == 0;
}

void TOrdreReseau::SerialiserParametres(IFormatter* formatter, TypeClasseFormatSerialisation format, bool requete)
{
  auto& parametres = Parametres();
  for (int i = 0; i < int(parametres.size()); ++i) {
    TypeClasseFormatSerialisation s = format;
    if (!(requete ? EstParametreRequete(i, s) : EstParametreReponse(i, s)) || !s) continue;
    s->Serialiser(parametres[i].identite(), formatter);
  }
}

void TOrdreReseau::DeserialiserParametres(IFormatter* formatter, TypeClasseFormatSerialisation format, bool requete)
{
  auto& parametres = Parametres();
  for (int i = 0; i < int(parametres.size()); ++i) {
    TypeClasseFormatSerialisation s = format;
    if (!(requete ? EstParametreRequete(i, s) : EstParametreReponse(i, s)) || !s) continue;
    auto* resultat = i == 0 ? dynamic_cast<TParametreInterface*>(parametres[i].get()) : nullptr;
    if (resultat && FormeComplete(s))
      LireParametreResultat(resultat, formatter, s);
    else
      s->Deserialiser(parametres[i].identite(), formatter);
  }
}

void TOrdreReseau::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  formatter->Write(FAttendReponse);
  SerialiserParametres(formatter, format, true);
}

void TOrdreReseau::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  bool attend = false;
  if (formatter->Read(attend) < 0) return;
  FAttendReponse = attend;
  DeserialiserParametres(formatter, format, true);
}

void TOrdreReseau::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  SerialiserParametres(formatter, format, false);
}

void TOrdreReseau::DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  DeserialiserParametres(formatter, format, false);
}

void TOrdreReseau::Executer(TypeClasseComportementCS comportement, uint32_t autorisationsSpeciales,
                            IPtr<IResultat>& resultat)
{
  if (!comportement && FInterlocuteur) comportement = FInterlocuteur->GetComportement();
  // An interlocutor without a default behaviour is treated as no interlocutor.
  if (!comportement) {
    resultat.reset();
    return;
  }
  struct Restaurer {
    bool& attend;
    bool sauve;
    ~Restaurer() { attend = sauve; }
  } restaurer{FAttendReponse, FAttendReponse};
  FAttendReponse = FAttendReponseParDefaut || dynamic_cast<const TComportementSynchrone*>(comportement) != nullptr;
  if (dynamic_cast<const TComportementLocal*>(comportement))
    TraiterLocalement(resultat);
  else
    comportement->Traiter(this, FInterlocuteur.identite(), resultat, autorisationsSpeciales);
}

void TOrdreReseau::TraiterLocalement(IPtr<IResultat>& resultat)
{
  AvantTraitement();
  Traiter(resultat);
  SetResultatTraiter(resultat.get());
  ApresTraitement();
}

IPtr<IResultat> TOrdreReseau::GetResultatTraiter()
{
  return Supports<IResultat>(GetParametreInterface(0));
}

void TOrdreReseau::SetResultatTraiter(IResultat* resultat)
{
  SetParametreInterface(0, IPtr<IInterface>(resultat ? static_cast<IInterface*>(resultat) : nullptr));
}

// TInstanciateurOrdreReseau

TObject* TInstanciateurOrdreReseau::Instancier()
{
  return InstancierClasse(ClasseInstanciee(), false);
}

// Behaviours

TypeClasseComportementCS TComportementLocal::Classe()
{
  static const TComportementLocal comportement;
  return &comportement;
}

void TComportementLocal::Traiter(TObject* ordre, IInterface*, IPtr<IResultat>& resultat, uint32_t) const
{
  if (auto* o = dynamic_cast<TOrdreReseau*>(ordre)) {
    o->TraiterLocalement(resultat);
    return;
  }
  const QString classe = ordre ? ordre->ClassName() : QStringLiteral("nil");
  resultat = NouvelleErreur(Format(OrdreReseau_RS_PasUnOrdreReseau_S, {classe}));
}

TypeClasseComportementCS TComportementSynchrone::Classe()
{
  static const TComportementSynchrone comportement;
  return &comportement;
}

void TComportementSynchrone::Traiter(TObject* ordre, IInterface* interlocuteur, IPtr<IResultat>& resultat,
                                     uint32_t autorisationsSpeciales) const
{
  if (!interlocuteur) {
    resultat.reset();
    return;
  }
  if (auto envoi = Supports<IComportementSynchrone>(interlocuteur)) {
    envoi->EnvoyerSynchrone(dynamic_cast<TOrdreReseau*>(ordre), autorisationsSpeciales, resultat);
    return;
  }
  resultat = ErreurComportement(bool(Supports<IComportementSynchrone>(dynamic_cast<IInterface*>(ordre))));
}

TypeClasseComportementCS TComportementAsynchrone::Classe()
{
  static const TComportementAsynchrone comportement;
  return &comportement;
}

void TComportementAsynchrone::Traiter(TObject* ordre, IInterface* interlocuteur, IPtr<IResultat>& resultat,
                                      uint32_t autorisationsSpeciales) const
{
  if (!interlocuteur) {
    resultat.reset();
    return;
  }
  if (auto envoi = Supports<IComportementAsynchrone>(interlocuteur)) {
    envoi->EnvoyerAsynchrone(dynamic_cast<TOrdreReseau*>(ordre), autorisationsSpeciales, resultat);
    return;
  }
  resultat = ErreurComportement(bool(Supports<IComportementAsynchrone>(dynamic_cast<IInterface*>(ordre))));
}

// TCommandeReseau

TCommandeReseau::TCommandeReseau(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur)
{
  SetAttendReponseParDefaut(false);
}

// TCommandeTestConnexion

TCommandeTestConnexion::TCommandeTestConnexion(bool liberationAutomatique)
    : TCommandeReseau(liberationAutomatique), FDateCreation(Maintenant())
{}

TCommandeTestConnexion::TCommandeTestConnexion(IInterlocuteur* interlocuteur)
    : TCommandeReseau(interlocuteur), FDateCreation(Maintenant())
{}

void TCommandeTestConnexion::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(FNombreMots);
  // Halves drawn uniformly from 0 to 65534, in blocks.
  constexpr int32_t Bloc = 4096;
  std::vector<uint16_t> moities;
  for (int32_t fait = 0; fait < FNombreMots;) {
    const int32_t n = std::min(Bloc, FNombreMots - fait);
    moities.resize(size_t(n) * 2);
    OctetsAleatoires(moities.data(), moities.size() * sizeof(uint16_t));
    for (uint16_t& m : moities)
      while (m == 0xFFFF) OctetsAleatoires(&m, sizeof m);
    for (int32_t i = 0; i < n; ++i) formatter->Write(uint32_t((uint32_t(moities[2 * i]) << 16) + moities[2 * i + 1]));
    fait += n;
  }
}

void TCommandeTestConnexion::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  int32_t nombre = 0;
  if (formatter->Read(nombre) < 0) return;
  FNombreMots = nombre;
  // Each word takes at least four bytes: a larger count cannot be in the stream.
  QIODevice* flux = formatter->Flux();
  if (nombre > 0 && flux && nombre > flux->bytesAvailable() / 4) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t mot = 0;
    if (formatter->Read(mot) < 0) return;
  }
}

// Enumerations

QString TexteGenreProcess(TypeGenreProcess genre)
{
  static const std::array<const char*, 7> textes{"Inconnu",     "Controleur", "Serveur",   "Client",
                                                 "ServeurHttp", "Relais",     "ServiceWeb"};
  const size_t i = size_t(genre);
  return i < textes.size() ? QString::fromLatin1(textes[i]) : QString();
}

QString TexteActionExclusive(TypeActionExclusive action)
{
  switch (action) {
  case TypeActionExclusive::AE_ChangementManuelMode: return QStringLiteral("Changement manuel");
  case TypeActionExclusive::AE_ChangementConnexion: return QStringLiteral("Changement de connexion");
  }
  return QString();
}

void InitialiserOrdreReseau()
{
  TOrdreReseau::DeclarerMetaInfoClasse();
  TCommandeReseau::DeclarerMetaInfoClasse();
  TCommandeTestConnexion::DeclarerMetaInfoClasse();
}

} // namespace kol
