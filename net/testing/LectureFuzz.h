#pragma once
// Drivers of the formatter fuzz targets, shared with the test that replays the inputs that once broke a reader.
// Every reader must end on its own: a value, or a read error (Exception); nothing else may happen.
#include "core/object/Extensions.h"
#include "core/serial/FSComplet.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kol::fuzz {

enum class TFuzzCouleur : uint8_t { Rouge, Vert, Bleu };

// An object that reads a bit of everything, including a child object and a block.
class TFuzzObjet : public TObjetInterfacable, public virtual IAvecMetaInfoClasse, public virtual IFSComplet {
  KOL_CLASSE(TFuzzObjet, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAvecMetaInfoClasse, IFSComplet)
  explicit TFuzzObjet(bool a = false) : TObjetInterfacable(a) {}
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(ClassType()); }
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    f->Write(Nom);
    f->Write(&Valeurs, *InfoTypeDe<std::vector<int32_t>>());
    f->Write(&Couleur, InfoCouleur());
    f->OuvrirBlocEcriture(QStringLiteral("bloc"));
    f->Write(Guid);
    f->FermerBlocEcriture();
    f->EcrireObjet(Enfant.get(), format);
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) override
  {
    f->Read(Nom);
    f->Read(&Valeurs, *InfoTypeDe<std::vector<int32_t>>());
    f->Read(&Couleur, InfoCouleur());
    if (f->OuvrirBlocLecture(QStringLiteral("bloc")) >= 0) {
      f->Read(Guid);
      f->FermerBlocLecture();
    }
    f->LireObjet(format, Enfant, TFuzzObjet::Classe());
  }
  static const TInfoType& InfoCouleur()
  {
    static const TInfoType t = InfoTypeEnumeration<TFuzzCouleur>("TFuzzCouleur", 0, 2);
    return t;
  }

  QString Nom;
  std::vector<int32_t> Valeurs;
  TFuzzCouleur Couleur = TFuzzCouleur::Rouge;
  TGUID Guid;
  IPtr<IInterface> Enfant;
};

// Known to the registry but not a TFuzzObjet: a reader expecting one must refuse it unmade.
class TFuzzIntrus : public TObjetInterfacable {
  KOL_CLASSE(TFuzzIntrus, TObjetInterfacable)
  explicit TFuzzIntrus(bool a = false) : TObjetInterfacable(a) {}
};

template <class C>
class TFuzzInstanciateur : public TCustomInstanciateur {
public:
  TFuzzInstanciateur() : TCustomInstanciateur(C::Classe()) {}
  TObject* Instancier() override { return Nouveau<C>(false); }
};

template <class C>
inline void DeclarerFuzz()
{
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> mc = TSingletonMetaInfo::GetMetaInfoClasse(C::Classe());
  if (!Supports<IInstanciateur>(mc))
    mc->AjouterExtension(IInstanciateur::IID, static_cast<IInstanciateur*>(Nouveau<TFuzzInstanciateur<C>>()));
}

inline Possede<TBinaryFormatter> FormatterSur(QBuffer* flux, bool avecTaille, bool lever)
{
  TBinaryFormatter* f = avecTaille ? Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, lever, flux, false)
                                   : Nouveau<TBinaryFormatter>(TEncodage::UTF8, lever, flux, false);
  return Possede<TBinaryFormatter>(f);
}

// Byte 0 chooses the formatter and LeverExceptions; the rest is a stream of objects read until it ends.
inline void LireObjets(const uint8_t* data, std::size_t taille)
{
  if (taille < 1) return;
  DeclarerFuzz<TFuzzObjet>();
  DeclarerFuzz<TFuzzIntrus>();
  QByteArray octets(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto f = FormatterSur(&flux, data[0] & 1, data[0] & 2);
  for (int i = 0; i < 64 && !f->Flux()->atEnd(); ++i) {
    const qint64 avant = f->Flux()->pos();
    try {
      if (data[0] & 4) {
        Possede<TObject> o(f->LireObjet(TFSComplet::Classe(), TFuzzObjet::Classe()));
      } else {
        IPtr<IInterface> o;
        f->LireObjet(TFSComplet::Classe(), o);
      }
    } catch (const Exception&) {
      return;
    }
    if (f->Flux()->pos() == avant) return;
  }
}

// Sized reads of mismatched sizes. Bytes 0..7 are a script (operation per byte, bit 7 of byte 0 sets
// LeverExceptions); the rest is the stream.
inline void LecturesTaillees(const uint8_t* data, std::size_t taille)
{
  constexpr std::size_t script = 8;
  if (taille < script) return;
  QByteArray octets(reinterpret_cast<const char*>(data + script), qsizetype(taille - script));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto f = FormatterSur(&flux, true, data[0] & 0x80);
  static const TInfoType elements = [] {
    TInfoType t;
    t.Genre = TGenreType::tkInteger;
    t.Nom = "TElement";
    t.Taille = 1;
    t.Ordinal = TTypeOrdinal::otUByte;
    t.Min = 3;
    t.Max = 12;
    return t;
  }();
  static const TInfoType ensemble = InfoTypeEnsemble("TEnsemble", &elements);
  try {
    for (int i = 0; i < 512 && !f->Flux()->atEnd(); ++i) {
      switch (data[std::size_t(i) % script] & 0x0F) {
      case 0: {
        uint8_t v;
        f->Read(v);
        break;
      }
      case 1: {
        uint16_t v;
        f->Read(v);
        break;
      }
      case 2: {
        uint32_t v;
        f->Read(v);
        break;
      }
      case 3: {
        int64_t v;
        f->Read(v);
        break;
      }
      case 4: {
        TExtended v;
        f->Read(v);
        break;
      }
      case 5: {
        TGUID v;
        f->Read(v);
        break;
      }
      case 6: {
        QString v;
        f->Read(v);
        break;
      }
      case 7: {
        std::vector<QString> v;
        f->Read(&v, *InfoTypeDe<std::vector<QString>>());
        break;
      }
      case 8: {
        uint16_t v;
        f->Read(&v, ensemble);
        break;
      }
      case 9: {
        bool v;
        f->Read(&v, *InfoTypeDe<bool>());
        break;
      }
      case 10: f->OuvrirBlocLecture(QString()); break;
      case 11: f->FermerBlocLecture(); break;
      case 12: {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        f->Read(static_cast<QIODevice*>(&b));
        break;
      }
      case 13: {
        char b[3];
        f->Read(static_cast<void*>(b), 3);
        break;
      }
      case 14: {
        std::vector<std::vector<int8_t>> v;
        f->Read(&v, *InfoTypeDe<std::vector<std::vector<int8_t>>>());
        break;
      }
      default: {
        double v;
        f->Read(v);
        break;
      }
      }
    }
  } catch (const Exception&) {}
}

} // namespace kol::fuzz
