#pragma once
// Network-file formatters: binary formatters that know a file's layout (header, data objects, commands); the lists
// of formatter classes that recognise a file by its first word and extension; the serialisation context.
#include "core/values/InformationApplication.h"
#include "core/serial/Resultat.h"
#include "core/values/Version.h"
#include "net/format/BinaryFormatter.h"
#include <QHash>
#include <vector>

namespace kol {

KOL_RS_DECLARER(NetFormatter_RS_ElementIntrouvable);

class TCustomNetDonnee;
class TCommandeModification;
class TFichierReseau;

// What a network-file formatter needs of the network file it serves; the network file completes it.
struct INetFichier : virtual IInterface {
  KOL_IID("{CD76879B-212A-4DC6-9D7C-B7AAE62259BC}");
  virtual QString GetExtension() = 0;
  virtual TFichierReseau* GetFichierReseau() = 0;

protected:
  ~INetFichier() = default;
};

// A file that also carries the base's parameter blocks: the formatter of its header hands itself to them.
struct INetFichierParametres : virtual INetFichier {
  KOL_IID("{5B0E2C47-93D1-4F6A-8E25-1C7A9D3F6B80}");
  virtual void LireSectionParametres(IFormatter* formatter, IPtr<IResultat>& erreur) = 0;
  virtual void EcrireSectionParametres(IFormatter* formatter, IPtr<IResultat>& erreur) = 0;

protected:
  ~INetFichierParametres() = default;
};

struct INetFormatter : virtual IFormatter {
  KOL_IID("{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}");
  virtual void LireEnteteFichier(IPtr<IResultat>& erreur) = 0;
  virtual bool DonneeSuivante() = 0;
  // The object read belongs to the caller.
  virtual void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& erreur) = 0;
  virtual bool CommandeSuivante() = 0;
  virtual void LireCommande(TCommandeModification*& commande, IPtr<IResultat>& erreur) = 0;
  virtual void EcrireEnteteFichier(IPtr<IResultat>& erreur) = 0;
  virtual void EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IResultat>& erreur) = 0;
  virtual void EcrireCommande(TCommandeModification* commande, IPtr<IResultat>& erreur) = 0;

protected:
  ~INetFormatter() = default;
};

struct INetTranslateurNomNetDonnee : virtual IInterface {
  KOL_IID("{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}");
  // The name under which a data object is stored in a file of that version.
  virtual void TraduireNomNetDonnee(const QString& nom, const TypeVersion& version, QString& nomTraduit) = 0;

protected:
  ~INetTranslateurNomNetDonnee() = default;
};

class TNetFormatter;

// A network-file formatter "class": how to make one, and its class operations.
struct TClasseNetFormatter {
  TClasse Classe;
  TNetFormatter* (*CreerSurFichier)(INetFichier* fichier);
  TNetFormatter* (*CreerSurFormatter)(IFormatter* formatter);
  bool (*FormatReconnu)(uint16_t motFormat, const QString& extension, IFormatter* formatter);
  TEncodage (*EncodageParDefaut)();
  TypeProduitVarnholt (*GenreProduit)();
};
using TypeClasseNetFormatter = const TClasseNetFormatter*;

// Raises for a broken file are the concrete layouts' own; every INetFormatter operation here does nothing and
// reports no error. Alias meta-information of commands are written and read in place of their classes'.
class TNetFormatter : public TBinaryFormatter,
                      public virtual INetFormatter,
                      public virtual INetTranslateurNomNetDonnee {
  KOL_CLASSE(TNetFormatter, TBinaryFormatter)
  KOL_INTERFACES(TBinaryFormatter, INetFormatter, INetTranslateurNomNetDonnee)
  // Over the file's open file object, whose encoding becomes `encodage` (the class's EncodageParDefaut).
  TNetFormatter(INetFichier* fichier, TEncodage encodage);
  // Over another formatter's stream and encoding, without a file.
  explicit TNetFormatter(IFormatter* formatter);

  using TBinaryFormatter::Read;
  using TBinaryFormatter::Write;

  void LireEnteteFichier(IPtr<IResultat>& erreur) override { erreur.reset(); }
  bool DonneeSuivante() override { return false; }
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& erreur) override;
  bool CommandeSuivante() override { return false; }
  void LireCommande(TCommandeModification*& commande, IPtr<IResultat>& erreur) override;
  void EcrireEnteteFichier(IPtr<IResultat>& erreur) override { erreur.reset(); }
  void EcrireNetDonnee(TCustomNetDonnee*, IPtr<IResultat>& erreur) override { erreur.reset(); }
  void EcrireCommande(TCommandeModification*, IPtr<IResultat>& erreur) override { erreur.reset(); }

  void TraduireNomNetDonnee(const QString& nom, const TypeVersion&, QString& nomTraduit) override { nomTraduit = nom; }
  static TEncodage EncodageParDefaut() { return TEncodage::UTF8; }
  static bool FormatReconnu(uint16_t, const QString&, IFormatter*) { return false; }
  // 1 read, -1 failed.
  virtual int32_t LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit) = 0;
  virtual int32_t TailleEnteteFichier() { return 0; }

  int32_t EcrireMetaInfo(IMetaInfo* metaInfo) override;
  int32_t LireMetaInfo(IPtr<IMetaInfo>& metaInfo) override;

  INetFichier* Fichier() const { return FFichier.get(); }

