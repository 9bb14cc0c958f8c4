/*
 * Writes and reads RGBA pictures through libpng's simplified interface. Writing checks the image's
 * size first, encodes into a temporary file in the target's folder, and renames that file over the
 * target as the last step. Reading takes the dimensions from the file's header, sizes the buffer
 * from them and then decodes. Failures in both directions come back as text that names the path,
 * and guards release libpng's state on every way out.
 */
#include "win16/gdi/png_file.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace win16::gdi {

namespace fs = std::filesystem;

namespace {

// libpng's simplified interface keeps its own state in a png_image, freed by png_image_free.
struct ImageGuard {
    png_image image{};
    // libpng checks the version in each call, so it is set before the image is used; the other
    // members start at zero.
    ImageGuard() { image.version = PNG_IMAGE_VERSION; }
    ~ImageGuard() { png_image_free(&image); }
    // A copy would hold the same libpng state, and both destructors would free it.
    ImageGuard(const ImageGuard&) = delete;
    ImageGuard& operator=(const ImageGuard&) = delete;
};

// Closing through this deleter drops fclose's result, which is why the successful path in
// write_png_file closes the stream itself.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Width and height within what a PNG holds and what the bytes cover.
std::optional<std::string> check_size(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0)
        return "the image is empty (" + std::to_string(image.width) + "x" +
               std::to_string(image.height) + ")";
    // The shift binds tighter than the comparison, so a side of exactly 65536 still passes.
    if (image.width > 1 << 16 || image.height > 1 << 16)
        return "the image is too large (" + std::to_string(image.width) + "x" +
               std::to_string(image.height) + ")";
    // The sides are widened before multiplying, so the product is formed in size_t rather than
    // int. A 32x32 image must hold 4 * 32 * 32 = 4096 bytes.
    std::size_t wanted =
        4u * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.bytes.size() != wanted)
        return "the image holds " + std::to_string(image.bytes.size()) + " bytes, not the " +
               std::to_string(wanted) + " of its size";
    return std::nullopt;
}

} // namespace

std::uint32_t RgbaImage::at(int x, int y) const {
    // x and y must lie inside the image, as nothing here checks them. At width 32, pixel (3, 2)
    // starts at byte 4 * (2 * 32 + 3) = 268.
    std::size_t i = 4u * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x));
    // Red lands in the top byte and alpha in the lowest: the bytes 255, 0, 0, 128 give 0xFF000080.
    return static_cast<std::uint32_t>(bytes[i]) << 24 |
           static_cast<std::uint32_t>(bytes[i + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[i + 2]) << 8 | bytes[i + 3];
}

std::optional<std::string> write_png_file(const fs::path& path, const RgbaImage& image) {
    if (auto problem = check_size(image))
        return "cannot write " + path.string() + ": " + *problem;
    // A bare file name has an empty parent, which stands for the current directory. Staying in the
    // target's own folder keeps the later rename within one file system.
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // Appended rather than joined with +, which the release compiler misreads as an
    // overlapping copy.
    std::string hidden(".");
    // mkstemp needs the six X's at the very end: "a.png" becomes ".a.png.XXXXXX".
    hidden.append(path.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / hidden).string();
    // The X's are replaced in place, so from here on temporary holds the real name that the rename
    // and the removal use.
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        return "cannot write " + path.string() + ": " + std::strerror(errno);
    File out(fdopen(fd, "wb"));
    if (!out) {
        // errno is saved first because close and unlink may change it. The descriptor is closed by
        // hand, as a failed fdopen does not take it over.
        int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return "cannot write " + path.string() + ": " + std::strerror(error);
    }
    ImageGuard guard;
    guard.image.width = static_cast<png_uint_32>(image.width);
    guard.image.height = static_cast<png_uint_32>(image.height);
    guard.image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows, which is the layout check_size has confirmed.
    bool written =
        png_image_write_to_stdio(&guard.image, out.get(), 0, image.bytes.data(), 0, nullptr) != 0;
    std::string message = written ? std::string() : std::string(guard.image.message);
    // Buffered bytes may reach the disk only now, so a full disk can show up after libpng has
    // reported success.
    if (written && (std::fflush(out.get()) != 0 || std::ferror(out.get()) != 0)) {
        written = false;
        message = std::strerror(errno);
    }
    // release() keeps the deleter from closing the stream a second time. fclose stands first in
    // the condition so that it runs even after a failed write, while testing written keeps the
    // earlier message.
    if (std::fclose(out.release()) != 0 && written) {
        written = false;
        message = std::strerror(errno);
    }
    std::error_code ec;
    if (written) {
        // mkstemp makes the file private; a picture is for everyone to read.
        fs::permissions(temporary,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        ec);
        // The permissions are widened before this step, so the picture does not appear under its
        // final name while still private.
        fs::rename(temporary, path, ec);
        if (!ec)
            return std::nullopt;
        message = ec.message();
    }
    // Every failure since the stream was opened ends here. The message is already a copy, so
    // reusing ec does not disturb it.
    fs::remove(temporary, ec);
    return "cannot write " + path.string() + ": " + message;
}

dos::Expected<RgbaImage, std::string> read_png_file(const fs::path& path) {
    ImageGuard guard;
    if (png_image_begin_read_from_file(&guard.image, path.c_str()) == 0)
        return dos::failure("cannot read " + path.string() + ": " + guard.image.message);
    // The format is chosen between the two read calls: PNG_IMAGE_SIZE depends on it, and the
    // second call converts the pixels to it.
    guard.image.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(guard.image.width);
    image.height = static_cast<int>(guard.image.height);
    image.bytes.resize(PNG_IMAGE_SIZE(guard.image));
    if (png_image_finish_read(&guard.image, nullptr, image.bytes.data(), 0, nullptr) == 0)
        return dos::failure("cannot read " + path.string() + ": " + guard.image.message);
    return image;
}

} // namespace win16::gdi
