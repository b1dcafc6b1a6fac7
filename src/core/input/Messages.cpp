/*
 * Fills a notice's English template: each "%n", n from 1 to 9, becomes argument n, copied in
 * without being scanned again.
 */
#include "core/input/Messages.h"

namespace tarameru {

std::string EnglishText(const Notice& notice)
{
    const std::string_view text = EnglishTemplate(notice.id);
    std::string out;
    out.reserve(text.size() + 64);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // A "%n" with no such argument, such as "%3" with two arguments, stays in the text as
            // it is.
            if (n < notice.args.size()) {
                out += notice.args[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace tarameru
