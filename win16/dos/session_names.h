// The names that must outlive any one read of a folder, so that a DOS name this session has
// shown for a host file names that file or nothing for the rest of the session, whatever the
// folder cache has dropped or read again meanwhile.
//
// Two things are remembered, and nothing of the many entries that a read of their folder
// names the same way every time:
//
// - Every alias handed out, across folders: one alias stands for one host name for the whole
//   session (a second long name that meets it takes its next hash), so two different long
//   names never share an alias, and an alias once shown never comes to mean another name when
//   its folder is read afresh. A plain 8.3 name that looks like an alias is entered too, so
//   long names seen later steer clear of it. Each is a pair of 64-bit words in one flat table:
//   the DOS name packed into one (exactly: eleven characters of base 53 fit), a fingerprint
//   of the host name in the other.
// - The names settled in one folder between entries that met on one DOS name (case twins,
//   a long name whose usual alias was taken): the name each of them got, so that a folder
//   read afresh, after a twin has gone, say, gives the same names again and no other entry
//   takes a name that was shown for a file that has gone. These are pairs of 64-bit words too,
//   keyed by the folder and the host name (or the DOS name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win16/dos/names83.h"

namespace win16::dos {

class SessionNames {
public:
    // Whether a DOS name may stand for this host name: no other host name has had it as an
    // alias this session. Pre: dos_name is canonical.
    bool may_alias(std::string_view dos_name, std::string_view host_name) const;
    // The DOS name now stands for this host name, if it stood for none.
    void aliased(std::string_view dos_name, std::string_view host_name);

    // Whether any name was settled in this folder, so that a read of a folder with none asks
    // nothing more per entry.
    bool has_settled(const std::string& folder) const {
        return !folders_.empty() && folders_.count(folder) > 0;
    }
    // The DOS name settled for a host name in a folder, if any.
    std::optional<std::string> settled_name(const std::string& folder,
                                            std::string_view host_name) const;
    // Whether a DOS name of a folder was settled for another host name than this one.
    bool settled_for_other(const std::string& folder, std::string_view dos_name,
                           std::string_view host_name) const;
    // A name settled in a folder: the holder of a name that another wanted keeps it (no other
    // host name gets it there), and the other host name gets the name it was given when the
    // folder is read again.
    void settle(const std::string& folder, std::string_view host_name, std::string_view dos_name,
                bool holder);

    // The heap this holds, for the benchmark.
    std::size_t bytes_held() const;

    // One flat table of 64-bit keys and values, at most three quarters full; key 0 is a free
    // slot.
    class Table {
    public:
        const std::uint64_t* find(std::uint64_t key) const;
        // Adds the pair unless the key is there; replace overwrites its value.
        void put(std::uint64_t key, std::uint64_t value, bool replace);
        std::size_t bytes() const { return slots_.capacity() * sizeof(Slot); }

    private:
        struct Slot {
            std::uint64_t key = 0;
            std::uint64_t value = 0;
        };
        std::size_t slot_of(std::uint64_t key) const;
        std::vector<Slot> slots_;
        std::size_t used_ = 0;
    };

private:
    std::uint64_t folder_key(const std::string& folder, std::uint64_t name) const;

    Table aliases_; // packed DOS name -> host name fingerprint
    // Settled names, by a key made of the folder's number and the host name's fingerprint
    // (or the packed DOS name).
    std::unordered_map<std::string, std::uint32_t> folders_;
    Table settled_by_host_; // -> packed DOS name
    Table settled_by_dos_;  // -> host name fingerprint
};

} // namespace win16::dos
