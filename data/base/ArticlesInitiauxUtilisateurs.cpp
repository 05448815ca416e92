#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/ServicesBaseUtilisateurs.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include <initializer_list>

namespace kol {

namespace {

using G = TypeGenreUtilisateur;

// The number the service gives to the article it created; 0 when there is no service or the call failed.
template <class I, class F>
uint32_t CreerParService(TBaseXiUtilisateurs* ABase, F&& AAppel)
{
  IPtr<I> service;
  ABase->GetService(service);
  if (!service) return 0;
  uint32_t numero = 0;
  try {
    AAppel(*service, numero);
  } catch (const Exception&) {
    return 0;
  }
  return numero;
}

void Ajouter(std::vector<uint8_t>& ADroits, int ADroit)
{
  ADroits[size_t(ADroit / 8)] |= uint8_t(1u << (ADroit % 8));
}
void Retirer(std::vector<uint8_t>& ADroits, int ADroit)
{
  ADroits[size_t(ADroit / 8)] &= uint8_t(~(1u << (ADroit % 8)));
}

// The rights the functional-rights record holds: its numbered fields and the bits of its two week counts.
std::vector<uint8_t> DroitsDuRecord()
{
  std::vector<uint8_t> d(32, 0);
  for (int i = 1; i <= 108; ++i) Ajouter(d, i);
  for (int i = 140; i <= 176; ++i) Ajouter(d, i);
  for (int i = 220; i <= 235; ++i) Ajouter(d, i);
  return d;
}

std::vector<uint8_t> Droits(std::initializer_list<int> ADroits)
{
  std::vector<uint8_t> d(32, 0);
  for (int i : ADroits) Ajouter(d, i);
  return d;
}

// AccesDossierEleve, AccesFicheEleve, AccesNoteResultat, AccesReleve, AccesBilanAnnuel, AccesFicheBrevet,
// AccesBulletinEleve, AccesTouteAbsence, AccesStatistiqueAbsClasse
#define KOL_CONSULTATION_ELEVES 164, 145, 149, 150, 152, 154, 155, 157, 158

const QString cMonoProfil = QStringLiteral("MonoProfil");
const QString cSuperviseur = QStringLiteral("Superviseur");
const QString cInvite = QStringLiteral("Invité");
const QString cAdministration = QStringLiteral("Administration");

struct TDefaut {
  const char16_t* Utilisateur;
  const char16_t* Login;
  const char16_t* Groupe;
};
constexpr TDefaut cDefauts[] = {
    {u"CPE", u"CE", u"CPE"},
    {u"Surveillants", u"SU", u"Surveillants"},
    {u"Conseiller d'orientation", u"CO", u"Conseillers d'orientation"},
    {u"Infirmier(e)", u"IF", u"Infirmier(e)"},
    {u"Conseil de classe", u"CC", u"Conseil de classe"},
};

} // namespace

std::vector<uint8_t> TousLesDroits()
{
  std::vector<uint8_t> d(32, 0xFF);
  Retirer(d, 0);
  return d;
}

std::vector<uint8_t> DroitsGroupeInitial(const QString& ANom)
{
  if (ANom == u"CPE") {
    // every right less ModifProfilProfesseur, SaisieDeNotes, ModifParametrageBulletin, AccesSuiviPluriAnnuel,
    // SuspensionImport, AccesCahierDeTexte, SaisieCahierDeTexte, AccesRecapCahierDeTexte, AccesAbsenceProfesseur,
    // AccesEmploiDuTempsProfesseur
    std::vector<uint8_t> d = DroitsDuRecord();
    for (int i : {15, 17, 22, 153, 30, 162, 45, 163, 46, 47}) Retirer(d, i);
    return d;
  }
  // SaisieAbsence, AccesTouteAbsence, AccesStatistiqueAbsClasse
  if (ANom == u"Surveillants") return Droits({24, 157, 158});
  // ModifSimulation, AccesPublipostageVS, EnvoiSMSAutoriseVS, SaisieOrientation, AccesOrientation,
  // AccesStatOrientation
  if (ANom == u"Conseillers d'orientation") return Droits({21, 27, 34, 28, KOL_CONSULTATION_ELEVES, 160, 161});
  if (ANom == u"Encadrement social") return Droits({27, KOL_CONSULTATION_ELEVES});
  // AccesDossierEleve, AccesFicheEleve, AccesPhotoEleve, AccesSuiviAdministratif, AccesDossierEleveInfirmerie,
  // AccesDossierEleveDispense
  if (ANom == u"Infirmier(e)") return Droits({164, 145, 140, 148, 59, 77});
  // the class-council accesses
  if (ANom == u"Conseil de classe") return Droits({62, 63, 64, 65, 66, 67, 68, 71, 69, 72, 70});
  // AccesRestreintKolvane has no number: only SaisieAbsence remains
  if (ANom == u"Divers") return Droits({24});
  return DroitsDuRecord();
}

void TGestionnaireProfilsServeurInitiauxMonoProfil::GererArticlesFixes(bool ASansCreation)
{
  TXiProfilServeur& t = *FBase->XiProfilServeur();
  uint32_t n = t.NumeroParNom(cMonoProfil);
  if (n == 0 && !ASansCreation)
    n = CreerParService<IServiceProfilServeur>(
        FBase, [](IServiceProfilServeur& s, uint32_t& cree) { s.Creer(cMonoProfil, QStringLiteral("49500"), cree); });
  if (n != 0) t.FixerProfilInitial(n);
}

uint32_t TGestionnaireUtilisateursInitiaux::Utilisateur(const QString& ANom, const QString& ALogin,
                                                        TypeGenreUtilisateur AGenre, bool ASansCreation)
{
  TXiUtilisateur& t = *FBase->XiUtilisateur();
  const TypeLoginCrypte login = EcrireLoginCrypte(ALogin);
  uint32_t n = t.NumeroParNom(ANom);
  if (n == 0) n = t.NumeroParLogin(login);
  if (n == 0 && !ASansCreation)
    n = CreerParService<IServiceUtilisateur>(
        FBase, [&](IServiceUtilisateur& s, uint32_t& cree) { s.Creer(ANom, login, AGenre, cree); });
  return n;
}

void TGestionnaireUtilisateursInitiaux::GererArticlesFixes(bool ASansCreation)
{
  TXiUtilisateur& t = *FBase->XiUtilisateur();
  if (const uint32_t s = Utilisateur(cSuperviseur, QStringLiteral("SPR"), G::GU_SuperUtilisateur, ASansCreation)) {
    t.FixerSuperviseur(s);
    t.ProtegerArticle(s);
  }
  if (const uint32_t i = Utilisateur(cInvite, QStringLiteral("INV"), G::GU_Invite, ASansCreation)) {
    t.FixerInvite(i);
    t.ProtegerArticle(i);
  }
}

void TGestionnaireUtilisateursInitiauxKOL::GererArticlesStandards(bool ASansCreation)
{
  if (ASansCreation) return;
  for (const TDefaut& d : cDefauts)
    Utilisateur(QString::fromUtf16(d.Utilisateur), QString::fromUtf16(d.Login), G::GU_Standard, false);
}

uint32_t TGestionnaireGroupesUtilisateursInitiaux::Groupe(const QString& ANom, const std::vector<uint8_t>& ADroits,
                                                          bool ASansCreation, bool AAdministration)
{
  TXiGroupeUtilisateurs& t = *FBase->XiGroupeUtilisateurs();
  uint32_t n = t.NumeroParNom(ANom);
  if (n == 0 && !ASansCreation) {
    const auto autorisation = AAdministration ? TypeGenreAutorisation::GA_Admin : TypeGenreAutorisation::GA_Modif;
    n = CreerParService<IServiceGroupeUtilisateurs>(
        FBase, [&](IServiceGroupeUtilisateurs& s, uint32_t& cree) { s.Creer(autorisation, ANom, ADroits, cree); });
  }
  if (n != 0) t.ProtegerArticle(n);
  return n;
}

void TGestionnaireGroupesUtilisateursInitiaux::GererArticlesFixes(bool ASansCreation)
{
  if (const uint32_t a = Groupe(cAdministration, DroitsParDefaut(), ASansCreation, true))
    FBase->XiGroupeUtilisateurs()->FixerGroupeAdministration(a);
}

void TGestionnaireGroupesUtilisateursInitiauxKOL::GererArticlesFixes(bool ASansCreation)
{
  TGestionnaireGroupesUtilisateursInitiaux::GererArticlesFixes(ASansCreation);
  for (const char16_t* nom : {u"CPE", u"Surveillants", u"Conseillers d'orientation", u"Encadrement social",
                              u"Infirmier(e)", u"Conseil de classe"}) {
    const QString n = QString::fromUtf16(nom);
    Groupe(n, DroitsGroupeInitial(n), ASansCreation, false);
  }
}

void TGestionnaireAffectationsUtilisateursInitiaux::Affecter(const QString& AUtilisateur, const QString& AGroupe,
                                                             bool ASansCreation)
{
  const uint32_t profil = FBase->XiProfilServeur()->NumeroProfilInitial();
  const uint32_t utilisateur = FBase->XiUtilisateur()->NumeroParNom(AUtilisateur);
  const uint32_t groupe = FBase->XiGroupeUtilisateurs()->NumeroParNom(AGroupe);
  if (ASansCreation || profil == 0 || utilisateur == 0 || groupe == 0) return;
  TypeAffectationUtilisateur existante;
  if (FBase->XiAffectationUtilisateur()->AffectationDeLUtilisateur(utilisateur, profil, existante)) return;
  CreerParService<IServiceAffectationUtilisateur>(
      FBase, [&](IServiceAffectationUtilisateur& s, uint32_t& cree) { s.Creer(profil, groupe, utilisateur, cree); });
}

void TGestionnaireAffectationsUtilisateursInitiaux::GererArticlesFixes(bool ASansCreation)
{
  Affecter(cSuperviseur, cAdministration, ASansCreation);
  Affecter(cInvite, cAdministration, ASansCreation);
}

void TGestionnaireAffectationsUtilisateursInitiauxKOL::GererArticlesStandards(bool ASansCreation)
{
  if (ASansCreation) return;
  for (const TDefaut& d : cDefauts) Affecter(QString::fromUtf16(d.Utilisateur), QString::fromUtf16(d.Groupe), false);
}

void DeclarerArticlesInitiauxUtilisateursKOL(TBaseXiUtilisateurs& ABase)
{
  ABase.DeclarerGestionnaireArticlesInitiaux(
      TXiProfilServeur::Classe(),
      NouvelleInterface<IGestionnaireArticlesInitiaux, TGestionnaireProfilsServeurInitiauxMonoProfil>(&ABase));
  ABase.DeclarerGestionnaireArticlesInitiaux(
      TXiUtilisateur::Classe(),
      NouvelleInterface<IGestionnaireArticlesInitiaux, TGestionnaireUtilisateursInitiauxKOL>(&ABase));
  ABase.DeclarerGestionnaireArticlesInitiaux(
      TXiGroupeUtilisateurs::Classe(),
      NouvelleInterface<IGestionnaireArticlesInitiaux, TGestionnaireGroupesUtilisateursInitiauxKOL>(&ABase));
  ABase.DeclarerGestionnaireArticlesInitiaux(
      TXiAffectationUtilisateur::Classe(),
      NouvelleInterface<IGestionnaireArticlesInitiaux, TGestionnaireAffectationsUtilisateursInitiauxKOL>(&ABase));
}

} // namespace kol
