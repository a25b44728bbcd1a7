#include <gtest/gtest.h>

#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "app/app.h"
#include "accessibility.h"
#include "gui/dialogs/dialogs.h"
#include "gui/progress/fitness_chart.h"
#include "gui/progress/volume_chart.h"
#include "qt_app.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using util::make_date;

app::Platform on_march_10() {
    app::Platform platform = app::Platform::without_dialogs();
    platform.local_time = [] {
        std::tm time{};
        time.tm_year = 2025 - 1900;
        time.tm_mon = 2;
        time.tm_mday = 10;
        return time;
    };
    return platform;
}

model::Workout threshold_hour_done(util::Date date) {
    model::Activity a;
    a.m_intensity = model::ActivityIntensity::Threshold;
    a.m_duration = a.m_time_needed = util::Duration::from_minutes(60);
    model::Workout w;
    w.m_planned_date = date;
    w.m_activities = {a};
    return w;
}

model::Competition race(const char* name, util::Date date) {
    model::Competition c;
    c.m_name = name;
    c.m_date = date;
    return c;
}

QStringList shown_texts(const QWidget* widget) {
    QStringList texts;
    for (const auto* label : widget->findChildren<QLabel*>())
        if (label->isVisibleTo(widget) && !label->text().isEmpty()) texts << label->text();
    return texts;
}

class ProgressWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testing_gui::qt_app();
        model::Plan plan;
        plan.m_name = "March";
        plan.m_start = make_date(2025, 3, 1);
        plan.m_end = make_date(2025, 3, 31);
        plan.m_workouts.emplace_back(threshold_hour_done(make_date(2025, 3, 1)));
        plan.m_competitions = {race("Town 10K", make_date(2025, 3, 10)), race("Autumn Half", make_date(2025, 9, 7))};
        app.set_loaded_plan(std::move(plan), std::nullopt);
        app.update(msg::OpenProgressDialog{});
        view = gui::progress_dialog(app, [this](app::Message m) { queued.push_back(std::move(m)); });
        holder.reset(view.widget);
    }

    void flush() {
        for (const app::Message& m : std::exchange(queued, {})) app.update(m);
        view.render(app);
    }

    app::App app{on_march_10()};
    std::vector<app::Message> queued;
    gui::DialogView view;
    std::unique_ptr<QWidget> holder;
};

// One threshold hour on the first day, then rest: by the tenth fitness has
// barely risen, fatigue has mostly gone, and form is still below zero.
TEST_F(ProgressWindow, spellsOutTodayTheRacesTheThresholdAndTheCursorDay) {
    const QStringList texts = shown_texts(view.widget);
    for (const char* expected :
         {"Today: fitness 2, fatigue 4, form -2", "Town 10K, 2025-03-10", "Form on race day: -2",
          "Autumn Half, 2025-09-07", "Form on race day: none, the race lies outside the plan's days",
          "No threshold pace: set a personal best or a 3 mmol lactate pace in the profile; loads follow each "
          "activity's intensity",
          "2025-03-10: load 0, fitness 2, fatigue 4, form -2", "Week of 2025-03-08: nothing planned or done"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << texts.join('\n').toStdString();

    auto* chart = view.widget->findChild<gui::progress::FitnessChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->accessibleDescription(), "2025-03-10: load 0, fitness 2, fatigue 4, form -2");
    EXPECT_EQ(testing_gui::unnamed_controls(view.widget), QStringList{});

    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &home);
    flush();
    EXPECT_EQ(chart->accessibleDescription(), "2025-03-01: load 100, fitness 2, fatigue 14, form 0");
    auto* weeks = view.widget->findChild<gui::progress::VolumeChart*>();
    QKeyEvent next_week(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(weeks, &next_week);
    flush();
    EXPECT_EQ(chart->accessibleDescription(), "2025-03-08: load 0, fitness 2, fatigue 5, form -4");

    model::User user;
    user.m_pb_5km = util::Duration::from_seconds(20 * 60);
    app.athlete.user = user;
    view.render(app);
    EXPECT_TRUE(shown_texts(view.widget).contains("Threshold pace 04:16 /km from your personal best"))
        << shown_texts(view.widget).join('\n').toStdString();

    // Both themes paint, with and without a cursor.
    app.windows.theme = app::ThemeMode::Dark;
    view.render(app);
    view.widget->resize(900, 700);
    EXPECT_FALSE(view.widget->grab().isNull());
}

TEST_F(ProgressWindow, saysWhyThereIsNothingToChart) {
    const struct {
        const char* what;
        void (*change)(model::Plan&);
        const char* reason;
    } cases[] = {
        {"no dated workout", [](model::Plan& p) { p.m_workouts.front().edit().m_planned_date.reset(); },
         "No workout has a date yet. Give workouts a date in the plan table to see fitness, fatigue and form here."},
        {"no workouts at all", [](model::Plan& p) { p.m_workouts.clear(); },
         "No workout has a date yet. Give workouts a date in the plan table to see fitness, fatigue and form here."},
        {"end before start", [](model::Plan& p) { p.m_end = make_date(2025, 2, 1); },
         "The plan ends before it starts, so it has no days to chart. Set its start and end dates in the plan "
         "header."},
    };
    for (const auto& c : cases) {
        model::Plan plan = *app.current_plan();
        c.change(plan);
        app.set_loaded_plan(plan, std::nullopt);
        view.render(app);
        const QStringList texts = shown_texts(view.widget);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.reason))) << c.what;
        EXPECT_FALSE(view.widget->findChild<gui::progress::FitnessChart*>()->isVisibleTo(view.widget)) << c.what;
        EXPECT_FALSE(view.widget->grab().isNull());
    }
}

}  // namespace
