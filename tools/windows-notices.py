#!/usr/bin/env python3
"""The third-party notices of the Windows programs, made from the SDK they are linked with.

    windows-notices.py write SDK OUTPUT
        writes the notices: every component of other authors inside the programs, with its
        version, licence, copyright and the licence texts, in UTF-8 with a byte-order mark and
        CR LF line ends (Notepad's reading);
    windows-notices.py check SDK NOTICES MAP...
        reads the linker's map of each program (ld -Map) and fails when a library or object file
        linked into a program belongs to a component that NOTICES does not name.

SDK is the folder that tools/windows-sdk.sh builds: its lib/ holds the static libraries, its
include/ the configuration headers of the Qt features built, its source/ the Debian source
packages, whose Qt tarball holds Qt's qt_attribution.json files and the licences they name.
The MinGW-w64 runtime and GCC's runtime come from Debian's cross toolchain on this machine; their
licences from Debian's copyright files.
"""

import json
import os
import re
import sys
import tarfile

# Components of Qt's attribution files that Qt Core, Gui, Widgets and the Windows plugins can hold,
# with the features that put each in: "name" must be on, "!name" off. A component is in the
# notices when every one of its features is as given in the SDK's configuration headers, so a
# feature turned on or off changes the list. The other attribution files are for other platforms,
# modules or tools (Android, X11, macOS, D-Bus, networking, Qt Test, build scripts).
QT_COMPONENTS = {
    # Qt Core
    "doubleconversion": ["doubleconversion", "!system_doubleconversion"],
    "zlib": ["!system_zlib"],
    "pcre2": ["regularexpression", "!system_pcre2"],
    "pcre2-sljit": ["regularexpression", "!system_pcre2"],
    "md4": [],  # the hashes of QCryptographicHash, always compiled in
    "md5": [],
    "sha1": [],
    "rfc6234": [],
    "sha3_endian": [],
    "sha3_keccak": [],
    "blake2": [],
    "siphash": [],  # QHash
    "easing": ["easingcurve"],
    "tinycbor": ["cborstreamreader"],
    "unicode-character-database": [],
    "unicode-cldr": [],
    # Qt Gui
    "freetype": ["freetype", "!system_freetype"],
    "freetype-zlib": ["freetype", "!system_freetype"],
    "freetype-bdf": ["freetype", "!system_freetype"],
    "freetype-pcf": ["freetype", "!system_freetype"],
    "libpng": ["png", "!system_png"],
    "harfbuzz-ng": ["harfbuzz", "!system_harfbuzz"],
    "libjpeg": ["jpeg", "!system_jpeg"],
    "md4c": ["textmarkdownreader", "!system_textmarkdownreader"],
    "grayraster": [],
    "smooth-scaling-algorithm": [],
    "xserverhelper": [],
    "aglfn": [],
    "icc-sRGB-color-profile": [],
    "webgradients": [],
    "opengl-headers": ["opengl"],
    "opengl-es2-headers": ["opengles2"],
}
# Licence files that an attribution names only in its text: FreeType's LICENSE.txt points to the
# FreeType License, whose credit the documentation must carry.
EXTRA_LICENCE_FILES = {"freetype": ["docs/FTL.TXT"]}
# Qt's static libraries of bundled third-party code, by the name after libQt6Bundled.
BUNDLED = {
    "freetype": "freetype",
    "libpng": "libpng",
    "pcre2": "pcre2",
    "zlib": "zlib",
    "harfbuzz": "harfbuzz-ng",
    "libjpeg": "libjpeg",
}
# The components that Qt builds into those libraries, each with all its parts.
SEPARATE = {
    "freetype",
    "freetype-zlib",
    "freetype-bdf",
    "freetype-pcf",
    "libpng",
    "pcre2",
    "pcre2-sljit",
    "harfbuzz-ng",
    "libjpeg",
}
IJG_SENTENCE = "This software is based in part on the work of the Independent JPEG Group."
FREETYPE_CREDIT = (
    "Portions of this software are copyright © {year} The FreeType Project "
    "(www.freetype.org). All rights reserved."
)
MINGW_COPYRIGHT = "/usr/share/doc/mingw-w64-{arch}-dev/copyright"
GCC_COPYRIGHT = "/usr/share/doc/gcc-mingw-w64-base/copyright"


def fail(message):
    sys.exit(f"windows-notices: {message}")


