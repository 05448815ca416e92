#pragma once
// The older layout of the users-base file: four sections (server profiles, users, user groups, assignments), each a
// record version, a count, the table's last ident, fixed-size records and an end marker. Old records become
// today's; the whole stream is taken apart before anything is created, so a stream that fails leaves the base as it
// was.
#include "core/object/Ressources.h"
#include "net/format/NetFormatter.h"
#include <QByteArrayView>

namespace kol {

class TBaseXiUtilisateurs;

KOL_RS_DECLARER(BaseUtilisateursAncienne_RS_VersionProfilServeurInconnue);
KOL_RS_DECLARER(BaseUtilisateursAncienne_RS_LectureProfilsServeur);
KOL_RS_DECLARER(BaseUtilisateursAncienne_RS_VersionUtilisateursInconnue);
KOL_RS_DECLARER(BaseUtilisateursAncienne_RS_LectureUtilisateurs);
KOL_RS_DECLARER(BaseUtilisateursAncienne_RS_VersionGroupeInconnue);
KOL_RS_DECLARER(BaseUtilisateursAncienne_RS_LectureGroupes);
KOL_RS_DECLARER(BaseUtilisateursAncienne_RS_LectureAffectation);

// The format version written by the current layout; every other one is the older layout's.
inline constexpr uint16_t cVersionFormatBaseUtilisateurs = 341;
// Above this, a users-base stream is refused before it is read.
inline constexpr qint64 cTailleMaxBaseUtilisateurs = 0x0C800000;

class TNetFormatterBaseUtilisateursAncienne : public TNetFormatter {
  KOL_CLASSE(TNetFormatterBaseUtilisateursAncienne, TNetFormatter)
  explicit TNetFormatterBaseUtilisateursAncienne(IFormatter* formatter) : TNetFormatter(formatter) {}

  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot != cVersionFormatBaseUtilisateurs; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_BASEUTILISATEUR; }
  // 1.0.0, users base.
  int32_t LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit) override;

  // The four sections from the stream's position into the base's tables, with the idents they had.
  void LireBase(TBaseXiUtilisateurs& ABase);
  static void LireBase(QByteArrayView AOctets, TBaseXiUtilisateurs& ABase);
};

} // namespace kol
