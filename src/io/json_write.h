#pragma once

// Building JSON with keys in record order. Each record's writer lives next
// to its reader; these helpers cover the shared value encodings.

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/enum_info.h"
#include "util/date.h"
#include "util/duration.h"

namespace io::json {

using Json = nlohmann::ordered_json;

inline Json to_json(const util::Duration& duration) { return Json::array({duration.seconds(), duration.nanos()}); }
inline Json to_json(const util::Date& date) { return util::format_iso_date(date); }

template <class E>
    requires std::is_enum_v<E>
Json to_json(E value) {
    return std::string(model::to_json_spelling(value));
}

template <class T>
Json to_json(const std::optional<T>& value) {
    if (!value) return nullptr;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        return *value;
    else
        return to_json(*value);
}

template <class T, class Write>
Json to_json_array(const std::vector<T>& values, Write&& write) {
    Json array = Json::array();
    for (const T& value : values) array.push_back(write(value));
    return array;
}

// Compact: no spaces, no line breaks. Invalid UTF-8 in a text is replaced
// rather than failing the whole save.
inline std::string dump_compact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }
inline std::string dump_pretty(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace io::json