def features(sdk):
    """Every QT_FEATURE_x of the SDK's configuration headers: x -> on."""
    found = {}
    for folder, _, files in os.walk(os.path.join(sdk, "include")):
        for name in files:
            if re.fullmatch(r"(qconfig|qconfig_p|\w+-config|\w+-config_p)\.h", name):
                with open(os.path.join(folder, name), encoding="utf-8") as header:
                    for match in re.finditer(
                        r"^#define QT_FEATURE_(\w+) (-?1)$", header.read(), re.M
                    ):
                        found[match.group(1)] = match.group(2) == "1"
    if not found:
        fail(f"no Qt configuration headers in {sdk}/include")
    return found


def source_package(sdk, name):
    """(version, original tarball) of the Debian source package `name` kept in the SDK."""
    folder = os.path.join(sdk, "source")
    dscs = (
        [f for f in sorted(os.listdir(folder)) if f.startswith(name + "_") and f.endswith(".dsc")]
        if os.path.isdir(folder)
        else []
    )
    if len(dscs) != 1:
        fail(f"not one {name} source package in {folder} (tools/windows-sdk.sh keeps them)")
    version = dscs[0][len(name) + 1 : -len(".dsc")]
    upstream = version.split(":")[-1].rsplit("-", 1)[0]
    tarballs = [f for f in os.listdir(folder) if f.startswith(f"{name}_{upstream}.orig.tar.")]
    if len(tarballs) != 1:
        fail(f"not one original tarball of {name} {upstream} in {folder}")
    return version, os.path.join(folder, tarballs[0])


class Tarball:
    """The names of a source tarball's files, by their path below its top folder, and the
    contents of those that `wanted` takes."""

    def __init__(self, path, wanted):
        self.names = []
        self.files = {}
        with tarfile.open(path) as tar:
            for member in tar:
                relative = member.name.split("/", 1)[-1]
                if member.isfile():
                    self.names.append(relative)
                    if wanted(relative):
                        self.files[relative] = tar.extractfile(member).read()

    def text(self, relative):
        data = self.files.get(os.path.normpath(relative))
        if data is None:
            fail(f"{relative} is missing from the source")
        try:
            return data.decode("utf-8")
        except UnicodeDecodeError:
            return data.decode("latin-1")


def qt_tarball_files(path):
    """Qt's attribution files and every licence file they can name."""
    return Tarball(
        path,
        lambda p: p.endswith("qt_attribution.json")
        or re.search(r"(LICEN[CS]E|COPYING|FTL\.TXT)[^/]*$", p) is not None,
    )


def qt_attributions(qt_source):
    """Every entry of Qt's qt_attribution.json files, each with the folder of its file."""
    entries = []
    for path in sorted(p for p in qt_source.files if p.endswith("qt_attribution.json")):
        data = json.loads(qt_source.text(path), strict=False)  # Qt's have line breaks in strings
        for entry in data if isinstance(data, list) else [data]:
            entry["Folder"] = os.path.dirname(path)
            entries.append(entry)
    return entries


