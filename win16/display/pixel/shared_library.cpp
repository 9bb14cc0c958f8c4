/*
 * Opens a host library with dlopen, looks up functions in it, and closes it when its owner is
 * destroyed or assigned another. Failures come back as text naming the Debian package to install.
 */
#include "win16/display/pixel/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace win16::display {

SharedLibrary SharedLibrary::open(const char* file, const char* package, const char* needed_for,
                                  std::string& error) {
    SharedLibrary library;
    // RTLD_NOW resolves the library's functions at once, so an unmet dependency fails here and not
    // at a later call.
    library.handle_ = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (library.handle_ == nullptr) {
        const char* why = ::dlerror();
        error = std::string(needed_for) + " needs " + file + ", which is not on this machine (" +
                (why != nullptr ? why : "not found") + "); install the Debian package " + package;
        return library;
    }
    library.file_ = file;
    library.package_ = package;
    return library;
}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        if (handle_ != nullptr)
            ::dlclose(handle_);
        // Leaves the other object without a handle, so its destructor does not close the library a
        // second time.
        handle_ = std::exchange(other.handle_, nullptr);
        file_ = std::move(other.file_);
        package_ = std::move(other.package_);
    }
    return *this;
}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr)
        ::dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name, std::string& error) const {
    void* address = handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
    if (address == nullptr)
        error = file_ + " has no " + name + "; install a newer version of the Debian package " +
                package_;
    return address;
}

} // namespace win16::display
