// DOS paths, 8.3 names and aliases over a scratch drive of fuzzed host names: bytes that
// are no UTF-8, control characters, very long names, case twins, links that lead inside
// and out. Properties: every entry listed has a valid 8.3 name of its own, unique in its
// folder, that resolves back to its host entry (or, for a link that leads out, is refused); the
// alias map keeps that through entries added and removed and a folder read again; whatever a DOS
// path resolves to lies inside the drive's folder, and no service reads or enters anything outside
// it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "win16/dos/alias_map.h"
#include "win16/dos/disk.h"
#include "win16/dos/names83.h"

namespace fs = std::filesystem;
using namespace win16::dos;

namespace {

// The scratch folders, made once per process: the drive, and a folder beside it that
// links lead to and nothing may reach.
struct Scratch {
    fs::path top;
    fs::path drive;
    fs::path outside;
    Scratch() {
        char pattern[] = "/tmp/zelvan-fuzz-dos-XXXXXX";
        top = ::mkdtemp(pattern);
        drive = top / "drive";
        outside = top / "outside";
        fs::create_directories(outside);
        FILE* secret = std::fopen((outside / "secret.txt").c_str(), "w");
        std::fputs("secret", secret);
        std::fclose(secret);
    }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

bool inside(const fs::path& root, const fs::path& path) {
    auto r = root.lexically_normal().string();
    auto p = path.lexically_normal().string();
    return p == r || (p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/');
}

// Where a host path really leads, links followed; empty when it leads nowhere.
fs::path real(const fs::path& path) {
    std::error_code error;
    fs::path r = fs::canonical(path, error);
    return error ? fs::path() : r;
}

void check_map(const AliasMap& map) {
    std::set<std::string> dos_names;
    for (const FolderEntry& e : map.entries()) {
        FUZZ_CHECK(canonical_name(e.dos_name) == e.dos_name.view(),
                   "a DOS name that is no canonical 8.3 name");
        FUZZ_CHECK(dos_names.insert(std::string(e.dos_name.view())).second,
                   "two entries of a folder on one DOS name");
        const FolderEntry* found = map.find(e.dos_name);
        FUZZ_CHECK(found != nullptr && found->host_name == e.host_name,
                   "a DOS name finds another entry");
        const FolderEntry* by_host = map.find_host(e.host_name);
        FUZZ_CHECK(by_host != nullptr && by_host->dos_name == e.dos_name,
                   "a host name finds another entry");
    }
}

// The input: host names separated by 0xFF bytes, each led by a byte that says what the
// entry is; after a 0xFE byte, DOS paths separated by 0xFF.
struct Plan {
    struct Entry {
        std::string name;
        std::uint8_t kind = 0;
    };
    std::vector<Entry> entries;
    std::vector<std::string> paths;
};

Plan plan_of(std::string_view bytes) {
    Plan plan;
    std::size_t paths_at = bytes.find('\xFE');
    std::string_view names = bytes.substr(0, paths_at);
    std::string_view paths =
        paths_at == std::string_view::npos ? std::string_view() : bytes.substr(paths_at + 1);
    std::set<std::string> seen;
    while (!names.empty()) {
        std::size_t end = names.find('\xFF');
        std::string_view piece = names.substr(0, end);
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
        if (piece.size() < 2)
            continue;
        Plan::Entry e;
        e.kind = static_cast<std::uint8_t>(piece[0]);
        for (char c : piece.substr(1)) {
            if (c != '/' && c != '\0')
                e.name += c;
        }
        if (e.name.size() > 255)
            e.name.resize(255);
        if (e.name.empty() || e.name == "." || e.name == ".." || !seen.insert(e.name).second)
            continue;
        plan.entries.push_back(std::move(e));
    }
    while (!paths.empty()) {
        std::size_t end = paths.find('\xFF');
        plan.paths.emplace_back(paths.substr(0, end));
        paths = end == std::string_view::npos ? std::string_view() : paths.substr(end + 1);
    }
    return plan;
}

void make_entry(const fs::path& folder, const Plan::Entry& e, const std::string& sibling) {
    fs::path at = folder / e.name;
    std::error_code error;
    switch (e.kind % 6) {
    case 0:
    case 1: {
        FILE* f = std::fopen(at.c_str(), "w");
        if (f != nullptr) {
            std::fputs(e.name.c_str(), f);
            std::fclose(f);
        }
        break;
    }
    case 2: fs::create_directory(at, error); break;
    case 3: fs::create_symlink(scratch().outside, at, error); break;       // a folder outside
    case 4: fs::create_symlink("../outside/secret.txt", at, error); break; // a file outside
    case 5: fs::create_symlink(sibling.empty() ? "." : sibling, at, error); break; // inside
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Plan plan = plan_of(bytes);
    if (plan.entries.size() > 64)
        plan.entries.resize(64);

    // The alias map alone: every name it is given, then a change of entries.
    std::vector<HostEntry> hosts;
    for (const Plan::Entry& e : plan.entries)
        hosts.push_back(
            HostEntry{e.name, (e.kind % 6) == 2 ? EntryKind::directory : EntryKind::regular});
    AliasMap map(hosts);
    check_map(map);
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        if (plan.entries[i].kind & 0x80)
            map.erase(plan.entries[i].name);
        else if (plan.entries[i].kind & 0x40)
            map.insert(HostEntry{plan.entries[i].name + "~", EntryKind::regular});
    }
    map.compact();
    check_map(map);
    AliasMap again(hosts, map);
    check_map(again);
    for (const FolderEntry& e : again.entries()) {
        if (const FolderEntry* before = map.find_host(e.host_name))
            FUZZ_CHECK(before->dos_name == e.dos_name,
                       "a folder read again renamed an entry it kept");
    }

    // The same names on a real drive.
    Scratch& s = scratch();
    std::error_code error;
    fs::remove_all(s.drive, error);
    fs::create_directories(s.drive / "sub");
    std::string sibling;
    for (const Plan::Entry& e : plan.entries) {
        make_entry(s.drive, e, sibling);
        sibling = e.name;
    }
    auto disk = Disk::create({DriveSpec{'C', s.drive.string()}}, s.drive.string());
    FUZZ_CHECK(disk, "the scratch drive does not open");

    auto listed = (*disk)->list("C:\\*.*", 0xFF, ListDetail::names_and_kinds);
    FUZZ_CHECK(listed, "the drive's root does not list");
    std::set<std::string> names, hosts_named;
    for (const DirEntry& entry : *listed) {
        FUZZ_CHECK(canonical_name(entry.name) == entry.name, "a listed name that is no 8.3 name");
        FUZZ_CHECK(names.insert(entry.name).second, "a name listed twice");
        auto resolved = (*disk)->resolve("C:\\" + entry.name);
        if (!resolved) {
            // A link that leads out of the mapped folders is listed, as a system file, and
            // refused.
            FUZZ_CHECK(resolved.error() == DosError::access_denied &&
                           (entry.attributes & DOS_A_SYSTEM),
                       "a listed name does not resolve");
            continue;
        }
        FUZZ_CHECK(resolved->exists(), "a listed name does not resolve to an entry");
        std::string host(resolved->host_name());
        FUZZ_CHECK(!host.empty() && fs::path(resolved->host_path()).parent_path() == s.drive,
                   "a listed name resolves to something other than an entry of its folder");
        FUZZ_CHECK(hosts_named.insert(host).second, "two listed names lead to one host entry");
    }

    fs::path real_drive = real(s.drive);
    for (const std::string& path : plan.paths) {
        auto resolved = (*disk)->resolve(path);
        if (resolved)
            FUZZ_CHECK(inside(s.drive, resolved->host_path()), "a path resolves outside its drive");
        auto opened = (*disk)->open(path, "rb");
        if (opened) {
            auto where = (*disk)->resolve(path);
            FUZZ_CHECK(where && inside(real_drive, real(where->host_path())),
                       "a file outside the drive opened");
            (*disk)->close(*opened);
        }
        if ((*disk)->change_directory(path) == DosError::none) {
            std::string current = (*disk)->current_directory();
            auto here = (*disk)->resolve(current);
            FUZZ_CHECK(here && inside(real_drive, real(here->host_path())),
                       "a directory outside the drive entered");
        }
    }
    return 0;
}
