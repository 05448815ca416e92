#include "net/format/NetFormatter.h"
#include "net/format/CommandeModification.h"
#include "net/format/NetFichierObjet.h"
#include <QFile>
#include <QIODevice>

namespace kol {

KOL_RS(NetFormatter_RS_ElementIntrouvable, u"Elément introuvable");

namespace {

IPtr<IFormatter> FormatterDuFichier(INetFichier* fichier)
{
  TFichierReseau* f = fichier ? fichier->GetFichierReseau() : nullptr;
  return f ? Supports<IFormatter>(f->AsIInterface()) : IPtr<IFormatter>();
}

QIODevice* FluxDe(INetFichier* fichier, TEncodage encodage)
{
  IPtr<IFormatter> formatter = FormatterDuFichier(fichier);
  if (!formatter) return nullptr;
  formatter->SetEncodage(encodage);
  return formatter->Flux();
}

// Puts a stream back where it was, whatever happens in between.
class TPositionGardee {
public:
  explicit TPositionGardee(QIODevice* flux) : FFlux(flux), FPosition(flux ? flux->pos() : 0) {}
  ~TPositionGardee()
  {
    if (FFlux) FFlux->seek(FPosition);
  }
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;

private:
  QIODevice* FFlux;
  qint64 FPosition;
};

} // namespace

TNetFormatter::TNetFormatter(INetFichier* fichier, TEncodage encodage)
    : TBinaryFormatter(encodage, true, FluxDe(fichier, encodage), false), FFichier(fichier)
{}

TNetFormatter::TNetFormatter(IFormatter* formatter)
    : TBinaryFormatter(formatter->GetEncodage(), true, formatter->Flux(), false)
{}

void TNetFormatter::LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IResultat>& erreur)
{
  donnee = nullptr;
  erreur.reset();
}

void TNetFormatter::LireCommande(TCommandeModification*& commande, IPtr<IResultat>& erreur)
{
  commande = nullptr;
  erreur.reset();
}

int32_t TNetFormatter::EcrireMetaInfo(IMetaInfo* metaInfo)
{
  if (auto avecAlias = Supports<IAvecAliasCommande>(metaInfo))
    if (IPtr<IMetaInfo> alias = avecAlias->AliasCommande()) return TBinaryFormatter::EcrireMetaInfo(alias.get());
  return TBinaryFormatter::EcrireMetaInfo(metaInfo);
}

int32_t TNetFormatter::LireMetaInfo(IPtr<IMetaInfo>& metaInfo)
{
  const int32_t r = TBinaryFormatter::LireMetaInfo(metaInfo);
  if (auto alias = Supports<IAliasCommande>(metaInfo))
    if (IPtr<IMetaInfo> commande = alias->MetaInfoCommande()) metaInfo = commande;
  return r;
}

void TListeNetFormatterClass::Rempli()
{
  if (FRempli) return;
  Remplir();
  FRempli = true;
}

TypeClasseNetFormatter TListeNetFormatterClass::ClasseEcriture()
{
  Rempli();
  return FClasseEcriture;
}

TypeClasseNetFormatter TListeNetFormatterClass::ClasseLecturePourFichier(INetFichier* fichier)
{
  IPtr<IFormatter> formatter = FormatterDuFichier(fichier);
  if (!formatter) return nullptr;
  return ClasseLecturePourFlux(formatter.get(), fichier->GetExtension());
}

TypeClasseNetFormatter TListeNetFormatterClass::ClasseLecturePourFlux(IFormatter* formatter, const QString& extension)
{
  Rempli();
  uint16_t motFormat = 0;
  QIODevice* flux = formatter ? formatter->Flux() : nullptr;
  if (flux && flux->size() > 1) {
    TPositionGardee garde(flux);
    uchar octets[2] = {0, 0};
    if (flux->seek(0) && flux->read(reinterpret_cast<char*>(octets), 2) == 2)
      motFormat = uint16_t(octets[0] | (octets[1] << 8));
  }
  for (TypeClasseNetFormatter classe : FClassesLecture)
    if (classe && classe->FormatReconnu(motFormat, extension, formatter)) return classe;
  return nullptr;
}

int32_t TListeNetFormatterClass::LireVersionFlux(IFormatter* formatter, const QString& extension,
                                                 TypeProduitVarnholt& produit, TypeVersion& version,
                                                 TypeClasseNetFormatter& classe)
{
  version = TypeVersion();
  classe = ClasseLecturePourFlux(formatter, extension);
  if (!classe) return -1;
  TPositionGardee garde(formatter->Flux());
  Possede<TNetFormatter> lecteur(classe->CreerSurFormatter(formatter));
  return lecteur->LireVersionFichier(version, produit);
}

int32_t TListeNetFormatterClass::LireVersion(const QString& nomFichier, TypeClasseNetFormatter& classe,
                                             TypeProduitVarnholt& produit, TypeVersion& version)
{
  version = TypeVersion();
  classe = nullptr;
  if (!QFile::exists(nomFichier)) return -3;
  try {
    // Reading while others may read and write; a file someone holds exclusively is an error.
    TFichierReseau fichier(nomFichier, false, false, false, ClasseFormatter<TBinaryFormatter>(), 1);
    return LireVersionFlux(fichier.Formatter(), ExtensionDe(nomFichier), produit, version, classe);
  } catch (...) {
    return -2;
  }
}

QString TListeNetFormatterClass::ExtensionDe(const QString& nomFichier)
{
  // "/" too: names reach the disk with it.
  const qsizetype point = nomFichier.lastIndexOf(QLatin1Char('.'));
  qsizetype separateur = -1;
  for (QChar c : {QLatin1Char('\\'), QLatin1Char(':'), QLatin1Char('/')})
    separateur = std::max(separateur, nomFichier.lastIndexOf(c));
  return point > separateur ? nomFichier.mid(point) : QString();
}

TObject* TContexteSerialisation::ObjetParNom(const QString& nom)
{
  auto it = FObjets.constFind(nom);
  if (it == FObjets.constEnd()) throw EListError(NetFormatter_RS_ElementIntrouvable);
  return it.value();
}

void TContexteSerialisation::EnregistrerObjet(const QString& nom, TObject* objet)
{
  if (objet)
    FObjets.insert(nom, objet);
  else
    FObjets.remove(nom);
}

IPtr<IInterface> TContexteSerialisation::InterfaceParNom(const QString& nom)
{
  auto it = FInterfaces.constFind(nom);
  if (it == FInterfaces.constEnd()) throw EListError(NetFormatter_RS_ElementIntrouvable);
  return it.value();
}

void TContexteSerialisation::EnregistrerInterface(const QString& nom, IInterface* intf)
{
  if (intf)
    FInterfaces.insert(nom, IPtr<IInterface>(intf));
  else
    FInterfaces.remove(nom);
}

} // namespace kol