private:
  IPtr<INetFichier> FFichier;
};

// The class of F; F gives `static TypeProduitVarnholt GenreProduit()` and may hide FormatReconnu and
// EncodageParDefaut.
template <class F>
TypeClasseNetFormatter ClasseNetFormatter()
{
  static const TClasseNetFormatter c{
      F::Classe(),
      [](INetFichier* fichier) -> TNetFormatter* { return Nouveau<F>(fichier, F::EncodageParDefaut()); },
      [](IFormatter* formatter) -> TNetFormatter* { return Nouveau<F>(formatter); },
      &F::FormatReconnu,
      &F::EncodageParDefaut,
      &F::GenreProduit};
  return &c;
}

struct IListeNetFormatterClass : virtual IInterface {
  KOL_IID("{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}");
  virtual TypeClasseNetFormatter ClasseEcriture() = 0;
  virtual TypeClasseNetFormatter ClasseLecturePourFichier(INetFichier* fichier) = 0;
  // The first reading class that recognises the stream's first word and the extension; nil for none. The stream's
  // position is kept.
  virtual TypeClasseNetFormatter ClasseLecturePourFlux(IFormatter* formatter, const QString& extension) = 0;
  // 1 version read, -1 not recognised or header unreadable, -2 error, -3 no such file. Never raises.
  virtual int32_t LireVersion(const QString& nomFichier, TypeClasseNetFormatter& classe, TypeProduitVarnholt& produit,
                              TypeVersion& version) = 0;
  // As LireVersion over an open stream (whose position is kept); exceptions of the reading class go on.
  virtual int32_t LireVersionFlux(IFormatter* formatter, const QString& extension, TypeProduitVarnholt& produit,
                                  TypeVersion& version, TypeClasseNetFormatter& classe) = 0;

protected:
  ~IListeNetFormatterClass() = default;
};

class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass {
  KOL_CLASSE(TListeNetFormatterClass, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IListeNetFormatterClass)
  explicit TListeNetFormatterClass(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}

  TypeClasseNetFormatter ClasseEcriture() override;
  TypeClasseNetFormatter ClasseLecturePourFichier(INetFichier* fichier) override;
  TypeClasseNetFormatter ClasseLecturePourFlux(IFormatter* formatter, const QString& extension) override;
  int32_t LireVersion(const QString& nomFichier, TypeClasseNetFormatter& classe, TypeProduitVarnholt& produit,
                      TypeVersion& version) override;
  int32_t LireVersionFlux(IFormatter* formatter, const QString& extension, TypeProduitVarnholt& produit,
                          TypeVersion& version, TypeClasseNetFormatter& classe) override;

  // The extension of a file name: from the last "." when it follows the last separator, the "." included.
  static QString ExtensionDe(const QString& nomFichier);

protected:
  // Sets both the writing class and the reading classes; run once, before the list is first used (a constructor
  // cannot reach its override).
  virtual void Remplir() = 0;

  TypeClasseNetFormatter FClasseEcriture = nullptr;
  std::vector<TypeClasseNetFormatter> FClassesLecture;

private:
  void Rempli();
  bool FRempli = false;
};

class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
  KOL_CLASSE(TContexteSerialisation, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IContexteSerialisation)
  explicit TContexteSerialisation(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}

  TObject* ObjetParNom(const QString& nom) override;
  void EnregistrerObjet(const QString& nom, TObject* objet) override;
  IPtr<IInterface> InterfaceParNom(const QString& nom) override;
  void EnregistrerInterface(const QString& nom, IInterface* intf) override;

private:
  QHash<QString, TObject*> FObjets; // not owned
  QHash<QString, IPtr<IInterface>> FInterfaces;
};

} // namespace kol
