/*
 * Builds the calendar dialog once and refreshes it from the application state on each render. The
 * month grid and the agenda sit side by side under a header whose buttons dispatch messages. The
 * render function reads the entries, the shown month and the agenda day, then passes them to the
 * grid and, copied into AgendaItem values, to the agenda part. The widgets stay in place between
 * renders, while the agenda's boxes are built by build_agenda.
 */
#include "gui/dialogs/dialogs.h"

#include <memory>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "gui/calendar/month_grid.h"
#include "gui/kit/compliance_badge.h"
#include "gui/kit/layout.h"
#include "gui/kit/pixel_font.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_part.h"

namespace gui {
namespace {

constexpr int kDetailPixels = 14;
constexpr int kAgendaWidth = 260;

QPushButton* plain_button(const QString& label, const app::Message& message, const Dispatch& dispatch) {
    auto* button = new QPushButton(label);
    // The lambda copies the dispatcher and the message, so neither reference has to outlive this
    // call. With the button as context, the connection ends when the button is deleted.
    QObject::connect(button, &QPushButton::clicked, button, [dispatch, message] { dispatch(message); });
    return button;
}

// Owns copies of the shown texts and compares by value, so two agendas are equal exactly when they
// would show the same.
struct AgendaItem {
    std::string title;
    std::string detail;
    calculators::Compliance compliance;
    bool operator==(const AgendaItem&) const = default;
};

using Agenda = std::vector<AgendaItem>;

Agenda agenda_of(std::span<const app::CalendarEntry> day_entries) {
    Agenda agenda;
    agenda.reserve(day_entries.size());
    for (const app::CalendarEntry& entry : day_entries) agenda.push_back({entry.title, entry.detail, entry.compliance});
    return agenda;
}

QWidget* agenda_box(const AgendaItem& item) {
    QLabel* detail = in_pixels(layout::plain_text(qt_text(item.detail)), kDetailPixels);
    QLabel* title = layout::plain_text(qt_text(item.title));
    auto* badge = new ComplianceBadge;
    auto* box = new QFrame;
    box->setProperty("frameStyle", "box");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(4);
    for (QLabel* label : {title, detail}) {
        label->setWordWrap(true);
        column->addWidget(label);
    }
    // Aligned left so the badge keeps its own width instead of stretching across the box.
    column->addWidget(badge, 0, Qt::AlignLeft);
    badge->show_compliance(item.compliance);
    return box;
}

BuiltPart build_agenda(const Agenda& agenda) {
    if (agenda.empty()) {
        QLabel* hint = layout::hint_text(QStringLiteral("No planned workouts or competitions on this date."));
        hint->setWordWrap(true);
        return {{hint}, {}};
    }
    BuiltPart part;
    for (const AgendaItem& item : agenda) part.widgets.push_back(agenda_box(item));
    return part;
}

}  // namespace

DialogView calendar_dialog(const app::App& app, const Dispatch& dispatch) {
    // The render function below copies both shared pointers and so keeps the two parts alive with
    // the view. The grid needs this, since its cells hold hooks that point back to it.
    auto grid = std::make_shared<MonthGrid>(dispatch);
    auto agenda = std::make_shared<ShapedPart<Agenda>>(10, [](const Agenda& items) { return build_agenda(items); });
    QWidget* month_section = layout::section({}, {grid->widget()});
    QWidget* agenda_column = form::top_column({agenda->widget()}, 0);
    QWidget* agenda_section = layout::section({}, {layout::dialog_body(agenda_column)});
    agenda_section->setFixedWidth(kAgendaWidth);
    // The month takes every pixel the agenda leaves, so chips have room to
    // say what they are.
    QWidget* body = layout::row({month_section, agenda_section}, 10);
    // The cast is unchecked: layout::row has to return a widget laid out by a QBoxLayout.
    static_cast<QBoxLayout*>(body->layout())->setStretchFactor(month_section, 1);
    QWidget* header =
        layout::dialog_header(QStringLiteral("Calendar"),
                              {plain_button(QStringLiteral("Previous"), msg::CalendarPreviousMonth{}, dispatch),
                               plain_button(QStringLiteral("Today"), msg::CalendarShowToday{}, dispatch),
                               plain_button(QStringLiteral("Next"), msg::CalendarNextMonth{}, dispatch)},
                              msg::CloseModal{}, dispatch);
    QWidget* frame = layout::dialog(layout::DialogSize::Large, header, body);
    // The sections are made without a title and filled in on render. findChild returns one
    // matching label, and the grid has many of its own, so the section's title must be the one the
    // search meets first.
    auto* month_title = month_section->findChild<QLabel*>();
    auto* agenda_title = agenda_section->findChild<QLabel*>();

    DialogView view{frame, [=](const app::App& state) {
                        // The grid and the agenda take their days from the plan's one
                        // sorted list of entries, kept until the plan changes.
                        const std::span<const app::CalendarEntry> entries = state.calendar_entries();
                        // One date goes to both the month and the agenda, so the two stay in step.
                        const util::Date agenda_day = state.calendar_agenda_day();
                        const util::Date shown = state.calendar.shown_month;
                        set_text(month_title, qt_text(util::format_date(shown, "%B %Y")));
                        grid->render(app::calendar_month(entries, shown, agenda_day, state.today()),
                                     theme_colors(state.windows.theme));
                        set_text(agenda_title,
                                 QStringLiteral("Agenda - ") + qt_text(util::format_iso_date(agenda_day)));
                        agenda->render(agenda_of(app::entries_on(entries, agenda_day)), state);
                    }};
    // Without this first render the titles would be blank and the day cells still hidden.
    view.render(app);
    return view;
}

}  // namespace gui
