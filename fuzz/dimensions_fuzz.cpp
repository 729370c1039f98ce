// Invariant: for any three marking texts and either unit, the dimension core gives three texts of
// exactly five characters, or throws EConvertError; nothing else.

#include <cstdlib>

#include "fuzz_input.h"
#include "runtime/errors.h"
#include "wheelsize/dimensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const auto unit = input.byte() == 'c' ? wheelsize::Unit::Centimetres : wheelsize::Unit::Inches;
    const auto texts = input.texts<3>();
    try {
        const wheelsize::DimensionTexts out =
            wheelsize::computeDimensions(texts[0], texts[1], texts[2], unit);
        if (out.height.size() != 5 || out.width.size() != 5 || out.sidewall.size() != 5) {
            std::abort();
        }
    } catch (const runtime::EConvertError&) {
    }
    return 0;
}
