#pragma once
// Test stand-ins around a network file: a data object holding one text, a formatter that writes each data object as the
// byte 1, its name and its form, and an owner that stands for the net base.
#include "core/serial/ExceptionsReseau.h"
#include "core/serial/Resultat.h"
#include "net/files/NetFichier.h"

namespace kol::netfichier_essai {

class TDonneeEssai : public TCustomNetDonnee {
public:
  TDonneeEssai(const QString& nom, const QString& valeur) : TCustomNetDonnee(nullptr, nom), Valeur(valeur) {}
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void LireDonnee(IFormatter* f, IPtr<IResultat>& e) override
  {
    e.reset();
    f->Read(Valeur);
  }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireDonnee(IFormatter* f, IPtr<IResultat>& e) override
  {
    e.reset();
    f->Write(Valeur);
    if (Echec) e = NouvelleErreur(QStringLiteral("échec"));
  }
  void NomClasseDonnees(QString& nom) override { nom = Nom(); }
  QString Valeur;
  bool Echec = false;
};

// Trial layout: the word "KL", then for each data object the byte 1, its name and its value.
class TFormatterEssai : public TNetFormatter {
  KOL_CLASSE(TFormatterEssai, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static bool FormatReconnu(uint16_t mot, const QString& extension, IFormatter*)
  {
    return mot == 0x4C4B && extension == QLatin1String(".kol");
  }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
  int32_t LireVersionFichier(TypeVersion&, TypeProduitVarnholt&) override { return -1; }
  void EcrireEnteteFichier(IPtr<IResultat>& e) override
  {
    e.reset();
    Write(uint16_t(0x4C4B));
  }
  void LireEnteteFichier(IPtr<IResultat>& e) override
  {
    e.reset();
    Flux()->seek(0);
    uint16_t mot = 0;
    Read(mot);
  }
  bool DonneeSuivante() override
  {
    if (OctetsRestants() <= 0) return false;
    uint8_t marque = 0;
    Read(marque);
    return marque == 1;
  }
  void EcrireNetDonnee(TCustomNetDonnee* d, IPtr<IResultat>& e) override
  {
    e.reset();
    Write(uint8_t(1));
    Write(d->Nom());
    d->Serialiser(this, nullptr);
  }
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& e) override
  {
    e.reset();
    QString nom;
    Read(nom);
    auto* fichier = dynamic_cast<TNetFichier*>(Fichier());
    donnee = nullptr;
    for (int32_t i = 0; fichier && i < fichier->NombreNetDonnees(); ++i)
      if (fichier->GetNetDonnee(i)->Nom() == nom) donnee = fichier->GetNetDonnee(i);
    if (!donnee) throw EReadError(QStringLiteral("donnée inconnue"));
    donnee->Deserialiser(this, nullptr);
  }
};

class TNetBaseEssai : public INetBaseDuFichier {
public:
  virtual ~TNetBaseEssai() = default;
  TypeVersion Version = TypeVersion::Creer({11, 0, 2});
  TypeVersion GetVersion() override { return Version; }
  TypeVersion Programme = TypeVersion::Creer({11, 0, 2, 7});
  TypeVersion VersionProgramme() override { return Programme; }
  bool LectureFluxAgrege() override { return false; }
  bool FormatterLectureToujoursCourant() override { return false; }
  void SetFormatterLectureCourant(TNetFormatter* f) override { Courant = f; }
  void SetGenreProduit(TypeProduitVarnholt) override {}
  int32_t ModeOuverture() override { return 2; }
  int32_t NombreFichiers() override { return 1; }
  int32_t NombreTablesEnregistrees() override { return 0; }
  IPtr<IContexteSerialisation> ContexteSerialisation() override { return {}; }
  void FichierDetruit(TNetFichier*) override { ++Detruits; }
  // Nothing is kept: no cut is made.
  QString ConserverOctetsCoupes(const QString& nom, int64_t, const QByteArray&) override
  {
    throw EExceptionEcritureFichier(NouvelleErreur(nom));
  }
  TNetFormatter* Courant = nullptr;
  int Detruits = 0;
};

} // namespace kol::netfichier_essai
