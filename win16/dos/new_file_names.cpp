#include "win16/dos/new_file_names.h"

#include "win16/dos/names83.h"

namespace win16::dos {

const OpenSource* source_of(const std::vector<OpenSource>& sources, std::string_view dos_name) {
    for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
        if (it->dos_name == dos_name)
            return &*it;
    }
    return nullptr;
}

NewFileName new_file_name(const AliasMap& folder, std::string_view dos_name,
                          std::string_view written, const OpenSource* source) {
    mode_t execute = source != nullptr ? source->mode & 0111 : 0;
    // A host name serves when no entry has it and it can show under the DOS name the
    // program used.
    auto serves = [&](const std::string& host_name) {
        return folder.find_host(host_name) == nullptr && folder.can_give(dos_name, host_name);
    };
    if (source != nullptr && serves(source->host_name))
        return {source->host_name, execute};
    std::string as_written = created_host_name(written);
    if (serves(as_written))
        return {as_written, execute};
    // The written name may be the host name of a file that shows under an alias (the twin
    // of a name that has gone): the DOS name itself is then the name.
    std::string upper(dos_name);
    if (serves(upper))
        return {upper, execute};
    return {as_written, execute};
}

} // namespace win16::dos
