// The user file's records in JSON: read strictly (any key order, unknown keys
// skipped, repeated and missing keys named), written compactly in record order.

#include "io/json_read.h"
#include "io/json_record_writer.h"
#include "io/user_fields.h"
#include "io/user_file.h"

namespace io {

util::Result<model::User> parse_user_json(std::string_view bytes) { return json::parse_document<model::User>(bytes); }

std::string user_to_json(const model::User& user) { return json::record_to_json(user); }

}  // namespace io
