#include "data/tables/UtilitaireFormatage.h"
#include "core/text/Utilitaires.h"
#include "data/values/Type_TelephonePortable.h"

namespace kol::utilitaireformatage {

namespace {

constexpr int32_t cPermutationStylePolice[8] = {0, 2, 1, 3, 4, 6, 5, 7};

} // namespace

QString Trim(const QString& ATexte)
{
  qsizetype debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut].unicode() < 33) ++debut;
  while (fin > debut && ATexte[fin - 1].unicode() < 33) --fin;
  return ATexte.mid(debut, fin - debut);
}

QString TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(const QString& ANoTelephone)
{
  const QString t = Trim(ANoTelephone);
  return t.isEmpty() ? t : t.leftJustified(12, u' ');
}

QString TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(const QString& ANoTelephone)
{
  const QString t = Trim(ANoTelephone);
  if (t.isEmpty() || ANoTelephone.size() > 10) return t;
  QString r;
  for (qsizetype i = 0; i < 10; i += 2) {
    if (i > 0) r += u' ';
    r += t.mid(i, 2); // empty past the end
  }
  return r;
}

QString TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                               bool AAvecIndicatif)
{
  const QString numero = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  if (numero.isEmpty()) return numero;
  const QString indicatif = Trim(ATelephonePortable.Indicatif);
  if (!AAvecIndicatif || indicatif.isEmpty()) return numero;
  return u'(' + indicatif + QStringLiteral(") ") + numero;
}

QString TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const QString& AStrTelephone)
{
  QString r = Trim(AStrTelephone);
  SupprimerCaracteres(r, u" ./-");
  return r;
}

QString TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee)
{
  if (AAvecChiffre) return AAvecAnnee ? QStringLiteral("dd/mm/yy") : QStringLiteral("dd/mm");
  return AAvecAnnee ? QStringLiteral("dd mmm yy") : QStringLiteral("dd mmm");
}

QString TUtilitaireDate::GetFormatDateLong(bool AAvecAnnee)
{
  return AAvecAnnee ? QStringLiteral("dd mmmmm yyyy") : QStringLiteral("dd mmmmm");
}

QString TUtilitaireDate::GetFormatDatePourComparaison(bool AAvecHeure)
{
  return AAvecHeure ? QStringLiteral("yyyymmddhhnn") : QStringLiteral("yyyymmdd");
}

QString TUtilitaireChaine::EnleveRetourChariot(const QString& AChaine)
{
  QString r = AChaine;
  r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  return r;
}

QString TUtilitaireChaine::StrIntegerToCompare(int32_t AValeur, int32_t ALongueur)
{
  QString r = QString::number(AValeur);
  if (r.size() < ALongueur) r.prepend(QString(ALongueur - r.size(), u'0'));
  return r;
}

QString TUtilitaireChaine::StrIntegerToInverseCompare(int32_t AValeur)
{
  // on 64 bits: a negative value gives a number above the 32-bit range instead of wrapping round
  return QString::number(int64_t(INT32_MAX) - int64_t(AValeur));
}

bool TUtilitaireChaine::CommenceParUneVoyelleOuH(const QString& AChaine)
{
  static const QString lettres = QStringLiteral("aàâäeéèêëiîïoôöòuûüùyh");
  if (AChaine.isEmpty()) return false;
  const QChar c = AChaine[0];
  for (const QChar l : lettres)
    if (c == l || c == l.toUpper()) return true;
  return false;
}

bool TextesDifferents(const QString& A, const QString& B)
{
  return !MemesSansAccents(A, B, TypeRognage::Rogner);
}

void AjouterAvecSeparateur(QString& AListe, const QString& AElement, const QString& ASeparateur)
{
  if (!AListe.isEmpty()) {
    AListe += ASeparateur + AElement;
    return;
  }
  AListe = AElement;
  if (!AListe.isEmpty()) AListe[0] = AListe[0].toUpper();
}

void AjouterNombreEtLibelle(QString& AListe, int32_t ANombre, const QString& ASingulier, const QString& APluriel,
                            const QString& ASeparateur)
{
  const QString element = QString::number(ANombre) + u' ' + (ANombre == 0 || ANombre == 1 ? ASingulier : APluriel);
  AListe = AListe.isEmpty() ? element : AListe + ASeparateur + element;
}

int32_t IndiceStylePolice(int32_t AStyle)
{
  return PermutationStylePolice(AStyle, 0);
}

int32_t PermutationStylePolice(int32_t AValeur, int32_t ADefaut)
{
  return AValeur >= 0 && AValeur < 8 ? cPermutationStylePolice[AValeur] : ADefaut;
}

} // namespace kol::utilitaireformatage
