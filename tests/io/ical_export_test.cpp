/*
 * Checks the iCalendar export in layers: the text rules of the writer, the to-dos made from a
 * plan, and the file as libical reads it back. io::plan_calendar turns a plan into plain,
 * unescaped to-dos, and ical::render adds escaping, line folding, time stamps and identifiers. The
 * time and the identifier source can be passed to render, which lets one test compare a whole
 * calendar exactly. The round trip compares the parsed file with the to-dos from before rendering,
 * after evening out line breaks and trailing blanks.
 */
#include "io/ical_export.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <sys/stat.h>

#include <regex>

#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

using model::ActivityPart;

// No duration is set, since the expected descriptions show only part, intensity, distance, pace
// and notes.
model::Activity activity(ActivityPart part, model::ActivityIntensity intensity, std::uint64_t metres,
                         util::Duration pace, std::string notes = {}) {
    model::Activity a;
    a.m_part = part;
    a.m_intensity = intensity;
    a.m_distance = metres;
    a.m_target_pace = pace;
    a.m_notes = std::move(notes);
    return a;
}

// The period and block numbers stay at their defaults, so workouts from this helper tie in those
// unless a test changes them.
model::Workout workout(model::WorkoutType type, model::WorkoutGoal goal, model::SessionSlot slot,
                       std::optional<util::Date> date, std::vector<model::Activity> activities = {}) {
    model::Workout w;
    w.m_type = type;
    w.m_goal = goal;
    w.m_session_slot = slot;
    w.m_planned_date = date;
    w.m_activities = std::move(activities);
    return w;
}

// Keeps the workouts in the order given; the plan has no start or end date here.
model::Plan plan_of(std::vector<model::Workout> workouts, std::string name = "Spring") {
    model::Plan plan;
    plan.m_name = std::move(name);
    for (auto& w : workouts) plan.m_workouts.emplace_back(std::move(w));
    return plan;
}

// Given to render as the current time, it makes each DTSTAMP 20250514T052000Z.
const auto kNow = std::chrono::system_clock::time_point(std::chrono::seconds(1747200000));  // 2025-05-14 05:20:00 UTC

// Splits only at CR LF. A lone CR or LF stays inside its line where a test can find it, and folded
// lines stay separate, each with its leading blank.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // After the loop, start lies just past the last CR LF, so any leftover text makes it differ
    // from the size.
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    return lines;
}

TEST(IcalWriter, EscapesText) {
    EXPECT_EQ(ical::escape_text("a\\b;c,d\ne"), "a\\\\b\\;c\\,d\\ne");
    // CR LF counts as one line break, and so does a lone CR.
    EXPECT_EQ(ical::escape_text("one\r\ntwo\rthree"), "one\\ntwo\\nthree");
    // The length of 10 covers the two control characters at the end. Both are dropped, while the
    // tab is kept.
    EXPECT_EQ(ical::escape_text(std::string("tab\there\x01\x7F", 10)), "tab\there");
    EXPECT_EQ(ical::escape_text("\"Läufe\" <über> & 'co'"), "\"Läufe\" <über> & 'co'");
}

TEST(IcalWriter, CalendarNameIsWrittenUnescapedOnOneLine) {
    EXPECT_EQ(ical::calendar_name_value("Spring, 2025; a\\b"), "Spring, 2025; a\\b");
    // The literal is split after \x01 because the c would otherwise be read as a further hex
    // digit. The length of 8 is needed to get past the NUL. Each control character becomes one
    // blank, so 8 characters stay 8.
    EXPECT_EQ(ical::calendar_name_value(std::string("a\tb\x01"
                                                    "c\x7F"
                                                    "\0"
                                                    "d",
                                                    8)),
              "a b c  d");
    // A name with line breaks must not be able to start a component of its own. CR LF turns into
    // two blanks and LF into one, and the whole name stays on the fourth line.
    const std::string text =
        ical::render({"Plan\r\nBEGIN:VTODO\nSUMMARY:injected", {}}, kNow, [] { return std::string("uid"); });
    EXPECT_EQ(lines_of(text)[3], "X-WR-CALNAME:Plan  BEGIN:VTODO SUMMARY:injected");
    EXPECT_EQ(text.find("BEGIN:VTODO\r\n"), std::string::npos);
}

