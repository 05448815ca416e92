#pragma once
// An open network file (a formatter over a file opened with the base files' sharing and replacement rules), the
// selectors of the commands-file layouts, and the copy of a file.
#include "core/serial/FSComplet.h"
#include "net/format/BinaryFormatter.h"
#include "core/serial/Formatter.h"
#include "core/object/Ressources.h"

class QIODevice;

namespace kol {

KOL_RS_DECLARER(FSFichierCommandes_RS_PasDeCompatibiliteDescendante);
KOL_RS_DECLARER(NetFichierObjet_RS_ImpossibleCreerFichier_S);

// The commands-file form. Named apart from IFSComplet's operations, which the same objects implement.
struct IFSFichierCommandes : virtual IInterface {
  KOL_IID("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}");
  virtual void SerialiserFichierCommandes(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserFichierCommandes(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSFichierCommandes() = default;
};
// Older layout with a format word: read only.
struct IFSFichierCommandesPlusFormat : virtual IInterface {
  KOL_IID("{0AC4070A-43C5-4752-BCAE-F31F25003DDD}");
  virtual void DeserialiserFichierCommandesPlusFormat(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSFichierCommandesPlusFormat() = default;
};
// Older layout, before serialised articles: read only.
struct IFSFichierCommandesAvantArticleNetXiSerialise : virtual IInterface {
  KOL_IID("{7200DF01-7484-4F81-9318-53C7E8302601}");
  virtual void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* formatter,
                                                                      TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSFichierCommandesAvantArticleNetXiSerialise() = default;
};

// An object without the layout's interface gets the complete form.
class TFSFichierCommandes : public TFSComplet {
public:
  static TypeClasseFormatSerialisation Classe();
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  void Deserialiser(IInterface* objet, IFormatter* formatter) const override;
  const char* NomFormat() const override { return "TFSFichierCommandes"; }
};

// Writing raises "L'écriture dans un ancien format n'est pas supportée".
class TFSFichierCommandesPlusFormat : public TFSFichierCommandes {
public:
  static TypeClasseFormatSerialisation Classe();
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  void Deserialiser(IInterface* objet, IFormatter* formatter) const override;
  const char* NomFormat() const override { return "TFSFichierCommandesPlusFormat"; }
};

class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes {
public:
  static TypeClasseFormatSerialisation Classe();
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  void Deserialiser(IInterface* objet, IFormatter* formatter) const override;
  const char* NomFormat() const override { return "TFSFichierCommandesAvantArticleNetXiSerialise"; }
};

// A formatter "class": its identity and how to make one (encoding, raising, stream, stream owned, controlling object).
struct TClasseFormatter {
  TClasse Classe;
  TCustomFormatter* (*Creer)(TEncodage encodage, bool lever, QIODevice* flux, bool fluxPossede, IInterface* conteneur);
};
using TypeClasseFormatter = const TClasseFormatter*;

template <class F>
TypeClasseFormatter ClasseFormatter()
{
  static const TClasseFormatter c{
      F::Classe(),
      [](TEncodage e, bool lever, QIODevice* flux, bool possede, IInterface* conteneur) -> TCustomFormatter* {
        return Nouveau<F>(e, lever, flux, possede, conteneur);
      }};
  return &c;
}

class TFichierReseau : public TObjetInterfacable {
  KOL_CLASSE(TFichierReseau, TObjetInterfacable)
  // Attempts of an open with retry, and the pause between two.
  static constexpr int TentativesOuverture = 50;
  static constexpr int PauseOuvertureMs = 100;

  TFichierReseau(QIODevice* flux, TypeClasseFormatter classe, bool fluxPossede);
  // Raises EFCreateError "Impossible de créer le fichier %s" (full path) when the file cannot be made or opened.
  TFichierReseau(const QString& nomFichier, bool reessayer, bool remplacer, bool creer, TypeClasseFormatter classe,
                 int32_t typeOuverture);
  // The source's formatter class when none is given; then the source's whole stream is copied into the new file.
  TFichierReseau(TFichierReseau* source, TypeClasseFormatter classe, bool reessayer, bool remplacer, bool creer,
                 int32_t typeOuverture, const QString& nomFichier);
  ~TFichierReseau() override;

  TCustomFormatter* Formatter() const { return FFormatter.get(); }
  TypeClasseFormatter ClasseDuFormatter() const { return FClasse; }
  // Nil when the formatter is not binary.
  IPtr<IBinaryFormatter> BinaryFormatterDuFichier();
  // True while the stream is a file whose handle still answers the file's times.
  bool FichierReseauEstValide();

  // IFormatter (and IBinaryFormatter for a binary formatter) are the formatter's own.
  bool ObtenirInterface(const TGUID& iid, void** obj) override;

private:
  void Ouvrir(const QString& nomFichier, bool reessayer, bool remplacer, bool creer, int32_t typeOuverture);
  void OuvrirUneFois(const QString& chemin, const QString& temporaire, int32_t typeOuverture);

  Possede<TCustomFormatter> FFormatter;
  TypeClasseFormatter FClasse = nullptr;
};

// Without overwrite an existing destination makes the copy fail.
bool CopierFichier(const QString& source, const QString& destination, bool ecraser);

} // namespace kol
