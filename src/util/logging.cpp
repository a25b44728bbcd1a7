#include "util/logging.h"

#include <array>
#include <cstdlib>
#include <mutex>

#include <spdlog/cfg/helpers.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/sinks/base_sink.h>

namespace util {
namespace {

// First target segments of the Qt stack and the libraries beneath it.
constexpr std::array<std::string_view, 30> kSuppressedSegments{
    "qt",  "qt6",    "qtcore",  "qtgui",     "qtwidgets",     "qtsvg",          "qtdbus",     "qtnetwork",
    "qpa", "qt.qpa", "xcb",     "xkbcommon", "wayland",       "wayland_client", "libdecor",   "mesa",
    "egl", "glx",    "vulkan",  "opengl",    "harfbuzz",      "freetype",       "fontconfig", "glib",
    "gio", "dbus",   "libdbus", "at_spi",    "accessibility", "portal"};

// Routes info records to one sink and every other level to the other.
class SplitSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    SplitSink(spdlog::sink_ptr out, spdlog::sink_ptr err) : m_out(std::move(out)), m_err(std::move(err)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        if (is_suppressed_target(std::string_view(message.logger_name.data(), message.logger_name.size()))) return;
        (message.level == spdlog::level::info ? m_out : m_err)->log(message);
    }
    void flush_() override {
        m_out->flush();
        m_err->flush();
    }
    void set_pattern_(const std::string& pattern) override {
        m_out->set_pattern(pattern);
        m_err->set_pattern(pattern);
    }
    void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override {
        m_out->set_formatter(formatter->clone());
        m_err->set_formatter(std::move(formatter));
    }

private:
    spdlog::sink_ptr m_out;
    spdlog::sink_ptr m_err;
};

spdlog::color_mode color_mode_for(const std::string& style) {
    if (style == "always") return spdlog::color_mode::always;
    if (style == "never") return spdlog::color_mode::never;
    return spdlog::color_mode::automatic;
}

struct LoggingState {
    std::mutex mutex;
    std::shared_ptr<SplitSink> sink;
    bool installed = false;
};

LoggingState& state() {
    static LoggingState instance;
    return instance;
}

// The level as ERROR, WARN, INFO, DEBUG or TRACE.
class LevelFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& message, const std::tm&, spdlog::memory_buf_t& dest) override {
        static constexpr std::string_view names[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "ERROR", "OFF"};
        const std::string_view name = names[static_cast<int>(message.level)];
        dest.append(name.data(), name.data() + name.size());
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelFlag>(); }
};

// A bracketed header with the UTC time (RFC 3339, whole seconds), the level
// and the target, then the message.
std::unique_ptr<spdlog::formatter> make_formatter() {
    auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::utc);
    formatter->add_flag<LevelFlag>('*').set_pattern("[%Y-%m-%dT%H:%M:%SZ %^%*%$ %n] %v");
    return formatter;
}

std::shared_ptr<SplitSink> make_sink(const LogConfig& config) {
    const auto mode = color_mode_for(config.style);
    auto out = std::make_shared<spdlog::sinks::ansicolor_stdout_sink_mt>(mode);
    auto err = std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>(mode);
    auto sink = std::make_shared<SplitSink>(out, err);
    sink->set_formatter(make_formatter());
    return sink;
}

}  // namespace

bool is_suppressed_target(std::string_view target) {
    const auto separator = target.find("::");
    const std::string_view first = separator == std::string_view::npos ? target : target.substr(0, separator);
    for (std::string_view segment : kSuppressedSegments)
        if (segment == first) return true;
    return false;
}

LogConfig log_config_from_environment() {
    LogConfig config;
    if (const char* filter = std::getenv("PACEWRIGHT_LOG")) config.filter = filter;
    if (const char* style = std::getenv("PACEWRIGHT_LOG_STYLE")) config.style = style;
    return config;
}

bool install_split_logger(const LogConfig& config) {
    LoggingState& logging = state();
    std::lock_guard lock(logging.mutex);
    if (logging.installed) return false;
    logging.installed = true;
    logging.sink = make_sink(config);
    spdlog::drop_all();
    spdlog::set_level(spdlog::level::trace);
    if (!config.filter.empty()) spdlog::cfg::helpers::load_levels(config.filter);
    return true;
}

spdlog::logger& logger(const std::string& target) {
    if (auto existing = spdlog::get(target)) return *existing;
    LoggingState& logging = state();
    std::lock_guard lock(logging.mutex);
    if (auto existing = spdlog::get(target)) return *existing;
    if (!logging.sink) logging.sink = make_sink(LogConfig{});
    auto created = std::make_shared<spdlog::logger>(target, logging.sink);
    // Takes the level the filter gives this target, and the registry's
    // formatter, which ours then replaces.
    spdlog::initialize_logger(created);
    created->set_formatter(make_formatter());
    return *created;
}

}  // namespace util