TEST(IcalWriter, FoldsAt75OctetsWithoutSplittingCharacters) {
    // The limit of 75 octets leaves out the CR LF, so a line of exactly 75 is not folded.
    EXPECT_EQ(ical::fold_line(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(ical::fold_line(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
    // The leading blank of a continuation line counts towards the limit, leaving 74 octets of
    // content: 150 letters split into 75, 74 and 1.
    EXPECT_EQ(ical::fold_line(std::string(75 + 74 + 1, 'a')),
              std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n a\r\n");
    // "ü" would occupy octets 75 and 76: it moves to the next line whole.
    EXPECT_EQ(ical::fold_line(std::string(74, 'a') + "\xC3\xBC"), std::string(74, 'a') + "\r\n \xC3\xBC\r\n");
    // Four-byte characters: every line ends on a character boundary.
    std::string runners;
    // Each character takes 4 octets. After the 8 of "SUMMARY:" the first line has room for 16 of
    // them, 72 octets in all, because a 17th would end at 76.
    for (int i = 0; i < 60; ++i) runners += "\xF0\x9F\x8F\x83";
    for (const std::string& line : lines_of(ical::fold_line("SUMMARY:" + runners))) {
        EXPECT_LE(line.size(), 75u);
        const std::string content = line.starts_with(" ") ? line.substr(1) : line;
        // The comparison counts as 1 on the first line and 0 on the others, so the 8 octets of the
        // property name are subtracted once. What remains must be whole characters.
        EXPECT_EQ((content.size() - std::string("SUMMARY:").size() * line.starts_with("SUMMARY")) % 4, 0u) << line;
    }
}

TEST(IcalWriter, UuidsAreFreshVersion4) {
    // The fixed 4 is the version digit, and the group after it must start with 8, 9, a or b, the
    // variant bits of a random UUID.
    static const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string first = ical::new_uuid();
    EXPECT_TRUE(std::regex_match(first, kUuid)) << first;
    EXPECT_NE(first, ical::new_uuid());
}

TEST(PlanCalendar, ExactTextInPropertyOrder) {
    // Main is given before Warmup but has to be written after it. The second workout has neither
    // date nor slot, so it gets no DUE line and no bracketed suffix in its summary.
    const auto plan = plan_of(
        {workout(model::WorkoutType::Run, model::WorkoutGoal::Endurance, model::SessionSlot::Am,
                 util::make_date(2025, 5, 14),
                 {activity(ActivityPart::Main, model::ActivityIntensity::Threshold, 1000,
                           util::Duration::from_seconds(245)),
                  activity(ActivityPart::Warmup, model::ActivityIntensity::Easy, 2000, util::Duration::zero(),
                           "easy, relaxed; then strides")}),
         workout(model::WorkoutType::Strength, model::WorkoutGoal::Strength, model::SessionSlot::Any, std::nullopt)},
        "Spring, 2025");
    // A counter in place of random identifiers makes the UID lines predictable and shows that the
    // source is called once for each to-do, in order.
    int uid = 0;
    const std::string text =
        ical::render(io::plan_calendar(plan), kNow, [&] { return "uid-" + std::to_string(++uid); });
    // Commas are escaped in the description but not in the calendar name. The first description
    // line is exactly 75 octets long, which puts the fold in the middle of "then". The blank after
    // the last "notes:" is kept.
    EXPECT_EQ(lines_of(text), (std::vector<std::string>{
                                  "BEGIN:VCALENDAR",
                                  "VERSION:2.0",
                                  "PRODID:-//Pacewright//Pacewright " PACEWRIGHT_VERSION "//EN",
                                  "X-WR-CALNAME:Spring, 2025",
                                  "BEGIN:VTODO",
                                  "UID:uid-1",
                                  "DTSTAMP:20250514T052000Z",
                                  "DUE;VALUE=DATE:20250514",
                                  "SUMMARY:Run - Endurance (AM)",
                                  "DESCRIPTION:Warmup / Easy: 2000m\\, pace 00:00\\, notes: easy\\, relaxed\\; the",
                                  " n strides\\nMain / Threshold: 1000m\\, pace 04:05\\, notes: ",
                                  "END:VTODO",
                                  "BEGIN:VTODO",
                                  "UID:uid-2",
                                  "DTSTAMP:20250514T052000Z",
                                  "SUMMARY:Strength - Strength",
                                  "DESCRIPTION:No activities planned.",
                                  "END:VTODO",
                                  "END:VCALENDAR",
                              }));
}

TEST(PlanCalendar, PaceTexts) {
    struct Case {
        util::Duration pace;
        const char* text;
    };
    // Hours appear only from 3600 seconds on: 3599 gives 59:59 and 3600 gives 01:00:00. The sign
    // is dropped, so -245 reads like 245, and the last case comes out as 00:00.
    for (const Case& c :
         {Case{util::Duration::zero(), "00:00"}, Case{util::Duration::from_seconds(245), "04:05"},
          Case{util::Duration::from_seconds(3599), "59:59"}, Case{util::Duration::from_seconds(3600), "01:00:00"},
          Case{util::Duration::from_seconds(3725), "01:02:05"}, Case{util::Duration::from_seconds(-245), "04:05"},
          Case{*util::Duration::from_parts(-1, 500'000'000), "00:00"}}) {
        const auto plan =
            plan_of({workout(model::WorkoutType::Run, model::WorkoutGoal::Easy, model::SessionSlot::Any, std::nullopt,
                             {activity(ActivityPart::Main, model::ActivityIntensity::Easy, 0, c.pace)})});
        // The commas are plain here because escaping is left to render.
        EXPECT_EQ(io::plan_calendar(plan).todos[0].description,
                  std::string("Main / Easy: 0m, pace ") + c.text + ", notes: ");
    }
}

// Reads the text back with libical and returns the to-dos it found.
struct ParsedCalendar {
    std::string name;
    std::vector<ical::Todo> todos;
    std::vector<std::string> uids;
};

// A failed parse is recorded and gives an empty result, so callers check the number of to-dos
// before they index into them.
ParsedCalendar parse_with_libical(const std::string& text) {
    ParsedCalendar parsed;
    // The parsed tree belongs to this function. Texts are copied into strings before it is freed
    // at the end.
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    if (calendar == nullptr) return parsed;
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    // libical keeps going after bad content and marks it with error properties, so a parse that
    // returns a calendar isn't proof enough.
    EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
    // All X- properties share one kind in libical, so the loop has to compare names to find the
    // calendar's.
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY))
        if (std::string_view(icalproperty_get_x_name(p)) == "X-WR-CALNAME") parsed.name = icalproperty_get_x(p);
    for (icalcomponent* todo = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT); todo != nullptr;
         todo = icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT)) {
        // Summary and description must both be present, since a string can't be built from a null
        // pointer.
        ical::Todo parsed_todo{icalcomponent_get_summary(todo), icalcomponent_get_description(todo), std::nullopt};
        // The property is looked up first so that a to-do without a due date stays nullopt instead
        // of turning into an empty date.
        if (icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY) != nullptr) {
            const icaltimetype due = icalcomponent_get_due(todo);
            // The due value must be a plain date without a time of day.
            EXPECT_TRUE(due.is_date);
            parsed_todo.due =
                util::make_date(due.year, static_cast<unsigned>(due.month), static_cast<unsigned>(due.day));
        }
        EXPECT_NE(icalcomponent_get_first_property(todo, ICAL_DTSTAMP_PROPERTY), nullptr);
        parsed.uids.emplace_back(icalcomponent_get_uid(todo));
        parsed.todos.push_back(std::move(parsed_todo));
    }
    icalcomponent_free(calendar);
    return parsed;
}

