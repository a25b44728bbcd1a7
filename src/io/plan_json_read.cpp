// Reading the plan records from JSON: every key may come in any order,
// unknown keys are skipped, repeated and missing keys fail.

#include "io/plan_json_read.h"

#include "io/json_dom_read.h"
#include "io/json_read.h"
#include "io/plan_fields.h"
#include "io/plan_file.h"

namespace io::json {

// The DOM reader with every reader it calls inlined into it. Left to itself
// the compiler keeps the readers of single values out of line, which made
// walking the tree a third slower; their failure paths stay out of line.
[[gnu::flatten]] static Status read_plan_fast(DomCursor& cursor, DomCursor::Value value, model::Plan& out) {
    return read(cursor, value, out);
}

}  // namespace io::json

namespace io {

std::optional<model::Plan> parse_plan_json_dom(std::string_view bytes) {
    return json::parse_dom_document<model::Plan>(bytes, json::read_plan_fast);
}

util::Result<model::Plan> parse_plan_json_on_demand(std::string_view bytes) {
    return json::parse_document<model::Plan>(bytes);
}

util::Result<model::Plan> parse_plan_json(std::string_view bytes) {
    if (auto plan = parse_plan_json_dom(bytes)) return std::move(*plan);
    return parse_plan_json_on_demand(bytes);
}

}  // namespace io
