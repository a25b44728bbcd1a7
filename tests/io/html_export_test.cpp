/*
 * Checks the HTML page made from a plan: escaping, section order, card contents and the write to
 * disk. Small builders make activities, workouts and plans, io::render_plan_html turns them into
 * one string, and the tests compare that string whole or search it for exact fragments including
 * indentation. A fixed day is passed in wherever a page is made, so results don't depend on when
 * the tests run. The export tests then compare the file with the rendered string and check the
 * error texts.
 */
#include "io/html_export.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <regex>

#include "io/plan_export.h"
#include "support/plan_generator.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

using model::ActivityPart;

// One day after the plan's start, so a workout dated 2025-03-03 with nothing done counts as
// missed.
const util::Date kToday = util::make_date(2025, 3, 4);

// The intensity is fixed to Easy, which is why each expected activity line carries an Easy badge.
model::Activity activity(ActivityPart part, std::int64_t seconds, std::uint64_t metres, std::string notes = {}) {
    model::Activity a;
    a.m_part = part;
    a.m_intensity = model::ActivityIntensity::Easy;
    a.m_duration = util::Duration::from_seconds(seconds);
    a.m_distance = metres;
    a.m_notes = std::move(notes);
    return a;
}

// Date, kind, notes and heart rate stay at their defaults. Tests that need them set them
// afterwards.
model::Workout workout(std::uint32_t period, std::uint32_t block, std::vector<model::Activity> activities = {}) {
    model::Workout w;
    w.m_period_number = period;
    w.m_block_number = block;
    w.m_type = model::WorkoutType::Run;
    w.m_goal = model::WorkoutGoal::Endurance;
    w.m_activities = std::move(activities);
    return w;
}

// Workouts are stored in the order given, without sorting or grouping, so any order seen in the
// page comes from the renderer. The two dates appear below the heading.
model::Plan plan_of(std::vector<model::Workout> workouts, std::string name = "Spring") {
    model::Plan plan;
    plan.m_name = std::move(name);
    plan.m_start = util::make_date(2025, 3, 3);
    plan.m_end = util::make_date(2025, 6, 1);
    for (auto& w : workouts) plan.m_workouts.emplace_back(std::move(w));
    return plan;
}

// The page's body from the heading to the script, which is what the plan
// decides; the head and script are fixed.
std::string body_of(const std::string& page) {
    // The body tag must be in the page: otherwise find gives npos and substr throws. The result
    // includes that tag and stops before the script.
    const auto start = page.find("<body>\n");
    const auto end = page.find("  <script>\n");
    return page.substr(start, end - start);
}

TEST(EscapeHtml, ReplacesTheFiveSpecialCharacters) {
    EXPECT_EQ(io::escape_html(R"(Tom & "Jerry's" <b>)"), "Tom &amp; &quot;Jerry&#39;s&quot; &lt;b&gt;");
    // Text that already looks like an entity is escaped again, so a reader sees exactly what was
    // typed.
    EXPECT_EQ(io::escape_html("&amp;"), "&amp;amp;");
    EXPECT_EQ(io::escape_html("Läufe über 5 km"), "Läufe über 5 km");
    EXPECT_EQ(io::escape_html(""), "");
}

TEST(RenderPlanHtml, ExampleWorkoutCard) {
    // 45 * 60 is 2700 seconds, shown as 45 min. The workout has no date, so the card has no
    // compliance badge.
    auto w = workout(1, 2, {activity(ActivityPart::Main, 45 * 60, 8000)});
    const std::string body = body_of(io::render_plan_html(plan_of({w}), kToday));
    EXPECT_EQ(body,
              "<body>\n"
              "  <h1>Spring</h1>\n"
              "  <p><strong>Start:</strong> 2025-03-03<br><strong>End:</strong> 2025-06-01</p>\n"
              "  <div class=\"toolbar\">\n"
              "    <button type=\"button\" onclick=\"setAllDetails(true)\">Expand All</button>\n"
              "    <button type=\"button\" onclick=\"setAllDetails(false)\">Collapse All</button>\n"
              "  </div>\n"
              "    <details class=\"period\" open>\n"
              "      <summary>Period 1</summary>\n"
              "      <details class=\"block\" open>\n"
              "        <summary>Block 2</summary>\n"
              "        <div class=\"card-grid\">\n"
              "          <article class=\"card\">\n"
              "            <header class=\"card-header\">\n"
              "              <span class=\"workout-title\">Run &middot; Endurance</span>\n"
              "            </header>\n"
              "            <ul class=\"activities\">\n"
              "              <li><span class=\"badge badge-part\">Main</span><span class=\"badge "
              "badge-intensity\">Easy</span> 45 min, 8000 m</li>\n"
              "            </ul>\n"
              "          </article>\n"
              "      </div></details>\n"
              "    </details>\n");
}

TEST(RenderPlanHtml, EmptyPlanHasNoPeriodSection) {
    // With no workouts a single paragraph replaces the sections, and the page still has its
    // complete head and end.
    const std::string page = io::render_plan_html(plan_of({}), kToday);
    EXPECT_NE(page.find("  <p class=\"empty\">No workouts in this plan.</p>\n"), std::string::npos);
    EXPECT_EQ(page.find("<details"), std::string::npos);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\">\n"));
    EXPECT_TRUE(page.ends_with("  </script>\n</body>\n</html>\n"));
}

