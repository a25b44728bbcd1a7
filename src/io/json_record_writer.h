#pragma once

// Writing records through their field tables (json_fields.h): every key in
// table order, each always present, an absent optional value as null.

#include <string>
#include <tuple>
#include <vector>

#include "io/json_fields.h"
#include "io/json_text_writer.h"
#include "util/box.h"

namespace io::json {

template <class T>
void write_value(Writer& out, const T& value) {
    out.value(value);
}

template <class T>
void write_value(Writer& out, const util::Box<T>& box) {
    write_value(out, *box);
}

template <class T>
void write_value(Writer& out, const std::vector<T>& elements) {
    out.begin_array();
    for (const T& element : elements) write_value(out, element);
    out.end_array();
}

template <Record R>
void write_value(Writer& out, const R& record) {
    out.begin_object();
    std::apply([&](const auto&... field) { ((out.key(field.key), write_value(out, record.*field.member)), ...); },
               Fields<R>::table);
    out.end_object();
}

// The whole text of a file holding one record: compact unless an indent is
// given (see Writer).
template <Record R>
std::string record_to_json(const R& record, int indent = -1) {
    Writer out(indent);
    write_value(out, record);
    return out.take();
}

}  // namespace io::json
