#pragma once
// What a change of tyre size does to the speedometer and the odometer: both count wheel turns,
// so with a new outer diameter D2 in place of the recommended D1 every shown speed and distance is
// really D2 / D1 times as much. Six size texts (the pickers' order) and a shown speed in, the
// page's texts out. No Qt.
//
// Figures are rounded half away from zero from their exact values (the stored diameters, pi
// as the extended value nearest to it): speeds and kilometres to one decimal, millimetres to one,
// percentages to two, revolutions to whole numbers; "185/65 R13 -> 205/70 R15" at 90 km/h reads
// "105,3". A text that is not a number, a diameter that is not above zero, or a figure too large
// to show gives one sentence instead of all figures.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sizecompare {

// The shown speeds of the page's table: the usual limits in towns, outside them and on
// motorways, and the 90 in between.
inline constexpr std::array<int, 4> kTableSpeeds = {60, 90, 110, 130};
// The speed box's range and its value at start-up.
inline constexpr int kLowestSpeed = 1;
inline constexpr int kHighestSpeed = 300;
inline constexpr int kStartSpeed = 90;

// Most advice allows the new outer diameter to differ from the recommended one by this much.
inline constexpr int kUsualLimitPercent = 3;

struct WheelFigures {
    std::string diameter;       // mm
    std::string circumference;  // mm
    std::string revolutions;    // per kilometre
};

struct SpeedRow {
    int shown = 0;           // km/h on the speedometer
    std::string real;        // km/h
    std::string difference;  // real less shown, km/h
};

struct SpeedometerReport {
    // The sentence that stands in place of every figure below when they cannot be given; empty
    // when they can.
    std::string problem;

    WheelFigures recommended;
    WheelFigures chosen;  // the new size
    // New less recommended.
    std::string diameterDifference;       // mm
    std::string diameterPercent;          // of the recommended diameter
    std::string circumferenceDifference;  // mm
    std::string revolutionsDifference;    // per kilometre

    std::string speedSentence;  // the real speed at the speed box's value
    std::array<SpeedRow, kTableSpeeds.size()> speeds;
    std::string odometerSentence;   // the real distance while the odometer counts 1000 km
    std::string limitSentence;      // within the usual 3 % or beyond
    std::string directionSentence;  // which way the speedometer and the odometer err

    // The picture: both wheels to one scale. Millimetres; a rim that is not between zero and its
    // outer diameter is 0 and not drawn.
    double recommendedOuter = 0;
    double recommendedRim = 0;
    double chosenOuter = 0;
    double chosenRim = 0;
    std::string heightDifference;    // "на 97,3 мм выше", how the new wheel's top stands
    std::string pictureDescription;  // the figures of the picture, for screen readers
};

// texts: ComboBox1..ComboBox6 (recommended width, aspect, rim; new width, aspect, rim).
// shownSpeed: the speed box's value, kLowestSpeed..kHighestSpeed.
SpeedometerReport speedometerReport(const std::array<std::string_view, 6>& texts, int shownSpeed,
                                    char32_t separator);

}  // namespace sizecompare
