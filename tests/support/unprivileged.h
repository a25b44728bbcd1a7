#pragma once

#include <functional>
#include <string>

namespace support {

// Runs `body` in a child process under the unprivileged user "nobody" when
// the tests run as root (as they do in CI), so that permission checks such
// as a read-only folder apply; otherwise runs it directly. Returns what the
// body returned.
std::string run_unprivileged(const std::function<std::string()>& body);

}  // namespace support
