#include "cli/BatchLine.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tarameru::cli {

using nlohmann::json;

namespace {

// Builds the value of one line from the parser's events, as nlohmann's own DOM builder does, and
// stops at the first value nested deeper than the limit or key that its object already has.
class StrictBuilder {
public:
    StrictBuilder(json& root, int maxDepth)
        : root_(root)
        , maxDepth_(maxDepth)
    { }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) { return Open(json::value_t::object); }
    bool start_array(std::size_t) { return Open(json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name)
    {
        auto& object = open_.back()->get_ref<json::object_t&>();
        const auto [slot, added] = object.emplace(std::move(name), nullptr);
        if (!added) {
            fault_ = "duplicate key " + QuotedForMessage(slot->first);
            return false;
        }
        member_ = &slot->second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&)
    {
        fault_ = "not a valid JSON line";
        return false;
    }

    const std::string& Fault() const { return fault_; }

private:
    template <typename Value>
    json* Place(Value&& value)
    {
        if (open_.empty()) {
            root_ = json(std::forward<Value>(value));
            return &root_;
        }
        if (open_.back()->is_array()) {
            open_.back()->get_ref<json::array_t&>().emplace_back(std::forward<Value>(value));
            return &open_.back()->get_ref<json::array_t&>().back();
        }
        *member_ = json(std::forward<Value>(value));
        return member_;
    }

    template <typename Value>
    bool Add(Value&& value)
    {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(json::value_t type)
    {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            fault_ = "nesting deeper than " + std::to_string(maxDepth_) + " arrays and objects (the limit of a line)";
            return false;
        }
        open_.push_back(Place(type));
        return true;
    }

    bool Close()
    {
        open_.pop_back();
        return true;
    }

    json& root_;
    int maxDepth_;
    std::vector<json*> open_; // the arrays and objects not yet closed, innermost last
    json* member_ = nullptr;  // the value of the key just read
    std::string fault_;
};

} // namespace

std::string QuotedForMessage(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::string quoted = "\"";
    quoted.append(text.substr(0, kShown));
    if (text.size() > kShown)
        quoted += "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS
    quoted += '"';
    return quoted;
}

std::variant<json, std::string> ParseBatchLine(std::string_view line, int maxDepth)
{
    // The JSON lexer takes a NUL byte for the end of its input and would drop what follows.
    if (const void* nul = std::memchr(line.data(), '\0', line.size()))
        return "a NUL byte at byte " + std::to_string(static_cast<const char*>(nul) - line.data() + 1) + " of the line";
    json value;
    StrictBuilder builder(value, maxDepth);
    if (!json::sax_parse(line.begin(), line.end(), &builder))
        return builder.Fault();
    return value;
}

} // namespace tarameru::cli
