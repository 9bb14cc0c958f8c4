// The text viewer's decoding of a file's bytes, and of a Write document's header.
// Properties: every line is free of control characters and line ends, the widest line is
// the one reported, no more lines come out than the bytes have line ends, and what comes
// out grows at most as tabs widen it (time and memory in proportion to the file).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "win16/apps/text_document.h"

using namespace win16::apps;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::string_view text : {bytes, std::string_view()}) {
        if (text.data() == nullptr) {
            auto written = write_document_text(bytes);
            if (!written)
                break;
            FUZZ_CHECK(written->data() >= bytes.data() &&
                           written->data() + written->size() <= bytes.data() + bytes.size(),
                       "a Write document's text reaches past its bytes");
            text = *written;
        }
        TextDocument document = text_from_bytes(text);
        std::size_t breaks = 0, widest = 0, total = 0;
        for (char c : text)
            breaks += c == '\n' || c == '\r';
        for (const std::string& line : document.lines) {
            for (char c : line) {
                auto u = static_cast<unsigned char>(c);
                FUZZ_CHECK(u >= 0x20 && u != 0x7F, "a control character in a shown line");
            }
            widest = std::max(widest, line.size());
            total += line.size();
        }
        FUZZ_CHECK(document.widest == widest, "the widest line is not the one reported");
        FUZZ_CHECK(document.lines.size() <= breaks + 1, "more lines than line ends");
        FUZZ_CHECK(total <= 8 * text.size(), "the text grew past what tabs make of it");
    }
    return 0;
}
