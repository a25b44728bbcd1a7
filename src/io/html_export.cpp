#include "io/html_export.h"

#include <fmt/format.h>

#include <optional>

#include "calculators/blocks.h"
#include "calculators/compliance.h"
#include "calculators/progress_text.h"
#include "model/part_order.h"
#include "io/files.h"
#include "model/enum_info.h"

namespace io {
namespace {

// Every line of the style sheet and the script is written indented by four
// spaces inside its element.
constexpr std::string_view kStyleSheet = R"css(:root {
  color-scheme: light dark;
  --bg: #ffffff;
  --fg: #1a1a1a;
  --muted: #666666;
  --border: #d0d0d0;
  --card-bg: #f9f9f9;
  --header-bg: #f0f0f0;
  --badge-bg: #e0e0e0;
  --badge-optional-bg: #fff3cd;
  --badge-optional-fg: #7a5b00;
  --accent: #2563eb;
}
@media (prefers-color-scheme: dark) {
  :root {
    --bg: #121212;
    --fg: #e8e8e8;
    --muted: #a0a0a0;
    --border: #3a3a3a;
    --card-bg: #1e1e1e;
    --header-bg: #242424;
    --badge-bg: #2f2f2f;
    --badge-optional-bg: #4a3b00;
    --badge-optional-fg: #ffdd80;
    --accent: #60a5fa;
  }
}
* { box-sizing: border-box; }
body {
  font-family: -apple-system, BlinkMacSystemFont, "Segoe UI", Arial, sans-serif;
  margin: 0 auto;
  padding: 16px;
  max-width: 1200px;
  background: var(--bg);
  color: var(--fg);
  font-size: 16px;
  line-height: 1.4;
}
h1 { font-size: 1.5rem; margin: 0 0 8px; }
p { margin: 4px 0; }
.toolbar { display: flex; gap: 8px; margin: 12px 0 20px; flex-wrap: wrap; }
.toolbar button {
  font-size: 0.95rem;
  padding: 8px 14px;
  border: 1px solid var(--border);
  border-radius: 6px;
  background: var(--card-bg);
  color: var(--fg);
  cursor: pointer;
}
.toolbar button:hover { background: var(--header-bg); }
details.period { border: 1px solid var(--border); border-radius: 8px; margin-bottom: 14px; padding: 10px 12px; }
details.period > summary { font-size: 1.2rem; font-weight: 700; cursor: pointer; padding: 6px 4px; }
details.block {
  border: 1px solid var(--border);
  border-radius: 6px;
  margin: 10px 0;
  padding: 8px 10px;
  background: var(--header-bg);
}
details.block > summary { font-size: 1.05rem; font-weight: 600; cursor: pointer; padding: 4px; }
summary { list-style-position: outside; }
summary::marker { color: var(--accent); }
.card-grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(280px, 1fr)); gap: 12px; margin-top: 10px; }
.card { background: var(--card-bg); border: 1px solid var(--border); border-radius: 8px; padding: 12px; }
.card-header {
  display: flex;
  align-items: center;
  justify-content: space-between;
  flex-wrap: wrap;
  gap: 6px;
  margin-bottom: 6px;
}
.workout-title { font-weight: 700; font-size: 1rem; }
.notes { color: var(--muted); font-size: 0.9rem; margin: 6px 0; }
.empty { color: var(--muted); font-style: italic; }
ul.activities { margin: 6px 0 0; padding-left: 0; list-style: none; }
ul.activities li { padding: 6px 0; border-top: 1px solid var(--border); font-size: 0.9rem; }
ul.activities li:first-child { border-top: none; }
.badge {
  display: inline-block;
  font-size: 0.75rem;
  font-weight: 600;
  padding: 2px 8px;
  border-radius: 999px;
  background: var(--badge-bg);
  color: var(--fg);
  margin-right: 6px;
}
.badge-optional { background: var(--badge-optional-bg); color: var(--badge-optional-fg); }
.compliance { color: #ffffff; }
.compliance-green { background: #2e7d32; }
.compliance-yellow { background: #8a6100; }
.compliance-red, .compliance-missed { background: #c62828; }
.compliance-planned { background: #616161; }
.compliance-unplanned { background: #1f5fbf; }
)css";

constexpr std::string_view kScript = R"js(function setAllDetails(open) {
  document.querySelectorAll("details").forEach(function (details) {
    details.open = open;
  });
}
)js";

class Page {
public:
    void line(std::string_view text) {
        m_text += text;
        m_text += '\n';
    }
    template <class... Args>
    void line(fmt::format_string<Args...> format, Args&&... args) {
        line(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    void indented_block(std::string_view block) {
        while (!block.empty()) {
            const std::size_t end = block.find('\n');
            line("    " + std::string(block.substr(0, end)));
            block = end == std::string_view::npos ? std::string_view{} : block.substr(end + 1);
        }
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

template <class E>
std::string escaped_display(E value) {
    return escape_html(model::display_text(value));
}

void write_head(Page& page, const model::Plan& plan) {
    page.line("<!DOCTYPE html>");
    page.line("<html lang=\"en\">");
    page.line("<head>");
    page.line("  <meta charset=\"utf-8\">");
    page.line("  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    page.line("  <title>{}</title>", escape_html(plan.m_name));
    page.line("  <style>");
    page.indented_block(kStyleSheet);
    page.line("  </style>");
    page.line("</head>");
}

void write_kind_badge(Page& page, model::WorkoutKind kind) {
    if (kind == model::WorkoutKind::Regular) return;
    if (kind == model::WorkoutKind::Optional)
        page.line("              <span class=\"badge badge-optional\">Optional</span>");
    else
        page.line("              <span class=\"badge\">{}</span>", escaped_display(kind));
}

// The mark's words go to screen readers; the symbol and percent show beside
// the colour.
void write_compliance_badge(Page& page, const calculators::Compliance& compliance) {
    if (compliance.mark == calculators::ComplianceMark::None) return;
    const std::string description = escape_html(calculators::compliance_description(compliance));
    page.line(
        "              <span class=\"badge compliance compliance-{}\" role=\"img\" title=\"{}\" aria-label=\"{}\">{}</span>",
        model::to_json_spelling(compliance.mark), description, description,
        escape_html(calculators::compliance_mark_text(compliance)));
}

void write_activity(Page& page, const model::Activity& activity) {
    const std::string notes = activity.m_notes.empty() ? std::string() : " \u2014 " + escape_html(activity.m_notes);
    page.line(
        "              <li><span class=\"badge badge-part\">{}</span><span class=\"badge badge-intensity\">{}</span> "
        "{} min, {} m{}</li>",
        escaped_display(activity.m_part), escaped_display(activity.m_intensity), activity.m_duration.whole_minutes(),
        activity.m_distance, notes);
}

void write_card(Page& page, const model::Workout& workout, util::Date today) {
    page.line("          <article class=\"card\">");
    page.line("            <header class=\"card-header\">");
    page.line("              <span class=\"workout-title\">{} &middot; {}</span>", escaped_display(workout.m_type),
              escaped_display(workout.m_goal));
    write_kind_badge(page, workout.m_kind);
    write_compliance_badge(page, calculators::workout_compliance(workout, today));
    page.line("            </header>");
    if (!workout.m_notes.empty()) page.line("            <p class=\"notes\">{}</p>", escape_html(workout.m_notes));
    if (workout.m_avg_heart_rate)
        page.line("            <p class=\"notes\">Avg Heart Rate: {} bpm</p>", *workout.m_avg_heart_rate);
    if (workout.m_activities.empty()) {
        page.line("            <p class=\"empty\">No activities.</p>");
    } else {
        page.line("            <ul class=\"activities\">");
        for (const model::Activity* activity : model::activities_in_part_order(workout))
            write_activity(page, *activity);
        page.line("            </ul>");
    }
    page.line("          </article>");
}

void open_block(Page& page, std::uint32_t block) {
    page.line("      <details class=\"block\" open>");
    page.line("        <summary>Block {}</summary>", block);
    page.line("        <div class=\"card-grid\">");
}

void close_block(Page& page) { page.line("      </div></details>"); }
void close_period(Page& page) { page.line("    </details>"); }

void write_workouts(Page& page, const model::Plan& plan, util::Date today) {
    if (plan.m_workouts.empty()) {
        page.line("  <p class=\"empty\">No workouts in this plan.</p>");
        return;
    }
    std::optional<calculators::BlockKey> open;
    for (const std::size_t index : calculators::plan_order(plan)) {
        const model::Workout& workout = *plan.m_workouts[index];
        const calculators::BlockKey key = calculators::block_key(workout);
        if (!open || open->period != key.period) {
            if (open) {
                close_block(page);
                close_period(page);
            }
            page.line("    <details class=\"period\" open>");
            page.line("      <summary>Period {}</summary>", key.period);
            open_block(page, key.block);
        } else if (open->block != key.block) {
            close_block(page);
            open_block(page, key.block);
        }
        open = key;
        write_card(page, workout, today);
    }
    close_block(page);
    close_period(page);
}

}  // namespace

std::string escape_html(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string render_plan_html(const model::Plan& plan, util::Date today) {
    Page page;
    write_head(page, plan);
    page.line("<body>");
    page.line("  <h1>{}</h1>", escape_html(plan.m_name));
    page.line("  <p><strong>Start:</strong> {}<br><strong>End:</strong> {}</p>",
              util::format_date(plan.m_start, "%Y-%m-%d"), util::format_date(plan.m_end, "%Y-%m-%d"));
    page.line("  <div class=\"toolbar\">");
    page.line("    <button type=\"button\" onclick=\"setAllDetails(true)\">Expand All</button>");
    page.line("    <button type=\"button\" onclick=\"setAllDetails(false)\">Collapse All</button>");
    page.line("  </div>");
    write_workouts(page, plan, today);
    page.line("  <script>");
    page.indented_block(kScript);
    page.line("  </script>");
    page.line("</body>");
    page.line("</html>");
    return page.take();
}

util::Status export_plan_to_html(const std::string& path, const model::Plan& plan, util::Date today) {
    if (auto written = write_file_atomically(path, render_plan_html(plan, today)); !written) return written;
    log_full_path("Exported plan to HTML file", path);
    return {};
}

}  // namespace io