void expect_same_todos(const std::vector<ical::Todo>& parsed, const std::vector<ical::Todo>& expected) {
    // Stops here when the counts differ, so the loop can't run past the shorter list.
    ASSERT_EQ(parsed.size(), expected.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        EXPECT_EQ(parsed[i].summary, expected[i].summary) << i;
        EXPECT_EQ(parsed[i].description, expected[i].description) << i;
        EXPECT_EQ(parsed[i].due, expected[i].due) << i;
    }
}

TEST(ExportPlanToIcal, LibicalReadsBackTheSameTodos) {
    // Mixes what the writer has to treat specially: quotes, commas, a semicolon, a backslash,
    // multi-byte characters, both kinds of line break and enough length to be folded. It serves as
    // activity notes and as plan name.
    const std::string awkward =
        "Läufe: \"Tempo\", Hügel; & <Intervalle>\\ \U0001F3C3\nzweite Zeile\r\ndritte, "
        "und ein sehr langer Text, der über die Zeilengrenze von 75 Oktetten hinausgeht: äöüß€";
    // The two Main activities stand apart and out of order. They must come out first and keep
    // their order between themselves, Max before Threshold.
    auto long_run = workout(
        model::WorkoutType::Run, model::WorkoutGoal::Endurance, model::SessionSlot::Pm, util::make_date(2025, 12, 31),
        {activity(ActivityPart::Cooldown, model::ActivityIntensity::Easy, 1000, util::Duration::from_seconds(360)),
         activity(ActivityPart::Main, model::ActivityIntensity::Max, std::numeric_limits<std::uint64_t>::max(),
                  util::Duration::max(), awkward),
         activity(ActivityPart::Rest, model::ActivityIntensity::Easy, 0, util::Duration::min()),
         activity(ActivityPart::Main, model::ActivityIntensity::Threshold, 400, util::Duration::from_seconds(230))});
    auto undated =
        workout(model::WorkoutType::SkiErg, model::WorkoutGoal::Recovery, model::SessionSlot::Any, std::nullopt);
    auto far_future = workout(model::WorkoutType::Swim, model::WorkoutGoal::Speed, model::SessionSlot::Am,
                              util::make_date(9999, 1, 2));
    // The later period moves this workout to the end, although it is first in the list passed to
    // plan_of.
    far_future.m_period_number = 2;
    const auto plan = plan_of({far_future, long_run, undated}, awkward);

    support::TempDir folder;
    const std::string path = folder.file("plan.ics");
    ASSERT_TRUE(io::export_plan_to_ical(path, plan).ok());
    const std::string text = support::read_text(path);
    // The lines were split at CR LF, so any CR or LF still found in one is a stray break.
    for (const std::string& line : lines_of(text)) {
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\r'), std::string::npos);
    }

    const ParsedCalendar parsed = parse_with_libical(text);
    // The calendar name is written as it is, since clients show it
    // unescaped; its line breaks become blanks, so it stays one property.
    // (libical itself would read the backslash as an escape, so the file's
    // own text is checked.)
    std::string name_line = text.substr(text.find("X-WR-CALNAME:"));
    // The name ends where the next component begins. A folded continuation starts with a blank, so
    // it can't be mistaken for that.
    name_line = name_line.substr(0, name_line.find("\r\nBEGIN:"));
    // Undoes the folding: CR LF and the blank after it are three characters.
    for (std::size_t at; (at = name_line.find("\r\n ")) != std::string::npos;) name_line.erase(at, 3);
    EXPECT_FALSE(parsed.name.empty());
    EXPECT_EQ(
        name_line,
        "X-WR-CALNAME:Läufe: \"Tempo\", Hügel; & <Intervalle>\\ \U0001F3C3 zweite Zeile  dritte, und ein sehr langer Text, "
        "der über die Zeilengrenze von 75 Oktetten hinausgeht: äöüß€");
    const auto expected = io::plan_calendar(plan);
    ASSERT_EQ(expected.todos.size(), 3u);
    EXPECT_EQ(expected.todos[0].summary, "Run - Endurance (PM)");
    // The largest distance is written in full, and the smallest and largest paces give the same
    // text because the sign is dropped.
    EXPECT_EQ(expected.todos[0].description,
              "Main / Max: 18446744073709551615m, pace 2562047788015:12:55, notes: "
              "Läufe: \"Tempo\", Hügel; & <Intervalle>\\ \U0001F3C3\nzweite Zeile\r\ndritte, und ein sehr langer "
              "Text, der über die Zeilengrenze von 75 Oktetten hinausgeht: äöüß€\n"
              "Main / Threshold: 400m, pace 03:50, notes: \n"
              "Cooldown / Easy: 1000m, pace 06:00, notes: \n"
              "Rest / Easy: 0m, pace 2562047788015:12:55, notes: ");
    // The file keeps the blank after the last "notes:"; libical's parser
    // trims blanks at the end of a content line, so the comparison does too.
    std::string unfolded = text;
    // The text searched for below could be split by a fold, so the whole file is unfolded first.
    for (std::size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(at, 3);
    EXPECT_NE(unfolded.find("pace 2562047788015:12:55\\, notes: \r\nEND:VTODO\r\n"), std::string::npos);
    auto expected_todos = expected.todos;
    // Adjusts a copy to what the parser returns. Erasing one character at each CR LF removes the
    // CR and leaves the LF.
    for (auto& todo : expected_todos) {
        // A CR LF inside a text is one line break in the calendar.
        for (std::size_t at; (at = todo.description.find("\r\n")) != std::string::npos;) todo.description.erase(at, 1);
        while (todo.description.ends_with(' ')) todo.description.pop_back();
    }
    expect_same_todos(parsed.todos, expected_todos);
    ASSERT_EQ(parsed.todos.size(), 3u);
    EXPECT_EQ(parsed.todos[0].due, util::make_date(2025, 12, 31));
    EXPECT_EQ(parsed.todos[1].summary, "Ski Erg - Recovery");
    EXPECT_EQ(parsed.todos[1].due, std::nullopt);
    EXPECT_EQ(parsed.todos[2].summary, "Swim - Speed (AM)");
    EXPECT_EQ(parsed.todos[2].due, util::make_date(9999, 1, 2));
    // Identifiers must differ within one file as well as between exports.
    EXPECT_NE(parsed.uids[0], parsed.uids[1]);

    // A second export gives every to-do new identifiers.
    ASSERT_TRUE(io::export_plan_to_ical(path, plan).ok());
    const ParsedCalendar again = parse_with_libical(support::read_text(path));
    ASSERT_EQ(again.uids.size(), 3u);
    // Both exports list the to-dos in the same order, so equal indexes compare the same workout.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(again.uids[i], parsed.uids[i]);
}

TEST(ExportPlanToIcal, EmptyPlanIsANamedCalendarWithoutTodos) {
    // Called without an identifier source; with no to-dos, none shows up in the text.
    const std::string text = ical::render(io::plan_calendar(plan_of({})), kNow);
    EXPECT_EQ(text, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Pacewright//Pacewright " PACEWRIGHT_VERSION
                    "//EN\r\nX-WR-CALNAME:Spring\r\nEND:VCALENDAR\r\n");
    EXPECT_EQ(parse_with_libical(text).name, "Spring");
}

TEST(ExportPlanToIcal, DatesOutsideFourDigitYearsHaveNoDue) {
    // A due date is written with a four-digit year. Year 10000 doesn't fit, so that to-do has no
    // DUE, while year 33 is padded to 0033.
    const auto plan = plan_of({workout(model::WorkoutType::Run, model::WorkoutGoal::Easy, model::SessionSlot::Any,
                                       util::make_date(10000, 1, 1)),
                               workout(model::WorkoutType::Run, model::WorkoutGoal::Easy, model::SessionSlot::Any,
                                       util::make_date(33, 2, 3))});
    const std::string text = ical::render(io::plan_calendar(plan), kNow);
    // This prefix would match both the full year 10000 and one cut to four digits.
    EXPECT_EQ(text.find("DUE;VALUE=DATE:1000"), std::string::npos);
    EXPECT_NE(text.find("DUE;VALUE=DATE:00330203\r\n"), std::string::npos);
}

TEST(ExportPlanToIcal, UnwritableTargetsFail) {
    support::TempDir folder;
    // The parent folder doesn't exist and the export has to report that, not create it.
    const auto missing = io::export_plan_to_ical(folder.file("missing/plan.ics"), plan_of({}));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.message(), "No such file or directory (os error 2)");

    // Without write permission on the folder no new file can be made in it. The export goes
    // through run_unprivileged because root would get past the mode bits.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const std::string error = support::run_unprivileged([&] {
        const auto result = io::export_plan_to_ical(folder.file("plan.ics"), plan_of({}));
        return result.ok() ? std::string("written") : result.message();
    });
    EXPECT_EQ(error, "Permission denied (os error 13)");
}

}  // namespace
