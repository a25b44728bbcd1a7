#include "io/json_record_writer.h"
#include "io/plan_fields.h"
#include "io/plan_file.h"

namespace io {

std::string plan_to_json(const model::Plan& plan) { return json::record_to_json(plan); }

}  // namespace io
