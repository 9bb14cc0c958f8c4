// A shared library of the host opened while the program runs, rather than linked in: the
// pixel displays' libraries are loaded only when one of them is chosen, so that the
// terminal and headless displays start without them.
#pragma once

#include <string>

namespace win16::display {

class SharedLibrary {
public:
    // Opens the library by its file name ("libSDL2-2.0.so.0"); on failure, error names the
    // Debian package that holds it and says what it is needed for.
    static SharedLibrary open(const char* file, const char* package, const char* needed_for,
                              std::string& error);
    SharedLibrary() = default;
    SharedLibrary(SharedLibrary&& other) noexcept : handle_(other.handle_) {
        other.handle_ = nullptr;
    }
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    explicit operator bool() const { return handle_ != nullptr; }

    // Sets the pointer to the function of that name; false (and error says which) when the
    // library has none, as an older version might not.
    template <class F> bool find(F& function, const char* name, std::string& error) const {
        void* address = symbol(name, error);
        function = reinterpret_cast<F>(address);
        return address != nullptr;
    }

private:
    void* symbol(const char* name, std::string& error) const;

    void* handle_ = nullptr;
    std::string file_;
    std::string package_;
};

} // namespace win16::display
