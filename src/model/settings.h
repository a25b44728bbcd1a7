#pragma once

#include <cstdint>

#include "model/validation_settings.h"

namespace model {

struct Settings {
    // Length of every training block. The settings dialog accepts 1 to 14;
    // a file may hold anything, so the block arithmetic copes with 0 too.
    std::uint32_t days_in_block = 7;
    ValidationSettings m_validation;

    bool operator==(const Settings&) const = default;
};

}  // namespace model
