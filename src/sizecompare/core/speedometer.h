#pragma once
// What a change of tyre size does to the speedometer and the odometer: both count wheel turns,
// so with a new outer diameter D2 in place of the recommended D1 every shown speed and distance is
// really D2 / D1 times as much. Six size texts (the pickers' order) and a shown speed in, the
// page's texts out. No Qt.
//
// Worked as a careful person works it by hand (exact.h): each D = 2 x width x aspect / 100 +
// rim x 25,4 from the decimals as typed; every figure exact from the two diameters and rounded half
// away from zero at its shown place: millimetres and km/h to one decimal, percentages and the
// ground clearance to two, revolutions to whole numbers. A difference beside two figures is the
// difference of those two figures as shown, so the reader's subtraction agrees with it.
// "185/65 R13 -> 205/70 R15" at 90 km/h reads "105,3"; "185/70 R15 -> 205/70 R15" counts
// "1043,8" km for 1000 (exactly 1043,75).
//
// A text that is not a number, a number of more than 40 digits written out in full, a size that is
// no tyre (a width or an aspect not above zero, a rim below zero), a figure of more than 15 digits
// or a speed outside the box's range gives one sentence instead of all figures.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sizecompare::core {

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
    // New less recommended, each the difference of the two figures above it as shown.
    std::string diameterDifference;       // mm
    std::string circumferenceDifference;  // mm
    std::string revolutionsDifference;    // per kilometre
    std::string diameterPercent;          // of the recommended diameter, from the exact ones

    std::string speedSentence;    // the real speed at the speed box's value
    std::string reverseSentence;  // what to hold on the speedometer to drive that speed
    std::array<SpeedRow, kTableSpeeds.size()> speeds;
    std::string odometerSentence;   // the real distance while the odometer counts 1000 km
    std::string clearanceSentence;  // the ground clearance: half the change of the diameter
    std::string limitSentence;      // the usual 3 % advice, worded as advice
    std::string directionSentence;  // which way the speedometer and the odometer err
    std::string caveatSentence;     // what the figures leave out

    // The picture: both wheels to one scale. Millimetres; a rim that is not between zero and its
    // outer diameter is 0 and not drawn.
    double recommendedOuter = 0;
    double recommendedRim = 0;
    double chosenOuter = 0;
    double chosenRim = 0;
    std::string topOfWheel;          // "Верх нового колеса выше на 97,3 мм"
    int topStep = 0;                 // the step as shown: 1 the new top higher, -1 lower, 0 level
    std::string pictureDescription;  // the figures of the picture, for screen readers
};

// texts: ComboBox1..ComboBox6 (recommended width, aspect, rim; new width, aspect, rim).
// shownSpeed: the speed box's value, kLowestSpeed..kHighestSpeed; any other (a box holding "0"
// while it is typed in) gives the sentence of the box's range.
SpeedometerReport speedometerReport(const std::array<std::string_view, 6>& texts, int shownSpeed,
                                    char32_t separator);

}  // namespace sizecompare::core
