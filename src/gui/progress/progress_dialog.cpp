/*
 * Builds the progress dialog and keeps it in step with the application state. progress_dialog
 * creates the widgets once and hands their pointers to a callback that calls render for each state
 * it is given. render recalculates the plan's figures, then fills the labels and sends content to
 * the two charts. Both charts follow one cursor: the day index goes to the fitness chart, and that
 * index divided by seven goes to the volume chart.
 */
#include <memory>
#include <string>
#include <vector>

#include <QBoxLayout>
#include <QLabel>

#include "app/progress/progress.h"
#include "calculators/progress.h"
#include "calculators/progress_text.h"
#include "calculators/weekly_volume.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_part.h"
#include "gui/progress/fitness_chart.h"
#include "gui/progress/volume_chart.h"

namespace gui {
namespace {

using calculators::DayFigures;

struct RaceLine {
    std::string name_and_date;
    std::string form;

    bool operator==(const RaceLine&) const = default;
};

using RaceLines = std::vector<RaceLine>;

// Forms are matched to races by position, so progress.race_day_forms must hold an entry for each
// competition, in the plan's order.
RaceLines race_lines(const model::Plan& plan, const calculators::PlanProgress& progress) {
    RaceLines lines;
    for (std::size_t i = 0; i < plan.m_competitions.size(); ++i) {
        const auto& race = plan.m_competitions[i];
        lines.push_back({race.m_name + ", " + util::format_iso_date(race.m_date),
                         calculators::race_day_text(progress.race_day_forms[i])});
    }
    return lines;
}

BuiltPart build_race_lines(const RaceLines& lines) {
    BuiltPart part;
    for (const RaceLine& line : lines) {
        QWidget* row = form::left_row(
            {layout::plain_text(qt_text(line.name_and_date)), layout::plain_text(qt_text(line.form))}, 16);
        // Joins both texts into one name for the row, so that assistive tools can announce a race
        // together with its form.
        row->setAccessibleName(qt_text(line.name_and_date + ": " + line.form));
        part.widgets.push_back(row);
    }
    return part;
}

// Finds the index by counting days from the first entry, which works only while `days` holds one
// entry per consecutive date: if it starts on 1 March, 4 March is index 3. A missing date, or one
// outside the range, gives no index.
std::optional<std::size_t> index_of(const std::vector<DayFigures>& days, std::optional<util::Date> date) {
    if (!date || days.empty()) return std::nullopt;
    const std::int64_t index = util::days_between(days.front().date, *date);
    if (index < 0 || static_cast<std::uint64_t>(index) >= days.size()) return std::nullopt;
    return static_cast<std::size_t>(index);
}

bool has_dated_workout(const model::Plan& plan) {
    for (const auto& workout : plan.m_workouts)
        if (workout->m_planned_date) return true;
    return false;
}

// Why there is nothing to chart, or nothing when there is.
std::optional<QString> empty_reason(const model::Plan& plan, const calculators::PlanProgress& progress) {
    if (progress.days.empty())
        return QStringLiteral(
            "The plan ends before it starts, so it has no days to chart. Set its start and end "
            "dates in the plan header.");
    if (!has_dated_workout(plan))
        return QStringLiteral(
            "No workout has a date yet. Give workouts a date in the plan table to see fitness, "
            "fatigue and form here.");
    return std::nullopt;
}

// Copied into the render callback, so the copy refers to the same widgets. `races` is shared
// because the part must live as long as the callback that renders it.
struct Widgets {
    QLabel* today = nullptr;
    QLabel* threshold = nullptr;
    std::shared_ptr<ShapedPart<RaceLines>> races;
    QLabel* empty = nullptr;
    QWidget* charts = nullptr;
    progress::FitnessChart* fitness = nullptr;
    QLabel* day = nullptr;
    progress::VolumeChart* volume = nullptr;
    QLabel* week = nullptr;
};

void render(const Widgets& w, const app::App& state) {
    const model::Plan* plan = state.current_plan();
    // The dialog closes with the plan; until then it shows nothing.
    if (!plan) return;
    // Lets the figures be calculated when no athlete profile is loaded.
    static const model::User kNoProfile;
    const model::User& user = state.athlete.user ? *state.athlete.user : kNoProfile;
    const util::Date today = state.today();
    calculators::PlanProgress figures = calculators::plan_progress(*plan, user, today);

    set_text(w.today, qt_text(calculators::today_text(calculators::figures_on(figures.days, today))));
    set_text(w.threshold, qt_text(calculators::threshold_text(figures.threshold)));
    w.races->render(race_lines(*plan, figures), state);

    const auto reason = empty_reason(*plan, figures);
    set_visible(w.empty, reason.has_value());
    set_visible(w.charts, !reason);
    // The today, threshold and race texts are already updated at this point. The hidden charts
    // keep their previous content until there is something to chart again.
    if (reason) {
        set_text(w.empty, *reason);
        return;
    }

    const auto cursor = index_of(figures.days, app::progress_cursor_day(state));
    const QString day_text = cursor ? qt_text(calculators::day_text(figures.days[*cursor])) : QString();
    set_text(w.day, day_text);
    progress::FitnessChartContent daily;
    daily.today = index_of(figures.days, today);
    daily.cursor = cursor;
    daily.theme = state.windows.theme;
    // A race dated outside the plan's days gets no mark on the chart, though race_lines still
    // lists it.
    for (const auto& race : plan->m_competitions)
        if (const auto index = index_of(figures.days, race.m_date)) daily.race_days.push_back(*index);
    // The move empties figures.days, so every lookup in it, including the race indices and the
    // day's text, has to come before this line.
    daily.days = std::move(figures.days);
    w.fitness->show_content(std::move(daily), day_text);

    calculators::WeeklyVolumes volumes = calculators::weekly_volumes(*plan);
    constexpr std::size_t kDaysPerWeek = 7;
    // Weeks are counted from the plan's first day: days 0 to 6 fall in week 0 and day 16 in week
    // 2. weekly_volumes has to cut its weeks the same way for the index to match.
    const auto week = cursor ? std::optional(*cursor / kDaysPerWeek) : std::nullopt;
    const QString week_text = week && *week < volumes.weeks.size()
                                  ? qt_text(calculators::week_text(volumes.weeks[*week], volumes.sports))
                                  : QString();
    set_text(w.week, week_text);
    w.volume->show_content({std::move(volumes), week, state.windows.theme}, week_text);
}

}  // namespace

DialogView progress_dialog(const app::App& app, const Dispatch& dispatch) {
    Widgets w;
    w.today = layout::section_title({});
    w.threshold = form::wrapped(layout::plain_text({}));
    w.races = std::make_shared<ShapedPart<RaceLines>>(4, build_race_lines);
    w.empty = form::wrapped(layout::hint_text({}));
    w.fitness = new progress::FitnessChart(dispatch);
    w.day = layout::plain_text({});
    w.volume = new progress::VolumeChart(dispatch);
    w.week = form::wrapped(layout::plain_text({}));
    w.charts =
        layout::column({w.fitness, w.day, layout::subheading(QStringLiteral("Weekly volume")), w.volume, w.week}, 8);

    QWidget* column = form::top_column({w.today, w.races->widget(), w.threshold, w.empty, w.charts}, 10);
    QWidget* frame = layout::dialog(layout::DialogSize::Large,
                                    layout::dialog_header(QStringLiteral("Progress"), {}, msg::CloseModal{}, dispatch),
                                    layout::dialog_body(column));
    // `w` is captured by copy because the local one ends with this function. The first render
    // below fills the labels, which were created empty, before the view is returned.
    DialogView view{frame, [w](const app::App& state) { render(w, state); }};
    view.render(app);
    return view;
}

}  // namespace gui
