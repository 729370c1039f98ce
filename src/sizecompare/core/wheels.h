#pragma once
// Where the new wheel sits against the recommended one: from each rim's width J (inches) and
// offset ET (mm), a spacer behind the new wheel, and the tyres' section widths, how far the rim's
// and the tyre's inner and outer edges, the wheel's centre plane and the axle's track move. No Qt.
//
// Across the car, positions are measured from the hub's mounting face, outward positive. ET is
// the distance from the rim's centre plane to the face the wheel is bolted on, positive when that
// face stands outward of the centre plane, so the centre plane lies at spacer - ET: a larger ET
// draws the wheel in, a spacer pushes it out. The rim's edges (its bead seats, J apart) lie J x
// 25,4 / 2 either side of the centre plane, the tyre's sidewalls half its section width either
// side. Hence, with d = ET2 - spacer - ET1:
//   rim's inner edge nearer the suspension by (J2 - J1) x 25,4 / 2 + d, its outer edge farther
//   out by (J2 - J1) x 25,4 / 2 - d; the sidewalls the same with (S2 - S1) / 2; the centre plane
//   out by -d, the track wider by -2d.
// Worked exactly from the decimals as typed (exact.h), each shift rounded half away from zero to
// 0,1 mm and given with the word of its direction; the edges from the hub face to 0,01 mm, where
// a half-inch rim's edges are exact, their changes the differences of the edges as shown.
// 5,5 J ET 35 -> 6,5 J ET 40 with 185 -> 205 tyres: rim 17,7 nearer / 7,7 out, tyre 15,0 nearer /
// 5,0 out, centre plane 5,0 in, track 10,0 narrower.
//
// The sentences speak of the shifts as shown (exact.h's Figure): the summary names the centre
// plane and the track and, on each side, the edge that goes farthest toward the suspension or out
// toward the arch when it goes farther than the centre plane; the advice names every edge, of the
// rim or of the tyre, that comes nearer the suspension or goes farther out.
//
// A wheel's text that is not a number or too long, a rim width not above zero, a spacer below zero
// or a rim figure of ten kilometres or more gives one sentence instead of all figures; a tyre size
// that cannot be read, is too long, is no tyre or gives such a figure leaves the rim's figures and
// gives a sentence in place of the tyre's.

#include <array>
#include <string>
#include <string_view>

namespace sizecompare::core {

// The pickers' lists: rim widths in half inches, offsets and spacers in millimetres.
inline constexpr double kLowestRimWidth = 3.5;
inline constexpr double kHighestRimWidth = 12;
inline constexpr int kLowestOffset = -50;
inline constexpr int kHighestOffset = 75;
inline constexpr std::array<int, 8> kSpacers = {0, 3, 5, 10, 15, 20, 25, 30};

// Most advice is to keep the offset (with any spacer) within this many millimetres of the car's
// own.
inline constexpr int kUsualOffsetLimit = 5;

// The page's own five texts, in their Tab order.
struct WheelTexts {
    std::string_view recommendedWidth;   // J, inches
    std::string_view recommendedOffset;  // ET, mm
    std::string_view chosenWidth;
    std::string_view chosenOffset;
    std::string_view spacer;  // mm, behind the new wheel
};

// The one name of each thing the page measures, as its list of shifts, its table of edges, its
// sentences and its picture's description give it (inside a sentence with a small first letter).
inline constexpr std::string_view kRimInnerName = "Внутренний край обода";
inline constexpr std::string_view kRimOuterName = "Наружный край обода";
inline constexpr std::string_view kTyreInnerName = "Внутренняя боковина шины";
inline constexpr std::string_view kTyreOuterName = "Наружная боковина шины";
inline constexpr std::string_view kCentrePlaneName = "Средняя плоскость колеса";
inline constexpr std::string_view kTrackName = "Колея оси";

// One edge of both wheels from the hub face (mm, outward positive) and the change between them.
struct EdgeRow {
    std::string recommended;
    std::string chosen;
    std::string change;  // new less recommended, of the figures as shown
};

// A wheel as the picture draws it, in millimetres: positions across from the hub face (outward
// positive), radii from the axle. A tyre radius of 0: no tyre drawn.
struct DrawnWheel {
    double rimInner = 0;
    double rimOuter = 0;
    double rimRadius = 0;
    double tyreInner = 0;
    double tyreOuter = 0;
    double tyreRadius = 0;
    double mountingFace = 0;  // where the wheel is bolted on: the spacer's outer face
};

// A shift that the picture marks beside the edges it measures: the list's words for it, and which
// way it goes as shown.
struct PictureMark {
    std::string text;  // "ближе к подвеске на 17,7 мм"
    int toward = 0;    // 1 toward its side (the suspension, the arch), -1 away from it, 0 in place
};

struct WheelsReport {
    // The sentence that stands in place of every figure below when they cannot be given; empty
    // when they can.
    std::string problem;

    // Where the new wheel goes, in one sentence: the centre plane and the track, and the edges
    // that go toward the suspension or the arch farther than the centre plane.
    std::string summary;

    // The shifts, each a figure with its direction: "ближе к подвеске на 17,7 мм".
    std::string rimInner;
    std::string rimOuter;
    std::string tyreInner;
    std::string tyreOuter;
    std::string centrePlane;
    std::string track;

    EdgeRow rimInnerEdge;
    EdgeRow rimOuterEdge;
    EdgeRow tyreInnerEdge;
    EdgeRow tyreOuterEdge;

    // When not empty, the tyre's shifts and edges above are empty and this sentence says why;
    // when empty, the note says where the tyres come from.
    std::string tyreProblem;
    std::string tyreNote;

    std::string offsetSentence;      // the usual 5 mm advice on the offset
    std::string suspensionSentence;  // the rim's and the tyre's edges nearer the suspension, or not
    std::string archSentence;        // the rim's and the tyre's edges out toward the arch, or not
    std::string caveatSentence;      // what the figures leave out

    DrawnWheel recommendedWheel;
    DrawnWheel chosenWheel;
    PictureMark innerMark;           // by the rims' inner edges
    PictureMark outerMark;           // by the tyres' outer sidewalls (the rims' without tyres)
    std::string pictureDescription;  // for screen readers, the spacer named when there is one
};

// sizes: the first page's six size texts (recommended width, aspect, rim; new width, aspect, rim).
WheelsReport wheelsReport(const WheelTexts& wheels, const std::array<std::string_view, 6>& sizes,
                          char32_t separator);

}  // namespace sizecompare::core
