#include "server/demo/CourriersDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/tables/schoollife/TableBri_Communication.h"
#include "data/tables/schoollife/TableBri_LettreEnvoyee.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_Media.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "data/tables/schoollife/TableBri_SMSType.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/EcoleDemo.h"
#include <span>
#include <vector>

namespace kol::demo {

namespace {

using enum TypeCategorieMessage;
using enum TypeGenreIndividuMessage;

struct TModeleDemo {
  TypeCategorieMessage Categorie;
  const char16_t* Libelle;
  const char16_t* Document;
};
// clang-format off
const TModeleDemo cModeles[] = {
    {CM_Absence, u"Absence non justifiée", u"Absence.rtf"},
    {CM_Absence, u"Rappel d'absence", u"RappelAbsence.rtf"},
    {CM_Retard, u"Retards répétés", u"Retards.rtf"},
    {CM_Retenue, u"Convocation en retenue", u"Retenue.rtf"},
    {CM_Sanction, u"Avertissement", u"Avertissement.rtf"},
    {CM_Conseil, u"Convocation au conseil de classe", u"Conseil.rtf"},
    {CM_Divers, u"Information aux familles", u"Information.rtf"},
};
const TModeleDemo cSMS[] = {
    {CM_Absence, u"Absence du jour", u"Votre enfant est absent ce jour. Merci de contacter la vie scolaire."},
    {CM_Retard, u"Retard", u"Votre enfant est arrivé en retard ce matin."},
    {CM_Divers, u"Sortie pédagogique", u"Rappel : sortie pédagogique demain, départ 8 h devant le lycée."},
};
const char16_t* const cCommentaires[] = {
    u"Famille informée, justificatif promis.", u"Pas de réponse, message laissé.", u"Rendez-vous fixé avec le CPE.",
    u"Situation expliquée, suivi à prévoir.", u"Parent reconnaissant, aucune suite."};
const char16_t* const cInterlocuteurs[] = {u"La mère", u"Le père", u"Le tuteur", u"La grand-mère"};
// clang-format on

// Letters sent, and other communications, by kind of school.
struct TEffectifsCourriers {
  int32_t Lettres;
  int32_t AutresCommunications;
};
TEffectifsCourriers EffectifsCourriers(TypeEcoleDemo AEcole)
{
  switch (AEcole) {
  case TypeEcoleDemo::Minimale: return {24, 12};
  case TypeEcoleDemo::Lycee: return {3000, 1500};
  case TypeEcoleDemo::Cite: return {0, 0};
  }
  return {0, 0};
}

template <class T>
T Tirer(TAleaDemo& AAlea, const std::vector<T>& AValeurs)
{
  return AValeurs.empty() ? T{} : AAlea.Choisir(std::span<const T>(AValeurs));
}

std::vector<uint32_t> CreerModeles(TBaseXiBri& ABase)
{
  std::vector<uint32_t> r;
  for (const TModeleDemo& m : cModeles) {
    TypeFichierExterne f;
    ABase.XiFichierExterne->InitialiserEnregistrementType(f);
    f.Genre = TXiLettreType::cGenreDocuments;
    f.CheminRelatif = QStringLiteral("Modeles\\") + QString::fromUtf16(m.Document);
    TypeLettreTypeCP l;
    ABase.XiLettreType->InitialiserEnregistrementType(l);
    l.Libelle = QString::fromUtf16(m.Libelle);
    l._Categorie = CategorieMessageVersOrdinal(m.Categorie);
    l._GenreDestinataire = GenreIndividuMessageVersOrdinal(GIM_Responsable);
    l._GenreCible = GenreIndividuMessageVersOrdinal(GIM_Eleve);
    l.NumeroFichierExterne = ABase.XiFichierExterne->CreerArticle(f);
    l.DateCreation = ABase.ParametresAnnee->PremiereDate();
    l.ProduitsUtilisateurs = {TypeProduitMessage::PVH_KOLVANE};
    l.FichierPresent = true;
    r.push_back(ABase.XiLettreType->CreerArticle(l));
  }
  return r;
}

std::vector<uint32_t> CreerSMS(TBaseXiBri& ABase)
{
  std::vector<uint32_t> r;
  for (const TModeleDemo& m : cSMS) {
    TypeSMSTypeCP s;
    ABase.XiSMSType->InitialiserEnregistrementType(s);
    s._GenreDestinataire = GenreIndividuMessageVersOrdinal(GIM_Eleve);
    s._Categorie = CategorieMessageVersOrdinal(m.Categorie);
    s.Libelle = QString::fromUtf16(m.Libelle);
    s.Texte = QString::fromUtf16(m.Document);
    s.ProduitsUtilisateurs = {TypeProduitMessage::PVH_KOLVANE};
    r.push_back(ABase.XiSMSType->CreerArticle(s));
  }
  return r;
}

} // namespace

void CreerCourriers(TBaseXiBri& ABase, TAleaDemo& AAlea, TypeEcoleDemo AEcole)
{
  const TEffectifsCourriers effectifs = EffectifsCourriers(AEcole);
  const std::vector<uint32_t> eleves = ABase.XiEleve->ListeNumeros();
  if (effectifs.Lettres == 0 || eleves.empty()) return;
  const std::vector<uint32_t> personnels = ABase.XiPersonnel->ListeNumeros();
  const std::vector<uint32_t> modeles = CreerModeles(ABase);
  const std::vector<uint32_t> sms = CreerSMS(ABase);
  TXiMedia& medias = *ABase.XiMedia;
  const uint32_t courrier = medias.MediaLettreEnvoyee();
  const uint32_t courriel = medias.MediaMailEnvoye();
  const uint32_t smsEnvoye = medias.MediaSMSEnvoye();
  const std::vector<uint32_t> autresMedias = {
      medias.NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_Telephone, true),
      medias.NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_Telephone, false),
      medias.NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_Entretien, false),
      medias.NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_Mail, false)};
  const double premiere = ABase.ParametresAnnee->PremiereDate().Valeur;
  const int32_t jours = std::max(int32_t(ABase.ParametresAnnee->DerniereDate().Valeur - premiere), 1);
  // a working hour of a day of the year
  auto date = [&] { return TDateTime(premiere + AAlea.Entier(uint32_t(jours)) + (8 + AAlea.Entier(9)) / 24.0); };
  std::vector<QString> commentaires, interlocuteurs;
  for (const char16_t* t : cCommentaires) commentaires.push_back(QString::fromUtf16(t));
  for (const char16_t* t : cInterlocuteurs) interlocuteurs.push_back(QString::fromUtf16(t));

  TXiLettreEnvoyee& lettres = *ABase.XiLettreEnvoyee;
  TXiCommunication& communications = *ABase.XiCommunication;
  lettres.PrevoirArticles(uint32_t(effectifs.Lettres));
  communications.PrevoirArticles(uint32_t(effectifs.Lettres + effectifs.AutresCommunications));
  for (int32_t i = 0; i < effectifs.Lettres; ++i) {
    const uint32_t eleve = Tirer(AAlea, eleves);
    const TypeEleve& e = *ABase.XiEleve->EnregistrementType(eleve);
    const uint32_t modele = Tirer(AAlea, modeles);
    const bool parCourriel = AAlea.Chance(300);
    TypeLettreEnvoyeeCP l;
    lettres.InitialiserEnregistrementType(l);
    l._GenreCible = GenreIndividuMessageVersOrdinal(GIM_Eleve);
    l.NomCible = e.Nom + u' ' + e.Prenom;
    l.NumeroCible = eleve;
    if (const uint32_t responsable = ABase.XiRelationEleveResponsable->PremierResponsableLegal(eleve)) {
      const TypeResponsable& r = *ABase.XiResponsable->EnregistrementType(responsable);
      l._GenreDestinataire = GenreIndividuMessageVersOrdinal(GIM_Responsable);
      l.NomDestinataire = r.Nom + u' ' + r.Prenoms;
      l.NumeroDestinataire = responsable;
    } else {
      l._GenreDestinataire = GenreIndividuMessageVersOrdinal(GIM_Eleve);
      l.NomDestinataire = l.NomCible;
      l.NumeroDestinataire = eleve;
    }
    l._Categorie = ABase.XiLettreType->CategorieParNumero(modele);
    l.DateEnvoi = date();
    l.LibelleLettreType = ABase.XiLettreType->LibelleDeLaLettre(modele);
    l.NumeroLettreType = modele;
    l.ProduitEnvoyeur = TypeProduitMessage::PVH_KOLVANE;
    l.Media = {parCourriel ? TypeMediaMessage::MLE_Courriel : TypeMediaMessage::MLE_Lettre};
    TypeCommunication c;
    communications.InitialiserEnregistrementType(c);
    c.NumeroEleve = eleve;
    c.Date = l.DateEnvoi;
    c.NumeroLettreEnvoyee = lettres.CreerArticle(l);
    c.NumeroMedia = parCourriel ? courriel : courrier;
    c.NumeroPersonnel = Tirer(AAlea, personnels);
    communications.CreerArticle(c);
  }
  for (int32_t i = 0; i < effectifs.AutresCommunications; ++i) {
    TypeCommunication c;
    communications.InitialiserEnregistrementType(c);
    c.NumeroEleve = Tirer(AAlea, eleves);
    c.Date = date();
    if (AAlea.Chance(200)) {
      c.NumeroMedia = smsEnvoye;
      c.NumeroSMSType = Tirer(AAlea, sms);
    } else {
      c.NumeroMedia = Tirer(AAlea, autresMedias);
      c.Interlocuteur = Tirer(AAlea, interlocuteurs);
      c.Commentaire = Tirer(AAlea, commentaires);
    }
    c.NumeroPersonnel = Tirer(AAlea, personnels);
    c.PublicationWeb = AAlea.Chance(100);
    communications.CreerArticle(c);
  }
}

} // namespace kol::demo
