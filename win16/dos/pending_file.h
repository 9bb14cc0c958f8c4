// A file that takes its name only once it is complete. It is written in the folder it is
// meant for, either with no name at all (O_TMPFILE, where the host file system has it, so a
// process that dies leaves nothing behind) or under a hidden name of its own; an old file of
// the name stays as it was until the new one is put in place, which happens in one step.
#pragma once

#include <sys/types.h>

#include <string>

#include "win16/dos/expected.h"
#include "win16/dos/unique_fd.h"

namespace win16::dos {

class PendingFile {
public:
    enum class Naming {
        unnamed_where_possible, // O_TMPFILE, and a hidden name where the folder cannot
        hidden_name,            // a hidden name always
    };

    struct Created;

    // Starts a file in the host folder, to become `name` there. With `replace` an existing
    // entry of that name is replaced when the file is put in place (the user agreed to it);
    // without, the name must still be free then. The file gets the permission bits `mode`,
    // less the umask for a new name. The error is the host's errno.
    static Expected<Created, int> create(const std::string& folder, std::string name, bool replace,
                                         mode_t mode,
                                         Naming naming = Naming::unnamed_where_possible);
    // The same in a folder given by a descriptor (O_PATH will do), which it keeps a copy of.
    static Expected<Created, int> create(int folder, std::string name, bool replace, mode_t mode,
                                         Naming naming = Naming::unnamed_where_possible);

    PendingFile(PendingFile&&) noexcept = default;
    PendingFile& operator=(PendingFile&&) = delete;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    // A file never put in place is removed: nothing stays under its name or a hidden one.
    ~PendingFile();

    // Closes the file and gives it its name. False when closing or naming failed, the
    // folder having been removed meanwhile, say: then the file is gone and the name holds
    // what it held before. Either way the file is closed and this object is spent.
    bool place(UniqueFd& file);

    // The hidden name the file has now; empty while it has none.
    const std::string& hidden_name() const { return hidden_; }

private:
    PendingFile(UniqueFd folder, std::string name, bool replace)
        : folder_(std::move(folder)), name_(std::move(name)), replace_(replace) {}

    bool link_unnamed(int file, const std::string& name) const;
    bool link_hidden(int file);
    bool rename_into_place();
    void remove_hidden();

    UniqueFd folder_;
    std::string name_;
    std::string hidden_;
    bool replace_ = false;
};

struct PendingFile::Created {
    PendingFile pending;
    UniqueFd file; // open for writing
};

} // namespace win16::dos
