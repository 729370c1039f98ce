#pragma once
// A tyre size as the size pickers give it, three number texts: the section width (mm), the aspect
// ratio (the profile's height in % of the width) and the rim diameter (inches). Read exactly from
// the decimals as typed (exact.h), it gives the tyre's figures in millimetres, or why it gives
// none. Every page that works with a tyre reads it here. No Qt.
//   185/65 R13: sidewall 120,25, rim 330,2, outer diameter 570,7

#include <optional>
#include <string>
#include <string_view>

#include "sizecompare/core/exact.h"

namespace sizecompare::core {

struct Tyre {
    Exact width;     // section width, mm
    Exact aspect;    // the sidewall's height in % of the width
    Exact rim;       // rim diameter, mm
    Exact sidewall;  // the profile's height: width x aspect / 100, mm
    Exact outer;     // outer diameter: the rim and two sidewalls, mm
};

// What reading a size gives: a tyre, or why there is none.
enum class TyreReading {
    kTyre,
    kNotANumber,      // one of its texts is no number (readExact's Reading::kNotANumber)
    kOtherSeparator,  // none is no number, one is written with the other separator
    kTooLong,         // one is a number of more than kMostDigits digits, none is no number
    kNoTyre,          // a width or an aspect not above zero, or a rim below zero
};

// A size as written on a tyre, kept on one line: "215/50 R14" (a no-break space before the R).
std::string sizeText(std::string_view width, std::string_view aspect, std::string_view rim);

// The tyre of a width (mm) and an aspect ratio above zero on a rim (inches) not below zero, from
// their exact values: the sizes a page works out itself (an assumed aspect, a nearest size) are
// tyres by the same rule as the ones typed.
Tyre tyreOf(const Exact& width, const Exact& aspect, const Exact& rimInches);

// One size's three texts as a tyre. `tyre` is set only for TyreReading::kTyre.
TyreReading readTyre(std::string_view width, std::string_view aspect, std::string_view rim,
                     char32_t separator, Tyre& tyre);

// readTyre's tyre, or nullopt when there is none.
std::optional<Tyre> exactTyre(std::string_view width, std::string_view aspect, std::string_view rim,
                              char32_t separator);

// The sentence for the recommended and the new size when they do not both give a tyre, naming
// the size or sizes at fault; nullopt when both do. A size that cannot be read goes before one of
// too long a number, and that before one that is no tyre:
//   (kTyre, kNoTyre) -> "Новый размер не описывает шину: ширина и профиль должны быть больше
//   нуля, а диаметр диска — не меньше нуля."
std::optional<std::string> sizesProblem(TyreReading recommended, TyreReading chosen,
                                        char32_t separator);

}  // namespace sizecompare::core
