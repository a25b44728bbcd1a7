#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "util/result.h"

namespace fit_activity {

// A point in time: seconds since the FIT epoch, UTC.
struct Timestamp {
    std::int64_t seconds_since_fit_epoch = 0;
    bool operator==(const Timestamp&) const = default;
};

// A value that is present but no number, text or time: an enumeration code
// the profile does not name, raw bytes, an array.
struct OtherValue {
    bool operator==(const OtherValue&) const = default;
};

// A field value as the profile reads it: integers stay integers unless the
// profile scales them, which makes them floats; `sport` becomes its profile
// name; date_time fields become time stamps.
using FieldValue = std::variant<OtherValue, Timestamp, std::string, std::int64_t, std::uint64_t, double>;

struct Field {
    // The profile's field name; static storage.
    std::string_view name;
    FieldValue value;
    bool operator==(const Field&) const = default;
};

struct Message {
    // The profile's message name ("session", "lap", "activity"); static storage.
    std::string_view kind;
    // In definition order. Fields holding FIT's invalid value are left out,
    // as are fields the reader does not know.
    std::vector<Field> fields;
    bool operator==(const Message&) const = default;
};

// Decodes one FIT file, or several chained one after another, into the data
// messages the profile subset in fit/profile.h names, in file order (of a
// message kept only once, its first); every
// other message is checked for its size and skipped. Errors name what is
// wrong and the byte offset where it was found.
//
// Memory stays proportional to the input: nothing is allocated for skipped
// messages, and each kept field consumed at least one input byte.
util::Result<std::vector<Message>> decode_messages(std::string_view bytes);

}  // namespace fit_activity
