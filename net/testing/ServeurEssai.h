#pragma once
// The server's side for the client tests. It knows one user by clear credentials and builds its login replies from
// them with the key texts, processes the network orders it receives and answers them (or holds them), and can push
// orders and raw frames.
#include "core/serial/FSModeReponse.h"
#include "core/serial/FSModeRequete.h"
#include "core/testing/Essais.h"
#include "net/format/BinaryFormatter.h"
#include "net/platform/Cryptage.h"
#include "net/remote/InterlocuteurReseau.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/CommunicationTcpClient.h"
#include "net/testing/ServeurTcpEssai.h"
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace kol::essai {

class TServeurEssai : public TServeurTcpEssai {
public:
  // Identification answer (offset 80) and authentication answer (offset 0) results.
  uint8_t ResultatIdentification = 0;
  uint8_t ResultatAuthentification = 0;
  uint8_t StatutLogin = 0;
  uint8_t ResultatLogin = 0;
  QString LoginConnu = QStringLiteral("dupont");
  QString LoginEtenduConnu = QStringLiteral("ENT-1");
  QString MotDePasseConnu = QStringLiteral("s3cret");
  QString MotDePasseEtenduConnu = QStringLiteral("x");
  QString CleCanal = QStringLiteral("clé du canal 42");
  int32_t Ident = 7;
  // Orders received are answered at once unless held here.
  bool RetenirReponses = false;
  std::vector<TypeReponseOrdreReseau> ReponsesRetenues;
  std::vector<QString> ClassesRecues;
  std::array<uint8_t, 16> Secret{};

  TServeurEssai()
  {
    for (uint32_t code : {CM_DEMANDER_LOGIN, CM_DEMANDER_DECONNEXION, CM_DEMANDER_IDENTIFICATION,
                          CM_DEMANDER_AUTHENTIFICATION, CM_DEMANDER_MODE_EXCLUSIF, CM_LIBERER_MODE_EXCLUSIF,
                          CM_ENVOYER_MESSAGE, CM_ENVOYER_OrdreReseau, CM_REPONDRE_OrdreReseau})
      AjouterOrdre(code, QStringLiteral("CM_%1").arg(code, 0, 16), TypeTraitementOrdre(this, &TServeurEssai::Recevoir),
                   uint32_t(-1), 0);
  }
  bool ReceptionHostServeur(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t c, const uint8_t* p,
                            uint32_t t) override
  {
    return Recevoir(a, i, c, p, t);
  }
  bool ReceptionDeconnexion(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t c, const uint8_t* p,
                            uint32_t t) override
  {
    return Recevoir(a, i, c, p, t);
  }
  // The credentials of the user the server knows, as the client stores them.
  static TypeLoginCrypte BlocLogin(const QString& texte)
  {
    TypeLoginCrypte b;
    CrypterChaine(texte, b.FValeurCryptee.data(), int(b.FValeurCryptee.size()));
    return b;
  }
  static TypeMotDePasseCrypte BlocMotDePasse(const QString& texte)
  {
    TypeMotDePasseCrypte b;
    CrypterChaine(texte, b.FValeurCryptee.data(), int(b.FValeurCryptee.size()));
    return b;
  }

  void Envoyer(uint32_t code, const QByteArray& parametre, TypeInfosEchange infos = {})
  {
    if (infos.IdentConnexion == 0) infos = {Ident, TypeGenreEchange::GE_Unique};
    EnvoyerOrdre(infos, code, 1, parametre.constData(), uint32_t(parametre.size()));
  }
  // The connection number, as the server gives it on accepting.
  void DonnerIdent()
  {
    QByteArray p(8, '\0');
    qToLittleEndian<int32_t>(Ident, p.data() + 4);
    Envoyer(CM_ENVOYER_IDENT_CONNEXION, p);
  }
  // An order pushed to the client as the server's interlocutor would send it.
  void Pousser(TOrdreReseau* ordre, uint32_t interlocuteur, TypeInfosEchange infos = {})
  {
    if (infos.IdentConnexion == 0 && infos.Genre == TypeGenreEchange::GE_TousConnectes)
      infos = {Ident, TypeGenreEchange::GE_Unique};
    auto f = FormatterMemoire();
    f->EcrireObjet(static_cast<TObject*>(ordre), TFSModeRequete::Classe());
    TypeEnvoiOrdreReseau e;
    e.Infos = infos;
    e.NomClasse = ordre->ClassName();
    e.Interlocuteur = interlocuteur;
    e.Ordre = OctetsMemoire(*f);
    EnvoyerOrdreReseau(infos, e);
  }
  void Repondre(const TypeReponseOrdreReseau& r) { RepondreOrdreReseau({Ident, TypeGenreEchange::GE_Unique}, r); }
  void LibererReponses()
  {
    for (const auto& r : ReponsesRetenues) Repondre(r);
    ReponsesRetenues.clear();
  }

private:
  bool Recevoir(const TypeAdresseDistant&, const TypeInfosEchange& i, uint32_t c, const uint8_t* p, uint32_t t)
  {
    const QByteArray parametre(reinterpret_cast<const char*>(p), qsizetype(t));
    Recus.push_back({c, i, parametre});
    switch (c) {
    case CM_DEMANDER_IDENTIFICATION: Identification(parametre); break;
    case CM_DEMANDER_AUTHENTIFICATION: Authentification(parametre); break;
    case CM_DEMANDER_LOGIN: {
      QByteArray r(2, '\0');
      r[0] = char(StatutLogin);
      r[1] = char(ResultatLogin);
      Envoyer(CM_REPONDRE_LOGIN_ESSAI, r);
      break;
    }
    case CM_ENVOYER_OrdreReseau: OrdreRecu(parametre); break;
    default: break;
    }
    return true;
  }
  static constexpr uint32_t CM_REPONDRE_LOGIN_ESSAI = 0x40003;

  void Identification(const QByteArray& p)
  {
    QByteArray r(82, '\0');
    r[80] = char(ResultatIdentification);
    TChiffreurClientServeur cle2(TChiffreurClientServeur::TexteCle(LoginConnu, LoginEtenduConnu));
    QByteArray masque(16, '\0');
    if (!cle2.TryDechiffrer(p.constData() + 1, int32_t(p.size() - 1), 16, masque.data())) {
      r[80] = 4;
    } else {
      std::memcpy(Masque.data(), masque.constData(), 16);
      for (size_t i = 0; i < 16; ++i) Secret[i] = uint8_t(0x50 + i);
      r[0] = 2;
      qToLittleEndian<uint32_t>(1234, r.data() + 4);
      qToLittleEndian<uint32_t>(99, r.data() + 76);
    }
    r += Cle4().Chiffrer(QByteArray(reinterpret_cast<const char*>(Secret.data()), 16));
    Envoyer(0x40102, r);
  }
  void Authentification(const QByteArray& p)
  {
    QByteArray clair(48, '\0');
    uint8_t resultat = ResultatAuthentification;
    if (!Cle4().TryDechiffrer(p.constData(), int32_t(p.size()), 48, clair.data())) resultat = 3;
    for (size_t i = 0; i < 16 && resultat == 0; ++i)
      if (uint8_t(clair[Masque[i] & 0x1F]) != Secret[i]) resultat = 3;
    QByteArray r(168, '\0');
    r[0] = char(resultat);
    const QByteArray enveloppe = Cle4().Chiffrer(TypeChaineCourte60(CleCanal).EnOctets());
    QByteArray longueur(4, '\0');
    qToLittleEndian<uint32_t>(uint32_t(enveloppe.size()), longueur.data());
    Envoyer(0x40104, r + longueur + enveloppe);
    if (resultat == 0)
      for (TypeContexteCanal& c : Contextes) {
        c.Format = 2;
        c.Cle = CleCanal;
      }
  }
  TChiffreurClientServeur Cle4() const
  {
    return TChiffreurClientServeur(
        TChiffreurClientServeur::TexteCle(LoginConnu, MotDePasseConnu, LoginEtenduConnu, MotDePasseEtenduConnu));
  }
  void OrdreRecu(const QByteArray& p)
  {
    TypeEnvoiOrdreReseau e;
    ASSERT_TRUE(TypeEnvoiOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(p.constData()), uint32_t(p.size()), e));
    ClassesRecues.push_back(e.NomClasse);
    auto f = FormatterMemoire(e.Ordre);
    Possede<TObject> recu(f->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe()));
    auto* ordre = dynamic_cast<TOrdreReseau*>(recu.get());
    if (!ordre) return;
    TypeReponseOrdreReseau r;
    try {
      IPtr<IResultat> res;
      ordre->TraiterLocalement(res);
      if (!ordre->AttendReponse()) return;
      auto g = FormatterMemoire();
      g->EcrireObjet(static_cast<TObject*>(ordre), TFSModeReponse::Classe());
      r.NomClasse = ordre->ClassName();
      r.Ordre = OctetsMemoire(*g);
    } catch (const std::exception& x) {
      TOrdreDeclencherException exception(x, nullptr);
      auto g = FormatterMemoire();
      g->EcrireObjet(static_cast<TObject*>(&exception), TFSModeReponse::Classe());
      r.NomClasse = exception.ClassName();
      r.Ordre = OctetsMemoire(*g);
    }
    if (RetenirReponses)
      ReponsesRetenues.push_back(r);
    else
      Repondre(r);
  }

  std::array<uint8_t, 16> Masque{};
};

} // namespace kol::essai
