#pragma once
// The orientation library file shipped beside the program, "Orientations.xml": levels, the orientations that follow
// each level with their cycle and nature of decision, the specialities of each orientation and the option triples
// of each speciality.
//
//   <ORIENTATIONS VERSION="..."><NIVEAU Libelle="..."><ORIENTATION Libelle="..." Cycle="C|L" Nature="...">
//     <SPECIALITE Libelle="..."><OPTION Libelle="..." Libelle2="..." Libelle3="..."/></SPECIALITE>
//   </ORIENTATION></NIVEAU></ORIENTATIONS>
//
// The file comes from outside the program's own code: it is read without DTD, entities or network, and refused
// past a size or an element count.
#include "data/values/Type_Cycle.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kol {

// An attribute the element does not carry is empty (nullopt): the import stops where it would read it.
using TypeAttributOrientations = std::optional<QString>;

struct TypeOptionOrientations {
  TypeAttributOrientations Libelle, Libelle2, Libelle3;
};
struct TypeSpecialiteOrientations {
  TypeAttributOrientations Libelle;
  std::vector<TypeOptionOrientations> Options;
};
struct TypeOrientationOrientations {
  TypeAttributOrientations Libelle, Cycle, Nature;
  std::vector<TypeSpecialiteOrientations> Specialites;
};
struct TypeNiveauOrientations {
  TypeAttributOrientations Libelle;
  std::vector<TypeOrientationOrientations> Orientations;
};
struct TypeDocumentOrientations {
  QString Version;
  std::vector<TypeNiveauOrientations> Niveaux;
};

namespace documentorientations {
inline constexpr qsizetype cTailleMaximale = 4 * 1024 * 1024;
// Elements of the structure read at most.
inline constexpr int32_t cNombreMaximalElements = 200000;
} // namespace documentorientations

// "C" and "L" ignoring case give the short and long cycles; anything else (empty included) none.
TypeCycle CycleDeCode(const QString& ACode);

// False (and the reason in AErreur) for a document that is not well-formed, declares a DTD, has another document
// element than ORIENTATIONS, or passes the bounds. Elements of other names are passed over.
bool LireOrientations(const QByteArray& AOctets, TypeDocumentOrientations& ADocument, QString* AErreur = nullptr);

} // namespace kol
