/*
 * Pairs each enumeration with the identifiers that templates store for it. Element i of each array
 * names enumerator i. PropertyVisitor::Enum relies on this when it casts between the enum and an
 * index and passes the array size as the count. Reordering an enum without its array, or the array
 * without its enum, changes how files load and save. An identifier missing from an array loads as
 * the property's fallback.
 */
#pragma once

#include <array>

// The enumerated properties of templates, each with the identifiers that the
// files store, in the order of the enumeration.
namespace report {

// Seven enumerators with seven names; the two counts must stay equal.
enum class ObjectAlign { None, Left, Right, Center, Width, Bottom, Client };
inline constexpr std::array<const char *, 7> kAlignNames{
    "baNone", "baLeft", "baRight", "baCenter", "baWidth", "baBottom", "baClient"};

// Block is stored as "haBlock".
enum class HorzAlign { Left, Right, Center, Block };
inline constexpr std::array<const char *, 4> kHAlignNames{"haLeft", "haRight", "haCenter", "haBlock"};

enum class VertAlign { Top, Bottom, Center };
inline constexpr std::array<const char *, 3> kVAlignNames{"vaTop", "vaBottom", "vaCenter"};

enum class PageOrientation { Portrait, Landscape };
inline constexpr std::array<const char *, 2> kOrientationNames{"poPortrait", "poLandscape"};

// The array for FormatKind is named for the display kind it stores.
enum class FormatKind { Text, Numeric, DateTime, Boolean };
inline constexpr std::array<const char *, 4> kDisplayKindNames{"fkText", "fkNumeric", "fkDateTime", "fkBoolean"};

enum class GradientStyle { Horizontal, Vertical, Elliptic, Rectangle, VertCenter, HorizCenter };
inline constexpr std::array<const char *, 6> kGradientStyleNames{
    "gsHorizontal", "gsVertical", "gsElliptic", "gsRectangle", "gsVertCenter", "gsHorizCenter"};

enum class ShapeKind { Rectangle, RoundRectangle, Ellipse, Triangle, Diamond, Diagonal1, Diagonal2 };
inline constexpr std::array<const char *, 7> kShapeKindNames{
    "skRectangle", "skRoundRectangle", "skEllipse", "skTriangle", "skDiamond", "skDiagonal1", "skDiagonal2"};

} // namespace report