// Reduces a page to the opening, closing and summary lines of its sections, without indentation,
// so nesting can be compared as a flat list.
std::vector<std::string> structure_lines(const std::string& page) {
    // Static, so the pattern is compiled once. It must match a whole line, which keeps card markup
    // out of the result.
    static const std::regex kStructure(
        R"re(^\s*(<details class="(period|block)" open>|<summary>.*</summary>|</div></details>|</details>)$)re");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The position of the line break is set inside the condition; text after the last break is
    // ignored.
    for (std::size_t end; (end = page.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = page.substr(start, end - start);
        if (std::regex_match(line, kStructure)) lines.emplace_back(line.substr(line.find_first_not_of(' ')));
    }
    return lines;
}

TEST(RenderPlanHtml, PeriodsAndBlocksFollowPlanOrder) {
    // Given as (2,1), (1,2), (1,1), (1,2), the sections come out ascending by period and then by
    // block. Both workouts of period 1, block 2 share one section, so Block 2 appears once.
    const std::string page =
        io::render_plan_html(plan_of({workout(2, 1), workout(1, 2), workout(1, 1), workout(1, 2)}), kToday);
    EXPECT_EQ(structure_lines(page),
              (std::vector<std::string>{
                  "<details class=\"period\" open>", "<summary>Period 1</summary>", "<details class=\"block\" open>",
                  "<summary>Block 1</summary>", "</div></details>", "<details class=\"block\" open>",
                  "<summary>Block 2</summary>", "</div></details>", "</details>", "<details class=\"period\" open>",
                  "<summary>Period 2</summary>", "<details class=\"block\" open>", "<summary>Block 1</summary>",
                  "</div></details>", "</details>"}));
}

TEST(RenderPlanHtml, CardDetails) {
    // Given out of order, with durations that show the rounding: 59 s gives 0 min, 89 s gives 1
    // and -89 s gives -1, where rounding down would give -2.
    auto focus = workout(1, 1,
                         {activity(ActivityPart::Rest, 59, 0), activity(ActivityPart::Cooldown, 89, 200, "shake out"),
                          activity(ActivityPart::Warmup, 600, 1000), activity(ActivityPart::Main, -89, 400)});
    focus.m_kind = model::WorkoutKind::Focus;
    focus.m_notes = "Hills";
    focus.m_avg_heart_rate = 152;
    focus.m_planned_date = util::make_date(2025, 3, 3);
    auto optional = workout(1, 1);
    optional.m_kind = model::WorkoutKind::Optional;
    const std::string body = body_of(io::render_plan_html(plan_of({focus, optional}), kToday));

    EXPECT_NE(body.find("              <span class=\"badge\">Focus</span>\n"), std::string::npos);
    EXPECT_NE(body.find("              <span class=\"badge badge-optional\">Optional</span>\n"), std::string::npos);
    // Only the dated workout has a compliance mark, in words as well as colour.
    const char* missed = "Compliance missed: nothing done and the day has passed";
    EXPECT_NE(body.find(fmt::format("              <span class=\"badge compliance compliance-missed\" role=\"img\" "
                                    "title=\"{0}\" aria-label=\"{0}\">\u2717 missed</span>\n",
                                    missed)),
              std::string::npos);
    // Searching from just past the first hit finds any further mark, such as one on the undated
    // workout.
    EXPECT_EQ(body.find("compliance-", body.find("compliance-missed") + 1), std::string::npos);
    // One search over both lines also proves that the notes come directly before the heart rate.
    EXPECT_NE(body.find("            <p class=\"notes\">Hills</p>\n"
                        "            <p class=\"notes\">Avg Heart Rate: 152 bpm</p>\n"),
              std::string::npos);
    // This comes from the optional workout, which has no activities.
    EXPECT_NE(body.find("            <p class=\"empty\">No activities.</p>\n"), std::string::npos);
    // Warm-up, main, cool-down, rest; minutes truncated toward zero.
    const auto li = [](const char* part, const char* rest) {
        return fmt::format(
            "<li><span class=\"badge badge-part\">{}</span><span class=\"badge badge-intensity\">Easy</span> {}</li>",
            part, rest);
    };
    // The four lines are joined into one string, so the search fails if they are out of order or
    // if anything stands between them.
    const std::string expected = "              " + li("Warmup", "10 min, 1000 m") + "\n              " +
                                 li("Main", "-1 min, 400 m") + "\n              " +
                                 li("Cooldown", "1 min, 200 m \u2014 shake out") + "\n              " +
                                 li("Rest", "0 min, 0 m") + "\n";
    EXPECT_NE(body.find(expected), std::string::npos) << body;
}

TEST(RenderPlanHtml, EveryPlanTextIsEscaped) {
    // Contains all five characters that need escaping. The same text goes into the plan name, the
    // workout notes and the activity notes, which reach the page in four places.
    const std::string hostile = R"(<script>alert("x&y")</script> it's)";
    const std::string escaped = "&lt;script&gt;alert(&quot;x&amp;y&quot;)&lt;/script&gt; it&#39;s";
    auto w = workout(1, 1, {activity(ActivityPart::Main, 60, 100, hostile)});
    w.m_notes = hostile;
    const std::string page = io::render_plan_html(plan_of({w}, hostile), kToday);
    EXPECT_NE(page.find("  <title>" + escaped + "</title>\n"), std::string::npos);
    EXPECT_NE(page.find("  <h1>" + escaped + "</h1>\n"), std::string::npos);
    EXPECT_NE(page.find("<p class=\"notes\">" + escaped + "</p>"), std::string::npos);
    EXPECT_NE(page.find(" \u2014 " + escaped + "</li>"), std::string::npos);
    EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    // The only script element is the page's own.
    EXPECT_EQ(page.find("<script>"), page.rfind("<script>"));
}

TEST(RenderPlanHtml, SelfContained) {
    const std::string page = io::render_plan_html(support::make_large_plan(40), kToday);
    // These are the usual ways a page points at something outside itself, in markup or in styles.
    // A failure prints the one that was found.
    for (const char* outside : {"http:", "https:", "src=", "href=", "@import", "url("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

TEST(ExportPlanToHtml, WritesThePageOrReportsTheError) {
    support::TempDir folder;
    const auto plan = plan_of({workout(1, 1)});
    const std::string path = folder.file("plan.html");
    // The file exists before the export, so the comparison below fails if old text is kept or
    // appended to.
    support::write_text(path, "older, longer content that must go entirely");
    ASSERT_TRUE(io::export_plan_to_html(path, plan, kToday).ok());
    EXPECT_EQ(support::read_text(path), io::render_plan_html(plan, kToday));

    // The subfolder is never created, and the export is expected to report that rather than make
    // it.
    const std::string missing = folder.file("missing/plan.html");
    const auto failed = io::export_plan_to_html(missing, plan, kToday);
    ASSERT_FALSE(failed.ok());
    // The failure message puts the full path in front of the system's text.
    EXPECT_EQ(io::plan_export_failure_message(missing, failed.error()),
              missing + ": No such file or directory (os error 2)");
    EXPECT_EQ(io::plan_export_success_toast(path), "Exported to " + path);
}

TEST(ExportPlanToHtml, ReadOnlyFolderFails) {
    support::TempDir folder;
    // Mode 0555 takes away write permission even from the owner. Root isn't bound by these bits,
    // hence the unprivileged run below.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const std::string error = support::run_unprivileged([&] {
        const auto result = io::export_plan_to_html(folder.file("plan.html"), plan_of({}), kToday);
        // Success becomes the word "written", so an unexpected success shows up as a readable
        // mismatch.
        return result.ok() ? std::string("written") : result.message();
    });
    EXPECT_EQ(error, "Permission denied (os error 13)");
}

}  // namespace
