// The Windows resources of wheelsize, compiled with the MinGW resource compiler and read back
// from the .res file: the manifest, the main icon and the version information.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gui/code_page_1251.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint16_t word(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
std::uint32_t dword(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(word(b, at) | word(b, at + 2) << 16);
}
std::size_t align4(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// A null-terminated UTF-16 string at `at`; `at` moves past the terminator.
std::u16string utf16(const Bytes& b, std::size_t& at) {
    std::u16string s;
    for (char16_t c; (c = word(b, at)) != 0; at += 2) s.push_back(c);
    at += 2;
    return s;
}

// A resource type or name: "#n" for an ordinal, the name itself (ASCII) otherwise.
std::string resourceId(const Bytes& b, std::size_t& at) {
    if (word(b, at) == 0xFFFF) {
        const std::uint16_t ordinal = word(b, at + 2);
        at += 4;
        return "#" + std::to_string(ordinal);
    }
    const std::u16string name = utf16(b, at);
    return std::string(name.begin(), name.end());
}

struct Resource {
    std::string type;
    std::string name;
    std::uint16_t language;
    Bytes data;
};

// The entries of a .res file, without the empty entry that opens every such file.
std::vector<Resource> parseRes(const Bytes& b) {
    std::vector<Resource> out;
    for (std::size_t at = 0; at < b.size();) {
        const std::uint32_t dataSize = dword(b, at);
        const std::uint32_t headerSize = dword(b, at + 4);
        std::size_t field = at + 8;
        Resource r;
        r.type = resourceId(b, field);
        r.name = resourceId(b, field);
        field = align4(field);
        r.language = word(b, field + 6);
        const std::size_t data = at + headerSize;
        r.data.assign(b.begin() + static_cast<std::ptrdiff_t>(data),
                      b.begin() + static_cast<std::ptrdiff_t>(data + dataSize));
        if (dataSize != 0) out.push_back(std::move(r));
        at = align4(data + dataSize);
    }
    return out;
}

// One block of the version information: key, value, children.
struct Block {
    std::u16string key;
    std::uint16_t type;  // 1: the value is text
    Bytes value;
    std::vector<Block> children;

    std::u16string text() const {
        std::u16string s;
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) s.push_back(word(value, i));
        while (!s.empty() && s.back() == 0) s.pop_back();
        return s;
    }
    const Block* child(const std::u16string& name) const {
        for (const Block& c : children) {
            if (c.key == name) return &c;
        }
        return nullptr;
    }
};

Block parseBlock(const Bytes& b, std::size_t start) {
    const std::size_t end = start + word(b, start);
    const std::uint16_t valueLength = word(b, start + 2);
    Block block;
    block.type = word(b, start + 4);
    std::size_t at = start + 6;
    block.key = utf16(b, at);
    at = align4(at);
    const std::size_t valueBytes = block.type == 1 ? valueLength * 2u : valueLength;
    block.value.assign(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + valueBytes));
    for (at = align4(at + valueBytes); at < end; at = align4(at + word(b, at))) {
        block.children.push_back(parseBlock(b, at));
    }
    return block;
}

constexpr std::uint16_t kRussian = 0x0419;

class WheelsizeResources : public testing::Test {
  protected:
    // The .res file is compiled once per test run, before these tests (the CTest fixture
    // wheelsize_resource_compile), so test processes running side by side only read it.
    static void SetUpTestSuite() { resources = parseRes(readFile(RES_FILE)); }

    static const Resource* find(const std::string& type) {
        for (const Resource& r : resources) {
            if (r.type == type) return &r;
        }
        return nullptr;
    }

    static inline std::vector<Resource> resources;
};

TEST_F(WheelsizeResources, CompileToAManifestAndAnIconAndAVersionInRussian) {
    ASSERT_FALSE(resources.empty()) << RES_FILE << " is missing or empty";
    std::vector<std::string> found;
    for (const Resource& r : resources) {
        found.push_back(r.type + " " + r.name);
        // The manifest has no language; the rest is Russian.
        EXPECT_EQ(r.language, r.type == "#24" ? 0 : kRussian) << r.type << " " << r.name;
    }
    // RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST (number 1, the one Windows reads when it
    // creates the process), in the order of their types.
    EXPECT_EQ(found, (std::vector<std::string>{"#3 #1", "#14 MAINICON", "#16 #1", "#24 #1"}));
}

// The manifest goes in byte for byte as the committed file, which Windows parses strictly: the
// program file checks of the Windows build read it back from the programs and check its content.
TEST_F(WheelsizeResources, ManifestIsTheCommittedFile) {
    const Resource* manifest = find("#24");
    ASSERT_TRUE(manifest);
    const Bytes committed = readFile(MANIFEST_FILE);
    ASSERT_FALSE(committed.empty()) << MANIFEST_FILE;
    EXPECT_EQ(manifest->data, committed);
}

