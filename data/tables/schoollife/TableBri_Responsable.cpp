#include "data/tables/schoollife/TableBri_Responsable.h"
#include "core/text/Utilitaires.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/tables/UtilitaireFormatage.h"
#include "data/tables/schoollife/TableBri_Profession.h"
#include "data/tables/schoollife/TableBri_Situation.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeResponsable)

namespace {

TypeModeIndexation FiltreIdPrvResponsable(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiResponsable_Base*>(ATable)->DeclarationIndexIdPrv(
      *static_cast<const TypeResponsable*>(AEnregistrement));
}

// The guardians whose first field of the index holds the value that ARemplir writes in an empty key.
template <class F>
std::vector<uint32_t> ResponsablesDeCle(TIndexComparaison<TypeResponsable>* AIndex, F&& ARemplir)
{
  TypeResponsable clef;
  ARemplir(clef);
  return AIndex->ListeNumerosCle(clef, 1);
}

} // namespace

TXiResponsable_Base::TXiResponsable_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                         TXiCoordonnees* ACoordonnees, TXiReriRuz* AReriRuz,
                                         TXiProfession* AProfessions, TXiSituation* ASituations)
    : FAuthentifiants(AAuthentifiants), FCivilites(ACivilites), FCoordonnees(ACoordonnees), FReriRuz(AReriRuz),
      FProfessions(AProfessions), FSituations(ASituations)
{
  TriNom = DeclarerIndex(true, {"Nom", "Prenoms", "NumeroCivilite", "NumeroCoordonnees"});
  TriIdPrv = DeclarerIndexFiltre({"IdPrv"}, TFiltreIndex{&FiltreIdPrvResponsable, this}, nullptr);
  TriAuthentifiantENT = DeclarerIndex(false, {"NumeroAuthentifiantENT"});
  TriAuthentifiant = DeclarerIndex(false, {"NumeroAuthentifiant"});
  TriAuthentifiantCAS = DeclarerIndex(false, {"NumeroAuthentifiantCAS"});
  TriCivilite = DeclarerIndex(false, {"NumeroCivilite"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
  TriReriRuz = DeclarerIndex(false, {"NumeroReriRuz"});
  TriProfession = DeclarerIndex(false, {"NumeroProfession"});
  TriSituation = DeclarerIndex(false, {"NumeroSituation"});
}

void TXiResponsable_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference("NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference("NumeroCivilite", FCivilites, true);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference("NumeroReriRuz", FReriRuz, true);
  DeclarerReference("NumeroProfession", FProfessions, true);
  DeclarerReference("NumeroSituation", FSituations, true);
}

uint32_t TXiResponsable_Base::NumeroParIdPrv(uint32_t AIdPrv)
{
  if (AIdPrv == cSansIdPrv) return 0;
  TypeResponsable clef;
  clef.IdPrv = AIdPrv;
  return TriIdPrv->Chercher(clef);
}

void TXiResponsable::InitialiserEnregistrementType(TypeResponsable& AEnregistrement)
{
  AEnregistrement = TypeResponsable{};
  AEnregistrement.EstExtrait = true;
  AEnregistrement.DestinataireInfosGenerales = true;
  AEnregistrement.IdPrv = cSansIdPrv;
}

TypeModeIndexation TXiResponsable::DeclarationIndexIdPrv(const TypeResponsable& AEnregistrement) const
{
  return AEnregistrement.IdPrv == cSansIdPrv ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeUnique;
}

// ---- contact details ----

void TXiResponsable::LireCoordonnees(uint32_t AResponsable, TypeCoordonnees& ACoordonnees) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  const TypeCoordonnees* c = r ? FCoordonnees->EnregistrementType(r->NumeroCoordonnees) : nullptr;
  if (c)
    ACoordonnees = *c;
  else
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

#define KOL_LIRE_COORDONNEE(Fonction, TypeResultat, Expression)                                                        \
  TypeResultat TXiResponsable::Fonction(uint32_t AResponsable) const                                                   \
  {                                                                                                                    \
    TypeCoordonnees c;                                                                                                 \
    LireCoordonnees(AResponsable, c);                                                                                  \
    return Expression;                                                                                                 \
  }
KOL_LIRE_COORDONNEE(LireAdresse1, QString, c.Adresse1)
KOL_LIRE_COORDONNEE(LireAdresse2, QString, c.Adresse2)
KOL_LIRE_COORDONNEE(LireAdresse3, QString, c.Adresse3)
KOL_LIRE_COORDONNEE(LireAdresse4, QString, c.Adresse4)
KOL_LIRE_COORDONNEE(LireCodePostal, QString, c.CodePostal)
KOL_LIRE_COORDONNEE(LireTelephoneFixe, QString, c.TelephoneFixe)
KOL_LIRE_COORDONNEE(LireIndicatifPortable, QString, c.TelephonePortable.Indicatif)
KOL_LIRE_COORDONNEE(LireNumeroPortable, QString, c.TelephonePortable.Numero)
KOL_LIRE_COORDONNEE(LireAutreTelephone, QString, c.AutreTelephone)
KOL_LIRE_COORDONNEE(LireEmail, QString, c.Email)
KOL_LIRE_COORDONNEE(NumeroPaysDuResponsable, uint32_t, c.NumeroPays)
KOL_LIRE_COORDONNEE(AvecAdressePrivee, bool, c.AdressePrivee)
KOL_LIRE_COORDONNEE(AvecSMSAutorise, bool, c.SMSAutorise)
KOL_LIRE_COORDONNEE(AvecEmailAutorise, bool, c.EmailAutorise)
KOL_LIRE_COORDONNEE(AvecCourrierPapierAutorise, bool, c.CourrierPapierAutorise)
KOL_LIRE_COORDONNEE(AvecTelephonePortable, bool, !Rogner(c.TelephonePortable.Numero).isEmpty())
KOL_LIRE_COORDONNEE(AvecEmail, bool, !Rogner(c.Email).isEmpty())
#undef KOL_LIRE_COORDONNEE

// ---- through the guardian's article ----

uint32_t TXiResponsable::NumeroVilleDuResponsable(uint32_t AResponsable) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  return r ? FCoordonnees->VilleDesCoordonnees(r->NumeroCoordonnees) : 0;
}

QString TXiResponsable::LireVille(uint32_t AResponsable) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  return r ? FCoordonnees->LibelleVilleDesCoordonnees(r->NumeroCoordonnees) : QString();
}