def components(sdk):
    """The components inside the programs, in the order of the notices: (id, heading, version,
    licence, copyright, notice sentences, licence texts)."""
    on = features(sdk)
    qt_version, qt_tarball = source_package(sdk, "qt6-base")
    jpeg_version, jpeg_tarball = source_package(sdk, "libjpeg-turbo")
    qt_source = qt_tarball_files(qt_tarball)
    jpeg_source = Tarball(jpeg_tarball, lambda p: p in ("LICENSE.md", "README.ijg"))
    result = [
        (
            "qt",
            "Qt (Qt Base: Qt Core, Qt Gui, Qt Widgets, the Windows plugins)",
            f"{qt_version.split('+')[0]} (Debian {qt_version}, with changes of ours to its source)",
            "GNU LGPL 3 or GNU GPL 2 or GNU GPL 3, used here under the GNU GPL 3, whose text is "
            "the file LICENSE.txt",
            "Copyright (C) The Qt Company Ltd. and other contributors",
            [],
            [],
        )
    ]
    for entry in qt_attributions(qt_source):
        wanted = QT_COMPONENTS.get(entry["Id"])
        if wanted is None:
            continue
        for feature in wanted:
            name = feature.lstrip("!")
            if name not in on:
                fail(f"the SDK has no feature {name} (for {entry['Id']})")
            if on[name] == feature.startswith("!"):
                break
        else:
            licence_files = entry.get("LicenseFile", "").split()
            licence_files += EXTRA_LICENCE_FILES.get(entry["Id"], [])
            texts = [
                (name, qt_source.text(os.path.join(entry["Folder"], name)))
                for name in licence_files
            ]
            notices = []
            if entry["Id"] == "freetype":
                year = re.search(r"Copyright \(c\) \d+-(\d+) David Turner", entry["Copyright"])
                notices.append(FREETYPE_CREDIT.format(year=year.group(1) if year else "2022"))
            result.append(
                (
                    entry["Id"],
                    entry["Name"],
                    entry.get("Version", ""),
                    f"{entry['License']} ({entry.get('LicenseId', '')})",
                    entry.get("Copyright", ""),
                    notices,
                    texts,
                )
            )
    result.append(
        (
            "libjpeg-turbo",
            "libjpeg-turbo",
            f"{jpeg_version.split('-')[0]} (Debian {jpeg_version})",
            "IJG License, Modified (3-clause) BSD License, zlib License "
            "(IJG AND BSD-3-Clause AND Zlib)",
            jpeg_copyright(jpeg_source),
            [IJG_SENTENCE],
            [(name, jpeg_source.text(name)) for name in ("LICENSE.md", "README.ijg")],
        )
    )
    arch = "i686" if "i686" in os.path.realpath(sdk).rsplit("/", 1)[-1] else "x86-64"
    result.append(
        (
            "mingw-w64",
            "MinGW-w64 runtime (C runtime start-up and helpers, winpthreads)",
            debian_version(f"mingw-w64-{arch}-dev"),
            "ZPL 2.1, public domain, MIT, BSD and others, file by file (below)",
            "Copyright (C) 2009-2016 the mingw-w64 project and others (below)",
            [],
            [(MINGW_COPYRIGHT.format(arch=arch), read_text(MINGW_COPYRIGHT.format(arch=arch)))],
        )
    )
    result.append(
        (
            "gcc-runtime",
            "GCC runtime libraries (libstdc++, libgcc)",
            debian_version(f"g++-mingw-w64-{arch}-posix"),
            "GNU GPL 3 with the GCC Runtime Library Exception 3.1",
            "Copyright (C) Free Software Foundation, Inc.",
            [],
            [("GCC Runtime Library Exception", gcc_runtime_exception())],
        )
    )
    return result


def jpeg_copyright(jpeg_source):
    """The copyright lines of libjpeg-turbo's licence files."""
    lines = re.findall(
        r"^\s*(Copyright \(C\).*?)\s*(?:<br>)?$", jpeg_source.text("LICENSE.md"), re.M
    )
    ijg = re.search(
        r"This software is copyright \(C\) (.*?)\.\s+All Rights Reserved",
        jpeg_source.text("README.ijg"),
        re.S,
    )
    if not lines or not ijg:
        fail("no copyright lines in libjpeg-turbo's LICENSE.md and README.ijg")
    return "\n".join(lines + [f"Copyright (C) {' '.join(ijg.group(1).split())}"])


def debian_version(package):
    with os.popen(f"dpkg-query -W -f='${{Version}}' {package} 2>/dev/null") as query:
        version = query.read().strip()
    if not version:
        fail(f"the Debian package {package} is not installed")
    return f"Debian {version}"


