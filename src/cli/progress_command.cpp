/*
 * Turns the options of the progress command into an Outcome. The day, the plan and the user are
 * resolved in that order, and the first that fails ends the run with kUsageOrInput before any
 * figure is calculated. One PlanProgress then feeds either the text or the JSON form. Its loads,
 * compliance and race_day_forms are read by position, so entry i has to belong to workout or
 * competition i of the same plan.
 */
#include "cli/progress_command.h"

#include <cstddef>

#include "calculators/progress.h"
#include "calculators/progress_text.h"
#include "cli/plan_input.h"
#include "io/json_text_writer.h"
#include "io/user_file.h"

namespace cli {
namespace {

// Used for the JSON figures only; the text form gets its lines ready-made from calculators.
constexpr int kDecimalPlaces = 1;

// A day typed by the user replaces the clock's. Text that does not parse is an error, not a fall
// back to the clock, so a typing slip cannot yield a report for the wrong day.
util::Result<util::Date> today_for(const ProgressCommand& command, util::Date clock_today) {
    if (!command.today) return clock_today;
    const auto date = util::parse_iso_date(*command.today);
    if (!date) return util::fail("--today " + *command.today + " is not a real date in the form YYYY-MM-DD");
    return *date;
}

// Naming no profile is not an error: a default User stands in and no file is read.
util::Result<model::User> user_for(const ProgressCommand& command) {
    if (!command.user) return model::User{};
    auto user = io::load_user_from_json_path(*command.user);
    if (!user) return util::fail("could not read the user " + *command.user + ": " + user.message());
    return user;
}

// A plan without competitions goes straight from today's figures to the threshold line.
std::string as_text(const model::Plan& plan, const calculators::PlanProgress& progress, util::Date today) {
    std::string text = "Progress of " + plan.m_name + " on " + util::format_iso_date(today) + "\n";
    text += calculators::today_text(calculators::figures_on(progress.days, today)) + "\n";
    for (std::size_t i = 0; i < plan.m_competitions.size(); ++i) {
        const auto& competition = plan.m_competitions[i];
        text += calculators::race_day_text(progress.race_day_forms[i]) + "  " + competition.m_name + ", " +
                util::format_iso_date(competition.m_date) + "\n";
    }
    text += calculators::threshold_text(progress.threshold) + "\n";
    text += calculators::compliance_counts_text(progress.compliance) + "\n";
    return text;
}

// Both loads and compliance are indexed without a check, so each needs at least as many entries as
// m_workouts.
void write_workouts(io::json::Writer& writer, const model::Plan& plan, const calculators::PlanProgress& progress) {
    writer.begin_array();
    for (std::size_t i = 0; i < plan.m_workouts.size(); ++i) {
        writer.begin_object();
        // Counted from 1 in plan order: m_workouts[0] is written as number 1.
        writer.member("number", static_cast<std::uint64_t>(i + 1));
        writer.member("date", plan.m_workouts[i]->m_planned_date);
        writer.decimal_member("planned_load", progress.loads[i].planned, kDecimalPlaces);
        writer.decimal_member("completed_load", progress.loads[i].completed, kDecimalPlaces);
        writer.member("compliance", progress.compliance[i].mark);
        writer.member("percent", progress.compliance[i].percent);
        writer.end_object();
    }
    writer.end_array();
}

void write_days(io::json::Writer& writer, const calculators::PlanProgress& progress) {
    writer.begin_array();
    for (const auto& day : progress.days) {
        writer.begin_object();
        writer.member("date", day.date);
        writer.decimal_member("load", day.load, kDecimalPlaces);
        writer.decimal_member("fitness", day.fitness, kDecimalPlaces);
        writer.decimal_member("fatigue", day.fatigue, kDecimalPlaces);
        writer.decimal_member("form", day.form, kDecimalPlaces);
        writer.end_object();
    }
    writer.end_array();
}

void write_competitions(io::json::Writer& writer, const model::Plan& plan, const calculators::PlanProgress& progress) {
    writer.begin_array();
    for (std::size_t i = 0; i < plan.m_competitions.size(); ++i) {
        writer.begin_object();
        writer.member("name", plan.m_competitions[i].m_name);
        writer.member("date", plan.m_competitions[i].m_date);
        // The key is written for every competition, with null when it has no form, so that the
        // objects all have the same members.
        writer.key("form");
        if (const auto form = progress.race_day_forms[i])
            writer.decimal(*form, kDecimalPlaces);
        else
            writer.null();
        writer.end_object();
    }
    writer.end_array();
}

// Each key() call is followed by one value; for the three lists the helper supplies it as a whole
// array.
std::string as_json(const model::Plan& plan, const calculators::PlanProgress& progress, util::Date today) {
    constexpr int kIndent = 2;
    io::json::Writer writer(kIndent);
    writer.begin_object();
    writer.member("today", today);
    writer.key("threshold_pace");
    if (progress.threshold.pace)
        writer.value(calculators::minutes_seconds_text(*progress.threshold.pace));
    else
        writer.null();
    writer.member("threshold_source", progress.threshold.source);
    writer.key("workouts");
    write_workouts(writer, plan, progress);
    writer.key("days");
    write_days(writer, progress);
    writer.key("competitions");
    write_competitions(writer, plan, progress);
    writer.end_object();
    return writer.take() + "\n";
}

}  // namespace

Outcome run_progress(const ProgressCommand& command, util::Date clock_today) {
    const auto today = today_for(command, clock_today);
    if (!today) return failure(kUsageOrInput, today.message());
    const auto plan = read_plan(command.plan);
    if (!plan) return failure(kUsageOrInput, plan.message());
    const auto user = user_for(command);
    if (!user) return failure(kUsageOrInput, user.message());
    const auto progress = calculators::plan_progress(*plan, *user, *today);
    // The status does not depend on the figures: once the inputs are read, the command succeeds
    // however the plan is going.
    return Outcome{kSucceeded, command.json ? as_json(*plan, progress, *today) : as_text(*plan, progress, *today), {}};
}

}  // namespace cli
