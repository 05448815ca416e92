#pragma once
// The network data object that stands for one table on the wire and in files: its options, the serialiser of its
// wire record and the one container that holds that record; and the net base's dictionary of named converters used
// while an older base layout is read.
#include "core/values/ListeString.h"
#include "net/format/NetDonnee.h"
#include "net/format/SerialisationParametres.h"
#include <QHash>
#include <array>
#include <map>

namespace kol {

// The kind of a change or command.
enum class TypeNetCommande : uint8_t { C = 0, M = 1, S = 2 };

// Four one-byte switches; the byte positions are named below.
using TypeOptionsNetTable = std::array<uint8_t, 4>;
// The wire record is read and written by the table's own operations rather than by the record serialiser.
constexpr int LectureEcriturePropre = 0;
// Every article entry begins with a 4-byte tag.
constexpr int AvecMarqueurs = 1;
// Typed record serialiser; clear: raw bytes of the record's size.
constexpr int SerialisationParType = 2;
// A wire record of all 0xFF bytes is an empty slot.
constexpr int EnregistrementFFVide = 3;

class TCustomNetTable : public TCustomNetDonnee {
  KOL_SERIALISABLE(TCustomNetTable, TCustomNetDonnee)
  TCustomNetTable(TObject* proprietaire, const TypeVersion& version, int32_t nombreNumeros, const QString& nom);
  // Lets the container go of its value (the value stays the caller's), then frees the manager with the container.
  ~TCustomNetTable() override;

  // 0, 1, 1, 0.
  virtual void Options(TypeOptionsNetTable& options);
  // Each table's wire serialiser: CreerSerialisateurParType with its wire record type, the record's size and the
  // options.
  virtual void CreerSerialisateurEnregistrement(const TypeOptionsNetTable& options,
                                                IPtr<ISerialisateurParametre>& serialisateur) = 0;
  virtual void AvantCommande(TypeNetCommande, uint32_t /*numeroArticle*/) {}
  virtual void ApresCommande(TypeNetCommande, uint32_t /*numeroArticle*/) {}
  // The kind is C for an article read or created, M for a modification.
  virtual void ConvertirVersMemoire(const void* enregistrementReseau, void* enregistrementMemoire,
                                    IPtr<IResultat>& erreur, TypeNetCommande genre) = 0;
  // `article`: 1 for a live article of the table with its number, 0 for a free record without one.
  virtual void ConvertirVersReseau(const void* enregistrementMemoire, void* enregistrementReseau,
                                   IPtr<IResultat>& erreur, uint32_t numeroArticle, uint8_t article) = 0;
  virtual int32_t NombreArticles() = 0;
  // After an article was made from a wire record; the readers of some older layouts create related records here.
  virtual void ApresLectureArticle(const void* enregistrementReseau, uint32_t numeroArticle, IPtr<IResultat>& erreur,
                                   void* enregistrementMemoire);

  // The container lets its value go, then the in-memory record is converted into the container's record.
  void ConvertirVersConteneur(const void* enregistrementMemoire, IPtr<IResultat>& erreur, uint32_t numeroArticle,
                              uint8_t article);
  // The container's record converted into the in-memory record.
  void ConvertirDepuisConteneur(void* enregistrementMemoire, IPtr<IResultat>& erreur, TypeNetCommande genre);
  // Size of the wire record in its stored form.
  int32_t TailleEnregistrement();

  // A constructor cannot reach the overrides: the options, serialiser and container are made on first use.
  const TypeOptionsNetTable& OptionsTable();
  ISerialisateurParametre* SerialisateurEnregistrement();
  TConteneurParametre* ConteneurEnregistrement();

private:
  void Preparer();

  Possede<TGestionnaireConteneurs> FGestionnaire;
  TypeOptionsNetTable FOptions{};
  IPtr<ISerialisateurParametre> FSerialisateurEnregistrement;
  TConteneurParametre* FConteneurEnregistrement = nullptr; // kept by the manager
  bool FPrepare = false;
};

// Runs a step once the whole base has been read.
struct IConvertisseurPostLecture : virtual IInterface {
  KOL_IID("{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}");
  virtual void TraiterApresLecture() = 0;

protected:
  ~IConvertisseurPostLecture() = default;
};

// Old number to new number.
struct ITranslateurCardinal : virtual IInterface {
  KOL_IID("{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}");
  // EListError "Doublons non autorisés" for an old value already there.
  virtual void AjouterTranslation(uint32_t ancienneValeur, uint32_t nouvelleValeur) = 0;
  // 0 for the old value 0 and for an old value never added.
  virtual uint32_t Translater(uint32_t ancienneValeur) = 0;

protected:
  ~ITranslateurCardinal() = default;
};

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
  KOL_CLASSE(TTranslateurCardinal, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITranslateurCardinal)
  explicit TTranslateurCardinal(bool liberationAutomatique = false) : TObjetInterfacable(liberationAutomatique) {}
  void AjouterTranslation(uint32_t ancienneValeur, uint32_t nouvelleValeur) override;
  uint32_t Translater(uint32_t ancienneValeur) override;

private:
  QHash<uint32_t, uint32_t> FTranslations;
};

// Converters by exact name, owned.
class TDictionnaireConvertisseurs : public TObject {
  KOL_CLASSE(TDictionnaireConvertisseurs, TObject)
  TDictionnaireConvertisseurs() = default;
  ~TDictionnaireConvertisseurs() override;

  // Takes the converter over (also when the name is a duplicate: EListError "Doublons non autorisés").
  void AjouterTranslateur(const QString& ANom, TObject* ATranslateur);
  void AjouterTranslateurCardinal(const QString& ANom);
  // Nil for an unknown name.
  TObject* Get(const QString& ANom) const;
  // EListError "Elément introuvable" for an unknown name; nothing for a converter that is no cardinal translator.
  void AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
  // EListError "Elément introuvable" for an unknown name; 0 for a converter that is no cardinal translator.
  uint32_t Translater(const QString& ANom, uint32_t AAncienneValeur);
  // The post-read steps in the order their converters were added; one that raises does not stop the others.
  void TraiterPostLecture();

  const TypeListeString& ListeConvertisseursPostLecture() const { return FListeConvertisseursPostLecture; }

private:
  TObject* Trouver(const QString& ANom) const;

  std::map<QString, Possede<TObject>> FConvertisseurs;
  TypeListeString FListeConvertisseursPostLecture;
};

} // namespace kol