QString TXiResponsable::LirePays(uint32_t AResponsable) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  return r ? FCoordonnees->NomPaysDesCoordonnees(r->NumeroCoordonnees) : QString();
}

TypeEtatReriRuz TXiResponsable::EtatReriRuz(uint32_t AResponsable) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  return r ? FReriRuz->EtatReriRuz(r->NumeroReriRuz) : TypeEtatReriRuz{};
}

QString TXiResponsable::LireEmailReriRuz(uint32_t AResponsable) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  return r ? FReriRuz->EmailReriRuz(r->NumeroReriRuz) : QString();
}

void TXiResponsable::LireMotDePasseReriRuz(uint32_t AResponsable, TypeMotDePasseCrypte& ABloc) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  if (r)
    FReriRuz->MotDePasseReriRuz(r->NumeroReriRuz, ABloc);
  else
    ABloc = TypeMotDePasseCrypte{};
}

bool TXiResponsable::EstDestinataireInfosGenerales(uint32_t AResponsable) const
{
  TypeResponsable r;
  LireArticleExistant(AResponsable, r);
  return r.DestinataireInfosGenerales;
}

bool TXiResponsable::EstDelegue(uint32_t AResponsable) const
{
  const TypeResponsable* r = EnregistrementType(AResponsable);
  return r && r->EstDelegue;
}

// ---- lists ----

