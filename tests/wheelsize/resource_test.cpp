// The Windows resources of wheelsize, compiled with the MinGW resource compiler and read back
// from the .res file: the manifest, the main icon and every field of the version information.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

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

TEST_F(WheelsizeResources, VersionInformationHoldsEveryField) {
    const Resource* version = find("#16");
    ASSERT_TRUE(version);
    const Block root = parseBlock(version->data, 0);
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");

    const Bytes& fixed = root.value;
    ASSERT_EQ(fixed.size(), 52u);
    EXPECT_EQ(dword(fixed, 0), 0xFEEF04BDu) << "signature";
    EXPECT_EQ(dword(fixed, 8), 0x00010000u) << "file version 1.0";
    EXPECT_EQ(dword(fixed, 12), 0u) << "file version .0.0";
    EXPECT_EQ(dword(fixed, 16), 0x00010000u) << "product version 1.0";
    EXPECT_EQ(dword(fixed, 20), 0u) << "product version .0.0";
    EXPECT_EQ(dword(fixed, 24), 0x3Fu) << "flags mask";
    EXPECT_EQ(dword(fixed, 28), 0u) << "flags";
    EXPECT_EQ(dword(fixed, 32), 0x4u) << "32-bit Windows";
    EXPECT_EQ(dword(fixed, 36), 0x1u) << "application";

    const Block* strings = root.child(u"StringFileInfo");
    ASSERT_TRUE(strings);
    ASSERT_EQ(strings->children.size(), 1u);
    const Block& table = strings->children.front();
    EXPECT_EQ(table.key, u"041904E3");
    std::map<std::u16string, std::u16string> values;
    for (const Block& entry : table.children) {
        EXPECT_EQ(entry.type, 1) << "text value";
        values[entry.key] = entry.text();
    }
    const std::map<std::u16string, std::u16string> expected = {
        {u"CompanyName", u"Мастерская Примерова"},
        {u"FileDescription", u"Шинный калькулятор"},
        {u"FileVersion", u"1.0.0.0"},
        {u"InternalName", u""},
        {u"LegalCopyright", u""},
        {u"LegalTrademarks", u""},
        {u"OriginalFilename", u""},
        {u"ProductName", u""},
        {u"ProductVersion", u"1.0.0.0"},
        {u"Comments", u"Ну, вводим параметры и пролучаем результат..."},
    };
    EXPECT_EQ(values, expected);

    const Block* variables = root.child(u"VarFileInfo");
    ASSERT_TRUE(variables);
    ASSERT_EQ(variables->children.size(), 1u);
    EXPECT_EQ(variables->children.front().key, u"Translation");
    EXPECT_EQ(variables->children.front().value, (Bytes{0x19, 0x04, 0xE3, 0x04}))
        << "0x0419, code page 1251";
}

}  // namespace
