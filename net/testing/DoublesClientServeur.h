#pragma once
// Test doubles shared by the client, stand-in server and round-trip tests: the users base both ends see, a small
// network order, a modification command under an alias of the tests' own and the net data object it names.
#include "core/object/Exception.h"
#include "core/serial/OrdreReseau.h"
#include "core/xi/BaseXi.h"
#include "net/testing/UtilisateurConnecteEssai.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/format/CommandeModification.h"
#include <QIODevice>
#include <QStringList>
#include <memory>
#include <vector>

namespace kol::doubles_cs {

// A users base of its server profiles only.
class TBaseUtilisateursXiEssai : public TBaseXi {
  KOL_CLASSE(TBaseUtilisateursXiEssai, TBaseXi)
  explicit TBaseUtilisateursXiEssai(int32_t ANumero) : TBaseXi(ANumero) {}
  void CreerTables() override { Profils = AjouterTable(new TXiProfilServeur); }
  TXiProfilServeur* Profils = nullptr;
};

// The users-base services: the server writes the stream, the client reads it back; what each end is told is noted.
// The in-memory users base exists once CreerBaseXi made it.
class TBaseUtilisateursEssai : public TObjetInterfacable,
                               public virtual IGestionNetBaseUtilisateurs,
                               public essai::TUtilisateurConnecteValeurs,
                               public virtual IGestionBaseUtilisateurs {
  KOL_CLASSE(TBaseUtilisateursEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionNetBaseUtilisateurs, IGestionUtilisateurConnecte, IGestionBaseUtilisateurs)
  TBaseUtilisateursEssai() : TObjetInterfacable(true) {}
  void CreerBase() override { Journal << QStringLiteral("créer"); }
  void LibererBase() override { Journal << QStringLiteral("libérer"); }
  void Ecrire(QIODevice* flux, bool partiel) override { flux->write(partiel ? "PARTIELLE" : "BASE-UTILISATEURS"); }
  void Lire(QIODevice* flux, bool) override { Journal << QString::fromLatin1(flux->readAll()); }
  void SetUtilisateurConnecte(uint8_t statut, uint8_t genre, uint32_t ident, uint32_t identEtendu) override
  {
    Journal << QStringLiteral("connecté %1 %2 %3 %4").arg(statut).arg(genre).arg(ident).arg(identEtendu);
  }
  TBaseXi* BaseUtilisateurs() override { return BaseXi.get(); }

  TBaseUtilisateursXiEssai& CreerBaseXi()
  {
    BaseXi = TBaseXi::Creer<TBaseUtilisateursXiEssai>(0);
    return *BaseXi;
  }
  QStringList Journal;
  std::unique_ptr<TBaseUtilisateursXiEssai> BaseXi;
};

// Valeur travels both ways; the serving side multiplies it by 10, refuses 0 with an error result and raises on 13.
class TOrdreCalcul : public TOrdreReseau {
  KOL_SERIALISABLE(TOrdreCalcul, TOrdreReseau)
  explicit TOrdreCalcul(bool liberationAutomatique = false) : TOrdreReseau(liberationAutomatique) {}
  explicit TOrdreCalcul(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {}
  static const TProprietesPubliees& ProprietesPubliees()
  {
    static const TProprietesPubliees p = [] {
      TProprietesPubliees r = TOrdreReseau::ProprietesPubliees();
      r.push_back(Propriete(1, QStringLiteral("Valeur"), QStringLiteral("CARDINAL")));
      return r;
    }();
    return p;
  }
  bool EstParametreReponse(int position, TypeClasseFormatSerialisation& format) override
  {
    return position == 1 || TOrdreReseau::EstParametreReponse(position, format);
  }
  void Traiter(IPtr<IResultat>& resultat) override
  {
    const uint32_t v = GetParametreCardinal(1);
    Journal().push_back(v);
    resultat.reset();
    if (v == 0) resultat = NouvelleErreur(QStringLiteral("valeur nulle"));
    if (v == 13) throw EConvertError(QStringLiteral("treize refusé"));
    SetParametreCardinal(1, v * 10);
  }
  void TraiterReponse(IPtr<IResultat>& resultat) override
  {
    Reponses().push_back(GetParametreCardinal(1));
    resultat.reset();
  }
  static std::vector<uint32_t>& Journal()
  {
    static std::vector<uint32_t> j;
    return j;
  }
  static std::vector<uint32_t>& Reponses()
  {
    static std::vector<uint32_t> r;
    return r;
  }
};

// The tests' own command alias: "MA" and "MP" belong to the article and parameter commands.
inline IPtr<IMetaInfo> MetaInfoAliasCommandeEssai()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{0E5D8B51-6C2F-4A97-B3D4-82F1C6A09E37}"), QStringLiteral("XE"));
}

// A command carrying a value, applied by the end that receives it; 0 is refused with an exception.
class TCommandeValeurEssai : public TCommandeModification {
  KOL_SERIALISABLE(TCommandeValeurEssai, TCommandeModification)
  explicit TCommandeValeurEssai(bool liberationAutomatique = false) : TCommandeModification(liberationAutomatique) {}
  static IPtr<IMetaInfo> AliasCommande() { return MetaInfoAliasCommandeEssai(); }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::SerialiserRequete(f, format);
    f->Write(Valeur);
  }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    TCommandeModification::DeserialiserRequete(f, format);
    f->Read(Valeur);
  }
  void Traiter(IPtr<IResultat>& resultat) override
  {
    resultat.reset();
    if (Valeur == 0) throw EConvertError(QStringLiteral("commande refusée"));
    Appliquees().push_back(Valeur);
  }
  static std::vector<int32_t>& Appliquees()
  {
    static std::vector<int32_t> a;
    return a;
  }
  int32_t Valeur = 0;
};

// The net data object the commands name.
class TCibleEssai : public TCustomNetDonnee {
public:
  explicit TCibleEssai(const QString& nom) : TCustomNetDonnee(nullptr, nom) {}
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
};

} // namespace kol::doubles_cs