def read_text(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def gcc_runtime_exception():
    text = read_text(GCC_COPYRIGHT)
    match = re.search(
        r"^GCC RUNTIME LIBRARY EXCEPTION$.*?copyleft\s+requirements of the license " r"of GCC\.\n",
        text,
        re.S | re.M,
    )
    if not match:
        fail(f"no GCC Runtime Library Exception in {GCC_COPYRIGHT}")
    return match.group(0)


HEADER = """\
Сторонние компоненты в программах sizecompare.exe и wheelsize.exe

Каждая программа — один файл, в который при сборке вошли перечисленные ниже
компоненты других авторов. Для каждого указаны версия, лицензия, авторские
права и уведомления, которые требует его лицензия; тексты лицензий приведены
на языке оригинала. Сами программы распространяются по лицензии GNU GPL
версии 3 или более поздней (файл LICENSE.txt); где взять полный исходный код
программ и этих компонентов и как собрать из него программы, сказано в
файле README.txt.

Компоненты:
"""


def write(sdk, output):
    parts = [HEADER]
    listed = components(sdk)
    for number, (ident, name, version, licence, copyright, _, _) in enumerate(listed, 1):
        parts.append(f"  {number}. {name} [{ident}]{', ' + version if version else ''}\n")
    for number, (ident, name, version, licence, copyright, notices, texts) in enumerate(listed, 1):
        parts.append("\n" + "=" * 78 + "\n")
        parts.append(f"{number}. {name} [{ident}]\n")
        if version:
            parts.append(f"Версия: {version}\n")
        parts.append(f"Лицензия: {licence}\n")
        if copyright:
            parts.append("Авторские права:\n  " + "\n  ".join(copyright.splitlines()) + "\n")
        for notice in notices:
            parts.append(f"Уведомление: {notice}\n")
        for title, text in texts:
            parts.append(f"\n--- {title} ---\n\n{text.rstrip()}\n")
    text = "".join(parts).replace("\r\n", "\n").replace("\n", "\r\n")
    with open(output, "w", encoding="utf-8-sig", newline="") as file:
        file.write(text)


def linked_files(map_path):
    """The archive members and object files that ld put into a program, from its map."""
    linked = set()
    with open(map_path, encoding="utf-8", errors="replace") as file:
        for line in file:
            member = re.match(r"^(\S+\.a)\((.+)\)$", line.rstrip("\n"))
            if member:
                linked.add((os.path.realpath(member.group(1)), member.group(2)))
            loaded = re.match(r"^LOAD (\S+\.o(bj)?)$", line.rstrip("\n"))
            if loaded:
                linked.add((os.path.realpath(loaded.group(1)), ""))
    if not linked:
        fail(f"nothing linked in {map_path}: not a linker map")
    return linked


def component_of(path, member, sdk, build):
    """The component that a linked file belongs to; None for the project's own files."""
    name = os.path.basename(path)
    if path.startswith(build + "/"):
        return None
    if path.startswith(sdk + "/"):
        bundled = re.fullmatch(r"libQt6Bundled(\w+)\.a", name)
        if bundled:
            ident = BUNDLED.get(bundled.group(1).lower())
            if not ident:
                fail(f"{name}: a bundled library of Qt that the notices do not know")
            return ident
        if name == "libjpeg.a":
            return "libjpeg-turbo"
        if re.fullmatch(r"libQt6\w*\.a|libq\w+\.a", name) or "/objects-" in path:
            return QT_SOURCES.get(member.rsplit(".", 1)[0], "qt")
    if re.search(r"/gcc/\w+-w64-mingw32/", path):
        return "gcc-runtime"
    if re.search(r"/usr/\w+-w64-mingw32/lib/", path):
        return "mingw-w64"
    return "unknown: " + path


QT_SOURCES = {}  # compiled third-party source file of Qt -> its component (filled by check)


def check(sdk, notices_path, maps):
    sdk = os.path.realpath(sdk)
    build = os.path.realpath(os.getcwd())
    with open(notices_path, encoding="utf-8-sig") as file:
        named = set(re.findall(r"^={78}\n\d+\. .* \[([\w.-]+)\]$", file.read(), re.M))
    # Qt's third-party sources that Qt compiles on their own, by the object name that CMake
    # gives them (file.c -> file.c.obj): their component is in the program when one is.
    _, qt_tarball = source_package(sdk, "qt6-base")
    qt_source = Tarball(qt_tarball, lambda p: p.endswith("qt_attribution.json"))
    for entry in qt_attributions(qt_source):
        # Those of Qt's own libraries only: a bundled library is known by its file, and FreeType
        # carries files of zlib's names.
        if entry["Id"] not in QT_COMPONENTS or entry["Id"] in SEPARATE:
            continue
        base = os.path.normpath(os.path.join(entry["Folder"], entry.get("Path", "")))
        paths = [
            os.path.join(entry["Folder"], f.strip(",")) for f in entry.get("Files", "").split()
        ]
        for name in qt_source.names:
            if re.search(r"\.(c|cc|cpp)$", name) and (
                name in paths or (not paths and (name == base or name.startswith(base + "/")))
            ):
                QT_SOURCES.setdefault(os.path.basename(name), entry["Id"])
    status = 0
    for map_path in maps:
        missing = {}
        for path, member in sorted(linked_files(map_path)):
            ident = component_of(path, member, sdk, build)
            if ident is not None and ident not in named:
                missing.setdefault(ident, f"{path}({member})" if member else path)
        for ident, example in sorted(missing.items()):
            print(f"{map_path}: {ident} is linked in ({example}) but not in {notices_path}")
            status = 1
        if not missing:
            print(f"{map_path}: every component linked in is in {notices_path}")
    return status


def main(argv):
    if len(argv) == 4 and argv[1] == "write":
        write(os.path.realpath(argv[2]), argv[3])
        return 0
    if len(argv) >= 5 and argv[1] == "check":
        return check(argv[2], argv[3], argv[4:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