// The main icon is the committed .ico: one 32 x 32 image in 16 colours of the standard palette
// with an AND mask.
TEST_F(WheelsizeResources, MainIconIsTheSixteenColourWheel) {
    const Resource* group = find("#14");
    const Resource* icon = find("#3");
    ASSERT_TRUE(group && icon);
    ASSERT_EQ(group->data.size(), 6u + 14u);
    EXPECT_EQ(word(group->data, 4), 1) << "images in the group";
    EXPECT_EQ(group->data[6], 32);
    EXPECT_EQ(group->data[7], 32);
    EXPECT_EQ(group->data[8], 16) << "colours";
    EXPECT_EQ(word(group->data, 12), 4) << "bits per pixel";

    const Bytes ico = readFile(ICO_FILE);
    ASSERT_GT(ico.size(), 22u);
    EXPECT_EQ(icon->data, Bytes(ico.begin() + 22, ico.end()));

    const Bytes& dib = icon->data;
    EXPECT_EQ(dword(dib, 4), 32u) << "width";
    EXPECT_EQ(dword(dib, 8), 64u) << "height of the colours and the mask";
    EXPECT_EQ(word(dib, 14), 4) << "bits per pixel";
    const std::uint32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(dword(dib, 40 + 4 * i), palette[i]) << "palette entry " << i;  // stored as BGR0
    }
    EXPECT_EQ(dib.size(), 40u + 16 * 4 + 32 * 16 + 32 * 4) << "header, palette, colours, mask";
}

// The version numbers of a text such as "1.0.2.0" as the fixed part holds them: two words in each
// of two dwords, the higher first.
std::vector<std::uint32_t> versionDwords(const std::u16string& text) {
    std::uint32_t parts[4] = {};
    std::size_t part = 0;
    for (const char16_t c : text) {
        if (c == u'.') {
            ++part;
        } else if (part < 4) {
            parts[part] = parts[part] * 10 + static_cast<std::uint32_t>(c - u'0');
        }
    }
    return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
}

// The text of UTF-8 bytes, or nothing when they are not UTF-8.
std::optional<std::u16string> fromUtf8(const std::string& bytes) {
    std::u16string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at++]);
        const int following = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4)) return std::nullopt;
        char32_t c = following == 0 ? char32_t{lead} : char32_t{lead} & (0x3Fu >> following);
        for (int i = 0; i < following; ++i, ++at) {
            if (at == bytes.size() || (bytes[at] & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (bytes[at] & 0x3F);
        }
        if (c < 0x10000) {
            text.push_back(static_cast<char16_t>(c));
        } else {
            text.push_back(static_cast<char16_t>(0xD7C0 + (c >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
        }
    }
    return text;
}

// The values of the VALUE "key", "text" lines of the .rc source (they use no escapes), each as
// its reader sees it: the file's bytes are UTF-8 when they read as UTF-8, and code page 1251, the
// version block's own, otherwise. Not the resource compiler's reading, which follows the file's
// code page pragma: a pragma that says other than the bytes are shows as a changed text.
std::map<std::u16string, std::u16string> sourceValues(const std::string& path) {
    const Bytes bytes = readFile(path);
    const std::string raw(bytes.begin(), bytes.end());
    const std::u16string source = fromUtf8(raw).value_or(gui::fromCp1251(raw));
    std::map<std::u16string, std::u16string> values;
    const std::u16string opening = u"VALUE \"";
    for (std::size_t at = source.find(opening); at != std::u16string::npos;
         at = source.find(opening, at)) {
        at += opening.size();
        const std::size_t keyEnd = source.find(u'"', at);
        const std::size_t line = source.find(u'\n', at);
        const std::size_t valueStart = source.find(u'"', keyEnd + 1);
        if (valueStart > line) continue;  // a value of numbers: the translation
        const std::size_t valueEnd = source.find(u'"', valueStart + 1);
        values[source.substr(at, keyEnd - at)] =
            source.substr(valueStart + 1, valueEnd - valueStart - 1);
    }
    return values;
}

// The texts of the version information are those of the .rc source, Cyrillic and all, whatever
// code page the file is kept in; the rest is the structure Windows reads them by.
TEST_F(WheelsizeResources, VersionInformationCarriesTheSourceTexts) {
    const Resource* version = find("#16");
    ASSERT_TRUE(version);
    const Block root = parseBlock(version->data, 0);
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");

    const Block* strings = root.child(u"StringFileInfo");
    ASSERT_TRUE(strings);
    ASSERT_EQ(strings->children.size(), 1u);
    const Block& table = strings->children.front();
    EXPECT_EQ(table.key, u"041904E3") << "Russian, code page 1251";
    std::map<std::u16string, std::u16string> values;
    for (const Block& entry : table.children) {
        EXPECT_EQ(entry.type, 1) << "text value";
        values[entry.key] = entry.text();
    }
    const std::map<std::u16string, std::u16string> source = sourceValues(RC_FILE);
    ASSERT_FALSE(source.empty()) << RC_FILE;
    EXPECT_EQ(values, source);

    const Block* variables = root.child(u"VarFileInfo");
    ASSERT_TRUE(variables);
    ASSERT_EQ(variables->children.size(), 1u);
    EXPECT_EQ(variables->children.front().key, u"Translation");
    EXPECT_EQ(variables->children.front().value, (Bytes{0x19, 0x04, 0xE3, 0x04}))
        << "0x0419, code page 1251";

    // The fixed part, whose versions are the texts' and whose operating system and file type
    // are given by names the .rc file defines itself in place of the Windows headers.
    const Bytes& fixed = root.value;
    ASSERT_EQ(fixed.size(), 52u);
    EXPECT_EQ(dword(fixed, 0), 0xFEEF04BDu) << "signature";
    EXPECT_EQ((std::vector{dword(fixed, 8), dword(fixed, 12)}),
              versionDwords(values[u"FileVersion"]));
    EXPECT_EQ((std::vector{dword(fixed, 16), dword(fixed, 20)}),
              versionDwords(values[u"ProductVersion"]));
    EXPECT_EQ(dword(fixed, 32), 0x4u) << "VOS__WINDOWS32";
    EXPECT_EQ(dword(fixed, 36), 0x1u) << "VFT_APP";
}

}  // namespace
