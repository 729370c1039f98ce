#include "sizecompare/core/tyre.h"

namespace sizecompare::core {

TyreReading readTyre(std::string_view width, std::string_view aspect, std::string_view rim,
                     char32_t separator, Tyre& tyre) {
    Exact w, a, r;
    const Reading readings[] = {readExact(width, separator, w), readExact(aspect, separator, a),
                                readExact(rim, separator, r)};
    for (const Reading reading : readings) {
        if (reading == Reading::kNotANumber) return TyreReading::kNotANumber;
    }
    for (const Reading reading : readings) {
        if (reading == Reading::kOtherSeparator) return TyreReading::kOtherSeparator;
    }
    for (const Reading reading : readings) {
        if (reading == Reading::kTooLong) return TyreReading::kTooLong;
    }
    // A rim of zero is still a tyre (all profile); a width or a profile of zero is none.
    if (!(w > 0 && a > 0 && r >= 0)) return TyreReading::kNoTyre;
    tyre = tyreOf(w, a, r);
    return TyreReading::kTyre;
}

std::string sizeText(std::string_view width, std::string_view aspect, std::string_view rim) {
    std::string text(width);
    text += '/';
    text += aspect;
    text += kNoBreakSpace;
    text += 'R';
    text += rim;
    return text;
}

Tyre tyreOf(const Exact& width, const Exact& aspect, const Exact& rimInches) {
    Tyre tyre;
    tyre.width = width;
    tyre.aspect = aspect;
    tyre.rim = rimInches * inchMillimetres();
    tyre.sidewall = width * aspect / 100;
    tyre.outer = 2 * tyre.sidewall + tyre.rim;
    return tyre;
}

std::optional<Tyre> exactTyre(std::string_view width, std::string_view aspect, std::string_view rim,
                              char32_t separator) {
    Tyre tyre;
    if (readTyre(width, aspect, rim, separator, tyre) != TyreReading::kTyre) return std::nullopt;
    return tyre;
}

std::optional<std::string> sizesProblem(TyreReading recommended, TyreReading chosen,
                                        char32_t separator) {
    enum Which { kBoth, kRecommended, kChosen };
    const auto either = [&](TyreReading reading) -> std::optional<Which> {
        if (recommended == reading && chosen == reading) return kBoth;
        if (recommended == reading) return kRecommended;
        if (chosen == reading) return kChosen;
        return std::nullopt;
    };
    if (const auto which = either(TyreReading::kNotANumber)) {
        const std::string_view subject = *which == kBoth ? "ни рекомендованный, ни новый размер"
                                         : *which == kRecommended ? "рекомендованный размер"
                                                                  : "новый размер";
        return "Не удаётся прочитать " + std::string(subject) +
               ": ширина, профиль и диаметр диска должны быть числами.";
    }
    if (const auto which = either(TyreReading::kOtherSeparator)) {
        const std::string_view subject = *which == kBoth ? "В обоих размерах"
                                         : *which == kRecommended ? "В рекомендованном размере"
                                                                  : "В новом размере";
        return std::string(subject) + " " + otherSeparatorSentence(separator) + ".";
    }
    if (const auto which = either(TyreReading::kTooLong)) {
        const std::string_view subject = *which == kBoth ? "В обоих размерах"
                                         : *which == kRecommended ? "В рекомендованном размере"
                                                                  : "В новом размере";
        return std::string(subject) + " слишком длинное число: страница считает с числами до " +
               std::to_string(kMostDigits) + " цифр, если записать их полностью.";
    }
    if (const auto which = either(TyreReading::kNoTyre)) {
        const std::string_view subject =
            *which == kBoth ? "Ни рекомендованный, ни новый размер не описывает"
            : *which == kRecommended ? "Рекомендованный размер не описывает"
                                     : "Новый размер не описывает";
        return std::string(subject) +
               " шину: ширина и профиль должны быть больше нуля, а диаметр диска — не меньше "
               "нуля.";
    }
    return std::nullopt;
}

}  // namespace sizecompare::core