std::vector<uint32_t> TXiResponsable::ResponsablesDeLAuthentifiant(uint32_t AAuthentifiant)
{
  return ResponsablesDeCle(TriAuthentifiant, [&](TypeResponsable& c) { c.NumeroAuthentifiant = AAuthentifiant; });
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeLAuthentifiantCAS(uint32_t AAuthentifiant)
{
  return ResponsablesDeCle(TriAuthentifiantCAS, [&](TypeResponsable& c) { c.NumeroAuthentifiantCAS = AAuthentifiant; });
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeLAuthentifiantENT(uint32_t AAuthentifiant)
{
  return ResponsablesDeCle(TriAuthentifiantENT, [&](TypeResponsable& c) { c.NumeroAuthentifiantENT = AAuthentifiant; });
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeLaCivilite(uint32_t ACivilite)
{
  return ResponsablesDeCle(TriCivilite, [&](TypeResponsable& c) { c.NumeroCivilite = ACivilite; });
}

std::vector<uint32_t> TXiResponsable::ResponsablesDesCoordonnees(uint32_t ACoordonnees)
{
  return ResponsablesDeCle(TriCoordonnees, [&](TypeResponsable& c) { c.NumeroCoordonnees = ACoordonnees; });
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeLaProfession(uint32_t AProfession)
{
  return ResponsablesDeCle(TriProfession, [&](TypeResponsable& c) { c.NumeroProfession = AProfession; });
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeLaSituation(uint32_t ASituation)
{
  return ResponsablesDeCle(TriSituation, [&](TypeResponsable& c) { c.NumeroSituation = ASituation; });
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeLaVille(uint32_t AVille) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (NumeroVilleDuResponsable(n) == AVille) r.push_back(n);
  return r;
}

void TXiResponsable::ListeParNom(TypeListeCardinal& AListe) const
{
  AListe.AffecterTableau(TriNom->ListeNumeros());
}

std::vector<uint32_t> TXiResponsable::ResponsablesAvecOuSansEmail(bool AAvec) const
{
  std::vector<uint32_t> r;
  TypeParcoursIndex parcours;
  InitialiserParcoursIndex(parcours, TriNom);
  while (AvancerParcoursIndex(parcours)) {
    const TypeCoordonnees* c = FCoordonnees->EnregistrementType(Contenu(parcours.Article).NumeroCoordonnees);
    const bool avec = c && !Rogner(c->Email).isEmpty();
    if (avec == AAvec) r.push_back(parcours.Numero);
  }
  return r;
}

std::vector<uint32_t> TXiResponsable::ResponsablesAvecEmail() const
{
  return ResponsablesAvecOuSansEmail(true);
}

std::vector<uint32_t> TXiResponsable::ResponsablesSansEmail() const
{
  return ResponsablesAvecOuSansEmail(false);
}

int32_t TXiResponsable::NombreDeDelegues() const
{
  int32_t n = 0;
  for (uint32_t numero : ListeNumeros())
    if (EnregistrementType(numero)->EstDelegue) ++n;
  return n;
}

// ---- searches by name ----

uint32_t TXiResponsable::ParcourirHomonymesReplies(const QString& ANom, const QString& APrenoms,
                                                   const uint32_t* ACivilite, TypeRognage ARognage,
                                                   const std::function<bool(uint32_t)>& AChoisir)
{
  const int32_t nbChamps = ACivilite ? 3 : 2;
  TypeResponsable clef;
  InitialiserEnregistrementType(clef);
  clef.Nom = ReplierAscii(ANom);
  clef.Prenoms = ReplierAscii(APrenoms);
  if (ACivilite) clef.NumeroCivilite = *ACivilite;
  const uint32_t nombre = uint32_t(TriNom->NombreArticles());
  bool trouve;
  uint32_t rang = TriNom->RangCle(&clef, nbChamps, trouve);
  // The guardians whose surname is the given one, accents aside, follow each other in the index, one spelling after
  // the other (the folded one first); within a spelling, those whose first names match follow each other from the
  // place of the folded first names. Each spelling is entered there, and left for the next one.
  while (rang >= 1 && rang <= nombre) {
    const TypeResponsable* e = EnregistrementType(TriNom->NumeroDeRang(rang));
    if (!e || !MemesSansAccents(e->Nom, ANom, ARognage)) break;
    TypeResponsable graphie = clef;
    graphie.Nom = e->Nom;
    uint32_t debutGraphie = 0;
    const uint32_t tailleGraphie = TriNom->PremierRangEtNombreCle(&graphie, 1, debutGraphie);
    const uint32_t finGraphie = debutGraphie + tailleGraphie;
    if (finGraphie <= rang) break;
    for (uint32_t r = std::max(rang, TriNom->RangCle(&graphie, nbChamps, trouve)); r < finGraphie; ++r) {
      const uint32_t n = TriNom->NumeroDeRang(r);
      const TypeResponsable* h = EnregistrementType(n);
      if (!h || !MemesSansAccents(h->Prenoms, APrenoms, ARognage)) break;
      if ((!ACivilite || h->NumeroCivilite == *ACivilite) && AChoisir(n)) return n;
    }
    rang = finGraphie;
  }
  return 0;
}

std::vector<uint32_t> TXiResponsable::ParNom(const QString& ANom, const QString& APrenoms, const uint32_t* ACivilite,
                                             bool AReplier)
{
  std::vector<uint32_t> r;
  if (AReplier) {
    ParcourirHomonymesReplies(ANom, APrenoms, ACivilite, TypeRognage::Aucun, [&](uint32_t n) {
      r.push_back(n);
      return false;
    });
    return r;
  }
  TypeResponsable clef;
  InitialiserEnregistrementType(clef);
  clef.Nom = ANom;
  clef.Prenoms = APrenoms;
  if (ACivilite) clef.NumeroCivilite = *ACivilite;
  return TriNom->ListeNumerosCle(clef, ACivilite ? 3 : 2);
}

std::vector<uint32_t> TXiResponsable::ResponsablesParNomPrenomsCivilite(const QString& ANom, const QString& APrenoms,
                                                                        uint32_t ACivilite, bool AReplier)
{
  return ParNom(ANom, APrenoms, &ACivilite, AReplier);
}

std::vector<uint32_t> TXiResponsable::ResponsablesParNomPrenoms(const QString& ANom, const QString& APrenoms,
                                                                bool AReplier)
{
  return ParNom(ANom, APrenoms, nullptr, AReplier);
}

uint32_t TXiResponsable::ChercherResponsable(const QString& ANom, const QString& APrenoms, uint32_t ACivilite,
                                             const QString& AAdresse1, bool AReplier)
{
  if (AReplier) {
    const QString adresse = ReplierAscii(AAdresse1);
    return ParcourirHomonymesReplies(ANom, APrenoms, &ACivilite, TypeRognage::Rogner, [&](uint32_t n) {
      return !utilitaireformatage::TextesDifferents(LireAdresse1(n), adresse);
    });
  }
  TypeResponsable clef;
  InitialiserEnregistrementType(clef);
  clef.Nom = ANom;
  clef.Prenoms = APrenoms;
  clef.NumeroCivilite = ACivilite;
  for (uint32_t n : TriNom->ListeNumerosCle(clef, 3))
    if (NumeroValide(n) && LireAdresse1(n) == AAdresse1) return n;
  return 0;
}

bool TXiResponsable::AdressesDifferentes(uint32_t APremier, uint32_t ASecond) const
{
  using utilitaireformatage::TextesDifferents;
  TypeCoordonnees a, b;
  LireCoordonnees(APremier, a);
  LireCoordonnees(ASecond, b);
  if (!b.Adresse1.isEmpty() && TextesDifferents(a.Adresse1, b.Adresse1)) return true;
  if (!b.Adresse2.isEmpty() && TextesDifferents(a.Adresse2, b.Adresse2)) return true;
  if (!b.CodePostal.isEmpty() && TextesDifferents(a.CodePostal, b.CodePostal)) return true;
  return b.NumeroVille != 0 && b.NumeroVille != a.NumeroVille;
}

void TXiResponsable::AffecterEstExtraitATous(bool AValeur)
{
  for (uint32_t n : ListeNumeros()) {
    TypeResponsable r = *EnregistrementType(n);
    r.EstExtrait = AValeur;
    Modifier(n, r);
  }
}

} // namespace kol
