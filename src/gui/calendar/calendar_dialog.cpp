#include "gui/dialogs/dialogs.h"

#include <array>
#include <memory>

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/calendar/calendar_day_button.h"
#include "gui/kit/compliance_badge.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_part.h"

namespace gui {
namespace {

constexpr int kMaxWeekRows = 6;
constexpr int kDaysPerWeek = 7;
constexpr int kDetailPixels = 14;

QPushButton* plain_button(const QString& label, const app::Message& message, const Dispatch& dispatch) {
    auto* button = new QPushButton(label);
    QObject::connect(button, &QPushButton::clicked, button, [dispatch, message] { dispatch(message); });
    return button;
}

// Weeks start on Monday; the grid has room for the longest month, and the
// cells a month does not use are hidden.
class MonthGrid {
public:
    explicit MonthGrid(const Dispatch& dispatch) : m_widget(new QWidget) {
        auto* grid = new QGridLayout(m_widget);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(4);
        const char* weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        for (int column = 0; column < kDaysPerWeek; ++column) {
            grid->addWidget(layout::plain_text(QString::fromLatin1(weekdays[column])), 0, column);
            // Blank cells keep the width of a day.
            grid->setColumnMinimumWidth(column, kCalendarDayWidth);
        }
        for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
            auto* button = new CalendarDayButton;
            QObject::connect(button, &QAbstractButton::clicked, button, [button, dispatch] {
                if (button->day()) dispatch(msg::CalendarDaySelected{button->day()->date});
            });
            grid->addWidget(button, static_cast<int>(cell) / kDaysPerWeek + 1, static_cast<int>(cell) % kDaysPerWeek);
            button->hide();
            m_cells[cell] = button;
        }
        grid->setRowStretch(kMaxWeekRows + 1, 1);
    }

    QWidget* widget() const { return m_widget; }
    CalendarDayButton* cell(std::size_t index) const { return m_cells[index]; }

    void render(const app::CalendarMonth& month, const ThemeColors& colors) {
        for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
            const std::size_t day = cell - month.leading_blanks;
            const bool in_month = cell >= month.leading_blanks && day < month.days.size();
            if (in_month) m_cells[cell]->show_day(month.days[day], colors);
            set_visible(m_cells[cell], in_month);
        }
    }

private:
    QWidget* m_widget;
    std::array<CalendarDayButton*, std::size_t{kMaxWeekRows} * kDaysPerWeek> m_cells{};
};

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
    QLabel* detail = layout::plain_text(qt_text(item.detail));
    QFont font = detail->font();
    font.setPixelSize(kDetailPixels);
    detail->setFont(font);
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
    column->addWidget(badge, 0, Qt::AlignLeft);
    badge->show_compliance(item.compliance);
    return box;
}

BuiltPart build_agenda(const Agenda& agenda) {
    if (agenda.empty())
        return {{layout::hint_text(QStringLiteral("No planned workouts or competitions on this date."))}, {}};
    BuiltPart part;
    for (const AgendaItem& item : agenda) part.widgets.push_back(agenda_box(item));
    return part;
}

}  // namespace

DialogView calendar_dialog(const app::App& app, const Dispatch& dispatch) {
    auto grid = std::make_shared<MonthGrid>(dispatch);
    auto agenda = std::make_shared<ShapedPart<Agenda>>(10, [](const Agenda& items) { return build_agenda(items); });
    QWidget* month_section = layout::section({}, {grid->widget()});
    month_section->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QWidget* agenda_column = form::top_column({agenda->widget()}, 0);
    QWidget* agenda_section = layout::section({}, {layout::dialog_body(agenda_column)});
    QWidget* body = layout::row({month_section, agenda_section}, 10);
    static_cast<QBoxLayout*>(body->layout())->setAlignment(month_section, Qt::AlignTop);
    static_cast<QBoxLayout*>(body->layout())->setStretchFactor(agenda_section, 1);
    QWidget* header =
        layout::dialog_header(QStringLiteral("Calendar"),
                              {plain_button(QStringLiteral("Previous"), msg::CalendarPreviousMonth{}, dispatch),
                               plain_button(QStringLiteral("Next"), msg::CalendarNextMonth{}, dispatch)},
                              msg::CloseModal{}, dispatch);
    QWidget* frame = layout::dialog(layout::DialogSize::Large, header, body);
    auto* month_title = month_section->findChild<QLabel*>();
    auto* agenda_title = agenda_section->findChild<QLabel*>();

    DialogView view{frame, [=](const app::App& state) {
                        // The plan's entries are gathered and sorted once per drawing; the
                        // grid and the agenda take their days from that one list.
                        const std::vector<app::CalendarEntry> entries = state.calendar_entries();
                        const util::Date agenda_day = state.calendar_agenda_day();
                        const util::Date shown = state.calendar.shown_month;
                        set_text(month_title, qt_text(util::format_date(shown, "%B %Y")));
                        grid->render(app::calendar_month(entries, shown, agenda_day, state.today()),
                                     theme_colors(state.windows.theme));
                        set_text(agenda_title,
                                 QStringLiteral("Agenda - ") + qt_text(util::format_iso_date(agenda_day)));
                        agenda->render(agenda_of(app::entries_on(entries, agenda_day)), state);
                    }};
    view.render(app);
    return view;
}

}  // namespace gui
